// The player's covered wagon and its yoke of oxen on the map: one 3D model
// turned to eight headings and posed in four walking frames, so every
// facing shares the same proportions, colours and light.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/game_data/map_sprite_effects.h"
#include "tools/game_data/map_sprite_parts.h"
#include "tools/game_data/map_sprite_scene.h"
#include "tools/game_data/svg_render.h"

namespace GameData::MapSprite {

namespace {

constexpr int kCell = 32;
constexpr int kFrames = 4;
// The camera looks down steeply (about 60 degrees) so the team stays in
// sight ahead of the canvas, with heights a little exaggerated.
constexpr double kGroundScale = 0.866, kHeightScale = 0.66;
constexpr double kPi = std::numbers::pi;
// Pixels left for the model inside its outline; the shadow may lose its
// last row on the tallest facings.
constexpr double kFitWidth = 28.5, kFitHeight = 29.0;

// Model sizes, in pixels at scale 1. The canvas is kept fairly low and the
// team a tongue's length ahead, so the oxen still show above the canvas
// when the wagon heads north, away from the viewer. The wheels stand out
// beyond the canvas and the oxen walk well apart, so that seen from behind
// or ahead the team is as wide as a wagon and does not read as one figure.
struct Dimensions {
  double bedHalfLength = 5.6, bedHalfWidth = 4.0, bedBottom = 3.2, bedTop = 5.6;
  double bonnetHalfLength = 5.2, bonnetFlare = 1.0, bonnetHalfWidth = 4.9, bonnetHeight = 5.4;
  double rearWheelRadius = 3.4, frontWheelRadius = 2.9, wheelSpread = 6.3, wheelAxle = 3.7;
  double oxForward = 14.8, oxSpread = 3.7;
  double oxHalfLength = 3.4, oxHalfWidth = 2.2, oxHalfHeight = 1.8, oxHeight = 4.8;
};
constexpr Dimensions kSize{};

constexpr Rgba kInk{59, 36, 20, 255};
constexpr Rgba kDarkWood{74, 44, 20, 255};
const Tone kWood{{176, 120, 66, 255}, {92, 56, 26, 255}};
const Tone kCanvas{{255, 253, 244, 255}, {206, 192, 160, 255}};
const Tone kRedOx{{216, 136, 72, 255}, {120, 64, 32, 255}};
const Tone kDunOx{{244, 208, 150, 255}, {150, 108, 62, 255}};

// The model's own frame on the ground: forward, to the right, and up.
struct Pose {
  Vec3 forward, right;
  double phase;  // walking cycle, 0..2 pi
  Vec3 At(double along, double across, double up) const {
    return forward * along + right * across + Vec3{0, 0, up};
  }
};

// World heading whose projection points along `screenDegrees`, so the
// diagonal rows run along the tiles' diagonals despite the foreshortening.
Pose MakePose(double screenDegrees, int frame) {
  const double screen = screenDegrees * kPi / 180.0;
  const double world = std::atan2(std::sin(screen) / kGroundScale, std::cos(screen));
  const Vec3 forward{std::cos(world), std::sin(world), 0};
  return {forward, {forward.y, -forward.x, 0}, 2 * kPi * frame / kFrames};
}

void AddBed(Scene& scene, const Pose& pose, double lift) {
  const auto& s = kSize;
  const double bottom = s.bedBottom + lift, top = s.bedTop + lift;
  auto corner = [&](double along, double across, double up) { return pose.At(along, across, up); };
  struct Face {
    Vec3 normal;
    std::vector<Vec3> corners;
  };
  const double l = s.bedHalfLength, w = s.bedHalfWidth;
  const Face faces[] = {
      {pose.right, {corner(-l, w, bottom), corner(l, w, bottom), corner(l, w, top), corner(-l, w, top)}},
      {pose.right * -1, {corner(-l, -w, bottom), corner(l, -w, bottom), corner(l, -w, top), corner(-l, -w, top)}},
      {pose.forward, {corner(l, -w, bottom), corner(l, w, bottom), corner(l, w, top), corner(l, -w, top)}},
      {pose.forward * -1, {corner(-l, -w, bottom), corner(-l, w, bottom), corner(-l, w, top), corner(-l, -w, top)}},
      {{0, 0, 1}, {corner(-l, -w, top), corner(l, -w, top), corner(l, w, top), corner(-l, w, top)}},
  };
  for (const Face& face : faces) {
    if (!scene.view().Faces(face.normal)) continue;
    scene.Polygon(face.corners, kWood.At(scene.view().Light(face.normal)), kDarkWood, 0.5);
  }
  // A plank seam along each visible side.
  const double seam = (bottom + top) / 2;
  for (double side : {w, -w}) {
    if (scene.view().Faces(pose.right * (side > 0 ? 1.0 : -1.0))) {
      scene.Line({corner(-l + 0.3, side, seam), corner(l - 0.3, side, seam)}, Rgba{110, 70, 34, 255}, 0.45);
    }
  }
}

// One point of the canvas arch at angle t (0 right .. pi left), at an end.
Vec3 ArchPoint(const Pose& pose, double t, double end, double lift) {
  const auto& s = kSize;
  const double along = end * (s.bonnetHalfLength + s.bonnetFlare * std::sin(t));
  return pose.At(along, s.bonnetHalfWidth * std::cos(t), s.bedTop + lift + s.bonnetHeight * std::sin(t));
}

// Outward normal of the canvas at arch angle t (the arch is a half ellipse).
Vec3 ArchNormal(const Pose& pose, double t) {
  return Normalize(pose.right * (kSize.bonnetHeight * std::cos(t)) + Vec3{0, 0, kSize.bonnetHalfWidth * std::sin(t)});
}

void AddBonnet(Scene& scene, const Pose& pose, double lift) {
  constexpr int kSteps = 10;
  const View& view = scene.view();
  std::vector<Vec3> all;
  for (int i = 0; i < kSteps; ++i) {
    const double t0 = kPi * i / kSteps, t1 = kPi * (i + 1) / kSteps;
    const std::vector<Vec3> quad{ArchPoint(pose, t0, -1, lift), ArchPoint(pose, t1, -1, lift),
                                 ArchPoint(pose, t1, 1, lift), ArchPoint(pose, t0, 1, lift)};
    const Vec3 normal = ArchNormal(pose, (t0 + t1) / 2);
    all.insert(all.end(), quad.begin(), quad.end());
    if (!view.Faces(normal)) continue;
    const Rgba colour = kCanvas.At(view.Light(normal));
    scene.Polygon(quad, colour, colour, 0.3);  // stroked in its own colour to hide seams
  }
  // The bows under the canvas show as faint ribs across the top.
  for (double along : {-0.55, 0.0, 0.55}) {
    std::vector<Vec3> rib;
    for (int i = 0; i <= kSteps; ++i) {
      const double t = kPi * i / kSteps;
      if (!view.Faces(ArchNormal(pose, t))) continue;
      const Vec3 p = ArchPoint(pose, t, 1, lift);
      const Vec3 q = ArchPoint(pose, t, -1, lift);
      rib.push_back(q + (p - q) * (0.5 + along * 0.5));
    }
    if (rib.size() >= 2) scene.Line(rib, Rgba{196, 178, 140, 255}, 0.5);
  }
  // Whichever open end faces the viewer shows the dark inside, puckered.
  for (double end : {1.0, -1.0}) {
    if (!view.Faces(pose.forward * end)) continue;
    std::vector<Vec3> ring, hole;
    const Vec3 base = pose.At(end * kSize.bonnetHalfLength, 0, kSize.bedTop + lift);
    for (int i = 0; i <= kSteps; ++i) {
      const Vec3 p = ArchPoint(pose, kPi * i / kSteps, end, lift);
      ring.push_back(p);
      hole.push_back(base + (p - base) * 0.62);
    }
    scene.Polygon(ring, kCanvas.At(0.25), Rgba{150, 136, 110, 255}, 0.4);
    scene.Polygon(hole, Rgba{64, 42, 24, 255});
  }
  scene.Outline(all, Rgba{96, 84, 68, 255}, 0.6);
}

void AddWheel(Scene& scene, const Pose& pose, double along, double across, double radius, double spin) {
  const View& view = scene.view();
  const Vec3 centre = pose.At(along, across, radius);
  scene.BeginGroup(view.Depth(centre));
  auto rimAt = [&](Vec3 hub) {
    std::vector<Vec3> rim;
    for (int k = 0; k <= 16; ++k) {
      const double a = 2 * kPi * k / 16;
      rim.push_back(hub + pose.forward * (radius * std::cos(a)) + Vec3{0, 0, radius * std::sin(a)});
    }
    return rim;
  };
  // The inner edge of the tyre first, so the wheel keeps some thickness
  // when it is seen edge-on.
  const Vec3 inward = pose.right * (across > 0 ? -1.0 : 1.0);
  scene.Line(rimAt(centre + inward), kInk, 1.0);
  // Light wood between dark spokes reads as a wheel even a few pixels wide.
  scene.Polygon(rimAt(centre), Rgba{184, 136, 84, 255}, kInk, 1.0);
  for (int k = 0; k < 6; ++k) {
    const double a = spin + kPi * k / 3;
    scene.Line({centre, centre + pose.forward * (radius * std::cos(a)) + Vec3{0, 0, radius * std::sin(a)}},
               Rgba{74, 44, 20, 255}, 0.55);
  }
  scene.Line({centre - pose.right * 0.2, centre + pose.right * 0.2}, kInk, 1.1);
}

void AddOx(Scene& scene, const Pose& pose, double across, const Tone& hide, double stepShift) {
  const auto& s = kSize;
  const View& view = scene.view();
  const Rgba rim{42, 26, 12, 255};
  const double step = pose.phase + stepShift;
  const double bob = 0.25 * std::cos(2 * step);
  const double along = s.oxForward;
  // Legs in diagonal pairs swing against each other.
  struct Leg {
    double along, across, phase;
  };
  constexpr Leg kLegs[] = {{2.2, -0.95, 0.0}, {2.2, 0.95, kPi}, {-2.3, -0.95, kPi}, {-2.3, 0.95, 0.0}};
  scene.BeginGroup(view.Depth(pose.At(along, across, 1.0)));
  for (const auto& [legAlong, legAcross, pair] : kLegs) {
    const double swing = 1.3 * std::sin(step + pair);
    const double liftFoot = std::max(0.0, 0.6 * std::cos(step + pair));
    scene.Line({pose.At(along + legAlong, across + legAcross, 3.4 + bob),
                pose.At(along + legAlong + swing, across + legAcross, liftFoot)},
               Rgba{52, 32, 16, 255}, 1.3);
  }
  scene.Line({pose.At(along - s.oxHalfLength + 0.2, across, s.oxHeight + 0.6 + bob),
              pose.At(along - s.oxHalfLength - 0.4, across, 2.0 + bob)},
             Rgba{60, 36, 18, 255}, 0.6);
  // A long barrel with a heavier shoulder over the forelegs.
  const Vec3 barrel = pose.At(along - 0.4, across, s.oxHeight + bob);
  scene.BeginGroup(view.Depth(barrel));
  scene.Ellipsoid(barrel, pose.forward * s.oxHalfLength, pose.right * s.oxHalfWidth, Vec3{0, 0, s.oxHalfHeight},
                  hide, rim, 0.55);
  const Vec3 shoulder = pose.At(along + 1.6, across, s.oxHeight + 0.45 + bob);
  scene.BeginGroup(view.Depth(shoulder));
  scene.Ellipsoid(shoulder, pose.forward * 1.9, pose.right * (s.oxHalfWidth * 0.95), Vec3{0, 0, 1.65}, hide, rim,
                  0.55);
  // Oxen pull with their heads carried low.
  const double headAlong = along + s.oxHalfLength + 0.5, headUp = s.oxHeight - 0.1 + bob * 0.5;
  const Vec3 head = pose.At(headAlong, across, headUp);
  scene.BeginGroup(view.Depth(head));
  scene.Ellipsoid(head, pose.forward * 1.5, pose.right * 1.2, Vec3{0, 0, 1.2}, hide, rim, 0.4);
  const Vec3 muzzle = pose.At(headAlong + 1.2, across, headUp - 0.4);
  scene.BeginGroup(view.Depth(muzzle));
  scene.Ellipsoid(muzzle, pose.forward * 0.75, pose.right * 0.85, Vec3{0, 0, 0.7},
                  Tone{{236, 196, 160, 255}, {150, 104, 72, 255}}, Rgba{}, 0);
  // Horns sweep out to the sides and up, pale against the hide.
  const double hornAlong = headAlong - 0.3, hornUp = headUp + 1.0;
  scene.BeginGroup(view.Depth(pose.At(hornAlong, across, hornUp)) + 1.0);  // over the yoke
  scene.Line({pose.At(hornAlong + 0.9, across - 1.6, hornUp + 1.0), pose.At(hornAlong + 0.1, across - 1.0, hornUp),
              pose.At(hornAlong + 0.1, across + 1.0, hornUp), pose.At(hornAlong + 0.9, across + 1.6, hornUp + 1.0)},
             Rgba{248, 238, 210, 255}, 0.9);
}

// Where the yoke sits across the oxen's necks, just ahead of the shoulders.
Vec3 YokeCentre(const Pose& pose) {
  const auto& s = kSize;
  return pose.At(s.oxForward + s.oxHalfLength - 0.2, 0, s.oxHeight + s.oxHalfHeight + 0.1);
}

void AddTongue(Scene& scene, const Pose& pose, double lift) {
  const auto& s = kSize;
  const Vec3 front = pose.At(s.bedHalfLength, 0, s.bedBottom + 0.8 + lift);
  const Vec3 yoke = YokeCentre(pose);
  scene.BeginGroup(scene.view().Depth((front + yoke) * 0.5) - 1.0);
  scene.Line({front, yoke}, Rgba{92, 58, 28, 255}, 0.9);
}

// A dark beam across both necks with a lit top edge: it ties the two oxen
// into one team and marks the front of the wagon from every heading.
void AddYoke(Scene& scene, const Pose& pose) {
  const auto& s = kSize;
  const Vec3 centre = YokeCentre(pose);
  const double reach = s.oxSpread + s.oxHalfWidth + 0.4;
  scene.BeginGroup(scene.view().Depth(centre) + 0.6);
  scene.Line({centre - pose.right * reach, centre + pose.right * reach}, kDarkWood, 1.4);
  const Vec3 top{0, 0, 0.35};
  scene.Line({centre - pose.right * (reach - 0.3) + top, centre + pose.right * (reach - 0.3) + top},
             Rgba{196, 140, 84, 255}, 0.5);
}

// The pixels a set of pictures covers, inclusive.
struct PixelBox {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  void Grow(const Picture& pic) {
    for (int y = 0; y < pic.height; ++y) {
      for (int x = 0; x < pic.width; ++x) {
        if ((pic.pixels[static_cast<std::size_t>(y) * pic.width + x] >> 24) == 0) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
};

Scene BuildScene(double heading, int frame) {
  const auto& s = kSize;
  const Pose pose = MakePose(heading, frame);
  Scene scene{View(kGroundScale, kHeightScale)};
  const double lift = frame % 2 == 1 ? 0.25 : 0.0;  // the bed rocks on its axles
  // Wheels turn a quarter of a spoke gap per frame; the sign makes them roll forward.
  const double spin = -(kPi / 3) * frame / kFrames;
  for (double across : {s.wheelSpread, -s.wheelSpread}) {
    AddWheel(scene, pose, -s.wheelAxle, across, s.rearWheelRadius, spin);
    AddWheel(scene, pose, s.wheelAxle, across, s.frontWheelRadius, spin * s.rearWheelRadius / s.frontWheelRadius);
  }
  scene.BeginGroup(scene.view().Depth(pose.At(0, 0, 4.5)));
  AddBed(scene, pose, lift);
  AddBonnet(scene, pose, lift);
  AddTongue(scene, pose, lift);
  AddOx(scene, pose, -s.oxSpread, kRedOx, 0.0);
  AddOx(scene, pose, s.oxSpread, kDunOx, 0.35);
  AddYoke(scene, pose);
  return scene;
}

}  // namespace

Picture MakeWagonStrip() {
  // One scale for every facing, so the wagon keeps its size as it turns.
  std::vector<std::vector<Scene>> scenes;
  double scale = 1e9;
  for (double heading : kHeadingDegrees) {
    auto& row = scenes.emplace_back();
    for (int frame = 0; frame < kFrames; ++frame) {
      row.push_back(BuildScene(heading, frame));
      Point2 low, high;
      row.back().Bounds(low, high);
      scale = std::min({scale, kFitWidth / (high.x - low.x), kFitHeight / (high.y - low.y)});
    }
  }
  std::vector<Picture> cells;
  for (const auto& row : scenes) {
    // Frames of one facing share one placement, so walking does not jitter.
    Point2 low, high;
    row.front().Bounds(low, high);
    const Point2 offset{kCell / 2.0 - (low.x + high.x) / 2 * scale, kCell / 2.0 - (low.y + high.y) / 2 * scale};
    std::vector<Picture> frames;
    PixelBox box;
    for (const Scene& scene : row) {
      frames.push_back(RenderSvg(scene.ToSvg(kCell, scale, offset), kCell, kCell, "wagon"));
      box.Grow(frames.back());
    }
    // Centre the pixels, leaving one more column and row for the shadow.
    const int dx = (kCell - 2 - box.x0 - box.x1) / 2, dy = (kCell - 2 - box.y0 - box.y1) / 2;
    for (const Picture& frame : frames) {
      const Picture centred = Crop(frame, -dx, -dy, kCell, kCell);
      RequireClearBorder(centred, "the wagon");
      cells.push_back(WithShadow(Outlined(centred), 1, 1, 0.35));
    }
  }
  return MakeStrip(cells, kFrames, static_cast<int>(kHeadingDegrees.size()));
}

}  // namespace GameData::MapSprite

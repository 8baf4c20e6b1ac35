// A tiny three-quarter-view scene for sprites modelled in 3D: parts are
// projected with one camera and one light (from the top-left), sorted back
// to front by group and written out as SVG, so every facing of a model is
// drawn from the same geometry.
#pragma once

#include <string>
#include <vector>

#include "tools/game_data/picture.h"

namespace GameData::MapSprite {

struct Vec3 {
  double x = 0, y = 0, z = 0;  // x east, y north, z up
};
Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double k);
double Dot(Vec3 a, Vec3 b);
Vec3 Normalize(Vec3 a);
// Unit normal of a polygon, pointing by the corners' winding.
Vec3 NormalOf(const std::vector<Vec3>& corners);

struct Point2 {
  double x = 0, y = 0;  // screen units, y down
};

// Parallel camera looking north and down: ground distances northwards
// shrink by `groundScale` on screen and heights by `heightScale`. An
// orthographic view has groundScale = sin(elevation) and heightScale =
// cos(elevation); a slightly larger heightScale keeps wheels and legs
// readable while the ground stays seen from high above.
class View {
 public:
  View(double groundScale, double heightScale);
  Point2 Project(Vec3 p) const;
  double Depth(Vec3 p) const;  // larger is nearer the viewer
  bool Faces(Vec3 normal) const { return Dot(normal, toViewer_) > 0; }
  // 0 (turned from the light) .. 1 (facing it).
  double Light(Vec3 normal) const;

 private:
  double groundScale_, heightScale_;
  Vec3 toViewer_;
  Vec3 toLight_;
};

// A colour pair: what a surface looks like lit and in its own shade.
struct Tone {
  Rgba lit;
  Rgba shade;
  Rgba At(double light) const;
};
Rgba Mix(Rgba a, Rgba b, double t);
std::string Hex(Rgba c);

struct Shape {
  enum class Kind { Polygon, Line, Ellipse };
  Kind kind = Kind::Polygon;
  std::vector<Point2> points{};      // polygon corners or line points
  Point2 centre{};                   // ellipse
  double rx = 0, ry = 0, angle = 0;  // ellipse radii and rotation (degrees)
  Rgba fill{0, 0, 0, 0};
  Rgba highlight{0, 0, 0, 0};  // ellipse: lit spot towards the light
  Rgba stroke{0, 0, 0, 0};
  double strokeWidth = 0;  // in screen units before scaling
};

// Shapes of one group are drawn in the order added; groups back to front.
class Scene {
 public:
  explicit Scene(const View& view) : view_(view) {}
  const View& view() const { return view_; }

  void BeginGroup(double depth);
  void Polygon(const std::vector<Vec3>& corners, Rgba fill, Rgba stroke = {}, double strokeWidth = 0);
  void Outline(const std::vector<Vec3>& corners, Rgba stroke, double strokeWidth);  // convex hull
  void Line(const std::vector<Vec3>& points, Rgba stroke, double width);
  // An ellipsoid given by its centre and three perpendicular semi-axes.
  void Ellipsoid(Vec3 centre, Vec3 axisA, Vec3 axisB, Vec3 axisC, const Tone& tone, Rgba stroke, double strokeWidth);

  // Extent of everything drawn, in screen units.
  void Bounds(Point2& low, Point2& high) const;
  // SVG of `side` x `side` pixels: screen point p lands at p * scale + offset.
  std::string ToSvg(int side, double scale, Point2 offset) const;

 private:
  struct Group {
    double depth;
    int sequence;
    std::vector<Shape> shapes;
  };
  Group& Current();

  View view_;
  std::vector<Group> groups_;
};

}  // namespace GameData::MapSprite

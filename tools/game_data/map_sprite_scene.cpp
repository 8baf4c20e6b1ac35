// Projection, lighting, depth sorting and SVG output of the sprite scene.
#include "tools/game_data/map_sprite_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace GameData::MapSprite {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero-length vector comes back unchanged, so degenerate input yields a zero normal instead of
// NaNs.
Vec3 Normalize(Vec3 a) {
  const double length = std::sqrt(Dot(a, a));
  return length > 0 ? a * (1.0 / length) : a;
}

// The normal's sign follows the corner order: (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0,0,2)
// and normalises to (0,0,1), while the reversed order gives (0,0,−1).
Vec3 NormalOf(const std::vector<Vec3>& corners) {
  // Newell's method: robust for slightly non-planar polygons.
  Vec3 n;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return Normalize(n);
}

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

// Positive when o→a→b turns counter-clockwise with x right and y up, and zero when the three
// points are collinear.
double Cross2(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain over points sorted by x then y: a lower pass, then an upper pass. Both pop on
// non-positive turns, so collinear and repeated points drop out. Fewer than three points come back
// sorted but otherwise untouched.
std::vector<Point2> ConvexHull(std::vector<Point2> points) {
  std::sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<Point2> hull(2 * points.size());
  std::size_t k = 0;
  for (const Point2& p : points) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Both passes end on the first point again; dropping the last slot removes that repeat.
  hull.resize(k - 1);
  return hull;
}

// Alpha 0 writes "none". Partial alpha adds an opacity attribute, e.g. 128 writes 0.502 under
// ToSvg's three-decimal formatting.
void WritePaint(std::ostringstream& svg, const char* attribute, Rgba c) {
  if (c.a == 0) {
    svg << ' ' << attribute << "=\"none\"";
    return;
  }
  svg << ' ' << attribute << "=\"" << Hex(c) << '"';
  if (c.a < 255) svg << ' ' << attribute << "-opacity=\"" << c.a / 255.0 << '"';
}

void WritePoints(std::ostringstream& svg, const std::vector<Point2>& points, double scale, Point2 offset) {
  svg << " points=\"";
  for (const Point2& p : points) svg << p.x * scale + offset.x << ',' << p.y * scale + offset.y << ' ';
  svg << '"';
}

// The ellipse is drawn at the origin and placed by translate then rotate, so its gradient turns
// with it. Rotating the light direction by −angle keeps the bright spot up-left on screen; with
// angle 0 the focus is (0.335, 0.32). The tag is left open for WriteShape to finish.
void WriteEllipse(std::ostringstream& svg, const Shape& s, double scale, Point2 offset, int& gradient) {
  // Put the lit spot towards the light (up and left on screen) in the
  // ellipse's own rotated frame.
  constexpr double kLightX = -0.55, kLightY = -0.6;
  const double c = std::cos(s.angle * kRadians), n = std::sin(s.angle * kRadians);
  const double fx = 0.5 + 0.3 * (kLightX * c + kLightY * n), fy = 0.5 + 0.3 * (-kLightX * n + kLightY * c);
  svg << "<radialGradient id=\"g" << gradient << "\" cx=\"" << fx << "\" cy=\"" << fy << "\" r=\"0.75\">"
      << "<stop offset=\"0\" stop-color=\"" << Hex(s.highlight) << "\"/>"
      << "<stop offset=\"1\" stop-color=\"" << Hex(s.fill) << "\"/></radialGradient>\n";
  svg << "<ellipse cx=\"0\" cy=\"0\" rx=\"" << s.rx * scale << "\" ry=\"" << s.ry * scale << '"'
      << " transform=\"translate(" << s.centre.x * scale + offset.x << ' ' << s.centre.y * scale + offset.y
      << ") rotate(" << s.angle << ")\" fill=\"url(#g" << gradient++ << ")\"";
}

// Every kind finishes here with the stroke paint and the element's close. stroke-width is written
// only when the stroke is visible.
void WriteShape(std::ostringstream& svg, const Shape& s, double scale, Point2 offset, int& gradient) {
  switch (s.kind) {
    case Shape::Kind::Ellipse:
      WriteEllipse(svg, s, scale, offset, gradient);
      break;
    case Shape::Kind::Polygon:
      svg << "<polygon";
      WritePoints(svg, s.points, scale, offset);
      WritePaint(svg, "fill", s.fill);
      svg << " stroke-linejoin=\"round\"";
      break;
    case Shape::Kind::Line:
      svg << "<polyline";
      WritePoints(svg, s.points, scale, offset);
      svg << " fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      break;
  }
  WritePaint(svg, "stroke", s.stroke);
  if (s.stroke.a > 0) svg << " stroke-width=\"" << s.strokeWidth << '"';
  svg << "/>\n";
}

}  // namespace

// The viewer direction leans back along y and up along z by the two scales. The light comes from
// the left, slightly from behind and mostly from above.
View::View(double groundScale, double heightScale)
    : groundScale_(groundScale),
      heightScale_(heightScale),
      toViewer_(Normalize({0, -heightScale, groundScale})),
      toLight_(Normalize({-0.6, 0.15, 0.8})) {}

// Screen y grows downward, so a larger ground y and a larger height both move a point up the
// picture.
Point2 View::Project(Vec3 p) const { return {p.x, -(p.y * groundScale_ + p.z * heightScale_)}; }

// A larger depth means nearer (smaller y) or higher. ToSvg draws in ascending depth, so those
// shapes land on top.
double View::Depth(Vec3 p) const { return Dot(p, toViewer_); }

// Ambient 0.3 plus 0.8 of the facing, clamped. A face turned fully away gives 0, and one facing
// the light head-on reaches 1.1 and clamps to 1.
double View::Light(Vec3 normal) const { return std::clamp(0.3 + 0.8 * Dot(normal, toLight_), 0.0, 1.0); }

// t is not clamped, so values outside 0..1 extrapolate; Hex clamps the channels when they are
// written.
Rgba Mix(Rgba a, Rgba b, double t) {
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba Tone::At(double light) const { return Mix(shade, lit, light); }

// Alpha is dropped, and each channel is clamped to 0..255 and written as two lowercase hex digits,
// so (59, 36, 20) becomes #3b2414.
std::string Hex(Rgba c) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out = "#";
  for (int v : {c.r, c.g, c.b}) {
    const int clamped = std::clamp(v, 0, 255);
    out += kDigits[clamped >> 4];
    out += kDigits[clamped & 15];
  }
  return out;
}

void Scene::BeginGroup(double depth) {
  groups_.push_back({depth, static_cast<int>(groups_.size()), {}});
}

// Shapes added before any BeginGroup go into an implicit group at depth 0.
Scene::Group& Scene::Current() {
  if (groups_.empty()) BeginGroup(0);
  return groups_.back();
}

void Scene::Polygon(const std::vector<Vec3>& corners, Rgba fill, Rgba stroke, double strokeWidth) {
  Shape shape{.kind = Shape::Kind::Polygon, .fill = fill, .stroke = stroke, .strokeWidth = strokeWidth};
  for (const Vec3& c : corners) shape.points.push_back(view_.Project(c));
  Current().shapes.push_back(std::move(shape));
}

// Only the convex hull of the projected corners is stroked, so the outline follows the silhouette
// of the corner set whatever the corner order. No fill is passed.
void Scene::Outline(const std::vector<Vec3>& corners, Rgba stroke, double strokeWidth) {
  std::vector<Point2> points;
  for (const Vec3& c : corners) points.push_back(view_.Project(c));
  Current().shapes.push_back(
      {.kind = Shape::Kind::Polygon, .points = ConvexHull(points), .stroke = stroke, .strokeWidth = strokeWidth});
}

void Scene::Line(const std::vector<Vec3>& points, Rgba stroke, double width) {
  Shape shape{.kind = Shape::Kind::Line, .stroke = stroke, .strokeWidth = width};
  for (const Vec3& p : points) shape.points.push_back(view_.Project(p));
  Current().shapes.push_back(std::move(shape));
}

// With groundScale 0.5, heightScale 1 and unit axes along x, y and z, the projections (1,0),
// (0,−0.5) and (0,−1) give a = 1, b = 0 and d = 1.25. That yields rx ≈ 1.118, ry = 1 and an angle
// of 90°, a slightly tall ellipse.
void Scene::Ellipsoid(Vec3 centre, Vec3 axisA, Vec3 axisB, Vec3 axisC, const Tone& tone, Rgba stroke,
                      double strokeWidth) {
  // The outline of a projected ellipsoid is the ellipse whose covariance is
  // the sum of the projected semi-axes' outer products.
  double a = 0, b = 0, d = 0;
  const Point2 origin = view_.Project({});
  for (const Vec3& axis : {axisA, axisB, axisC}) {
    const Point2 p = view_.Project(axis);
    const double px = p.x - origin.x, py = p.y - origin.y;
    a += px * px;
    b += px * py;
    d += py * py;
  }
  // mean ± spread are the covariance's eigenvalues, and their roots are the semi-axes. The smaller
  // one is clamped at 0 against rounding, and atan2 gives the major axis's angle.
  const double mean = (a + d) / 2, spread = std::sqrt((a - d) * (a - d) / 4 + b * b);
  Shape shape{.kind = Shape::Kind::Ellipse, .centre = view_.Project(centre)};
  shape.rx = std::sqrt(mean + spread);
  shape.ry = std::sqrt(std::max(mean - spread, 0.0));
  shape.angle = 0.5 * std::atan2(2 * b, a - d) / kRadians;
  shape.fill = tone.At(0.45);
  shape.highlight = tone.lit;
  shape.stroke = stroke;
  shape.strokeWidth = strokeWidth;
  Current().shapes.push_back(std::move(shape));
}

// A rotated ellipse reaches hypot(rx·cos, ry·sin) across and hypot(rx·sin, ry·cos) down. Visible
// strokes add half their width. With no shapes at all, low stays above high.
void Scene::Bounds(Point2& low, Point2& high) const {
  low = {1e9, 1e9};
  high = {-1e9, -1e9};
  auto grow = [&](double x, double y, double halfX, double halfY) {
    low.x = std::min(low.x, x - halfX);
    low.y = std::min(low.y, y - halfY);
    high.x = std::max(high.x, x + halfX);
    high.y = std::max(high.y, y + halfY);
  };
  for (const Group& group : groups_) {
    for (const Shape& s : group.shapes) {
      const double pad = s.stroke.a > 0 ? s.strokeWidth / 2 : 0;
      if (s.kind == Shape::Kind::Ellipse) {
        const double c = std::cos(s.angle * kRadians), n = std::sin(s.angle * kRadians);
        grow(s.centre.x, s.centre.y, std::hypot(s.rx * c, s.ry * n) + pad, std::hypot(s.rx * n, s.ry * c) + pad);
      } else {
        for (const Point2& p : s.points) grow(p.x, p.y, pad, pad);
      }
    }
  }
}

std::string Scene::ToSvg(int side, double scale, Point2 offset) const {
  std::vector<const Group*> order;
  for (const Group& g : groups_) order.push_back(&g);
  // The sort is stable, so groups of equal depth keep the order they were begun, and shapes within
  // a group keep the order they were added.
  std::stable_sort(order.begin(), order.end(), [](const Group* x, const Group* y) { return x->depth < y->depth; });

  std::ostringstream svg;
  svg.precision(3);
  svg << std::fixed << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << side << ' ' << side << "\">\n";
  // The gradient counter restarts on each call, so ids are unique only within one SVG.
  int gradient = 0;
  for (const Group* group : order) {
    for (const Shape& shape : group->shapes) WriteShape(svg, shape, scale, offset, gradient);
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace GameData::MapSprite

/*
 * Builds shapes as closures that answer whether a point lies inside. Each builder captures its
 * numbers or points by value, so a shape outlives the arguments it was made from. Strokes test the
 * distance to a segment, outlines go through the winding test, and the combining functions wrap
 * other shapes and ask them in turn. Arcs and curves are cut into fixed numbers of straight steps
 * when built, not when tested.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

double DistanceToSegment(double x, double y, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular along the segment, 0 at a and 1 at b. Clamping it makes
    // the ends round, and a zero-length segment becomes a disc around a.
    double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

Shape Rect(double x0, double y0, double x1, double y1) {
    // The low edges are inside and the high edges outside, so rectangles sharing an edge never
    // both claim a point on it.
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape RoundRect(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // The point is clamped to the rectangle shrunk by radius, and the distance to that spot
        // decides. In a 10 x 10 box with radius 3, (1, 1) clamps to (3, 3), is 2.83 away and is
        // inside; (0, 0) is 4.24 away and is not.
        double cx = std::fmin(std::fmax(x, x0 + radius), x1 - radius);
        double cy = std::fmin(std::fmax(y, y0 + radius), y1 - radius);
        return std::hypot(x - cx, y - cy) <= radius;
    };
}

Shape Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

Shape Ellipse(double cx, double cy, double rx, double ry, double degrees) {
    double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return [=](double x, double y) {
        // The offset is turned back by the angle into the ellipse's own axes, where the plain
        // equation holds.
        double u = (x - cx) * c + (y - cy) * s;
        double v = -(x - cx) * s + (y - cy) * c;
        return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
    };
}

Shape Ring(double cx, double cy, double r, double width) {
    return [=](double x, double y) {
        return std::fabs(std::hypot(x - cx, y - cy) - r) <= width / 2;
    };
}

Shape Line(Point a, Point b, double width) {
    return [=](double x, double y) { return DistanceToSegment(x, y, a, b) <= width / 2; };
}

Shape Polyline(std::vector<Point> points, double width) {
    return [points = std::move(points), width](double x, double y) {
        // Writing i + 1 < size avoids wrapping below zero on an empty list. Fewer than two points
        // draw nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            if (DistanceToSegment(x, y, points[i], points[i + 1]) <= width / 2) return true;
        return false;
    };
}

Shape Arc(double cx, double cy, double r, double width, double from, double to) {
    std::vector<Point> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included, giving 49 points. A full circle takes 7.5 degrees a step, and
        // its chords stray from the true arc by about 0.2% of r.
        double a = Radians(from + (to - from) * i / steps);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polyline(std::move(points), width);
}

Shape Polygon(std::vector<Point> points) {
    return [points = std::move(points)](double x, double y) {
        int winding = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            Point a = points[i], b = points[(i + 1) % points.size()];
            double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
            // An edge counts when it crosses the point's height, with one end inclusive and the
            // other not, so a corner shared by two edges is not counted twice. The sign of side
            // keeps the crossings on one side of the point.
            if (a.y <= y && b.y > y && side > 0) ++winding;
            if (a.y > y && b.y <= y && side < 0) --winding;
        }
        return winding != 0;
    };
}

Shape Leaf(Point a, Point b, double r) {
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double half = std::hypot(b.x - a.x, b.y - a.y) / 2;
    // Each centre lies off the midpoint by the other leg of a right triangle: ends 6 apart with r
    // 5 give half 3 and off 4. A radius below half is held at off 0, and the lens then no longer
    // reaches a and b. The two points must differ, as the normal is divided by their distance.
    double off = std::sqrt(std::fmax(0, r * r - half * half));
    double nx = -(b.y - a.y) / (2 * half), ny = (b.x - a.x) / (2 * half);
    return Intersect(Circle(mx + nx * off, my + ny * off, r),
                     Circle(mx - nx * off, my - ny * off, r));
}

Shape Brush(Point from, Point control, Point to, double w0, double w1) {
    // Stamped discs along the curve: the union of round dabs of a shrinking brush.
    struct Dab {
        Point c;
        double r;
    };
    std::vector<Dab> dabs;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        Point p{u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                u * u * from.y + 2 * u * t * control.y + t * t * to.y};
        // Widths become radii here: from 4 to 2, the middle dab has radius 1.5.
        dabs.push_back({p, (w0 + (w1 - w0) * t) / 2});
    }
    return [dabs = std::move(dabs)](double x, double y) {
        for (size_t i = 0; i + 1 < dabs.size(); ++i) {
            // Each step is a tapered capsule between two dabs.
            Point a = dabs[i].c, b = dabs[i + 1].c;
            double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
            t = std::fmax(0, std::fmin(1, t));
            double r = dabs[i].r + (dabs[i + 1].r - dabs[i].r) * t;
            if (std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)) <= r) return true;
        }
        return false;
    };
}

Shape Sparkle(double cx, double cy, double r) {
    // The four inner corners sit at 0.28 r on both axes, which pulls the sides inwards between the
    // tips.
    double w = r * 0.28;
    return Polygon({{cx, cy - r}, {cx + w, cy - w}, {cx + r, cy}, {cx + w, cy + w},
                    {cx, cy + r}, {cx - w, cy + w}, {cx - r, cy}, {cx - w, cy - w}});
}

Shape Star(double cx, double cy, double outer, double inner, int points, double degrees) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, so five points step by 36 degrees, starting with a tip at
        // the given angle.
        double a = Radians(degrees + 180.0 * i / points);
        double r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(corners));
}

// Naming the vector type selects the overload below instead of calling this one again.
Shape Union(std::initializer_list<Shape> shapes) { return Union(std::vector<Shape>(shapes)); }

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](double x, double y) {
        for (const Shape& s : shapes)
            if (s(x, y)) return true;
        return false;
    };
}

Shape Minus(Shape a, Shape b) {
    // A point on b's edge that b counts as its own is cut away.
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && b(x, y); };
}

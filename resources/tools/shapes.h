// Shapes as inside-tests in design units. Shapes combine by union and
// difference before they are filled, so overlapping parts of one shape
// never darken its edges twice.
#pragma once

#include <initializer_list>
#include <vector>

#include "canvas.h"

struct Point {
    double x, y;
};

Shape Rect(double x0, double y0, double x1, double y1);
Shape RoundRect(double x0, double y0, double x1, double y1, double radius);
Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry, double degrees = 0);
Shape Ring(double cx, double cy, double r, double width);
// A straight stroke with round ends.
Shape Line(Point a, Point b, double width);
Shape Polyline(std::vector<Point> points, double width);
// An arc stroke with round ends, angles in degrees, 0 at +x, clockwise
// on screen (y grows downwards).
Shape Arc(double cx, double cy, double r, double width, double from, double to);
// Filled by the non-zero winding rule.
Shape Polygon(std::vector<Point> points);
// The lens between two circles of radius r through a and b: a leaf.
Shape Leaf(Point a, Point b, double r);
// A brush stroke along a quadratic curve, from width w0 to width w1.
Shape Brush(Point from, Point control, Point to, double w0, double w1);
// A four-pointed sparkle.
Shape Sparkle(double cx, double cy, double r);
// A star of `points` tips alternating between the two radii.
Shape Star(double cx, double cy, double outer, double inner, int points, double degrees = -90);

Shape Union(std::initializer_list<Shape> shapes);
Shape Union(std::vector<Shape> shapes);
Shape Minus(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);

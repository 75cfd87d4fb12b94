/*
 * Turns the anchors of a curve into one band of rows per device column. Each anchor gives knots at
 * its column's two edges, a monotone cubic runs through the knots, and its rounded height at every
 * device column boundary becomes an edge row. Two neighbouring edge rows then bound a band. At
 * least one anchor is needed, and u must rise from anchor to anchor.
 */
#include "assets/ConcentrationChartCurves.h"

#include <algorithm>
#include <cmath>

namespace {

struct Knot {
    double x;
    double y;
};

// Derivatives of a monotone piecewise cubic through the knots
// (Fritsch-Carlson, with the weighted harmonic mean of Fritsch-Butland).
std::vector<double> monotoneSlopes(const std::vector<Knot>& knots)
{
    // Needs two knots or more, which a single anchor already supplies; their x must differ, or the
    // secant divides by zero.
    const std::size_t n = knots.size();
    std::vector<double> secants(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        secants[i] = (knots[i + 1].y - knots[i].y) / (knots[i + 1].x - knots[i].x);

    std::vector<double> slopes(n);
    slopes.front() = secants.front();
    slopes.back() = secants.back();
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double before = secants[i - 1];
        const double after = secants[i];
        // At a peak, a dip or the end of a flat stretch the tangent is level, so the cubic cannot
        // swing past the knot.
        if (before * after <= 0.0) {
            slopes[i] = 0.0;
            continue;
        }
        const double hBefore = knots[i].x - knots[i - 1].x;
        const double hAfter = knots[i + 1].x - knots[i].x;
        const double wBefore = 2.0 * hAfter + hBefore;
        const double wAfter = hAfter + 2.0 * hBefore;
        // The harmonic mean leans to the flatter side: secants 1 and 3 over equal widths give 6 /
        // (3/1 + 3/3) = 1.5, not 2.
        slopes[i] = (wBefore + wAfter) / (wBefore / before + wAfter / after);
    }
    return slopes;
}

double hermite(const Knot& a, const Knot& b, double slopeA, double slopeB, double x)
{
    const double h = b.x - a.x;
    const double t = (x - a.x) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * slopeA
         + (-2 * t3 + 3 * t2) * b.y + (t3 - t2) * h * slopeB;
}

} // namespace

std::vector<ColumnBand> curveBands(std::span<const CurveAnchor> anchors, double ratio, int originU, int originV)
{
    // Edge k lies between columns k and k + 1.
    std::vector<Knot> knots;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const AnchorEdges edges = anchorEdges(anchors, i);
        const double leftEdge = anchors[i].u - 1;
        // Anchors in adjacent columns share an edge: u = 104 gives knots at 103 and 104, and u =
        // 105 then adds only 105.
        if (knots.empty() || knots.back().x < leftEdge)
            knots.push_back({leftEdge, double(edges.left)});
        knots.push_back({leftEdge + 1, double(edges.right)});
    }
    const std::vector<double> slopes = monotoneSlopes(knots);

    // The device pixels' boundaries from the left side of the first anchor
    // column to the right side of the last; edge k of the design is the
    // boundary at k + 1.
    const auto boundary = [&](int designBoundary) {
        return int(std::floor((designBoundary + originU) * ratio + 0.5));
    };
    const int firstBoundary = boundary(anchors.front().u);
    const int lastBoundary = boundary(anchors.back().u + 1);
    std::vector<int> edgeRows;
    std::size_t segment = 0;
    for (int b = firstBoundary; b <= lastBoundary; ++b) {
        // Rounding can put a boundary outside the knots: at ratio 1.5 without origin, design
        // boundary 3 becomes device 5, which maps back to edge 2.33 instead of 2.
        const double u = std::clamp(b / ratio - originU - 1, knots.front().x, knots.back().x);
        // u never falls from one boundary to the next, so the segment only moves forward; the
        // bound keeps a right-hand knot.
        while (segment + 2 < knots.size() && knots[segment + 1].x <= u)
            ++segment;
        const double row = hermite(knots[segment], knots[segment + 1], slopes[segment], slopes[segment + 1], u);
        edgeRows.push_back(int(std::lround((row + originV) * ratio)));
    }

    const int thickness = int(std::lround(2 * ratio));
    std::vector<ColumnBand> bands;
    for (std::size_t i = 0; i + 1 < edgeRows.size(); ++i) {
        const auto [top, bottom] = std::minmax(edgeRows[i], edgeRows[i + 1]);
        // Edge rows 36 and 38 with thickness 2 give rows 36 to 39, the same whether the line falls
        // or rises.
        bands.push_back({firstBoundary + int(i), top, bottom + thickness - 1});
    }
    return bands;
}

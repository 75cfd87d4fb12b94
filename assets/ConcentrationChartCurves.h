#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A concentration curve is a line 2 px wide, described by the rows it covers
// in chosen columns (u, top to bottom inclusive). Between these anchor
// columns the line runs smoothly.
struct CurveAnchor {
    int u;
    int top;
    int bottom;
};

// The rows a curve covers in one column.
struct ColumnBand {
    int u;
    int top;
    int bottom;
};

// Where the 2-px line crosses the left and right edge of an anchor column:
// the upper of the two rows it covers there. A flat anchor (two rows) enters
// and leaves on its top row; a taller anchor is crossed from its top to its
// bottom when the curve falls through it, from bottom to top when it rises.
// Whether it falls or rises is read from the neighbouring anchors.
struct AnchorEdges {
    int left;
    int right;
};

constexpr AnchorEdges anchorEdges(std::span<const CurveAnchor> anchors, std::size_t index)
{
    const CurveAnchor& anchor = anchors[index];
    if (anchor.bottom - anchor.top <= 1)
        return {anchor.top, anchor.top};
    const auto doubledCentre = [&](std::size_t i) { return anchors[i].top + anchors[i].bottom; };
    const int before = doubledCentre(index > 0 ? index - 1 : index);
    const int after = doubledCentre(index + 1 < anchors.size() ? index + 1 : index);
    if (after > before)
        return {anchor.top, anchor.bottom - 1};
    return {anchor.bottom - 1, anchor.top};
}

// True when the anchors run left to right and two anchors in neighbouring
// columns agree on the edge they share, so that every anchor column shows
// exactly its stated rows.
constexpr bool anchorsAgree(std::span<const CurveAnchor> anchors)
{
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        if (anchors[i].u <= anchors[i - 1].u)
            return false;
        if (anchors[i].u == anchors[i - 1].u + 1
            && anchorEdges(anchors, i).left != anchorEdges(anchors, i - 1).right)
            return false;
    }
    return !anchors.empty();
}

// The bands of every column from the first anchor to the last. The edge
// rows between anchors follow a monotone cubic through the anchor edges, so
// flat stretches stay flat and nothing overshoots; neighbouring columns
// share their edge row, which keeps the line unbroken.
//
// At a device pixel ratio the bands are those of the device's columns, in
// device pixels of a picture in which the anchors' (0, 0) lies at the design
// position (originU, originV): the cubic is followed at every device column
// edge, and the line is the device's rounding of 2 px thick. At ratio 1 with
// no origin they are the columns of the design.
std::vector<ColumnBand> curveBands(std::span<const CurveAnchor> anchors, double ratio = 1, int originU = 0,
                                   int originV = 0);

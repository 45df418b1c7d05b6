// The cut contours of one picture: paths of straight and circular segments with what the contouring window and the
// cutter need to know of each. Coordinates are pixels of a reference picture of `RefWidth` × `RefHeight`, with the
// origin at the lower-left corner and y growing upward. Angles are in radians.
#pragma once

#include "shell/core/contouring_data.h"

#include <cstdint>
#include <vector>

namespace ov::app {

/// One segment. Only the end points and the bulge are free; the rest is derived from them (`DeriveSegment`).
struct CContourSegment {
    float x1 = 0, y1 = 0;
    /// The start of the next segment.
    float x2 = 0, y2 = 0;
    /// The middle of an arc.
    float x3 = 0, y3 = 0;
    /// The tangent of a quarter of the arc's included angle, positive for an arc that turns counterclockwise. A segment
    /// whose bulge is at most `kStraightBulge` in size is straight.
    float bulge = 0;
    float R = 0;
    float cx = 0, cy = 0;
    float theta1 = 0, theta2 = 0;
    /// The chord divided by its squared length.
    float m_uvect[2] = {0, 0};
    /// The chord: end minus start.
    float m_dx = 0, m_dy = 0;

    static constexpr float kStraightBulge = 1e-5f;
    bool is_arc() const;

    bool operator==(const CContourSegment&) const = default;
};

struct CContourEntry {
    std::vector<CContourSegment> segments;
    /// Square pixels enclosed, not signed.
    float area = 0;
    /// +1 counterclockwise, -1 clockwise, 0 not known.
    std::int32_t sign = 0;
    /// 0 when the contour lies inside no other; otherwise the place, counted from 1, of the smallest that holds it.
    std::int32_t interior = 0;
    std::int32_t isClosed = 1;
    /// The polyline or path group the contour came from.
    std::int32_t id = 0;
    std::int32_t selected = 0;
    /// 0 when the user rejected the contour: it is neither stored nor cut.
    std::int32_t active = 1;
    /// Cutting force and hangers for this contour alone; -1 where the job's setting holds.
    std::int32_t force = -1;
    std::int32_t hangerSpacing = -1;
    std::int32_t hangerSize = -1;
    /// Loaded from a document or a picture file, so it survives a new tracing. Documents do not store it.
    bool marked = false;

    std::int32_t segmentCount() const { return static_cast<std::int32_t>(segments.size()); }
    void Clear() { segments.clear(); }

    bool operator==(const CContourEntry&) const = default;
};

class CContourSet {
public:
    std::int32_t RefWidth = -1;
    std::int32_t RefHeight = -1;
    /// Kept as it is read; the tracers and readers set 0.
    std::int32_t type = 0;
    std::vector<CContourEntry> entries;
    SContouringParams contouringData;

    std::int32_t count() const { return static_cast<std::int32_t>(entries.size()); }

    void Assign(const CContourSet& other) { *this = other; }
    void Clear() { entries.clear(); }
    /// This set's marked entries, then the other set's entries, whose `type` this set takes.
    void Merge(const CContourSet& other);

    void ClearSelection();
    void MarkAll(bool flag);
    bool AnyMarked() const;
    std::int32_t CountSelected() const;
    std::int32_t CountSelectedActive() const;
    std::int32_t CountSelectedRejected() const;
    std::int32_t CountCuttable() const;
    /// Whether an entry goes to the cutter and into documents, by `CutOf` with this set's parameters.
    bool IsCuttable(const CContourEntry& entry) const;

    /// The field of entry `i`; 0, or nothing, past the last entry.
    float Area(std::int32_t i) const;
    std::int32_t Interior(std::int32_t i) const;
    std::int32_t SegmentCount(std::int32_t i) const;
    const CContourSegment* Segments(std::int32_t i) const;
    std::int32_t Selected(std::int32_t i) const;

    /// Mirrors across the middle of a picture of `width` × `height`, left to right when `horizontal`, else top to
    /// bottom.
    void Flip(std::int32_t width, std::int32_t height, bool horizontal);
    /// A quarter turn of a picture that is `width` × `height` before it; the reference size changes places.
    void Rotate90(std::int32_t width, std::int32_t height, bool counterclockwise);
    /// Brings the marked entries to a new reference size. Nothing happens while the reference size is not set (-1), or
    /// is 0 in a damaged document.
    void ScaleTo(std::int32_t width, std::int32_t height);

    bool operator==(const CContourSet&) const = default;

private:
    const CContourEntry* entry(std::int32_t i) const;
    template <class Move>
    void move_points(Move move, bool marked_only = false);
};

/// How the cutting rule takes a contour: what the contouring view and the layout draw, documents keep and the cutter
/// cuts.
enum class ContourCut {
    /// Neither drawn nor cut: it has no segments, is a hole that the parameters exclude, or is closed and smaller in
    /// size than the smallest contour kept.
    Hidden,
    /// Drawn only while selected: rejected, or closed and of negative area.
    Uncut,
    /// Drawn and cut.
    Cut,
};
ContourCut CutOf(const CContourEntry& entry, const SContouringData& data);

} // namespace ov::app

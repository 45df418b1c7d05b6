// The cutter's command language for the shapes of a cut: contour paths in stored order, rectangles, rounded
// rectangles and ellipses, and the per-path settings of perforation and cutter condition 3.
#pragma once

#include "ovbatch/cutter/cut_request.h"

namespace ov::cutter {

/// Perforation and condition 3 for one contour path, set when it begins and restored when it ends.
class CutConditionScope {
public:
    CutConditionScope(CommandSink& sink, const ContourPath& path, float hanger_spacing_in, float hanger_size_in);
    CutConditionScope(const CutConditionScope&) = delete;
    ~CutConditionScope() noexcept(false);

private:
    CommandSink& sink_;
    int saved_condition_ = ContourPath::kUnset;
    int hanger_size_ = 0;
};

/// Polls until the cutter is not busy, at most about 30 seconds. Returns the polls that were left, 0 when it gave up.
int wait_cutter_idle(CommandSink& sink);

/// Collects a path's pieces and sends them in as few sends as the cutter's buffer allows.
class PathText {
public:
    explicit PathText(CommandSink& sink) : sink_(sink) {}

    void append(std::string_view piece);
    /// Ends the path with ETX and sends what is left.
    void finish();

private:
    static constexpr std::size_t kBufferBytes = 65534;

    CommandSink& sink_;
    std::string text_;
};

/// "y,x" in steps.
std::string yx(InchPoint point);

/// The pieces of a path of line and arc segments, from `first` on, `count` of them, wrapping round. Starts with a move.
void write_arc_segments(PathText& text, const ContourPath& path, std::size_t first, std::size_t count);
/// Curves from `first` on, `count` of them, wrapping round.
void write_curves(PathText& text, const ContourPath& path, std::size_t first, std::size_t count);
/// The curves of a Bezier path: (n - 1) / 3 for open and closed paths alike.
std::size_t curve_count(const ContourPath& path);

void cut_contours_in_order(CommandSink& sink, const CutContourSet& set, float hanger_spacing_in, float hanger_size_in);

/// Left, right, top and bottom in inches, grown by the spread.
struct ShapeBox {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static ShapeBox of(const CutEntry& entry) { return {entry.left, entry.right, entry.top, entry.bottom}; }
};

void cut_rectangle(CommandSink& sink, const ShapeBox& box, float spread_in, float hanger_size_in,
                   float hanger_spacing_in);
/// The radius stays between 0 and half the shorter side of the grown box.
void cut_rounded_rectangle(CommandSink& sink, const ShapeBox& box, float radius_in, float spread_in,
                           float hanger_size_in, float hanger_spacing_in);
void cut_ellipse(CommandSink& sink, const ShapeBox& box, float spread_in, float hanger_size_in,
                 float hanger_spacing_in);

} // namespace ov::cutter

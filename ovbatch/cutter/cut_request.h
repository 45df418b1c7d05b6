// The cut request: the cut block of a printed job description, as a record of entries, contours and shared edges.
// Lengths are inches where they come from the file, and steps of 1/254 inch where they are made for the cutter.
#pragma once

#include "formats/job_text.h"
#include "ovbatch/cutter/commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ov::cutter {

enum class EntryKind : int { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, ContourPath = 3 };

/// Minimum and maximum of each coordinate, in steps.
struct StepBox {
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;

    bool operator==(const StepBox&) const = default;
};

struct StepPoint {
    int x = 0;
    int y = 0;

    bool operator==(const StepPoint&) const = default;
};

/// Inches.
struct InchPoint {
    float x = 0;
    float y = 0;
};

/// One picture (one copy) to cut around. Inches from the cut origin, y growing down the sheet.
struct CutEntry {
    int kind = 0;
    /// Its shape is cut. An entry whose contours are cut instead is not active.
    bool active = true;
    /// The corner radius of a rounded rectangle.
    float value = 0;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    /// Grown by the spread, in steps.
    StepBox box;
};

/// A straight line, or an arc through a middle point, from one point to the next. Inches.
struct ArcSegment {
    InchPoint start;
    InchPoint end;
    InchPoint middle;
    /// 0 for a straight line; otherwise the tangent of a quarter of the included angle.
    float bulge = 0;
    float radius = 0;
    InchPoint centre;
    float start_angle = 0;
    float end_angle = 0;
};

struct ContourPath {
    static constexpr int kUnset = -1;

    /// Point form 0: one segment per point, the last leading back to the first.
    std::vector<ArcSegment> segments;
    /// Other point forms: cubic Bezier curves, curve i through points 3i to 3i + 3.
    std::vector<InchPoint> points;
    bool closed = true;
    /// The value of cutter condition 3 for this path.
    int condition = kUnset;
    /// Steps; a size of kUnset takes the hangers of the request.
    int perforation_spacing = kUnset;
    int perforation_size = kUnset;

    std::size_t point_count() const { return segments.empty() ? points.size() : segments.size(); }
};

enum class ContourForm : int { ArcSegments = 0, Svg = 2 };

/// One contour group placed on one entry.
struct CutContourSet {
    /// The point form of its paths; 2 for an SVG file.
    int kind = 0;
    std::vector<ContourPath> paths;
    int group = 0;
    std::string svg_path;
    int svg_orientation = 0;

    bool is_svg() const { return kind == static_cast<int>(ContourForm::Svg); }
    bool has_arc_segments() const { return kind == static_cast<int>(ContourForm::ArcSegments); }
};

/// Ties an entry to contour sets. After reading, the numbers are places in the record's closed or open list, -1 where
/// the group gave no such contours.
struct ContourMapEntry {
    int entry = 0;
    std::vector<int> sets;
};

struct EdgeSegment {
    bool horizontal = true;
    /// `a` has the smaller coordinate along the line.
    StepPoint a;
    StepPoint b;

    bool operator==(const EdgeSegment&) const = default;
};

struct EdgeLineSet {
    std::vector<EdgeSegment> segments;
    int low_x = 0;
    int high_x = 0;
    int low_y = 0;
    int high_y = 0;
};

/// A rounded corner: from one angle to the other, in tenths of a degree, around a centre. Steps.
struct CornerArc {
    int start_angle = 0;
    int end_angle = 0;
    int centre_x = 0;
    int centre_y = 0;
    int radius = 0;
};

/// The registration marks as the print step drew them. See docs/formats/cut-request.md.
struct RegistrationMarks {
    int count = 4;
    int kind = 2;
    float across_in = 1859.28f;
    float along_in = 5080.0f;
    float origin_x_in = 150.0f;
    float origin_y_in = 150.0f;
};

struct CutJobRecord {
    int standard_cut = 0;
    int standard_move = 0;
    int type = 0;
    int mode = 0;
    bool both = false;
    bool registration_off = false;
    bool no_contour_sort = false;
    RegistrationMarks marks;
    float spread_in = 0;
    float hanger_size_in = 0;
    float hanger_spacing_in = 0;

    std::vector<CutEntry> entries;
    /// The cutting order: places in `entries`.
    std::vector<int> order;
    int active_count = 0;
    /// Rounded rectangles only: four per entry.
    std::vector<CornerArc> corners;

    std::vector<ContourMapEntry> closed_map;
    std::vector<ContourMapEntry> open_map;
    std::vector<CutContourSet> closed_sets;
    std::vector<CutContourSet> open_sets;

    /// Both or neither: rectangles and rounded rectangles whose common edges are cut once.
    std::optional<EdgeLineSet> horizontal_edges;
    std::optional<EdgeLineSet> vertical_edges;

    bool has_contour_map() const { return !closed_map.empty() || !open_map.empty(); }
};

/// What the cut block of a file says: its record, or why there is none.
struct CutRequest {
    std::optional<CutJobRecord> record;
    /// The "Error: " line, with its line end, when there is no record.
    std::string failure;
};

/// The first lines of the cut block that decide where and whether to cut.
struct CutRequestSummary {
    int model = 0;
    std::string connection;
    int entry_count = 0;
};

CutRequestSummary summarise_cut_request(const JobText& text);

/// Every line of the cut block must parse and every count and index must fit what the file holds: a cut at a default
/// place would spoil the print.
CutRequest read_cut_request(const JobText& text);
CutRequest read_cut_request(const std::filesystem::path& path);

/// Merges the edges of one direction so that each stretch is cut once, and orders them for cutting. Exposed for tests.
EdgeLineSet merge_edges(std::vector<EdgeSegment> segments, bool horizontal, float across_in);

} // namespace ov::cutter

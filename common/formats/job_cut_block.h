// The cut block of a job description: the cutter's settings, the contours of the page's pictures and the map that
// ties each printed copy to its contours. The cut mode reads it back; see docs/formats/job.md.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ov {

/// A point of a contour in fractions of its picture: x from the left, y from the top. A traced contour's point also
/// carries the bulge of the segment that starts there.
struct JobContourPoint {
    double x = 0;
    double y = 0;
    double bulge = 0;

    bool operator==(const JobContourPoint&) const = default;
};

enum class JobContourKind : int { Traced = 0, Path = 1, Svg = 2 };

struct JobContour {
    /// Most points on one data line.
    static constexpr std::size_t kPointsPerLine = 35;

    JobContourKind kind = JobContourKind::Traced;
    std::vector<JobContourPoint> points;
    /// Traced: force, hanger spacing (tenths of a millimetre), hanger size and the closed flag. A path: -1, -1, -1
    /// and the path's flag word.
    std::array<int, 4> settings = {-1, -1, -1, 1};
    /// An SVG contour: its path data (UTF-8) and its quarter turns.
    std::string svg_path;
    int svg_turns = 0;

    bool operator==(const JobContour&) const = default;
};

/// The contours of one picture or of one border.
struct JobContourBlock {
    std::vector<JobContour> contours;

    bool operator==(const JobContourBlock&) const = default;
};

/// A printed copy, numbered as the engine places copies, and the contour block cut around it.
struct JobContourMapEntry {
    int entry = 0;
    int block = 0;

    bool operator==(const JobContourMapEntry&) const = default;
};

struct JobCutBlock {
    /// The cut-out shape.
    int type = 0;
    int model = 0;
    /// An address or port, UTF-8.
    std::string connection;
    /// In the units of the cutter settings.
    float spread = 0;
    float radius = 0;
    float hanger_spacing = 0;
    float hanger_size = 0;
    bool cut_boundaries_and_contours = false;
    bool no_contour_sort = false;
    bool standard_move = false;
    bool registration_off = false;
    /// The contour sets of the page, counted as the cutter settings count them.
    int contour_sets = 0;
    /// Numbered from 0 in this order.
    std::vector<JobContourBlock> blocks;
    std::vector<JobContourMapEntry> map;

    bool operator==(const JobCutBlock&) const = default;
};

/// The block's lines, for `write_job`. Throws std::invalid_argument for a connection or SVG path with a line end.
std::string write_cut_block(const JobCutBlock& cut);

} // namespace ov

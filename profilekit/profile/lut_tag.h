// The four LUT tags, read into one form in which every value has 16 bits; and the two of them that are also written.
#pragma once

#include "profilekit/encoding.h"
#include "profilekit/profile/tone_curve.h"

namespace ov::profilekit {

inline constexpr int kMaxGridPoints = 255;
inline constexpr int kMaxTableEntries = 65535;

/// 'mft1' and 'mft2' hold plain tables; the other two hold stages that may each be absent.
inline bool is_table_lut_type(icTagTypeSignature type)
{
    return type == 'mft1' || type == 'mft2';
}

inline bool is_lut_type(icTagTypeSignature type)
{
    return is_table_lut_type(type) || type == 'mAB ' || type == 'mBA ';
}

/// Pixels go through `first`; the matrix and `middle`; the grid; and `last`. In an 'mAB ' tag the grid comes before
/// `middle` and the matrix. What is empty is absent. Lab is encoded as everywhere in the library.
struct LutTag {
    icTagTypeSignature type = 0;
    int inputs = 0;
    int outputs = 0;
    std::vector<Table> first, middle, last;
    /// The sample that the last entry of the middle tables stands for.
    int middle_top = kFullScale;
    /// Absent also when it is the identity.
    std::optional<AffineMatrix> matrix;
    std::vector<int> grid_points;
    /// The first input varies slowest.
    Table grid;
};

/// Throws icBadTag or StreamError for a malformed tag.
LutTag read_lut_tag(ByteView tag, icSignature in_space, icSignature out_space);

/// An 'mft2' table: linear `middle` and `last` tables around a grid of zeros. An entry count of 0 means 2.
/// Throws icBadTransform for impossible counts.
LutTag blank_lut16(int inputs, int input_entries, int grid_points, int outputs, int output_entries);

/// Of an 'mft1' or 'mft2' table whose output is in `out_space`.
Bytes write_lut_tag(const LutTag& lut, icSignature out_space);

/// Where the stages of an 'mAB ' or 'mBA ' tag lie; 0 for an absent one.
struct StageOffsets {
    std::uint32_t b_curves, matrix, m_curves, grid, a_curves;
};

struct GridHeader {
    std::vector<int> points;
    int sample_bytes;
};
GridHeader read_grid_header(ByteReader& in, int inputs);

/// The values of a grid. Throws icBadTag when no tag could hold them.
std::uint64_t grid_size(std::span<const int> points, int outputs);

} // namespace ov::profilekit

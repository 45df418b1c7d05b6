// Gray jobs reach some gateways as inverted CIELAB: the first sample is 100 - L* (so 0 is the paper's white), the
// second and third are a* and b* raised by 128. The gateway turns them back into RGB through its printer family's
// matrix, and the engine makes them from RGB through the same row, so that a page makes the round trip unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ov::imaging {

/// From XYZ, scaled so that the paper's white is 1, 1, 1, to linear RGB.
struct LabMatrix {
    std::array<std::array<double, 3>, 3> rows;
};

/// The PRO printers'.
inline constexpr LabMatrix kCanonLabMatrix{{{
    {1.6908391435826413, -0.2245933271965347, -0.46624581638610746},
    {-3.4400079663330043, 4.260195228490005, 0.17981273784300017},
    {-0.16657684638885772, -0.5654780702870157, 1.732054916675873},
}}};

/// The print-engine kit's.
inline constexpr LabMatrix kKitLabMatrix{{{
    {3.6902506, -1.991644, -0.69860667},
    {-3.3836598, 4.390431, -0.006770834},
    {1.4361572, -2.601017, 2.16486},
}}};

/// Converts rows of interleaved L, a, b to R, G, B in place. The tables are made once, when it is built.
class InvertedLabToRgb {
public:
    explicit InvertedLabToRgb(const LabMatrix& matrix);

    void convert(std::span<std::uint16_t> pixels) const;
    /// 8-bit rows work on tables of 256 entries, as precise as their samples.
    void convert(std::span<std::uint8_t> pixels) const;

private:
    struct Tables {
        int full = 0;
        std::vector<std::uint16_t> cube;  ///< from f(t) back to t
        std::vector<std::uint16_t> gamma; ///< from linear light to the encoded sample
    };
    static Tables make_tables(int full, int cube_low, int cube_high, int gamma_low);
    template <class Sample>
    void convert_with(const Tables& tables, float lightness_scale, float tint_scale, std::span<Sample> pixels) const;

    std::array<std::array<float, 3>, 3> matrix_;
    Tables wide_;
    Tables narrow_;
};

/// The inverse, for 16-bit RGB in place: what InvertedLabToRgb with the same matrix turns back into that RGB.
void rgb_to_inverted_lab(const LabMatrix& matrix, std::span<std::uint16_t> pixels);

} // namespace ov::imaging

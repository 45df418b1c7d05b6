// The first kit gateway's built-in tables: page sizes, media and the qualities that media print at.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ov::kit {

struct KitPageSize {
    std::string_view name;
    /// The print engine's paper identifier.
    std::uint32_t code;
    bool inches; ///< else millimetres
    float width;
    float length;

    float width_in() const { return inches ? width : width / 25.4f; }
    float length_in() const { return inches ? length : length / 25.4f; }
};

struct QualityEntry {
    std::uint32_t x_dpi;
    std::uint32_t y_dpi;
    std::uint8_t microweave_1;
    std::uint8_t microweave_2;
    std::uint8_t bits_per_colour;
};

/// Qualities 0, 1 and 2.
struct QualitySet {
    std::array<QualityEntry, 3> qualities;
};

struct KitMedium {
    std::string_view name;
    std::uint32_t photo_code; ///< the media type code with ink set 0; 0 where the medium is not offered with it
    std::uint32_t matte_code;
    int quality_set; ///< counts from 1
    std::uint8_t thickness;
};

enum class PageTable { A, B, C };

std::span<const KitPageSize> page_table(PageTable table);
/// Table groups 1 to 4.
std::span<const KitMedium> media_table(int group);
const QualitySet& quality_set(int number);

} // namespace ov::kit

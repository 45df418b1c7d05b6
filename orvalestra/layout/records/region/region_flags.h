// The kind and state bits of a region's flags word, and the tests of several bits that the layout asks often.
#pragma once

#include <cstdint>

namespace ov::app {

enum class RegionFlag : std::uint32_t {
    Image = 0x1,
    Text = 0x2,
    Border = 0x4,
    Background = 0x8,
    Boundary = 0x10,
    Cropped = 0x20,
    Letterboxed = 0x40,
    /// Set only on the copies that the job writer makes of an image that reaches beyond its border's opening.
    ClippedToOpening = 0x80,
    InTemplateFrame = 0x100,
    TemplateBackground = 0x200,
    Shape = 0x400,
    VectorContour = 0x800,
    ExchangeImage = 0x1000,
    SeparationPlane = 0x2000,
    TurnPending = 0x1000000,
    CentrePending = 0x2000000,
    CropToPagePending = 0x4000000,
    ColourPick = 0x8000000,
    /// While a frame's contents is dragged, moving the template background leaves the framed regions where they are.
    FrameContentsStay = 0x10000000,
};

struct RegionFlags {
    std::uint32_t bits = static_cast<std::uint32_t>(RegionFlag::Image);

    constexpr bool has(RegionFlag flag) const { return (bits & static_cast<std::uint32_t>(flag)) != 0; }
    constexpr void set(RegionFlag flag, bool on = true)
    {
        bits = on ? bits | static_cast<std::uint32_t>(flag) : bits & ~static_cast<std::uint32_t>(flag);
    }
    constexpr void clear(RegionFlag flag) { set(flag, false); }

    /// A plain picture that palettes and handles may scale: no text, background, boundary or frame.
    constexpr bool is_rescalable() const
    {
        return !has(RegionFlag::Text) && !has(RegionFlag::Background) && !has(RegionFlag::Boundary) &&
               !has(RegionFlag::InTemplateFrame);
    }
    /// Held in a template frame, and not itself a boundary.
    constexpr bool is_framed_content() const { return has(RegionFlag::InTemplateFrame) && !has(RegionFlag::Boundary); }

    bool operator==(const RegionFlags&) const = default;
};

} // namespace ov::app

// Sizes that the size menus of the import options, the smart-crop palette and the templates' frame tab offer. A menu
// shows each name translated and carries the row's position, so that choosing matches no text.
#pragma once

#include <array>
#include <numbers>
#include <string_view>

namespace ov::app {

struct SPhotoPrintSize {
    /// English; the menus translate it in the context "QObject".
    std::string_view name;
    float width;
    float height;
};

/// Each size and its turned form; the centimetre sizes only upright, in inches as the nearest float.
inline constexpr std::array<SPhotoPrintSize, 23> StandardPhotoPrintSizes = {{
    {"8\"x 10\"", 8, 10},
    {"10\"x 8\"", 10, 8},
    {"5\"x 7\"", 5, 7},
    {"7\"x 5\"", 7, 5},
    {"6\"x 5\"", 6, 5},
    {"5\"x 6\"", 5, 6},
    {"4\"x 6\"", 4, 6},
    {"6\"x 4\"", 6, 4},
    {"4\"x 5\"", 4, 5},
    {"5\"x 4\"", 5, 4},
    {"3.5\"x 5\"", 3.5f, 5},
    {"5\"x 3.5\"", 5, 3.5f},
    {"3\"x 5\"", 3, 5},
    {"5\"x 3\"", 5, 3},
    {"3\"x 4\"", 3, 4},
    {"4\"x 3\"", 4, 3},
    {"2.5\"x 3.5\"", 2.5f, 3.5f},
    {"3.5\"x 2.5\"", 3.5f, 2.5f},
    {"2\"x 3\"", 2, 3},
    {"3\"x 2\"", 3, 2},
    {"6 cm x 9 cm", 6 / 2.54f, 9 / 2.54f},
    {"9 cm x 12 cm", 9 / 2.54f, 12 / 2.54f},
    {"10 cm x 15 cm", 10 / 2.54f, 15 / 2.54f},
}};
inline constexpr int StandardPhotoPrintSizeCount = static_cast<int>(StandardPhotoPrintSizes.size());

/// One step of the multi-page preview's zoom.
inline constexpr double Sqrt2 = std::numbers::sqrt2;

} // namespace ov::app

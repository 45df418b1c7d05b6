// The screens of the Stylus printers: the arrays, and the shifts that keep the inks' dots from falling together.
#pragma once

#include "gateways/ink/screen/design.h"

#include <span>

namespace ov::ink {

enum class StylusTile {
    Stylus5500, ///< for dots twice as close across the page as down it
    Wide,       ///< likewise
    Square,
    Tall, ///< for dots twice as close down the page as across it
};

/// The planes lie about half and quarter tiles apart. The sets differ in which of them are a few dots further on.
enum class StylusShifts { OneBit, LevelTable, Tiered, Stylus5500 };

/// A plane for each of `rules`, in the order of Ink.
ScreenDesign stylus_screen(StylusTile tile, StylusShifts shifts, std::span<const DotRule> rules);

} // namespace ov::ink

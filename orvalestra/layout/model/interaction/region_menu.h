// Which entries a region's context menu offers, in which order and under which titles, as a function of what the
// region is and the printer it prints on. The actions themselves belong to the region.
#pragma once

#include "layout/records/region/region_flags.h"

#include <QString>

#include <vector>

namespace ov::app {

enum class RegionAction {
    Copy,
    UngroupTemplate,
    RotateClockwise,
    RotateCounterClockwise,
    Center,
    FitProportionally,
    FillNonProportionally,
    MirrorVertically,
    MirrorHorizontally,
    EditText,
    AddBoundary,
    RejectBorder,
    RemoveBackground,
    BackgroundFrame,
    BackgroundSolid,
    BackgroundImage,
    BackgroundGalleryWrap,
    Tone,
    Cast,
    Histograms,
    Gamut,
    Sharpening,
    HighRes,
    Contouring,
    GenerateSeparations,
    BringToTop,
    PushToBottom,
};

struct RegionMenuEntry {
    enum class Kind { Action, Separator, Submenu };
    Kind kind = Kind::Action;
    /// For an action.
    RegionAction action = RegionAction::Copy;
    /// The action's or the submenu's title, translated.
    QString text;
    /// A submenu's entries.
    std::vector<RegionMenuEntry> entries;

    bool operator==(const RegionMenuEntry&) const = default;
};

struct RegionMenuContext {
    RegionFlags flags;
    /// A boundary encloses the region.
    bool enclosed = false;
    /// The printer is driven through the operating system's printer driver.
    bool osDriverPrinter = false;
    /// The region shows a PDF page.
    bool pdfPage = false;
};

std::vector<RegionMenuEntry> RegionMenuEntries(const RegionMenuContext& context);

} // namespace ov::app

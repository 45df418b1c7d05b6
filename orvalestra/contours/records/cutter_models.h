// The cutters that print-and-cut drives: their names, whether they can be reached over the network, and the page
// margins each needs to find its registration marks. The position in the list is the preference `CutterModel` and the
// model number that jobs carry.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace ov::app {

struct CutterModelRecord {
    const char* name;
    bool network;
    /// Inches.
    double left;
    double right;
    double top;
    double bottom;
};

std::span<const CutterModelRecord> CutterModelList();
/// Nothing for an index outside the list.
std::optional<CutterModelRecord> CutterModelAt(int index);

/// The hanger size in tenths of a millimetre that the size box shows as `text`: 0 for the kiss-cut text, the number
/// before the suffix, else the default of 3.
int HangerSizeTenthsFromText(const QString& text, const QString& special_text, const QString& suffix);

inline constexpr int kDefaultHangerSizeTenths = 3;

} // namespace ov::app

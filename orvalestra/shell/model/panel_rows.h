// The print-settings panel's rows: a table of titled rows, each followed by the row of its widget, and two group rows
// that hold the rows after them. Rows are addressed by their position in the table throughout the panel, and the
// panel stores which titled and group rows are expanded as one bit each, in table order.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace ov::app {

struct PanelRow {
    /// English, translated in the context "QObject"; empty for a content row.
    const char* text;
    bool group;

    bool IsContent() const { return text[0] == '\0' && !group; }
    bool IsTitled() const { return text[0] != '\0' && !group; }
};

inline constexpr int kPanelRowCount = 26;

inline constexpr std::array<PanelRow, kPanelRowCount> kPanelRows{{
    {QT_TRANSLATE_NOOP("QObject", "Printer"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Printer Profile"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Layout Settings"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Image Properties"), true},
    {QT_TRANSLATE_NOOP("QObject", "Size and Position"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Input Profiles"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Step and Repeat"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Transparency"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Shadow Point"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Advanced"), true},
    {QT_TRANSLATE_NOOP("QObject", "Print Setup"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Annotation"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Crop Marks"), false},
    {"", false},
    {QT_TRANSLATE_NOOP("QObject", "Cutter Settings"), false},
    {"", false},
}};

/// The rows of the titled and group rows, which the item-state bits follow: bit n is the nth of them.
std::vector<int> StateRows();

/// Whether `row` is expanded in `states`; content rows are never named by a bit.
bool RowExpanded(std::uint32_t states, int row);

/// The states of the expanded rows in `expanded` (indexed by row).
std::uint32_t ItemStates(const std::array<bool, kPanelRowCount>& expanded);

/// The content widgets fill the content rows in this order.
enum class PanelItem {
    PrinterSelector,
    ProfilesChooser,
    ImageImportsChooser,
    ScaleProperties,
    ProfilesProperties,
    StepAndRepeatProperties,
    TransparencyProperties,
    ShadowPointChooser,
    PrintSetupChooser,
    AnnotationChooser,
    CropMarksChooser,
    CutterSettings,
};
inline constexpr int kPanelItemCount = 12;

/// The content row that shows `item`.
int ContentRowOf(PanelItem item);
/// The titled row above `item`'s content row.
inline int HeaderRowOf(PanelItem item)
{
    return ContentRowOf(item) - 1;
}

} // namespace ov::app

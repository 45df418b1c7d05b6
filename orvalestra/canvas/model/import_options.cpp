/*
 * Keeps the layout types in one table and derives names, tooltips and lock codes from it. Choosing
 * a type writes a preset into the preferences; later, IsLockedLength tells from a stored length
 * whether a side is locked, and LockCode combines both sides with the type into a code.
 */
#include "canvas/model/import_options.h"

#include "shell/records/app_preferences.h"

#include <QtGlobal>

#include <array>

namespace ov::app {

namespace {

struct TypeRow {
    const char* name;
    const char* tooltip;
    /// Lock codes for the width, the height and both locked.
    std::array<int, 3> codes;
};

// Indexed by the LayoutType value, so rows must keep the enum's order. The template rows' zero
// codes are never read, because LockCode returns before the lookup.
const std::array<TypeRow, kLayoutTypeCount> kTypes{{
    {QT_TRANSLATE_NOOP("CLayoutsChooser", "As is"),
     QT_TRANSLATE_NOOP("CLayoutsChooser", "Images opened as is"),
     {4, 5, 6}},
    {QT_TRANSLATE_NOOP("CLayoutsChooser", "Rotate to fit"),
     QT_TRANSLATE_NOOP("CLayoutsChooser", "Orvalestra will try to place images trying to rotate them if necessary"),
     {4, 5, 7}},
    {QT_TRANSLATE_NOOP("CLayoutsChooser", "Fit to size"),
     QT_TRANSLATE_NOOP("CLayoutsChooser", "Images opened in proof sheet grid"),
     {1, 2, 3}},
    {QT_TRANSLATE_NOOP("CLayoutsChooser", "Template"),
     QT_TRANSLATE_NOOP("CLayoutsChooser", "Images opened in accordance with chosen template"),
     {}},
    {QT_TRANSLATE_NOOP("CLayoutsChooser", "Linked template"),
     QT_TRANSLATE_NOOP("CLayoutsChooser", "Images opened in accordance with chosen link of templates"),
     {}},
}};

const char* const kRestoredRotateTooltip =
    QT_TRANSLATE_NOOP("CLayoutsChooser", "Orvalestra will place images trying to rotate them if necessary");

constexpr float kLockedAbove = 0.1f;
constexpr float kPresetGutter = 0.25f;
constexpr float kFitToSizeSide = 4.0f;
constexpr int kFitToSizeCode = 3;

bool IsTemplateType(int type)
{
    return type == int(LayoutType::Template) || type == int(LayoutType::LinkedTemplate);
}

} // namespace

const char* LayoutTypeName(int type)
{
    // at() throws for a type outside the table; a negative one becomes a huge index and throws
    // too.
    return kTypes.at(static_cast<std::size_t>(type)).name;
}

const char* LayoutTypeTooltip(int type, bool restored)
{
    if (restored && type == int(LayoutType::RotateToFit))
        return kRestoredRotateTooltip;
    return kTypes.at(static_cast<std::size_t>(type)).tooltip;
}

bool IsLockedLength(float inches)
{
    return inches > kLockedAbove;
}

int LockCode(int type, bool width_locked, bool height_locked, int current)
{
    // This test must precede the unchecked lookup below. An unknown type keeps the current code,
    // just as a template does.
    if (type < 0 || type >= kLayoutTypeCount || IsTemplateType(type))
        return current;
    if (!width_locked && !height_locked)
        return 0;
    const auto& codes = kTypes[static_cast<std::size_t>(type)].codes;
    // For FitToSize, width alone gives 1, height alone 2 and both 3.
    return width_locked && height_locked ? codes[2] : width_locked ? codes[0] : codes[1];
}

void LoadLayoutTypePreset(int type, SAppPreferences& preferences)
{
    const bool fit_to_size = type == int(LayoutType::FitToSize);
    preferences.LayoutMode = type;
    // These two lines belong together: both sides at 4 inches count as locked, for which the
    // table's FitToSize code is 3, the value stored here. Other types store 0 for code and
    // lengths, which reads as unlocked.
    preferences.ProofMode = fit_to_size ? kFitToSizeCode : 0;
    preferences.LockedWidth = preferences.LockedHeight = fit_to_size ? kFitToSizeSide : 0.0f;
    preferences.GutterLeftRight = preferences.GutterTopBottom = kPresetGutter;
    preferences.OriginPointX = preferences.OriginPointY = 0;
    preferences.DoAutoFlow = type != int(LayoutType::AsIs);
    preferences.DoAutoCenter = false;
    preferences.DoCropAndZoom = false;
    preferences.DoUsePlaceHolders = fit_to_size;
}

} // namespace ov::app

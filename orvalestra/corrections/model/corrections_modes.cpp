/*
 * Answers the corrections window's questions about its mode from two constant tables, one of
 * traits per mode and one of zoom presets. Texts are stored untranslated and looked up when asked
 * for, and an opening zoom goes from a preset index through FitZoom. The functions keep no state,
 * and numbers outside the tables get a fallback or an empty result.
 */
#include "corrections/model/corrections_modes.h"

#include <QCoreApplication>

#include <cmath>

namespace ov::app {

namespace {

constexpr char kContext[] = "CCorrectionsHR";

// Each text is marked in the context it is looked up in: the titles here, the panes' captions by the window itself,
// and the zoom menu's entries in "QObject".
constexpr CorrectionsModeTraits kModes[] = {
    {QT_TRANSLATE_NOOP("CCorrectionsHR", "Corrections"), QT_TRANSLATE_NOOP("ov::app::CCorrectionsHR", "Image Before"),
     true, true, true, "HiResCorrectionsWindow"},
    {QT_TRANSLATE_NOOP("CCorrectionsHR", "Corrections"), QT_TRANSLATE_NOOP("ov::app::CCorrectionsHR", "Image Before"),
     true, true, true, "HiResCorrectionsWindow"},
    {QT_TRANSLATE_NOOP("CCorrectionsHR", "High resolution"),
     QT_TRANSLATE_NOOP("ov::app::CCorrectionsHR", "Source Image"), false, true, false, "HiResZoomOnlyWindow"},
    {QT_TRANSLATE_NOOP("CCorrectionsHR", "Contouring"), QT_TRANSLATE_NOOP("ov::app::CCorrectionsHR", "Source Image"),
     false, false, false, "HiResContouringWindow"},
    {QT_TRANSLATE_NOOP("CCorrectionsHR", "Separations"), QT_TRANSLATE_NOOP("ov::app::CCorrectionsHR", "Source Image"),
     false, false, false, "HiResSeparationsWindow"},
};

// The order matters: stored presets are positions in this table, and InitialZoom relies on "To
// fit" being at 0.
constexpr ZoomPreset kPresets[] = {
    {QT_TRANSLATE_NOOP("QObject", "To fit"), -1.0},
    {QT_TRANSLATE_NOOP("QObject", "at 25%"), 0.25},
    {QT_TRANSLATE_NOOP("QObject", "at 50%"), 0.5},
    {QT_TRANSLATE_NOOP("QObject", "at 100%"), 1.0},
};

} // namespace

const CorrectionsModeTraits& TraitsOf(int mode)
{
    // The mode is the index, so the table's rows must stay in the order of CorrectionsMode.
    return mode >= 0 && mode < static_cast<int>(std::size(kModes)) ? kModes[mode] : kModes[0];
}

QString ModeTitle(int mode)
{
    return QCoreApplication::translate(kContext, TraitsOf(mode).title);
}

std::span<const ZoomPreset> ZoomPresets()
{
    return kPresets;
}

std::optional<int> PresetIndexOf(double value)
{
    for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i) {
        const double factor = kPresets[i].factor;
        // The tolerance follows the smaller of the two magnitudes: for 0.25 a difference of up to
        // about 2.5e-13 still matches. The fit preset is found by its factor of -1.
        if (std::abs(value - factor) * 1e12 <= std::min(std::abs(value), std::abs(factor)))
            return i;
    }
    return std::nullopt;
}

double InitialZoom(int mode, int stored_index, ViewSize pane, ViewSize display)
{
    const int index = mode == ModeHighResolution ? 0 : stored_index;
    if (index < 0 || index >= static_cast<int>(std::size(kPresets)))
        return 1;
    return FitZoom(kPresets[index].factor, pane, display);
}

QString ZoomTitle(int mode, double zoom)
{
    // The cast drops the fraction, so a zoom of 0.666 is titled 66%.
    return QCoreApplication::translate("CCorrectionsHR", "%1 -- Zoom %2%")
        .arg(ModeTitle(mode))
        .arg(static_cast<int>(zoom * 100));
}

int ToolsetPage(int mode, int tool)
{
    if (mode != ModeCorrectionsDriver)
        return tool;
    // Gamut (3) becomes page 0 and sharpening (4) page 1; other numbers pass through unchanged.
    return tool == 4 ? 1 : tool == 3 ? 0 : tool;
}

std::optional<QString> ProbeCellText(int channel, const QString& text)
{
    if (channel < 0 || channel > 3)
        return std::nullopt;
    return text.rightJustified(5, QLatin1Char(' '));
}

QPoint ToolsetPlace(int screen_width, int toolset_width)
{
    // A screen 1920 wide and a Toolset of 300 give x = 1590.
    return {screen_width - 30 - toolset_width, 50};
}

} // namespace ov::app

// What the corrections window is in each of its modes, the zoom presets that its side panel offers, and the title that
// names the mode and the zoom.
#pragma once

#include "corrections/core/view_geometry.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <span>

namespace ov::app {

enum CorrectionsMode : int {
    ModeCorrections = 0,
    /// For a printer that the system's driver prints on: the Toolset has the gamut and sharpening tools only.
    ModeCorrectionsDriver = 1,
    ModeHighResolution = 2,
    ModeContouring = 3,
    ModeSeparations = 4,
};

struct CorrectionsModeTraits {
    /// Untranslated.
    const char* title;
    const char* sourceCaption;
    /// The "Image After" pane.
    bool afterPane;
    /// The "Include Printer Profile" check box.
    bool printerProfileBox;
    bool toolsetShown;
    const char* windowStateKey;
};

/// A mode outside the table is taken as mode 0.
const CorrectionsModeTraits& TraitsOf(int mode);
QString ModeTitle(int mode);

struct ZoomPreset {
    /// Untranslated.
    const char* name;
    /// Below 0: fit the picture into the pane.
    double factor;
};

std::span<const ZoomPreset> ZoomPresets();
/// The preset whose factor equals `value` within a relative 1e-12.
std::optional<int> PresetIndexOf(double value);

/// The zoom the window opens at: the stored preset, "To fit" in mode 2 whatever is stored, 100 % for a stored index
/// outside the presets or a fit below 0.05.
double InitialZoom(int mode, int stored_index, ViewSize pane, ViewSize display);

/// "Corrections -- Zoom 50%": the mode's title and the zoom in whole percent, truncated.
QString ZoomTitle(int mode, double zoom);

/// The Toolset's page of a tool (0 tone, 1 cast, 2 histograms, 3 gamut, 4 sharpening): in mode 1 only the gamut and
/// the sharpening tools exist, as pages 0 and 1.
int ToolsetPage(int mode, int tool);

/// A probe cell's text: right-justified to five characters with blanks; a longer text is shown whole. Nothing for a
/// channel past the fourth.
std::optional<QString> ProbeCellText(int channel, const QString& text);

/// Where the Toolset first stands: 30 pixels from the right edge of the primary screen, 50 from its top.
QPoint ToolsetPlace(int screen_width, int toolset_width);

} // namespace ov::app

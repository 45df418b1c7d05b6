// The main window's tools on a region (RegionTools), which the window's ShellHost offers the canvas: the text editor
// beside the canvas, and the corrections window, modal to the window, on a picture to correct, separate or contour.
#pragma once

#include "shell/model/region_tools.h"

class QWidget;

namespace ov::app {

class CanvasTextEditing;
class Cv10RegionsScene;
class ImportHost;
class PrinterTable;
struct ProgramContext;

class WindowRegionTools : public RegionTools {
public:
    /// `window` is what the corrections window is modal to; `import` gives the settings of PDF pages opened in it.
    WindowRegionTools(QWidget& window, ProgramContext& context, PrinterTable& printers, Cv10RegionsScene& scene,
                      CanvasTextEditing& text, const ImportHost& import);

    bool EditTextInOpenEditor(Cv10Region& region) override;
    void EditTextRegion(Cv10Region& region) override;
    void OpenCorrections(Cv10Region& region, std::optional<int> tool) override;
    void OpenSeparations(Cv10Region& region) override;
    void OpenContouring(Cv10Region& region) override;

private:
    /// The corrections window in `mode` on a picture; `tool` is the Toolset page to show.
    void OpenCorrectionsWindow(Cv10Region& region, int mode, std::optional<int> tool);

    QWidget& window_;
    ProgramContext& context_;
    PrinterTable& printers_;
    Cv10RegionsScene& scene_;
    CanvasTextEditing& text_;
    const ImportHost& import_;
};

} // namespace ov::app

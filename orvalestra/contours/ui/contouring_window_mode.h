// The corrections window in its contouring mode: the contouring panel, the picture pane that shows and edits the
// contours, and what closing hands back to the layout region. The window calls on it where contouring differs from
// correcting; the rest (gathering the pixels, zoom, probe) is the window's own.
#pragma once

#include "contours/ui/contouring_view.h"
#include "corrections/core/view_tile.h"

#include <QObject>

class QDialog;
class QThreadPool;

namespace ov::app {

class CContouringControls;
class Cv10Region;
struct SAppPreferences;

class ContouringWindowMode : public QObject {
    Q_OBJECT

public:
    /// The panel is made at once, for the window's side column, and stays disabled until the window opens on a region.
    ContouringWindowMode(QDialog& window, SAppPreferences& preferences);
    ~ContouringWindowMode() override;

    CContouringControls& Controls() const { return *controls_; }
    /// Null until the window makes its pane.
    CContouringHRRegion* View() const { return view_; }

    /// The pane of the picture, for the window's source scroll area; its tools follow the panel.
    CContouringHRRegion* MakeView(QThreadPool& pool, const HiResDataRecord& picture, const QImage& preview);
    /// The window opens on the region: the panel shows the region's parameters and cut block, before any pixel is
    /// there, and closing hands them back as they are by then.
    void Open(const Cv10Region& region);
    /// The pixels are all there and the pane shows them in `colours`: contouring begins on the region's contours and
    /// parameters, traced in those colours. Parameters changed on the panel meanwhile are traced once changes stop.
    void Start(const Cv10Region& region, std::shared_ptr<const HiResDataRecord> pixels, const ViewColours& colours,
               ContouringSaveSource save);
    /// The pixels could not be gathered: the panel says why, and nothing is traced.
    void GatheringFailed(const QString& why);
    /// Whether the window may close now. With a pass waiting for changes to stop, or running, it is not: the pass
    /// runs, the panel is disabled meanwhile, and the window is closed again when the pass has ended.
    bool ReadyToClose();
    /// Hands the shown contours with their bitmap's size, the parameters and the cut block to the region, once. Without
    /// pixels, the gathering cancelled or failed, the region keeps its contours and takes the panel's parameters and
    /// cut block.
    void WriteBack(Cv10Region& region);

private:
    QDialog& window_;
    SAppPreferences& preferences_;
    CContouringControls* controls_ = nullptr;
    CContouringHRRegion* view_ = nullptr;
    bool opened_ = false;
    bool closing_ = false;
    bool written_ = false;
};

} // namespace ov::app

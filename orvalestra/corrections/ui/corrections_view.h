// One pane's picture in the corrections window: the full-resolution picture at a zoom, drawn from 512-pixel tiles
// that its tile work makes on the pool through the view's colours. Until the pixels are gathered it shows the region's
// preview. The mouse probes the pixels under it and, in the after pane, picks the colour for the cast tools.
#pragma once

#include "corrections/core/view_probe.h"
#include "corrections/model/view_tile_work.h"
#include "imaging/correction_set.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <optional>

namespace ov::app {

class CCorrectionsHRRegion : public QWidget {
    Q_OBJECT

public:
    /// `picture` is the window's and outlives the view; it is read only once PrepareRendering has been called.
    CCorrectionsHRRegion(QThreadPool& pool, const HiResDataRecord& picture, const QImage& preview,
                         QWidget* parent = nullptr);
    ~CCorrectionsHRRegion() override;

    /// The pixels are all there: tiles may be made from now on.
    void PrepareRendering();
    bool Prepared() const { return prepared_; }

    /// What the tiles show changes: they are made anew, the old ones standing in until then.
    void SetColours(const ViewColours& colours);
    const ViewColours& Colours() const { return colours_; }
    /// The after pane's working set, through which a pick is corrected.
    void SetPickSet(const imaging::CCorrectionParams& working) { pickSet_ = working; }
    void SetPicking(bool picking) { picking_ = picking; }

    double Zoom() const { return zoom_; }
    /// Within the views' limits; the widget takes the size of the tiles at that zoom.
    void SetZoom(double zoom);
    /// The size of what the view shows at zoom 1.
    virtual ViewSize DisplaySize() const { return {picture_.width, picture_.height}; }
    /// The crop as fractions of the picture; the whole picture draws no frame.
    void SetCrop(const QRectF& crop);

    /// Asks for the tiles that the pane shows.
    void RespondToScrollEvent();
    /// Whether the last paint drew every tile it covered from the present colours.
    bool PaintedEveryTile() const { return paintedEveryTile_; }
    /// The part of the view that its pane shows.
    QRect ShownRect() const;
    ViewTileWork& Work() { return work_; }

signals:
    void SetProbedInput(int i, QString inText);
    void SetProbedOutput(int i, QString inText);
    void SignalProbePeer(QPoint pixel);
    void ColourPicked(const PickedColour& picked);
    /// A paint drew every tile it covered from the present colours.
    void TilesPainted();

public slots:
    void OnProbePeer(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int Reduction() const { return ReductionFor(zoom_); }
    /// Screen pixels of a tile of the copy that the zoom draws from.
    int CellSize() const { return ScreenTileSize(zoom_ * Reduction()); }
    TileRange TilesIn(const QRect& rect) const;
    PicturePixel PixelAt(QPoint position) const;

    const HiResDataRecord& picture_;
    QImage preview_;
    ViewTileWork work_;
    ViewColours colours_;
    bool prepared_ = false;
    bool coloured_ = false;
    double zoom_ = 1;
    QRectF crop_{0, 0, 1, 1};
    std::optional<imaging::CCorrectionParams> pickSet_;
    bool picking_ = false;
    /// The tiles of the old colours that stand in while the new ones are made, at the zoom they were made for.
    std::map<TileKey, jobcolour::PreviewImage> stale_;
    bool paintedEveryTile_ = false;
};

} // namespace ov::app

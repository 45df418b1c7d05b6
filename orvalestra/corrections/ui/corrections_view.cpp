/*
 * Draws a zoomed picture from cached tiles and answers the mouse with pixel values. Tiles are
 * requested only once both PrepareRendering and SetColours have been called, in either order;
 * scrolling, zooming and showing then request the visible range again. Stored tiles trigger a
 * repaint, and cells still waiting show an old tile or the preview.
 */
#include "corrections/ui/corrections_view.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <stdexcept>
#include <system_error>

namespace ov::app {

namespace {

// Wraps the tile's pixels without copying them, so the tile must outlive the returned image.
QImage ImageOf(const jobcolour::PreviewImage& tile)
{
    return {reinterpret_cast<const uchar*>(tile.pixels->data()), tile.width, tile.height, tile.width * 4,
            QImage::Format_ARGB32_Premultiplied};
}

bool Whole(const QRectF& crop)
{
    // The tolerance lets a crop that has picked up rounding errors still count as the whole
    // picture.
    return std::abs(crop.width() - 1) <= 1e-12 && std::abs(crop.height() - 1) <= 1e-12 &&
           std::abs(crop.left()) <= 1e-12 && std::abs(crop.top()) <= 1e-12;
}

} // namespace

CCorrectionsHRRegion::CCorrectionsHRRegion(QThreadPool& pool, const HiResDataRecord& picture, const QImage& preview,
                                           QWidget* parent)
    : QWidget(parent), picture_(picture), preview_(preview), work_(pool, picture)
{
    setObjectName(QStringLiteral("Corrections dialog HR region"));
    // Without tracking, move events come only while a button is held, and the probe would not
    // follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&work_, &ViewTileWork::TilesStored, this, qOverload<>(&QWidget::update));
    SetZoom(1);
}

CCorrectionsHRRegion::~CCorrectionsHRRegion() = default;

void CCorrectionsHRRegion::PrepareRendering()
{
    prepared_ = true;
    RespondToScrollEvent();
    update();
}

void CCorrectionsHRRegion::SetColours(const ViewColours& colours)
{
    // The tiles shown now stand in for their successors, so that a change does not flash the pane.
    if (coloured_) {
        const TileRange shown = TilesIn(ShownRect());
        for (int row = shown.firstRow; row < shown.firstRow + shown.rows; ++row)
            for (int column = shown.firstColumn; column < shown.firstColumn + shown.columns; ++column) {
                const TileKey key{Reduction(), column, row};
                if (const CachedTile* tile = work_.Cache().Find(key))
                    stale_[key] = tile->image;
            }
    }
    colours_ = colours;
    coloured_ = true;
    work_.SetColours(colours);
    RespondToScrollEvent();
    update();
}

void CCorrectionsHRRegion::SetZoom(double zoom)
{
    zoom_ = LimitZoom(zoom);
    stale_.clear();
    const ViewSize size = ScaledTileSize(DisplaySize(), zoom_);
    // At least one pixel each way, even for an empty picture.
    resize(std::max(size.width, 1), std::max(size.height, 1));
    RespondToScrollEvent();
    update();
}

void CCorrectionsHRRegion::SetCrop(const QRectF& crop)
{
    crop_ = crop;
    update();
}

QRect CCorrectionsHRRegion::ShownRect() const
{
    const QWidget* pane = parentWidget();
    if (!pane)
        return rect();
    // The pane's corner in view coordinates gives the scroll offset: a view scrolled 300 pixels
    // right in an 800-pixel pane yields x 300 and width 800, cut to the view's own edges.
    return QRect(mapFrom(pane, QPoint(0, 0)), pane->size()).intersected(rect());
}

TileRange CCorrectionsHRRegion::TilesIn(const QRect& rect) const
{
    if (rect.isEmpty())
        return {};
    return VisibleTiles(rect.x(), rect.y(), {rect.width(), rect.height()}, CellSize());
}

void CCorrectionsHRRegion::RespondToScrollEvent()
{
    // The later of PrepareRendering and SetColours gets past this test and makes the first
    // request.
    if (!prepared_ || !coloured_)
        return;
    const QRect shown = ShownRect();
    if (shown.isEmpty())
        return;
    work_.Request(Reduction(), TilesIn(shown));
}

void CCorrectionsHRRegion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RespondToScrollEvent();
}

void CCorrectionsHRRegion::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Window));
    // Until its tiles come, a cell shows the tile of the colours before, or the region's preview.
    const auto drawPreview = [&](const QRectF& target) {
        if (preview_.isNull() || width() <= 0 || height() <= 0)
            return;
        // Maps view pixels to preview pixels. With a 500-pixel preview in a 2000-pixel view the
        // factor is 0.25, so a cell at x 512 is drawn from preview x 128.
        const double sx = static_cast<double>(preview_.width()) / width();
        const double sy = static_cast<double>(preview_.height()) / height();
        painter.drawImage(target, preview_,
                          QRectF(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy));
    };
    if (!prepared_ || !coloured_)
        drawPreview(rect());

    bool every = prepared_ && coloured_;
    if (prepared_ && coloured_) {
        const int reduction = Reduction();
        const int cell = CellSize();
        const ViewSize copy = ReducedSize(DisplaySize(), reduction);
        const TileRange range = TilesIn(area);
        // Screen pixels for each tile pixel: with a cell of 256 and tiles of 512 it is 0.5, and an
        // edge tile 100 pixels wide covers 50.
        const double scale = static_cast<double>(cell) / kViewTilePixels;
        bool staleUsed = false;
        for (int row = range.firstRow; row < range.firstRow + range.rows; ++row) {
            for (int column = range.firstColumn; column < range.firstColumn + range.columns; ++column) {
                const imaging::Area tile = TileArea(column, row, copy);
                if (tile.empty())
                    continue;
                // An edge tile holds the picture alone and fills that part of its cell.
                const QRectF target(column * cell, row * cell, tile.columns.size() * scale, tile.rows.size() * scale);
                const TileKey key{reduction, column, row};
                if (const CachedTile* made = work_.Cache().Find(key)) {
                    painter.drawImage(target, ImageOf(made->image));
                    continue;
                }
                // One missing tile is enough to hold back TilesPainted for this paint.
                every = false;
                if (const auto old = stale_.find(key); old != stale_.end()) {
                    painter.drawImage(target, ImageOf(old->second));
                    staleUsed = true;
                } else {
                    drawPreview(target);
                }
            }
        }
        if (!staleUsed && every)
            stale_.clear();
    }

    if (!Whole(crop_)) {
        const QSizeF shown = size();
        painter.setPen(QPen(Qt::yellow, 0.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The crop is kept in fractions, so the frame follows the zoom without being set again.
        painter.drawRect(QRectF(shown.width() * crop_.left(), shown.height() * crop_.top(),
                                shown.width() * crop_.width(), shown.height() * crop_.height()));
    }
    paintedEveryTile_ = every;
    if (every)
        emit TilesPainted();
}

PicturePixel CCorrectionsHRRegion::PixelAt(QPoint position) const
{
    return PixelUnder(position.x(), position.y(), {width(), height()}, DisplaySize());
}

void CCorrectionsHRRegion::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!prepared_ || !coloured_)
        return;
    const PicturePixel pixel = PixelAt(event->pos());
    try {
        const ProbeTexts texts = ProbeAt(picture_, colours_, pixel);
        for (int i = 0; i < 4; ++i) {
            emit SetProbedInput(i, QString::fromStdString(texts.input[i]));
            emit SetProbedOutput(i, QString::fromStdString(texts.output[i]));
        }
    } catch (const std::exception& error) {
        // A work file that fails to read shows nothing; the tiles report the same failure.
        qDebug().noquote() << "Probe:" << error.what();
        return;
    }
    // Sent only after this view's own probe succeeded. OnProbePeer does not send it on, so two
    // views connected both ways do not answer each other endlessly.
    emit SignalProbePeer({pixel.x, pixel.y});
}

void CCorrectionsHRRegion::OnProbePeer(QPoint pixel)
{
    if (!prepared_ || !coloured_)
        return;
    try {
        // Only the output is probed here; the input values come from the view under the pointer.
        const std::array<std::string, 4> output = ProbeOutput(picture_, colours_, {pixel.x(), pixel.y()});
        for (int i = 0; i < 4; ++i)
            emit SetProbedOutput(i, QString::fromStdString(output[i]));
    } catch (const std::exception& error) {
        qDebug().noquote() << "Probe:" << error.what();
    }
}

void CCorrectionsHRRegion::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A pick needs SetPickSet as well as SetPicking, because the picked colour is worked out
    // through that set.
    if (!prepared_ || !picking_ || !pickSet_ || event->button() != Qt::LeftButton)
        return;
    try {
        emit ColourPicked(PickAt(picture_, *pickSet_, PixelAt(event->pos())));
    } catch (const std::exception& error) {
        qDebug().noquote() << "Pick:" << error.what();
    }
}

} // namespace ov::app

#include "layout/ui/region_painting.h"

#include "canvas/ui/crop_mark.h"
#include "contours/core/contour_set.h"
#include "contours/records/contour_paths.h"
#include "layout/model/painting/split_pieces.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/canvas_pens.h"
#include "layout/ui/picture_drawing.h"
#include "layout/ui/region_decorator.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace ov::app {
namespace {

const QColor kSelection(255, 0, 0);
const QColor kViolet(128, 0, 255);
const QColor kAzure(0, 128, 255);
const QColor kSelectedContour(255, 0, 0);
const QColor kPlaceholder(159, 159, 159, 127);

/// The transformation that draws a picture turned by `turns` counter-clockwise quarter turns into `target`, and the
/// rectangle to draw it into.
QRectF turned_target(QPainter& painter, const QRect& target, int turns)
{
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0)
        return target;
    painter.rotate(-90.0 * turns);
    const double x = target.x(), y = target.y(), w = target.width(), h = target.height();
    switch (turns) {
    case 1:
        painter.translate(-y - h, x);
        return {0, 0, h, w};
    case 2:
        painter.translate(-x - w, -y - h);
        return {0, 0, w, h};
    default:
        painter.translate(y, -x - w);
        return {0, 0, h, w};
    }
}

/// The contours of `set` over `r`, the rectangle that their raster covers, where the cutter cuts them: what the
/// cutting rule takes under the set's own parameters. Only the contours that the cut line item does not draw come here:
/// those of a border and of a vector contour region.
void DrawContours(QPainter& p, const CContourSet& set, const QRectF& r, bool border)
{
    if (set.entries.empty() || set.RefWidth <= 0 || set.RefHeight <= 0)
        return;
    // One path a colour, stroked once.
    QPainterPath active, selected, unselected;
    for (const CContourEntry& entry : set.entries) {
        const ContourCut cut = CutOf(entry, set.contouringData);
        if (cut == ContourCut::Hidden)
            continue;
        QPainterPath* path = nullptr;
        if (entry.selected)
            // A rejected contour of the picture stays invisible while it is selected; a border's shows it is.
            path = entry.active ? &active : (border ? &selected : nullptr);
        else if (cut == ContourCut::Cut)
            path = &unselected;
        if (path)
            AddContourSegmentsPath(*path, entry, r, set.RefWidth, set.RefHeight);
    }
    p.setBrush(Qt::NoBrush);
    const double width = ScreenPixels(p, 1.0, false);
    for (const auto& [path, colour] :
         {std::pair{&active, kSelectedContour}, std::pair{&selected, kAzure}, std::pair{&unselected, kViolet}}) {
        if (path->isEmpty())
            continue;
        p.setPen(PixelLine(QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), p));
        p.drawPath(*path);
    }
}

/// Whether two contour sets draw alike. Their segments are compared as stored, which is quicker than value by value:
/// where the two ways differ (a zero of the other sign), the contours are only drawn again.
bool DrawAlike(const CContourSet& a, const CContourSet& b)
{
    static_assert(sizeof(CContourSegment) == 16 * sizeof(float), "a segment holds floats alone, without padding");
    if (a.RefWidth != b.RefWidth || a.RefHeight != b.RefHeight || a.entries.size() != b.entries.size() ||
        !(a.contouringData == b.contouringData))
        return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const CContourEntry& x = a.entries[i];
        const CContourEntry& y = b.entries[i];
        if (x.segments.size() != y.segments.size() || x.area != y.area || x.interior != y.interior ||
            x.isClosed != y.isClosed || x.selected != y.selected || x.active != y.active)
            return false;
        if (!x.segments.empty() &&
            std::memcmp(x.segments.data(), y.segments.data(), x.segments.size() * sizeof(CContourSegment)) != 0)
            return false;
    }
    return true;
}

/// Where the contours of `set` reach in its raster's pixels, the raster itself included, arcs as their whole circles.
QRectF ContoursExtent(const CContourSet& set)
{
    double left = 0, bottom = 0, right = set.RefWidth, top = set.RefHeight;
    const auto take = [&](double x0, double y0, double x1, double y1) {
        left = std::min(left, x0);
        bottom = std::min(bottom, y0);
        right = std::max(right, x1);
        top = std::max(top, y1);
    };
    for (const CContourEntry& entry : set.entries)
        for (const CContourSegment& s : entry.segments) {
            take(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2));
            if (s.is_arc() && std::isfinite(s.R))
                take(s.cx - s.R, s.cy - s.R, s.cx + s.R, s.cy + s.R);
        }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

/// The part of the region that contours of `extent` (`ContoursExtent`) cover, drawn over `r` from a raster of
/// `width` × `height`.
QRectF ContoursBounds(const QRectF& extent, double width, double height, const QRectF& r)
{
    const double ux = r.width() / width, uy = r.height() / height;
    // A pixel of the raster more each way, for the stroke.
    return QRectF(QPointF((extent.left() - 1) * ux + r.x(), (height - extent.bottom() - 2) * uy + r.y()),
                  QPointF((extent.right() + 1) * ux + r.x(), (height - extent.top() + 1) * uy + r.y()))
        .normalized();
}

/// Whether two rectangles share a pixel; inline, as a frame asks it for every pair of pictures near the view.
bool Overlap(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom() &&
           !a.isEmpty() && !b.isEmpty();
}

class RegionPaint {
public:
    RegionPaint(const Cv10Region& region, QPainter& painter, RegionPaintScene& scene, PictureLevels& levels,
                const QRegion* hidden = nullptr, TextPictures* texts = nullptr,
                RegionContourPictures* contours = nullptr)
        : region_(region), state_(region.State()), pictures_(region.Pictures()), p_(painter), scene_(scene),
          levels_(levels), prefs_(region.Host().Preferences()), hidden_(hidden), texts_(texts), contours_(contours)
    {
        const RegionPages& pages = region.Pages();
        if (!region.Pointer().dragActive) {
            rowSplits_ = pages.rowSplits;
            columnSplits_ = pages.columnSplits;
        }
        item_ = QRectF(0, 0, state_.placement.itemWidth, state_.placement.itemHeight);
    }

    /// `text_svg` parses the text's drawing when asked.
    void Run(const SvgDrawing& background_svg, const std::function<const SvgDrawing&()>& text_svg,
             const SvgDrawing& shape_svg);
    /// Adds the device pixels that `Run` through `transform` would paint with opaque pictures, as they stand: those
    /// of a plain picture region's copies (no background, border, text, shape or template), in each page's piece.
    void Covering(const QTransform& transform, std::vector<QRect>& rects) const;

private:
    bool has(RegionFlag flag) const { return state_.flags.has(flag); }
    std::vector<SplitPiece> Pieces(const QRectF& target, const QRectF& source) const;
    void DrawImage(const QImage& image, const QRectF& target, const QRectF& source) const;
    void DrawSvg(const SvgDrawing& drawing, const QRect& target, int turns) const;
    /// The region's text, from its pictures where they serve.
    void DrawText(const std::function<const SvgDrawing&()>& drawing, const QRect& target, int turns) const;
    void DrawImageContours(const QRectF& rect) const;
    void DrawBorderContours(const QRectF& rect) const;
    void DrawContourSet(const CContourSet& set, const QRectF& rect, bool border) const;
    void DrawCutOutline(const QRectF& rect) const;
    /// Whether the region's cut line item draws its contours, SVG contour and the cut shape with a spread.
    bool HasCutLineItem() const;
    void DrawTemplateFrames() const;
    void DrawCropMarks() const;

    const Cv10Region& region_;
    const RegionState& state_;
    const RegionPictures& pictures_;
    QPainter& p_;
    RegionPaintScene& scene_;
    PictureLevels& levels_;
    const SAppPreferences& prefs_;
    const QRegion* hidden_;
    TextPictures* texts_;
    RegionContourPictures* contours_;
    mutable std::optional<bool> hasCutLineItem_;
    std::vector<PageSplit> rowSplits_;
    std::vector<PageSplit> columnSplits_;
    QRectF item_;
};

std::vector<SplitPiece> RegionPaint::Pieces(const QRectF& target, const QRectF& source) const
{
    if (!rowSplits_.empty() || !columnSplits_.empty())
        return SplitPieces(target, source, item_.size(), rowSplits_, columnSplits_);
    // In one piece the item's rectangle is the band: the last of fractional copies shows only in part.
    const QRectF covered = target & item_;
    if (covered.isEmpty())
        return {};
    const double sx = source.width() / target.width(), sy = source.height() / target.height();
    return {{item_, target, covered,
             QRectF(source.x() + (covered.x() - target.x()) * sx, source.y() + (covered.y() - target.y()) * sy,
                    covered.width() * sx, covered.height() * sy)}};
}

void RegionPaint::DrawImage(const QImage& image, const QRectF& target, const QRectF& source) const
{
    for (const SplitPiece& piece : Pieces(target, source)) {
        if (image.isNull())
            p_.fillRect(piece.covered, region_.IdentityColour());
        else if (!levels_.Draw(region_, p_, image, piece.covered, piece.source, hidden_))
            p_.drawImage(piece.covered, image, piece.source);
    }
}

void RegionPaint::Covering(const QTransform& transform, std::vector<QRect>& rects) const
{
    if (has(RegionFlag::Background) || has(RegionFlag::Border) || has(RegionFlag::Text) || has(RegionFlag::Boundary) ||
        has(RegionFlag::TemplateBackground))
        return;
    const QImage& preview = pictures_.preview;
    if (preview.isNull())
        return;
    const RegionPlacement& pl = state_.placement;
    // As `Run` draws the copies of a plain picture.
    QRectF from(0, 0, preview.width(), preview.height());
    if (pl.cropped) {
        const double pw = state_.source.description.previewColumns;
        const double ph = state_.source.description.previewRows;
        from = QRectF(pw * pl.cropLeft, ph * pl.cropTop, pw * pl.cropWidth, ph * pl.cropHeight);
    }
    const double cw = pl.scaleX * pl.naturalWidth * (pl.cropped ? pl.cropWidth : 1.0) * 1000;
    const double ch = pl.scaleY * pl.naturalHeight * (pl.cropped ? pl.cropHeight : 1.0) * 1000;
    for (const QRectF& copy :
         CopyRects(pl.steps, pl.repeats, pl.tileMode, QSizeF(cw, ch), pl.spacingX * 1000, pl.spacingY * 1000))
        for (const SplitPiece& piece : Pieces(copy, from))
            if (const std::optional<QRect> r = levels_.Covers(region_, transform, preview, piece.covered, piece.source))
                rects.push_back(*r);
}

void RegionPaint::DrawSvg(const SvgDrawing& drawing, const QRect& target, int turns) const
{
    // Each page's part is drawn from the turned drawing itself, under a clip: no picture of the drawing is made.
    for (const SplitPiece& piece : Pieces(target, target)) {
        p_.save();
        p_.setClipRect(piece.band, Qt::IntersectClip);
        p_.translate(piece.target.topLeft() - QPointF(target.topLeft()));
        drawing.Render(p_, turned_target(p_, target, turns));
        p_.restore();
    }
}

void RegionPaint::DrawText(const std::function<const SvgDrawing&()>& drawing, const QRect& target, int turns) const
{
    // As a drawing, each page's part under a clip, but from one picture of the whole text.
    for (const SplitPiece& piece : Pieces(target, target)) {
        p_.save();
        p_.setClipRect(piece.band, Qt::IntersectClip);
        p_.translate(piece.target.topLeft() - QPointF(target.topLeft()));
        const QRectF into = turned_target(p_, target, turns);
        if (texts_)
            texts_->Draw(region_, p_, into, drawing);
        else
            drawing().Render(p_, into);
        p_.restore();
    }
}

void RegionPaint::Run(const SvgDrawing& background_svg, const std::function<const SvgDrawing&()>& text_svg,
                      const SvgDrawing& shape_svg)
{
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    p_.setBackgroundMode(Qt::TransparentMode);
    const QRectF bounds = region_.boundingRect();
    const RegionPlacement& pl = state_.placement;
    const QImage& preview = pictures_.preview;
    QRectF source(0, 0, preview.width(), preview.height());

    const bool background = has(RegionFlag::Background);
    const auto kind = static_cast<BackgroundType>(state_.framing.background.type);
    const RegionPictures::BackgroundGeometry& bg = pictures_.backgroundGeometry;
    double bw = 0, bh = 0;
    bool wrap = false;
    if (background) {
        // The background's size is its area, as the item's is; a picture background's scale is the one at which its
        // picture fills that area, already in the area.
        bw = pictures_.backgroundWidth * bg.sizeFactorX * 1000;
        bh = pictures_.backgroundHeight * bg.sizeFactorY * 1000;
        const QRectF rect(0, 0, bw, bh);
        // A frame or solid background is a drawing, the region's own or the one its frame gave it.
        const bool drawn = kind == BackgroundType::Frame || kind == BackgroundType::Solid ||
                           !state_.framing.background.pictureData.isEmpty();
        if (drawn && !background_svg.IsEmpty()) {
            DrawSvg(background_svg, rect.toRect(), state_.framing.background.rotationCount);
        } else {
            const QImage& picture = pictures_.background;
            DrawImage(picture, rect,
                      QRectF(picture.width() * bg.pictureX, picture.height() * bg.pictureY,
                             picture.width() * bg.pictureWidth, picture.height() * bg.pictureHeight));
        }
        wrap = kind == BackgroundType::GalleryWrap;
    }

    const bool bordered = has(RegionFlag::Border) && state_.border;
    double cw = 0, ch = 0;
    if (bordered) {
        cw = state_.border->geometry.width() * 1000;
        ch = state_.border->geometry.height() * 1000;
    } else {
        cw = pl.scaleX * pl.naturalWidth * (pl.cropped ? pl.cropWidth : 1.0) * 1000;
        ch = pl.scaleY * pl.naturalHeight * (pl.cropped ? pl.cropHeight : 1.0) * 1000;
    }
    const double sx = pl.spacingX * 1000, sy = pl.spacingY * 1000;
    const bool text = has(RegionFlag::Text);
    const bool shape =
        has(RegionFlag::Boundary) || (has(RegionFlag::TemplateBackground) && kind != BackgroundType::Image);

    for (QRectF copy : CopyRects(pl.steps, pl.repeats, pl.tileMode, QSizeF(cw, ch), sx, sy)) {
        {
            if (background)
                copy = QRectF(bg.imageX * bw + copy.left(), bg.imageY * bh + copy.top(), bw * bg.imageWidth,
                              bh * bg.imageHeight);
            QRectF image_rect = copy;
            if (bordered) {
                const BorderWindow& w = state_.border->geometry.window;
                image_rect = QRectF(copy.left() + copy.width() * w.offsetX, copy.top() + copy.height() * w.offsetY,
                                    copy.width() * w.zoomX, copy.height() * w.zoomY);
                p_.save();
                // The picture shows only through the border's opening.
                p_.setClipRect(copy, Qt::IntersectClip);
            }
            bool drew_vector = false;
            if (!pl.cropped) {
                if (text && !pictures_.textSvg.isEmpty()) {
                    DrawText(text_svg, (bordered ? image_rect : copy).toRect(), pl.rotation);
                    drew_vector = true;
                } else if (shape && !shape_svg.IsEmpty()) {
                    DrawSvg(shape_svg, copy.toRect(), pl.rotation);
                    DrawImageContours(copy);
                    drew_vector = true;
                }
            }
            if (!drew_vector) {
                QRectF from = source;
                if (pl.cropped && !bordered) {
                    const double pw = state_.source.description.previewColumns;
                    const double ph = state_.source.description.previewRows;
                    from = QRectF(pw * pl.cropLeft, ph * pl.cropTop, pw * pl.cropWidth, ph * pl.cropHeight);
                }
                if (!wrap) {
                    DrawImage(preview, bordered ? image_rect : copy, from);
                    DrawImageContours(bordered ? image_rect : copy);
                }
            }
            if (bordered) {
                p_.restore();
                const QRectF frame = copy.adjusted(-2, -2, 4, 4);
                const QImage& border = pictures_.border;
                DrawImage(border, frame, QRectF(0, 0, border.width(), border.height()));
                DrawBorderContours(frame);
            }
        }
    }

    const bool selected = region_.Host().ActiveRegion() == &region_ || region_.Pointer().selected;
    const double one_pixel = ScreenPixels(p_);
    p_.setBrush(Qt::NoBrush);
    if (selected) {
        p_.setPen(QPen(QBrush(kSelection), one_pixel, Qt::SolidLine));
        p_.drawRect(bounds);
    }
    if (has(RegionFlag::Boundary) || has(RegionFlag::TemplateBackground)) {
        p_.setPen(QPen(QBrush(QColor(Qt::lightGray)), ScreenPixels(p_, 1.0, false), Qt::DashDotLine));
        p_.drawRect(bounds);
    }
    if (scene_.LastPressedRegion() == &region_ && scene_.SelectedRegionCount() > 1) {
        p_.setPen(QPen(QBrush(QColor(Qt::cyan)), std::max(3.0, 1.0 / std::max(ZoomOf(p_), 1e-9)), Qt::SolidLine));
        p_.drawRect(bounds.adjusted(3, 3, -3, -3));
    }
    if (region_.Pointer().dropHighlight)
        p_.fillRect(bounds, QBrush(QColor(0, 0, 0), Qt::DiagCrossPattern));
    DrawTemplateFrames();
    DrawCropMarks();
    p_.restore();
}

void RegionPaint::DrawImageContours(const QRectF& given) const
{
    if (!prefs_.EngageCutter)
        return;
    if (HasCutLineItem()) {
        // The item draws each copy's cut lines, once and where the cutter cuts; a cut shape on the picture's own
        // edge is left to the region.
        if (!(prefs_.SpaceBetweenCutAndImage > 0)) {
            p_.save();
            DrawCutOutline(given);
            p_.restore();
        }
        return;
    }
    const RegionPlacement& pl = state_.placement;
    QRectF r = given;
    if (pl.cropped && pl.cropWidth > 0 && pl.cropHeight > 0) {
        // The contours belong to the whole picture, of which the crop shows a part.
        const double w = r.width() / pl.cropWidth, h = r.height() / pl.cropHeight;
        r.adjust(-pl.cropLeft * w, -pl.cropTop * h, (1 - pl.cropLeft - pl.cropWidth) * w,
                 (1 - pl.cropTop - pl.cropHeight) * h);
    }
    p_.save();
    DrawContourSet(state_.cut.contours, r, false);
    const double space = prefs_.SpaceBetweenCutAndImage * 1000;
    if (state_.cut.contours.entries.empty() && !state_.cut.svgContour.empty()) {
        double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
        for (const svg::OutlineShape& s : state_.cut.svgContour) {
            lx = std::min(lx, s.low.x);
            ly = std::min(ly, s.low.y);
            hx = std::max(hx, s.high.x);
            hy = std::max(hy, s.high.y);
        }
        if (const svg::OutlinePoint frame = state_.cut.svgContourFrame; frame.x > 0 && frame.y > 0) {
            lx = ly = 0;
            hx = frame.x;
            hy = frame.y;
        }
        const QRectF into = r.adjusted(-space, -space, space, space);
        if (hx > lx && hy > ly) {
            const bool turned = state_.cut.contourRotated != 0;
            const double dw = turned ? hy - ly : hx - lx, dh = turned ? hx - lx : hy - ly;
            const auto map = [&](const svg::OutlinePoint& q) {
                const double u = turned ? hy - q.y : q.x - lx, v = turned ? q.x - lx : q.y - ly;
                return QPointF(into.x() + u / dw * into.width(), into.y() + v / dh * into.height());
            };
            QPainterPath path;
            for (const svg::OutlineShape& s : state_.cut.svgContour)
                for (const svg::OutlinePath& piece : s.paths) {
                    if (piece.points.empty())
                        continue;
                    path.moveTo(map(piece.points[0]));
                    for (std::size_t i = 1; i + 2 < piece.points.size(); i += 3)
                        path.cubicTo(map(piece.points[i]), map(piece.points[i + 1]), map(piece.points[i + 2]));
                }
            p_.setPen(QPen(QBrush(kViolet), ScreenPixels(p_, 2.0, false), Qt::SolidLine));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(path);
        }
    }
    // The cut shape goes round what prints.
    DrawCutOutline(given);
    p_.restore();
}

bool RegionPaint::HasCutLineItem() const
{
    if (!hasCutLineItem_)
        hasCutLineItem_ = RegionDecorator::ContourCanvasInfoOf(region_, prefs_, false).has_value();
    return *hasCutLineItem_;
}

void RegionPaint::DrawBorderContours(const QRectF& rect) const
{
    if (!prefs_.EngageCutter)
        return;
    p_.save();
    DrawContourSet(state_.cut.borderContours, rect, true);
    DrawCutOutline(rect);
    p_.restore();
}

void RegionPaint::DrawContourSet(const CContourSet& set, const QRectF& r, bool border) const
{
    if (set.entries.empty() || set.RefWidth <= 0 || set.RefHeight <= 0)
        return;
    if (!contours_ || !contours_->contours) {
        DrawContours(p_, set, r, border);
        return;
    }
    // Stroking a traced contour's thousand segments takes longer than a frame may, for every region that a frame
    // shows: the contours are kept drawn at the view's scale, as the marks are, and after a zoom step the last
    // scale's picture stands in while a worker thread draws them anew from the copy.
    std::vector<std::unique_ptr<DevicePicture>>& pictures = contours_->pictures;
    if (contours_->used == pictures.size()) {
        pictures.push_back(std::make_unique<DevicePicture>());
        pictures.back()->WaitAtZoomSteps();
    }
    DevicePicture& picture = *pictures[contours_->used++];
    const QRectF& extent = border ? contours_->contours->borderExtent : contours_->contours->imageExtent;
    const QRectF bounds = ContoursBounds(extent, set.RefWidth, set.RefHeight, r);
    // The region only asks to be painted again when the picture comes.
    auto* owner = const_cast<Cv10Region*>(&region_);
    picture.Paint(
        p_, bounds, 0,
        [kept = contours_->contours, r, border](QPainter& p) {
            DrawContours(p, border ? kept->border : kept->image, r, border);
        },
        hidden_, owner);
}

void RegionPaint::DrawCutOutline(const QRectF& r) const
{
    const bool contoured = !state_.cut.contours.entries.empty() || !state_.cut.svgContour.empty();
    if (!prefs_.CutBoundariesAndContours && contoured)
        return;
    const double space = prefs_.SpaceBetweenCutAndImage * 1000;
    const QRectF outline = r.adjusted(-space, -space, space, space);
    p_.setPen(QPen(QBrush(kViolet), ScreenPixels(p_, 2.0, false), Qt::SolidLine));
    p_.setBrush(Qt::NoBrush);
    switch (prefs_.CutOutShape) {
    case 1:
        p_.drawRoundedRect(outline, prefs_.CutOutRadius * 1000, prefs_.CutOutRadius * 1000, Qt::AbsoluteSize);
        break;
    case 2:
        p_.drawEllipse(outline);
        break;
    default:
        p_.drawRect(outline);
        break;
    }
}

void RegionPaint::DrawTemplateFrames() const
{
    if (!has(RegionFlag::TemplateBackground))
        return;
    const CTemplateData* data = region_.TemplateFrames();
    if (!data)
        return;
    for (const auto& frame : data->frames) {
        const QRectF f(frame->x * 1000.0, frame->y * 1000.0, frame->width * 1000.0, frame->height * 1000.0);
        if (frame->hasBackground && !frame->backgroundSvg.isEmpty()) {
            const QRectF bleed =
                f.adjusted(-frame->backgroundExtraLeft * 1000.0, -frame->backgroundExtraTop * 1000.0,
                           frame->backgroundExtraRight * 1000.0, frame->backgroundExtraBottom * 1000.0);
            DrawSvg(SvgDrawing(frame->backgroundSvg), bleed.toRect(), 0);
        }
        if (!frame->borderImageName.isEmpty()) {
            // Fetched once and kept in the frame, and drawn at once: an item drawn from its cache may not be
            // painted again soon.
            if (frame->image.isNull())
                frame->image = scene_.BorderThumbnail(frame->borderImageName);
            if (!frame->image.isNull())
                DrawImage(frame->image, f, QRectF(frame->image.rect()));
        }
        p_.save();
        p_.setPen(QPen(QBrush(frame->frameColor), ScreenPixels(p_, 1.0, false), Qt::SolidLine));
        p_.setBrush(Qt::NoBrush);
        for (const SplitPiece& piece : Pieces(f, f)) {
            const QRectF& part = piece.covered;
            if (frame->dropTargetMark)
                p_.fillRect(part, kPlaceholder);
            p_.drawRect(part);
        }
        p_.restore();
    }
}

void RegionPaint::DrawCropMarks() const
{
    // Asked first: marks stand off the picture unless a distance is negative, and the look-up of a region's marks
    // (a search and a list made) was spent in vain for each of the hundreds of regions of a zoomed-out frame.
    if (!(prefs_.CropDistance < 0 || prefs_.CropDistanceBottom < 0 || prefs_.CropDistanceLeftRight < 0))
        return;
    const std::vector<const CCropMark*> marks = scene_.CropMarksOf(region_);
    if (marks.empty())
        return;
    // Marks that reach into the picture are drawn over it by the region, as the print shows them.
    const double top = prefs_.CropDistance * 1000, bottom = prefs_.CropDistanceBottom * 1000,
                 side = prefs_.CropDistanceLeftRight * 1000;
    const double w = state_.placement.itemWidth, h = state_.placement.itemHeight;
    for (const CCropMark* mark : marks) {
        const QPointF a = mark->Anchor();
        QPointF at;
        switch (mark->Corner()) {
        case 0:
            at = {w - a.x() + side, -a.y() - top};
            break;
        case 1:
            at = {-a.x() - side, -a.y() - top};
            break;
        case 2:
            at = {-a.x() - side, h - a.y() + bottom};
            break;
        default:
            at = {w - a.x() + side, h - a.y() + bottom};
            break;
        }
        mark->RenderInto(p_, QRectF(at, QSizeF(mark->Size(), mark->Size())));
    }
}

} // namespace

void RegionContourPictures::BeginPaint(const RegionCutData& cut, bool image)
{
    used = 0;
    static const CContourSet kNone;
    const CContourSet& drawn = image ? cut.contours : kNone;
    if (contours && DrawAlike(contours->image, drawn) && DrawAlike(contours->border, cut.borderContours))
        return;
    contours = std::make_shared<const Contours>(Contours{.image = drawn,
                                                         .imageExtent = ContoursExtent(drawn),
                                                         .border = cut.borderContours,
                                                         .borderExtent = ContoursExtent(cut.borderContours)});
    pictures.clear();
}

CanvasRegionPainter::Drawings& CanvasRegionPainter::DrawingsOf(const Cv10Region& region)
{
    Drawings& d = drawings_[&region];
    const RegionPictures& pictures = region.Pictures();
    if (d.generation != pictures.generation || pictures.generation == 0) {
        d.generation = pictures.generation;
        d.background = SvgDrawing(pictures.backgroundSvg);
        d.shape = SvgDrawing(pictures.shapeSvg);
        d.text.reset();
    }
    return d;
}

void CanvasRegionPainter::Paint(const Cv10Region& region, QPainter& painter, const QStyleOptionGraphicsItem&)
{
    levels_.Pages().SetBudget(qint64{region.Host().Preferences().PreviewMemory} << 20);
    Drawings& d = DrawingsOf(region);
    const auto text = [&d, &region]() -> const SvgDrawing& {
        if (!d.text)
            d.text = SvgDrawing(region.Pictures().textSvg);
        return *d.text;
    };
    RegionContourPictures* contours = nullptr;
    if (const SAppPreferences& prefs = region.Host().Preferences(); prefs.EngageCutter) {
        d.contours.BeginPaint(region.State().cut, !RegionDecorator::ContourCanvasInfoOf(region, prefs, false));
        contours = &d.contours;
    }
    levels_.BeginPaint(region);
    RegionPaint(region, painter, scene_, levels_, HiddenOf(region, painter), &texts_, contours)
        .Run(d.background, text, d.shape);
    levels_.EndPaint(region);
}

void CanvasRegionPainter::BeginFrame(const QGraphicsScene& scene, const QPaintDevice* device, const QTransform& view,
                                     const QRectF& exposed)
{
    frame_ = {};
    kept_->BeginFrame(nullptr, false);
    // What a frame that did not end asked for goes to the workers now.
    levels_.Workers().FrameEnds();
    if (!device || device->devType() != QInternal::Widget || view.type() > QTransform::TxScale)
        return;
    // A frame at a new scale is a zoom step's, on any screen: the pages' hatch stands in only then.
    const bool same_scale = keptScale_ == QSizeF(view.m11(), view.m22());
    keptScale_ = QSizeF(view.m11(), view.m22());
    texts_.BeginFrame(*device, view);
    kept_->BeginFrame(device, !same_scale);
    if (device->devicePixelRatioF() != 1.0)
        return;
    frame_.device = device;
    // The pictures that this frame asks for wait until it has painted.
    levels_.Workers().FrameBegins();
    levels_.BeginFrame(device, view);
    // A frame over the whole view shows which pictures are in it: those far outside give up their copies. A margin
    // around the view keeps them for pictures that a short scroll brings back.
    const QRect pixels(0, 0, device->width(), device->height());
    const bool whole = view.mapRect(exposed).toAlignedRect().contains(pixels);
    frame_.whole = whole;
    QRectF near = exposed;
    if (whole) {
        const QRect around =
            pixels.adjusted(-pixels.width() / 4, -pixels.height() / 4, pixels.width() / 4, pixels.height() / 4);
        near = view.inverted().mapRect(QRectF(around)) | exposed;
    }
    // One look-up serves both: the items near the view, from the top down.
    const QList<QGraphicsItem*> items = scene.items(near, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, view);
    // The marks' and labels' pictures go on frames at the scale before, as a scroll leaves them behind, but for the
    // smallest: at a zoom step those of a scale before stand in for them when they come back into the view.
    if (whole) {
        // Sorted rather than hashed: a frame over the whole view holds every item near it, a thousand and more.
        std::vector<const QGraphicsItem*> shown(items.begin(), items.end());
        std::sort(shown.begin(), shown.end());
        const auto near_view = [&](const QGraphicsItem& item) {
            return std::binary_search(shown.begin(), shown.end(), &item);
        };
        levels_.KeepOnly(near_view);
        if (same_scale)
            kept_->KeepOnly(near_view);
    }
    // From the top down: what the regions above have covered so far hides the next one's pictures. While the covers
    // so far are few rectangles, they are united as they come, one union a picture, and each picture below takes the
    // union as it stands. Pictures laid side by side make it one of hundreds of rectangles, which every union and
    // every copy of it goes through again: from then on each picture is given only the covers above that reach into
    // it, cut to its reach and united in one sweep.
    constexpr int kFewRects = 256;
    QRegion united;
    bool uniting = true;
    struct Cover {
        QRect bounds;
        std::size_t first = 0;
        std::size_t end = 0;
    };
    // Room for a cover of one rectangle for each item, taken at once: grown as they come, the vectors would leave
    // the heap a trail of freed blocks of every size, which the painter's saves of the frame then search through.
    std::vector<Cover> covers;
    covers.reserve(items.size());
    // The covers' rectangles, each cover's in a run of its own.
    std::vector<QRect> covering;
    covering.reserve(items.size());
    std::vector<QRect> hiding;
    for (const QGraphicsItem* item : items) {
        if (item->type() != Cv10Region::kType || (whole && !item->sceneBoundingRect().intersects(exposed)))
            continue;
        const auto& region = static_cast<const Cv10Region&>(*item);
        const QTransform transform = item->sceneTransform() * view;
        // What the region paints lies within its bounds; a margin takes in the rounding to whole pixels.
        const QRect reach = transform.mapRect(item->boundingRect()).toAlignedRect().adjusted(-4, -4, 4, 4);
        QRegion hidden = united;
        hiding.clear();
        bool all = false;
        for (const Cover& cover : uniting ? std::span<const Cover>() : std::span<const Cover>(covers)) {
            if (!Overlap(cover.bounds, reach))
                continue;
            for (std::size_t i = cover.first; i < cover.end && !all; ++i) {
                const QRect part = covering[i] & reach;
                if (part == reach)
                    all = true;
                else if (!part.isEmpty())
                    hiding.push_back(part);
            }
            if (all)
                break;
        }
        if (!uniting)
            hidden = all ? QRegion(reach) : UnitedRects(hiding);
        frame_.regions[&region] = Frame::Entry{transform, std::move(hidden)};
        // Only a picture that the frame paints whole and opaque hides anything.
        if (!item->isVisible() || item->effectiveOpacity() < 1.0 || item->graphicsEffect() ||
            transform.type() > QTransform::TxScale)
            continue;
        const std::size_t first = covering.size();
        RegionPaint(region, idle_, scene_, levels_).Covering(transform, covering);
        if (covering.size() == first)
            continue;
        QRect bounds;
        for (std::size_t i = first; i < covering.size(); ++i)
            bounds |= covering[i];
        frame_.lowest = covers.empty() ? item->zValue() : std::min(frame_.lowest, item->zValue());
        covers.push_back(Cover{bounds, first, covering.size()});
        if (uniting) {
            united += covering.size() == first + 1 ? QRegion(bounds) : UnitedRects(std::span(covering).subspan(first));
            uniting = united.rectCount() <= kFewRects;
        }
    }
    // What lies below all the pictures is hidden by any of them.
    if (uniting && !covers.empty())
        frame_.covered = std::move(united);
    frame_.covering = std::move(covering);
}

const QRegion* CanvasRegionPainter::HiddenBelowPictures(const QPainter& painter, double z) const
{
    if (!frame_.device || painter.device() != frame_.device || frame_.covering.empty() || z >= frame_.lowest)
        return nullptr;
    if (!frame_.covered)
        frame_.covered = UnitedRects(frame_.covering);
    return &*frame_.covered;
}

const QRegion* CanvasRegionPainter::HiddenOf(const Cv10Region& region, const QPainter& painter) const
{
    if (!frame_.device || painter.device() != frame_.device)
        return nullptr;
    const auto found = frame_.regions.find(&region);
    if (found == frame_.regions.end() || found->second.hidden.isEmpty())
        return nullptr;
    // Painted otherwise than foreseen (a turned region, a transformation of its own), nothing is left out.
    const QTransform& a = found->second.transform;
    const QTransform b = painter.worldTransform();
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x)); };
    if (b.type() > QTransform::TxScale || !near(a.m11(), b.m11()) || !near(a.m22(), b.m22()) ||
        std::abs(a.dx() - b.dx()) > 1e-3 || std::abs(a.dy() - b.dy()) > 1e-3)
        return nullptr;
    return &found->second.hidden;
}

} // namespace ov::app

/*
 * Parses an SVG once with librsvg, settles its extent in drawing units, and lets cairo paint it
 * straight into the memory of a QImage. Pixels reach the painter by two paths: one renders just
 * the reachable part during the paint, the other makes the whole drawing ahead and later copies or
 * stretches it. Both rest on one mapping from drawing units to device pixels. The picture made
 * ahead drops that mapping's translation, so it stays usable when the drawing merely moves.
 */
#include "layout/model/drawing/svg_drawing.h"

#include <QPaintDevice>
#include <QPainter>

// glib's headers use a word that Qt defines as a keyword.
#undef signals
#include <librsvg/rsvg.h>
// Restores the Qt keyword removed above for glib, for any Qt code that follows.
#define signals Q_SIGNALS

#include <cmath>

namespace ov::app {

// Owns one reference to the parsed drawing; a copy would release it twice.
struct SvgDrawing::Handle {
    explicit Handle(RsvgHandle* h) : handle(h) {}
    ~Handle() { g_object_unref(handle); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    RsvgHandle* handle;
};

SvgDrawing::SvgDrawing(const QByteArray& svg)
{
    if (svg.isEmpty())
        return;
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()), svg.size(), &error);
    if (!handle) {
        g_clear_error(&error);
        return;
    }
    // Owned from here on, so the early returns below cannot leak it.
    handle_ = std::make_unique<Handle>(handle);
    gboolean has_width = false, has_height = false, has_view_box = false;
    RsvgLength width{}, height{};
    RsvgRectangle view_box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_view_box, &view_box);
    if (has_view_box) {
        // Only the size is kept, since rendering fits the view box to a viewport at 0,0: a view
        // box of 10 20 200 100 gives 200 by 100.
        extent_ = {view_box.width, view_box.height};
        return;
    }
    gdouble pixel_width = 0, pixel_height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &pixel_width, &pixel_height) && pixel_width > 0 &&
        pixel_height > 0) {
        extent_ = {pixel_width, pixel_height};
        return;
    }
    // Without a size, the drawing shows what it draws, from its origin on.
    const RsvgRectangle anywhere{0, 0, 1, 1};
    RsvgRectangle ink{}, logical{};
    // The space between the origin and the ink counts: ink from x 10 with width 30 gives a width
    // of 40.
    if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &anywhere, &ink, &logical, nullptr))
        extent_ = {logical.x + logical.width, logical.y + logical.height};
    // An unset QSizeF is -1 by -1, so a failed measurement also ends as an empty drawing.
    if (extent_.width() <= 0 || extent_.height() <= 0)
        handle_.reset();
}

SvgDrawing::SvgDrawing() = default;
SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;
SvgDrawing::~SvgDrawing() = default;

namespace {

/// The painter's device pixels from its coordinates with no world transformation: the view, the widget's place in
/// its window and the screen's pixel ratio.
QTransform BeyondWorld(const QPainter& painter)
{
    return painter.worldTransform().inverted() * painter.deviceTransform();
}

/// `transform` without its translation.
QTransform Linear(const QTransform& transform)
{
    return QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
}

/// Draws `image` with its pixels on the device's, its corner at `at`.
void DrawAtDevicePixels(QPainter& painter, QPoint at, const QImage& image)
{
    painter.save();
    // Qt applies the left factor first, so the painter's own later steps cancel the inverse and
    // only the translation to `at` remains.
    painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * BeyondWorld(painter).inverted());
    painter.drawImage(QPointF(0, 0), image);
    painter.restore();
}

} // namespace

QTransform SvgDrawing::ToDevice(const QPainter& painter, const QRectF& target, QSizeF extent)
{
    // An empty extent would divide by zero below.
    if (extent.isEmpty())
        return painter.deviceTransform();
    // The scale acts before the translation. With an extent of 200 by 100 and a target of 100 by
    // 50 at 10,20, the far corner 200,100 lands on 110,70 before the painter's transformation.
    return QTransform::fromTranslate(target.x(), target.y())
               .scale(target.width() / extent.width(), target.height() / extent.height()) *
           painter.deviceTransform();
}

// The image must be premultiplied ARGB32, the layout cairo writes, and already filled, as drawing
// blends over what it holds.
void SvgDrawing::RenderInto(QImage& image, const QTransform& mapping) const
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                   image.height(), image.bytesPerLine());
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t matrix;
    // Cairo takes the coefficients in the same order as Qt's first two columns; a perspective part
    // would be dropped.
    cairo_matrix_init(&matrix, mapping.m11(), mapping.m12(), mapping.m21(), mapping.m22(), mapping.dx(), mapping.dy());
    cairo_set_matrix(cr, &matrix);
    const RsvgRectangle viewport{0, 0, extent_.width(), extent_.height()};
    rsvg_handle_render_document(handle_->handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void SvgDrawing::Render(QPainter& painter, const QRectF& target) const
{
    if (!handle_ || target.isEmpty() || !painter.device())
        return;
    const QTransform to_device = ToDevice(painter, target);
    // The part of the device that the drawing covers and the painter may reach, in the device's own pixels.
    const QPaintDevice& device = *painter.device();
    // The device reports its size in logical pixels, so it is mapped to real ones before being
    // intersected.
    QRectF reach = BeyondWorld(painter).mapRect(QRectF(0, 0, device.width(), device.height()));
    if (painter.hasClipping())
        reach &= painter.clipBoundingRect().isEmpty() ? QRectF()
                                                      : painter.deviceTransform().mapRect(painter.clipBoundingRect());
    // Rounds outwards to keep partly covered edge pixels: 10.3 to 20.6 becomes 10 to 21.
    const QRect pixels = (to_device.mapRect(QRectF(QPointF(0, 0), extent_)) & reach).toAlignedRect();
    if (pixels.isEmpty())
        return;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    RenderInto(image, to_device * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    DrawAtDevicePixels(painter, pixels.topLeft(), image);
}

// The corner can be negative: a quarter turn taking x,y to -y,x puts a 200 by 100 drawing at
// -100,0 with size 100 by 200.
QRect CoveredPixels(const QTransform& linear, QSizeF extent)
{
    const QRectF covered = linear.mapRect(QRectF(QPointF(0, 0), extent));
    const QPoint corner(static_cast<int>(std::floor(covered.left())), static_cast<int>(std::floor(covered.top())));
    return {corner, QSize(static_cast<int>(std::ceil(covered.right())) - corner.x(),
                          static_cast<int>(std::ceil(covered.bottom())) - corner.y())};
}

bool SvgDrawing::Pictured(const QTransform& to_device, QSizeF extent)
{
    const QRect covered = CoveredPixels(Linear(to_device), extent);
    // The product is taken in 64 bits so that large sizes cannot overflow; 4096 by 2048 is exactly
    // the limit and still passes.
    return !covered.isEmpty() && qint64{covered.width()} * covered.height() <= kMostPicturePixels;
}

SvgPicture SvgDrawing::Picture(const QTransform& to_device) const
{
    if (!handle_ || !Pictured(to_device, extent_))
        return {};
    const QTransform linear = Linear(to_device);
    const QRect covered = CoveredPixels(linear, extent_);
    // Shifts the covered corner to pixel 0,0 and keeps that shift in the mapping, which drawing
    // later inverts.
    SvgPicture picture{QImage(covered.size(), QImage::Format_ARGB32_Premultiplied),
                       linear * QTransform::fromTranslate(-covered.x(), -covered.y())};
    // A failed allocation yields a null image, which must not be painted into.
    if (picture.image.isNull())
        return {};
    picture.image.fill(Qt::transparent);
    RenderInto(picture.image, picture.mapping);
    return picture;
}

bool SvgDrawing::SameScale(const QTransform& a, const QTransform& b, QSizeF extent)
{
    const QTransform la = Linear(a), lb = Linear(b);
    const double w = extent.width(), h = extent.height();
    // The origin stays put under both linear parts, so three corners suffice. At width 200, scales
    // 1.0 and 1.002 differ by 0.4 pixels and pass; 1.003 differs by 0.6 and fails.
    for (const QPointF corner : {QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
        const QPointF apart = la.map(corner) - lb.map(corner);
        if (std::abs(apart.x()) > 0.5 || std::abs(apart.y()) > 0.5)
            return false;
    }
    return true;
}

bool SvgDrawing::Fits(const SvgPicture& picture, const QTransform& to_device)
{
    if (picture.IsNull() || !picture.mapping.isInvertible())
        return false;
    // The picture's pixels to the device's: a translation alone where the picture fits.
    const QTransform shown = Linear(picture.mapping.inverted() * to_device);
    const double w = picture.image.width(), h = picture.image.height();
    // These corners are in picture pixels, not drawing units, so the tolerance applies to the
    // finished image.
    for (const QPointF corner : {QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
        const QPointF moved = shown.map(corner) - corner;
        if (std::abs(moved.x()) > 0.5 || std::abs(moved.y()) > 0.5)
            return false;
    }
    return true;
}

void SvgDrawing::Draw(QPainter& painter, const SvgPicture& picture, const QTransform& to_device)
{
    if (picture.IsNull() || !picture.mapping.isInvertible())
        return;
    const QTransform shown = picture.mapping.inverted() * to_device;
    if (Fits(picture, to_device)) {
        // Rounds the picture's corner to the nearest device pixel, so the copy needs no
        // resampling.
        DrawAtDevicePixels(painter, shown.map(QPointF(0, 0)).toPoint(), picture.image);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // `shown` already ends in device pixels, so the painter's steps beyond its world
    // transformation are cancelled.
    painter.setWorldTransform(shown * BeyondWorld(painter).inverted());
    painter.drawImage(QPointF(0, 0), picture.image);
    painter.restore();
}

} // namespace ov::app

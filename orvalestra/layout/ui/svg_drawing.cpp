/*
 * Parses an SVG with librsvg and draws it through cairo into a temporary image of device pixels,
 * which the painter then copies into place. The constructor settles the handle and the extent
 * once; Render() uses both to stretch the drawing over its target. An empty handle marks a drawing
 * that shows nothing.
 */
#include "layout/ui/svg_drawing.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

// glib's headers use a word that Qt defines as a keyword.
#undef signals
#include <librsvg/rsvg.h>
#define signals Q_SIGNALS

#include <cmath>

namespace ov::app {

// Owns one reference to the librsvg object and gives it up on destruction. Copying is deleted
// because a second owner would release the same reference again.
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
    // The handle stays empty, so IsEmpty() is true; the error that librsvg allocated must still be
    // freed.
    if (!handle) {
        g_clear_error(&error);
        return;
    }
    handle_ = std::make_unique<Handle>(handle);
    gboolean has_width = false, has_height = false, has_view_box = false;
    RsvgLength width{}, height{};
    RsvgRectangle view_box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_view_box, &view_box);
    if (has_view_box) {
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
    // The extent reaches from the origin to the far edge: content from x = 10 that is 90 wide
    // gives a width of 100.
    if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &anywhere, &ink, &logical, nullptr))
        extent_ = {logical.x + logical.width, logical.y + logical.height};
    // Dropping the handle makes a drawing without measurable content empty, so Render() returns
    // before it would divide by this extent.
    if (extent_.width() <= 0 || extent_.height() <= 0)
        handle_.reset();
}

// These are defined here because unique_ptr needs the complete Handle to destroy it.
SvgDrawing::SvgDrawing() = default;
SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;
SvgDrawing::~SvgDrawing() = default;

void SvgDrawing::Render(QPainter& painter, const QRectF& target) const
{
    if (!handle_ || target.isEmpty() || !painter.device())
        return;
    const QTransform world = painter.worldTransform();
    // The part of the device that the drawing covers and the painter may reach.
    QRectF reach(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping())
        reach &= painter.clipBoundingRect().isEmpty() ? QRectF() : world.mapRect(painter.clipBoundingRect());
    // Rounds outwards, so that partly covered pixels are kept: 10.4 to 20.2 becomes pixels 10 to
    // 20.
    const QRect device = (world.mapRect(target) & reach).toAlignedRect();
    if (device.isEmpty())
        return;

    // This format has the layout of cairo's ARGB32, so cairo draws straight into the image's
    // memory; the image must outlive the surface.
    QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                   image.height(), image.bytesPerLine());
    cairo_t* cr = cairo_create(surface);
    // Device pixels of the image, then the painter's transformation, then the drawing stretched over the target.
    const QTransform to_target = QTransform::fromTranslate(target.x(), target.y())
                                     .scale(target.width() / extent_.width(), target.height() / extent_.height()) *
                                 world * QTransform::fromTranslate(-device.x(), -device.y());
    // Qt's six values go to cairo in the same order. With no world transformation, a target at x =
    // 100, 50 wide, for an extent of 200 scales by 0.25; x = 200 then lands on image pixel 50.
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, to_target.m11(), to_target.m12(), to_target.m21(), to_target.m22(), to_target.dx(),
                      to_target.dy());
    cairo_set_matrix(cr, &matrix);
    const RsvgRectangle viewport{0, 0, extent_.width(), extent_.height()};
    rsvg_handle_render_document(handle_->handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    // Flushing completes cairo's pending drawing before Qt reads the pixels.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    painter.save();
    // The image already holds transformed pixels, so it is placed by device coordinates alone.
    painter.resetTransform();
    painter.drawImage(device.topLeft(), image);
    painter.restore();
}

} // namespace ov::app

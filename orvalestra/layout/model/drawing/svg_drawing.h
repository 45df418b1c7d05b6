// An SVG drawing parsed once and drawn on the canvas with the same renderer that prints SVG pictures, so that a
// picture shows as it prints. It is rasterised at the device's pixels for each paint, only where the painter can
// draw. A picture made of it ahead of the paint, on any thread, is copied by the paint where it fits the device's
// pixels, and stands in stretched where it does not.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <memory>

class QPainter;

namespace ov::app {

/// A drawing made into pixels ahead of its paint, through one mapping of its units to a device's pixels.
struct SvgPicture {
    /// Premultiplied; null for none.
    QImage image;
    /// The drawing's units to the picture's pixels.
    QTransform mapping;

    bool IsNull() const { return image.isNull(); }
};

/// The device pixels that a drawing of `extent` covers through `linear`, from its origin.
QRect CoveredPixels(const QTransform& linear, QSizeF extent);

class SvgDrawing {
public:
    /// The largest picture made ahead of a paint; a drawing shown larger is rendered where the paint reaches.
    static constexpr qint64 kMostPicturePixels = 8 << 20;

    SvgDrawing();
    /// Parses `svg`; a drawing that does not parse is empty and draws nothing.
    explicit SvgDrawing(const QByteArray& svg);
    SvgDrawing(SvgDrawing&&) noexcept;
    SvgDrawing& operator=(SvgDrawing&&) noexcept;
    ~SvgDrawing();

    bool IsEmpty() const { return !handle_; }
    /// What the drawing shows, in its own units: its view box, else its size, else the extent of what it draws from
    /// its origin on.
    QSizeF Extent() const { return extent_; }
    /// The drawing's units to the device pixels of `painter`, stretched over `target` (painter coordinates).
    QTransform ToDevice(const QPainter& painter, const QRectF& target) const
    {
        return ToDevice(painter, target, extent_);
    }
    /// The same for a drawing of `extent`.
    static QTransform ToDevice(const QPainter& painter, const QRectF& target, QSizeF extent);
    /// Stretches what the drawing shows over `target` (painter coordinates, any transformation).
    void Render(QPainter& painter, const QRectF& target) const;

    /// All that the drawing shows, made into pixels through `to_device` less its translation; none for an empty
    /// drawing or one larger than `kMostPicturePixels`.
    SvgPicture Picture(const QTransform& to_device) const;
    /// Whether a picture of a drawing of `extent` is made through `to_device`: not larger than `kMostPicturePixels`.
    static bool Pictured(const QTransform& to_device, QSizeF extent);
    /// Whether a drawing of `extent` through `a` lies within half a device pixel of where `b` puts it, at each of its
    /// corners, beside a translation.
    static bool SameScale(const QTransform& a, const QTransform& b, QSizeF extent);
    /// Whether `picture` copied pixel for pixel lies within half a device pixel, at each of its corners, of where
    /// `to_device` puts the drawing, beside the rounding of its place to whole pixels.
    static bool Fits(const SvgPicture& picture, const QTransform& to_device);
    /// Draws `picture` where `to_device` puts the drawing: copied when it fits, else stretched there.
    static void Draw(QPainter& painter, const SvgPicture& picture, const QTransform& to_device);

private:
    /// Renders the drawing into `image` through `mapping`, its units to the image's pixels.
    void RenderInto(QImage& image, const QTransform& mapping) const;

    struct Handle;
    std::unique_ptr<Handle> handle_;
    QSizeF extent_;
};

} // namespace ov::app

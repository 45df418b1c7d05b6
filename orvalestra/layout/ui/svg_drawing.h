// An SVG drawing parsed once and drawn on the canvas with the same renderer that prints SVG pictures, so that a
// picture shows as it prints. It is rasterised at the device's resolution for each paint, only where the painter
// can draw.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;

namespace ov::app {

class SvgDrawing {
public:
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
    /// Stretches what the drawing shows over `target` (painter coordinates, any transformation).
    void Render(QPainter& painter, const QRectF& target) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QSizeF extent_;
};

} // namespace ov::app

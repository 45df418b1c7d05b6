// SVG drawings that travel with a print job as one-page PDF documents: a text region's rendered text, a border or a
// label drawn over a picture.
#pragma once

#include <QByteArray>
#include <QRectF>

namespace ov::app {

/// A one-page PDF of the drawing, the page as large in points as the drawing's view box (each side rounded). Empty
/// when the memory buffer cannot be opened.
QByteArray ConvertSvgToPdf(const QByteArray& svg);

/// A one-page PDF of `width_pt` by `height_pt` points, whatever the drawing's view box; only the drawing's own content
/// is painted, and a drawing that cannot be read leaves the page empty. Empty when the memory buffer cannot be opened.
QByteArray ConvertSvgToPdfSized(const QByteArray& svg, int width_pt, int height_pt);

/// The same page, holding only the part `shown` of the drawing (fractions of its width and height), stretched to
/// the page: a cropped picture's drawing.
QByteArray ConvertSvgToPdfSized(const QByteArray& svg, int width_pt, int height_pt, const QRectF& shown);

} // namespace ov::app

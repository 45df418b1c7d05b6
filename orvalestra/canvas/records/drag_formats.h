// The drag formats that the canvas, the rulers and the browsers exchange. Files travel as URLs, so that a path may
// hold any character; the PDF browser adds the dragged pages as its format's own data.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class QMimeData;

namespace ov::app {

inline const QString kFilmStripDragFormat = QStringLiteral("quillmere/film_stripe_drag");
inline const QString kPdfDragFormat = QStringLiteral("quillmere/pdf_drag");
inline const QString kBorderDragFormat = QStringLiteral("quillmere/border_drag");
inline const QString kContourDragFormat = QStringLiteral("quillmere/contour_drag");
inline const QString kGuideDragFormat = QStringLiteral("quillmere/guide_drag");
/// A guide dragged back onto a ruler, to be removed.
inline const QString kGuideDeleteDragFormat = QStringLiteral("quillmere/guide_delete_drag");
inline const QString kUriListFormat = QStringLiteral("text/uri-list");

inline const QString kVerticalGuideText = QStringLiteral("vertical guide");
inline const QString kHorizontalGuideText = QStringLiteral("horizontal guide");

/// The 0-based page indices of a PDF drag: decimal numbers, one per line.
QByteArray EncodePdfPages(const std::vector<int>& pages);
/// Lines that are not a number of 0 or more are left out.
std::vector<int> DecodePdfPages(const QByteArray& data);

} // namespace ov::app

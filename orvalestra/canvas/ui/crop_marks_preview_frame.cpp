/*
 * Paints what CropMarksPreviewLines works out from the current preferences and the widget's size,
 * so a changed setting shows once the widget is repainted.
 */
#include "canvas/ui/crop_marks_preview_frame.h"

#include "canvas/model/crop_marks_preview.h"

#include <QPainter>
#include <QPen>

namespace ov::app {

namespace {

constexpr int kPenWidth = 2;

} // namespace

// Keeps only a reference, so the preferences must outlive the widget.
CCropMarksPreviewFrame::CCropMarksPreviewFrame(const SAppPreferences& preferences, QWidget* parent)
    : QFrame(parent), preferences_(preferences)
{
    setFixedSize(kSide, kSide);
}

void CCropMarksPreviewFrame::paintEvent(QPaintEvent* event)
{
    // The base class paints the frame first, so that the picture and its marks lie over it.
    QFrame::paintEvent(event);
    const CropMarksPreview preview = CropMarksPreviewLines(CropMarkValues::Of(preferences_), size());
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(QBrush(QColor(0, 255, 0), Qt::BDiagPattern));
    painter.drawRect(preview.image);
    painter.setPen(QPen(QColor(0, 0, 0), kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QLine& line : preview.lines)
        painter.drawLine(line);
}

} // namespace ov::app

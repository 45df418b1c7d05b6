#include "queuedeck/preview_frame.h"

#include <QPainter>

namespace ov::queuedeck {

QRect preview_rectangle(QSize image, QRect target)
{
    if (image.isEmpty() || target.isEmpty())
        return {};
    const float width_ratio = static_cast<float>(image.width()) / static_cast<float>(target.width());
    const float height_ratio = static_cast<float>(image.height()) / static_cast<float>(target.height());
    QSize drawn = image;
    if (width_ratio > 1 || height_ratio > 1) {
        if (width_ratio > height_ratio)
            drawn = {target.width(), static_cast<int>(static_cast<float>(image.height()) / width_ratio)};
        else
            drawn = {static_cast<int>(static_cast<float>(image.width()) / height_ratio), target.height()};
    }
    return {target.left() + (target.width() - drawn.width()) / 2, target.top() + (target.height() - drawn.height()) / 2,
            drawn.width(), drawn.height()};
}

CPreviewFrame::CPreviewFrame(QWidget* parent) : QFrame(parent)
{
    setMinimumSize(128, 128);
    setFrameShape(QFrame::StyledPanel);
}

void CPreviewFrame::set_image(const QImage& image)
{
    image_ = image;
    update();
}

void CPreviewFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(preview_rectangle(image_.size(), contentsRect()), image_);
}

} // namespace ov::queuedeck

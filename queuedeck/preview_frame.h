// Shows a job's preview as large as fits, never enlarged, centred.
#pragma once

#include <QFrame>
#include <QImage>

namespace ov::queuedeck {

/// Where an image of `image` size is drawn in `target`: at its own size when it fits, else scaled down to fit.
QRect preview_rectangle(QSize image, QRect target);

class CPreviewFrame : public QFrame {
public:
    explicit CPreviewFrame(QWidget* parent = nullptr);

    /// A null image empties the frame. The frame keeps its own shared copy.
    void set_image(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace ov::queuedeck

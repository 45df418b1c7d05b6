// The picture column at the left of a wizard.
#pragma once

#include <QWidget>

namespace ov::qt {

class CSideBar : public QWidget {
public:
    /// `picture` is an SVG resource; it stands at the top, centred, at its own size.
    CSideBar(const QString& picture, QSize minimum_size, QWidget* parent = nullptr);

    void set_picture(const QString& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

} // namespace ov::qt

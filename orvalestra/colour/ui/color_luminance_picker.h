// A narrow bar of values (brightness) for the chosen hue and saturation, with an arrow at the chosen value.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ov::app {

class QColorLuminancePicker : public QWidget {
    Q_OBJECT

public:
    explicit QColorLuminancePicker(QWidget* parent = nullptr);

    int Value() const { return val_; }
    int ValueAt(int y) const;
    int YOf(int value) const;
    /// The value chosen with the mouse: held within 0 to 255 and reported.
    void SetLuminanceValue(int v);

public slots:
    /// Takes all three without a word.
    void setCol(int h, int s, int v);
    /// Takes hue and saturation and reports them with its own value.
    void setCol(int h, int s);

signals:
    void newHsv(int h, int s, int v);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int val_ = 100;
    int hue_ = 100;
    int sat_ = 100;
    QPixmap bar_;
};

} // namespace ov::app

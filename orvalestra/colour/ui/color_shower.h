// A colour's swatch with six numeric boxes (hue, saturation, value, red, green, blue), and the colour's CIELAB value
// on the wide RGB space of the tints.
#pragma once

#include <QColor>
#include <QSpinBox>
#include <QWidget>

class QLabel;

namespace ov::app {

class QColorShowLabel;

/// A numeric box whose setter tells nobody.
class QColSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit QColSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) { setRange(0, 255); }
    void SetValueQuietly(int value)
    {
        const bool blocked = blockSignals(true);
        setValue(value);
        blockSignals(blocked);
    }
};

class QColorShower : public QWidget {
    Q_OBJECT

public:
    explicit QColorShower(QWidget* parent = nullptr);

    /// Takes a colour by HSV; a hue below -1 or a saturation or value outside 0 to 255 changes nothing.
    void SetFromHsv(int h, int s, int v);
    QRgb CurrentColor() const { return rgb_; }
    int Hue() const { return hue_; }
    int Saturation() const { return sat_; }
    int Value() const { return val_; }
    float L() const { return lab_[0]; }
    float A() const { return lab_[1]; }
    float B() const { return lab_[2]; }

    QColorShowLabel& Swatch() const { return *swatch_; }
    QColSpinBox& HueBox() const { return *hueBox_; }
    QColSpinBox& SatBox() const { return *satBox_; }
    QColSpinBox& ValBox() const { return *valBox_; }
    QColSpinBox& RedBox() const { return *redBox_; }
    QColSpinBox& GreenBox() const { return *greenBox_; }
    QColSpinBox& BlueBox() const { return *blueBox_; }

public slots:
    /// Takes a colour without a word.
    void setRgb(QRgb rgb);

signals:
    /// A colour typed into the boxes or dropped on the swatch.
    void newCol(QRgb rgb);
    void currentColorChanged(const QColor& color);

private slots:
    void rgbEd();
    void hsvEd();

private:
    void ShowInBoxes();
    void RefreshSwatchAndLab();
    void UpdateCurrentColor();

    int hue_ = 0;
    int sat_ = 0;
    int val_ = 255;
    QRgb rgb_ = qRgb(255, 255, 255);
    QColor colour_ = Qt::white;
    QColSpinBox* hueBox_;
    QColSpinBox* satBox_;
    QColSpinBox* valBox_;
    QColSpinBox* redBox_;
    QColSpinBox* greenBox_;
    QColSpinBox* blueBox_;
    QColorShowLabel* swatch_;
    float lab_[3] = {100, 0, 0};
};

} // namespace ov::app

/*
 * Keeps one colour as HSV, RGB and Lab and shows it in six boxes and a swatch. An edit in one trio
 * of boxes recomputes the other trio and emits newCol, while setRgb and SetFromHsv take a colour
 * without that signal. All four ways in refresh the swatch and Lab first and then end in
 * UpdateCurrentColor. Boxes are written with their signals blocked, so that one edit does not set
 * off the opposite conversion.
 */
#include "colour/ui/color_shower.h"

#include "colour/core/wide_rgb.h"
#include "colour/ui/color_show_label.h"

#include <QGridLayout>
#include <QLabel>

namespace ov::app {

QColorShower::QColorShower(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    swatch_ = new QColorShowLabel(this);
    swatch_->setMinimumWidth(20);
    // A row span of -1 lets the swatch reach down to the last row of the grid.
    grid->addWidget(swatch_, 0, 0, -1, 1);

    const auto box = [&](const char* text, int row, int column) {
        auto* field = new QColSpinBox(this);
        // The texts stand as they are, as the numeric boxes' names do everywhere.
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
        return field;
    };
    hueBox_ = box("Hu&e:", 0, 1);
    hueBox_->setRange(0, 359);
    satBox_ = box("&Sat:", 1, 1);
    valBox_ = box("&Val:", 2, 1);
    redBox_ = box("&Red:", 0, 3);
    greenBox_ = box("&Green:", 1, 3);
    blueBox_ = box("Bl&ue:", 2, 3);

    // Qt runs these two in the order of connection: newCol goes out before setRgb updates the
    // members, so a listener must use the signal's argument.
    connect(swatch_, &QColorShowLabel::colorDropped, this, &QColorShower::newCol);
    connect(swatch_, &QColorShowLabel::colorDropped, this, &QColorShower::setRgb);
    for (QColSpinBox* field : {hueBox_, satBox_, valBox_})
        connect(field, &QSpinBox::valueChanged, this, &QColorShower::hsvEd);
    for (QColSpinBox* field : {redBox_, greenBox_, blueBox_})
        connect(field, &QSpinBox::valueChanged, this, &QColorShower::rgbEd);
}

void QColorShower::ShowInBoxes()
{
    hueBox_->SetValueQuietly(hue_);
    satBox_->SetValueQuietly(sat_);
    valBox_->SetValueQuietly(val_);
    redBox_->SetValueQuietly(qRed(rgb_));
    greenBox_->SetValueQuietly(qGreen(rgb_));
    blueBox_->SetValueQuietly(qBlue(rgb_));
}

void QColorShower::setRgb(QRgb rgb)
{
    rgb_ = rgb;
    // A grey has no hue and gets -1 here; the hue box starts at 0 and shows that instead.
    QColor(rgb).getHsv(&hue_, &sat_, &val_);
    ShowInBoxes();
    RefreshSwatchAndLab();
    UpdateCurrentColor();
}

void QColorShower::SetFromHsv(int h, int s, int v)
{
    if (h < -1 || s < 0 || s > 255 || v < 0 || v > 255)
        return;
    hue_ = h;
    sat_ = s;
    val_ = v;
    rgb_ = QColor::fromHsv(h, s, v).rgb();
    ShowInBoxes();
    RefreshSwatchAndLab();
    UpdateCurrentColor();
}

void QColorShower::hsvEd()
{
    hue_ = hueBox_->value();
    sat_ = satBox_->value();
    val_ = valBox_->value();
    // The HSV numbers stay as typed and are not derived back from RGB, whose rounding could move
    // the box being edited.
    rgb_ = QColor::fromHsv(hue_, sat_, val_).rgb();
    redBox_->SetValueQuietly(qRed(rgb_));
    greenBox_->SetValueQuietly(qGreen(rgb_));
    blueBox_->SetValueQuietly(qBlue(rgb_));
    RefreshSwatchAndLab();
    emit newCol(rgb_);
    UpdateCurrentColor();
}

void QColorShower::rgbEd()
{
    rgb_ = qRgb(redBox_->value(), greenBox_->value(), blueBox_->value());
    QColor(rgb_).getHsv(&hue_, &sat_, &val_);
    hueBox_->SetValueQuietly(hue_);
    satBox_->SetValueQuietly(sat_);
    valBox_->SetValueQuietly(val_);
    RefreshSwatchAndLab();
    emit newCol(rgb_);
    UpdateCurrentColor();
}

void QColorShower::RefreshSwatchAndLab()
{
    swatch_->SetColor(QColor(rgb_));
    swatch_->repaint();
    // Each channel goes into the high byte of 16 bits: 128 becomes 32768 and 255 becomes 65280.
    const std::uint16_t wide[] = {static_cast<std::uint16_t>(qRed(rgb_) << 8),
                                  static_cast<std::uint16_t>(qGreen(rgb_) << 8),
                                  static_cast<std::uint16_t>(qBlue(rgb_) << 8)};
    WideRgb16ToLab(wide, lab_);
}

void QColorShower::UpdateCurrentColor()
{
    const QColor colour = QColor::fromRgb(qRed(rgb_), qGreen(rgb_), qBlue(rgb_));
    // Different HSV triples can give the same RGB, as any hue does at value 0, and such a change
    // is not announced.
    if (colour == colour_)
        return;
    colour_ = colour;
    emit currentColorChanged(colour_);
}

} // namespace ov::app

/*
 * Lays out one channel's group at fixed pixel positions; Qt parenting makes the group own its
 * children, and no signals are connected here.
 */
#include "corrections/ui/histogram_aggregate.h"

#include "corrections/ui/histogram_pane.h"
#include "corrections/ui/histogram_slider.h"

#include <QLineEdit>

namespace ov::app {

namespace {

constexpr int kGroupWidth = 296;
constexpr int kFieldWidth = 48;

QLineEdit* MakeField(QWidget* parent, int x)
{
    auto* field = new QLineEdit(parent);
    field->setMaxLength(4);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(kFieldWidth);
    field->move(x, 107);
    return field;
}

} // namespace

CHistogramAggregate::CHistogramAggregate(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), black_(MakeField(this, 10)), mid_(MakeField(this, (kGroupWidth - kFieldWidth) / 2)),
      white_(MakeField(this, kGroupWidth - 58)), pane_(new CHistogramPane(this)), slider_(new CHistogramSlider(this))
{
    setFixedSize(kGroupWidth, 140);
    pane_->setFrameShape(QFrame::StyledPanel);
    pane_->setFrameShadow(QFrame::Plain);
    // At 256 pixels wide the pane can give each of 256 bins its own column; the slider reaches 10
    // pixels further on both sides.
    pane_->setGeometry(20, 25, 256, 64);
    slider_->setGeometry(10, 89, 276, 16);
}

} // namespace ov::app

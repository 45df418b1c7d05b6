/*
 * Shows the sharpening switch with its two sliders and reports the user's changes. Toggling the
 * group or letting go of a slider leads to SlotOnParamsChanged, which makes the radius odd, renews
 * the labels and sends the values on. SetParams goes the other way, from the owner to the widgets,
 * without a signal. The magnitude is a whole number of hundredths on its slider and a fraction
 * everywhere else.
 */
#include "colour/ui/sharpening_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

// Starting from an odd smallest value, steps of 2 give 3, 5, 7 and 9; a drag can still stop
// between them.
constexpr int kSmallestRadius = 3;
constexpr int kLargestRadius = 9;
constexpr int kRadiusStep = 2;
constexpr int kStartRadius = 5;
constexpr int kMagnitudeSteps = 100;

// Follows the default locale, so 0.37 may appear with a decimal comma.
QString MagnitudeText(float magnitude)
{
    return QLocale().toString(magnitude, 'f', 2);
}

} // namespace

CSharpeningControls::CSharpeningControls(QWidget* parent) : QWidget(parent)
{
    group_ = new QGroupBox(tr("Use Sharpening"), this);
    group_->setCheckable(true);
    // Making a group box checkable checks it, so it is switched off explicitly; while off, it
    // disables the controls inside.
    group_->setChecked(false);

    radius_ = new QSlider(Qt::Horizontal, group_);
    radius_->setRange(kSmallestRadius, kLargestRadius);
    radius_->setValue(kStartRadius);
    radius_->setSingleStep(kRadiusStep);
    radius_->setTickInterval(kRadiusStep);
    radius_->setTickPosition(QSlider::TicksBothSides);
    magnitude_ = new QSlider(Qt::Horizontal, group_);
    magnitude_->setRange(0, kMagnitudeSteps);
    magnitude_->setValue(kMagnitudeSteps);
    radiusLabel_ = new QLabel(QString::number(kStartRadius), group_);
    magnitudeLabel_ = new QLabel(QStringLiteral("1.0"), group_);

    auto* grid = new QGridLayout(group_);
    grid->addWidget(new QLabel(tr("Radius:"), group_), 0, 0);
    grid->addWidget(radius_, 0, 1);
    grid->addWidget(radiusLabel_, 0, 2);
    grid->addWidget(new QLabel(tr("Magnitude:"), group_), 1, 0);
    grid->addWidget(magnitude_, 1, 1);
    grid->addWidget(magnitudeLabel_, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch();

    connect(group_, &QGroupBox::toggled, this, &CSharpeningControls::SlotOnParamsChanged);
    // sliderReleased comes at the end of a drag and not from setValue, so the slot's own
    // correction of the radius does not call it again.
    connect(radius_, &QSlider::sliderReleased, this, &CSharpeningControls::SlotOnParamsChanged);
    connect(magnitude_, &QSlider::sliderReleased, this, &CSharpeningControls::SlotOnParamsChanged);
}

// Reads the sliders as they stand, so the radius can be even during a drag or after SetParams was
// given an even one.
SharpeningParams CSharpeningControls::GetParams() const
{
    return {.enabled = group_->isChecked(),
            .radius = radius_->value(),
            .magnitude = static_cast<float>(magnitude_->value()) / kMagnitudeSteps};
}

void CSharpeningControls::SetParams(bool enabled, int radius, float magnitude)
{
    // setChecked would emit toggled and report the owner's own values back to it. The sliders need
    // no blocker, as setValue does not emit sliderReleased.
    const QSignalBlocker blocker(group_);
    group_->setChecked(enabled);
    radius_->setValue(radius);
    radiusLabel_->setText(QString::number(radius));
    // To the nearest hundredth: a magnitude that was shown comes back as it was.
    const long steps = std::isfinite(magnitude) ? std::lround(magnitude * kMagnitudeSteps) : 0;
    // 1.5 makes 150 steps and is held at 100; -0.2 makes -20 and is held at 0. NaN and infinity
    // were turned into 0 above because lround has no defined result for them.
    magnitude_->setValue(static_cast<int>(std::clamp<long>(steps, 0, kMagnitudeSteps)));
    magnitudeLabel_->setText(MagnitudeText(magnitude));
}

void CSharpeningControls::SlotOnParamsChanged()
{
    const bool enabled = group_->isChecked();
    int radius = radius_->value();
    // The sharpening neighbourhood has a centre.
    if (radius % 2 == 0) {
        // A drag that stops at 4 gives 5, and 8 gives 9. The largest radius is odd, so the step up
        // stays within the slider's range.
        ++radius;
        radius_->setValue(radius);
    }
    const float magnitude = static_cast<float>(magnitude_->value()) / kMagnitudeSteps;
    radiusLabel_->setText(QString::number(radius));
    magnitudeLabel_->setText(MagnitudeText(magnitude));
    // Sent for switching off too, with the slider values unchanged, so a receiver must look at the
    // flag first.
    emit SignalParamsChanged(enabled, radius, magnitude);
}

} // namespace ov::app

/*
 * Keeps a slider and a number field on one value and reports the values the user chooses. Both
 * inputs meet in the slider's valueChanged: a typed number is put into the slider, whose slot
 * rewrites the field and calls the virtual ValueChosen. ShowValue goes round that path. The
 * derived chooser overrides ValueChosen to write the value into its region before the callback
 * runs.
 */
#include "shell/ui/panel/shadow_slider.h"

#include "layout/model/region/cv10_region.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace ov::app {

namespace {
constexpr int kFieldWidth = 50;
} // namespace

CShadowSlider::CShadowSlider(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shadowPointWidget"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    setToolTip(tr("Use this slider to adjust the black\npoint of the source profiles."));

    auto* group = new QGroupBox(tr("Shadow Point"), this);
    slider_ = new QSlider(Qt::Horizontal, group);
    slider_->setRange(kMinimum, kMaximum);
    slider_->setValue(kStart);
    slider_->setTracking(false);
    field_ = new QLineEdit(QString::number(kStart), group);
    field_->setFixedWidth(kFieldWidth);
    field_->setValidator(new QIntValidator(kMinimum, kMaximum, field_));
    auto* row = new QHBoxLayout(group);
    row->addWidget(slider_);
    row->addWidget(field_);
    (new QVBoxLayout(this))->addWidget(group);

    connect(slider_, &QSlider::valueChanged, this, &CShadowSlider::BlackPtChanged);
    connect(field_, &QLineEdit::editingFinished, this, &CShadowSlider::BlackPtEdited);
}

int CShadowSlider::Value() const
{
    return slider_->value();
}

// The blocked slider cannot call BlackPtChanged. The text is read back from the slider, which
// clamps to its range, so ShowValue(400) puts 300 in both controls.
void CShadowSlider::ShowValue(int value)
{
    const QSignalBlocker slider(slider_);
    const QSignalBlocker field(field_);
    slider_->setValue(value);
    field_->setText(QString::number(slider_->value()));
}

void CShadowSlider::BlackPtChanged()
{
    field_->setText(QString::number(slider_->value()));
    ValueChosen(slider_->value());
}

void CShadowSlider::BlackPtEdited()
{
    bool ok = false;
    const int value = field_->text().toInt(&ok);
    // An unchanged number stops here; a new one goes through valueChanged, which does the
    // reporting.
    if (ok && value != slider_->value() && isEnabled())
        slider_->setValue(value);
}

void CShadowSlider::ValueChosen(int value)
{
    if (chosen_)
        chosen_(value);
}

CShadowPointChooser::CShadowPointChooser(QWidget* parent) : CShadowSlider(parent)
{
    SetRegion(nullptr);
}

void CShadowPointChooser::SetRegion(Cv10Region* region)
{
    region_ = region;
    Slider().setEnabled(region != nullptr);
    Field().setEnabled(region != nullptr);
    // Without a region the controls keep their last number, and only the summary text tells that
    // nothing is selected.
    if (region)
        ShowValue(region->State().colour.monitorBlkPt);
    EmitSummary();
}

Cv10Region* CShadowPointChooser::Region() const
{
    return region_;
}

void CShadowPointChooser::EmitSummary()
{
    emit SignalShadowPointChanged(region_ ? QString::number(Value()) : tr("No image selected"));
}

void CShadowPointChooser::ValueChosen(int value)
{
    EmitSummary();
    // The QPointer turns null when the region is destroyed. Values of 1 to 300 fit the 16-bit
    // type.
    if (region_)
        region_->SetShadowPoint(static_cast<std::uint16_t>(value));
    CShadowSlider::ValueChosen(value);
}

} // namespace ov::app

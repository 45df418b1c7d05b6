/*
 * Ties a slider to the opacity of one region. SetRegion puts the region's opacity on the slider
 * with signals blocked, and a change by the user goes through AssignTransparencyToRegion to the
 * region. Both end by emitting the summary text, which is derived from the slider's position.
 */
#include "canvas/ui/transparency_properties.h"

#include "layout/model/region/cv10_region.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kOpaque = 255;
// 255 steps make 100 percent; the summary cuts off fractions, so 128 reads as 50 and 1 as 0.
constexpr double kStepsPerPercent = 2.55;

} // namespace

CTransparencyProperties::CTransparencyProperties(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("transparencyWidget"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto* group = new QGroupBox(tr("Transparency"), this);
    slider_ = new QSlider(Qt::Horizontal, group);
    slider_->setRange(1, kOpaque);
    slider_->setValue(kOpaque);
    // With tracking off a drag reports its value on release, so the region is set once and not at
    // every step.
    slider_->setTracking(false);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Transparent"), group));
    row->addWidget(slider_);
    row->addWidget(new QLabel(tr("Opaque"), group));
    (new QVBoxLayout(this))->addWidget(group);
    connect(slider_, &QSlider::valueChanged, this, &CTransparencyProperties::AssignTransparencyToRegion);
    SetRegion(nullptr);
}

QString CTransparencyProperties::Summary() const
{
    if (!region_)
        return tr("No image selected");
    return tr("Opaque at %1 percent").arg(static_cast<int>(slider_->value() / kStepsPerPercent));
}

void CTransparencyProperties::SetRegion(Cv10Region* region)
{
    region_ = region;
    {
        // Without the blocker, showing a region would write to it: an opacity of 0 is raised to
        // the slider's lowest value, 1, and would come back as 1.
        const QSignalBlocker quiet(slider_);
        slider_->setEnabled(region != nullptr);
        slider_->setValue(region ? region->Opacity() : kOpaque);
    }
    emit SignalTransparency(Summary());
}

void CTransparencyProperties::AssignTransparencyToRegion()
{
    if (region_)
        region_->SetOpacity(static_cast<std::uint8_t>(slider_->value()));
    emit SignalTransparency(Summary());
}

} // namespace ov::app

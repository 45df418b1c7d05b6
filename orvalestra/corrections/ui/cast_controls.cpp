/*
 * Builds the cast page and carries values between its widgets and the cast panel model. A user
 * action goes to the model first, then the fields and strips are refreshed from it, and
 * ColorChanged tells the owner that the corrections differ. Choosing a hue, picking a colour or
 * switching the table changes only which values are shown, so those paths reload the controls
 * without that signal. The reloads do not loop back, because the connected signals come from user
 * actions and not from setValue, setText or setChecked.
 */
#include "corrections/ui/cast_controls.h"

#include "corrections/ui/clr_strip.h"
#include "corrections/ui/color_wheel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ov::app {

namespace {

QString AllColoursHint()
{
    return QObject::tr("Click on the circle for all colors");
}

QString PastelHint()
{
    return QObject::tr("Click on the circle for pastel colors");
}

} // namespace

CCastControls::CCastControls(QWidget* parent) : QWidget(parent)
{
    using imaging::HueSlot;
    // The hue selection: the wheel among the six hues, each where the wheel shows it.
    auto* selection = new QGroupBox(tr("Color Selection"), this);
    wheel_ = new CColorWheel(selection);
    wheel_->setFixedSize(96, 96);
    hueGroup_ = new QButtonGroup(this);
    hueGroup_->setExclusive(true);
    const std::pair<HueSlot, QString> hues[] = {
        {imaging::kBlueSlot, tr("Blue")},     {imaging::kCyanSlot, tr("Cyan")}, {imaging::kGreenSlot, tr("Green")},
        {imaging::kYellowSlot, tr("Yellow")}, {imaging::kRedSlot, tr("Red")},   {imaging::kMagentaSlot, tr("Magenta")}};
    for (const auto& [slot, text] : hues) {
        hues_[slot] = new QRadioButton(text, selection);
        // The button's id is its hue slot, so idClicked hands OnColorProbe the slot directly.
        hueGroup_->addButton(hues_[slot], slot);
    }
    hues_[imaging::kBlueSlot]->setChecked(true);
    auto* hueGrid = new QGridLayout;
    // Puts one pair of hues to the left and right of the middle column. Rows without the wheel get
    // a spacer there. The buttons must already exist in hues_.
    const auto place = [&](HueSlot left, int row, QWidget* middle, HueSlot right) {
        hueGrid->addWidget(hues_[left], row, 0, Qt::AlignRight);
        if (middle)
            hueGrid->addWidget(middle, row, 1, Qt::AlignCenter);
        else
            hueGrid->addItem(new QSpacerItem(50, 1), row, 1);
        hueGrid->addWidget(hues_[right], row, 2, Qt::AlignLeft);
    };
    place(imaging::kGreenSlot, 0, nullptr, imaging::kYellowSlot);
    place(imaging::kCyanSlot, 1, wheel_, imaging::kRedSlot);
    place(imaging::kBlueSlot, 2, nullptr, imaging::kMagentaSlot);
    hint_ = new QLabel(PastelHint(), selection);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addLayout(hueGrid);
    selectionLayout->addWidget(hint_, 0, Qt::AlignHCenter);

    // The three correction rows.
    auto* correction = new QGroupBox(tr("Color Correction"), this);
    auto* rows = new QGridLayout(correction);
    const std::pair<QString, QString> ends[] = {
        {tr("Red"), tr("Cyan")}, {tr("Green"), tr("Magenta")}, {tr("Blue"), tr("Yellow")}};
    // Each correction takes two grid rows, the strip above its slider: k = 1 uses rows 2 and 3.
    // Strip and slider both span columns 1 to 3, so they line up, and column 3 takes the spare
    // width.
    for (int k = 0; k < 3; ++k) {
        rows->addWidget(new QLabel(ends[k].first, correction), 2 * k, 0);
        strips_[k] = new CClrStrip(correction);
        strips_[k]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        strips_[k]->setFrameShape(QFrame::StyledPanel);
        strips_[k]->setFrameShadow(QFrame::Plain);
        rows->addWidget(strips_[k], 2 * k, 1, 1, 3);
        rows->addWidget(new QLabel(ends[k].second, correction), 2 * k, 4, Qt::AlignLeft);
        pickLabels_[k] = new QLabel(QStringLiteral("255"), correction);
        rows->addWidget(pickLabels_[k], 2 * k + 1, 0);
        sliders_[k] = new QSlider(Qt::Horizontal, correction);
        sliders_[k]->setRange(-100, 100);
        rows->addWidget(sliders_[k], 2 * k + 1, 1, 1, 3);
        fields_[k] = new QLineEdit(correction);
        fields_[k]->setReadOnly(true);
        fields_[k]->setAlignment(Qt::AlignCenter);
        fields_[k]->setMaxLength(5);
        fields_[k]->setMaximumWidth(48);
        rows->addWidget(fields_[k], 2 * k + 1, 4, Qt::AlignLeft);
        // The release signal reports a finished drag, so the model is updated once at its end and
        // not at each step on the way.
        connect(sliders_[k], &QSlider::sliderReleased, this, &CCastControls::OnSliderMoved);
    }
    rows->setColumnStretch(3, 100);

    auto* saturationGroup = new QGroupBox(tr("Color Saturation"), this);
    saturation_ = new QSlider(Qt::Horizontal, saturationGroup);
    saturation_->setRange(0, 200);
    saturation_->setValue(100);
    saturationField_ = new QLineEdit(QStringLiteral("100"), saturationGroup);
    saturationField_->setMaximumWidth(40);
    saturationField_->setAlignment(Qt::AlignCenter);
    saturationField_->setValidator(new QIntValidator(0, 200, saturationField_));
    auto* saturationLayout = new QVBoxLayout(saturationGroup);
    saturationLayout->addWidget(saturation_);
    saturationLayout->addWidget(saturationField_, 0, Qt::AlignHCenter);
    connect(saturation_, &QSlider::sliderReleased, this, &CCastControls::OnSaturationSlider);
    connect(saturationField_, &QLineEdit::textEdited, this, &CCastControls::OnSaturationEdited);

    reset_ = new QPushButton(tr("Reset"), this);
    reset_->setDefault(false);
    // In a dialog, an auto-default button can be pressed by Enter, and Enter typed in the
    // saturation field would then reset the corrections.
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, &CCastControls::OnReset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selection);
    layout->addWidget(correction);
    layout->addWidget(saturationGroup);
    layout->addWidget(reset_, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(hueGroup_, &QButtonGroup::idClicked, this, &CCastControls::OnColorProbe);
    connect(wheel_, &CColorWheel::WheelWasClicked, this, &CCastControls::OnWheelClick);
    // Fills the controls from the model, so it has to come after all the widgets have been
    // created.
    Refresh();
}

// Writes the model's values for the current hue and table into the sliders, fields and strips. It
// leaves the hue buttons, the wheel and the hint alone; callers that change those set them
// themselves.
void CCastControls::Refresh()
{
    const imaging::CastPanelModel::Controls shown = model_.Refresh();
    for (int k = 0; k < 3; ++k) {
        sliders_[k]->setValue(shown.sliders[k]);
        fields_[k]->setText(QString::fromStdString(shown.fields[k]));
    }
    saturation_->setValue(shown.saturation);
    saturationField_->setText(QString::fromStdString(shown.saturationField));
    ShowStrips();
}

// The model chooses the hue slot and the table from the picked colour. Checking the button from
// code does not emit idClicked, so OnColorProbe does not run, and the reload comes from
// ShowPastelMode.
void CCastControls::SetPickColor(const std::array<std::uint16_t, 3>& color)
{
    model_.Pick({static_cast<float>(color[0]), static_cast<float>(color[1]), static_cast<float>(color[2])});
    hues_[model_.slot]->setChecked(true);
    ShowPastelMode();
}

void CCastControls::ShowPickValues(const std::array<std::uint16_t, 3>& values)
{
    for (int k = 0; k < 3; ++k)
        pickLabels_[k]->setText(QString::number(values[k]));
}

void CCastControls::OnColorProbe(int inColorClicked)
{
    // Ids are used as hue slots, so a number outside 0 to kHueSlotCount - 1 is dropped before the
    // cast.
    if (inColorClicked < 0 || inColorClicked >= imaging::kHueSlotCount)
        return;
    model_.slot = static_cast<imaging::HueSlot>(inColorClicked);
    Refresh();
}

void CCastControls::OnSliderMoved()
{
    // All three positions go to the model together, whichever slider was released, and it returns
    // the texts for the three fields.
    const std::array<std::string, 3> texts =
        model_.ReleaseSliders({sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()});
    for (int k = 0; k < 3; ++k)
        fields_[k]->setText(QString::fromStdString(texts[k]));
    ShowStrips();
    emit ColorChanged();
}

void CCastControls::OnSaturationSlider()
{
    const int value = saturation_->value();
    saturationField_->setText(QString::number(value));
    model_.SetSaturation(value);
    emit ColorChanged();
}

// Runs at each keystroke. Text that yields no saturation leaves the model and the slider as they
// were. The field is not rewritten, since that would disturb the cursor while the user types.
void CCastControls::OnSaturationEdited()
{
    const std::optional<float> saturation =
        imaging::TypedSaturation(saturationField_->text().toStdString(), saturation_->value());
    if (!saturation)
        return;
    // Keeps the slider from announcing a move that comes from the field.
    const QSignalBlocker blocker(saturation_);
    saturation_->setValue(imaging::SaturationSliderPosition(*saturation));
    model_.set.cast.Saturation = *saturation;
    emit ColorChanged();
}

void CCastControls::OnReset()
{
    model_.Reset();
    Refresh();
    emit ColorChanged();
}

// The wheel has already switched its own table when it emits the signal, so the model takes the
// wheel's state over.
void CCastControls::OnWheelClick()
{
    model_.pastel = wheel_->Pastel();
    ShowPastelMode();
}

// The hint names the table that a click would switch to, not the one in use: in pastel mode it
// offers all colours. The reload is needed because the sliders show the values of the current
// table.
void CCastControls::ShowPastelMode()
{
    hint_->setText(model_.pastel ? AllColoursHint() : PastelHint());
    wheel_->SetPastel(model_.pastel);
    Refresh();
}

// The model returns the three strips end to end in one list, so strip k starts at k * block: with
// 90 bytes the strips start at 0, 30 and 60. SetColors copies the colours into its own image, so
// the local list may go afterwards.
void CCastControls::ShowStrips()
{
    const std::vector<std::uint8_t> colours = model_.Strips();
    const std::size_t block = colours.size() / 3;
    for (int k = 0; k < 3; ++k)
        strips_[k]->SetColors(std::span(colours).subspan(k * block, block));
}

} // namespace ov::app

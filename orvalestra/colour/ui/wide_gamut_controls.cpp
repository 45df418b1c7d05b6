/*
 * Keeps the widgets of a shadow and a highlight tint in agreement and translates them to and from
 * six CIELAB numbers and a blend. A tint is shown by a hue and saturation picker, a value bar and
 * a shower that also takes typed colours; a change in one is passed to the others before
 * GlobalToningChanged goes out. GetTintParams reads the numbers from the showers, so a shower must
 * be up to date by the time the signal is sent. The split box decides whether the highlight tint
 * and the blend count.
 */
#include "colour/ui/wide_gamut_controls.h"

#include "colour/core/wide_rgb.h"
#include "colour/records/global_toning.h"
#include "colour/ui/color_luminance_picker.h"
#include "colour/ui/color_picker.h"
#include "colour/ui/color_shower.h"
#include "platform/paths.h"
#include "qt/messages.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

namespace ov::app {

namespace {

constexpr int kFullBlend = 100;
constexpr int kEvenBlend = 50;
const QRgb kNeutralGray = qRgb(127, 127, 127);

QString GlobalToningFolder()
{
    return QString::fromStdString(data_folder("globaltoning").string());
}

} // namespace

CWideGamutControls::CWideGamutControls(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Wide Gamut Tint Controls"));
    global_ = new QGroupBox(tr("Global tint:"), this);
    global_->setCheckable(true);
    global_->setChecked(false);
    // MakeTintGroup fills the Tint passed to it, so both calls must come before the pointers are
    // copied into the separate fields below.
    highlightGroup_ = MakeTintGroup(tr("Highlight tint:"), highlight_);
    shadowGroup_ = MakeTintGroup(tr("Shadow tint:"), shadow_);
    shadowPicker_ = shadow_.picker;
    shadowValue_ = shadow_.value;
    shadowShower_ = shadow_.shower;
    highlightPicker_ = highlight_.picker;
    highlightValue_ = highlight_.value;
    highlightShower_ = highlight_.shower;

    split_ = new QCheckBox(tr("Split tones"), global_);
    // Checked before its signal is connected, and in agreement with `singleStretch_` being null,
    // which stands for the split layout.
    split_->setChecked(true);
    blend_ = new QSlider(Qt::Vertical, global_);
    blend_->setRange(0, kFullBlend);
    blend_->setValue(kEvenBlend);
    blend_->setTickInterval(5);
    blend_->setTickPosition(QSlider::TicksBothSides);
    // A drag reports its value once the handle is let go.
    blend_->setTracking(false);
    load_ = new QPushButton(tr("Load..."), global_);
    save_ = new QPushButton(tr("Save..."), global_);
    reset_ = new QPushButton(tr("Reset..."), global_);
    for (QPushButton* button : {load_, save_, reset_}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }

    auto* panel = new QHBoxLayout(this);
    panel->addWidget(global_);
    panel->addStretch();
    auto* inside = new QVBoxLayout(global_);
    inside->setSpacing(5);
    inside->setContentsMargins(5, 5, 5, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(split_);
    buttons->addStretch();
    buttons->addWidget(reset_);
    buttons->addWidget(load_);
    buttons->addWidget(save_);
    inside->addLayout(buttons);
    auto* tints = new QHBoxLayout;
    tintGroups_ = new QVBoxLayout;
    tintGroups_->setSpacing(5);
    tintGroups_->setContentsMargins(5, 5, 5, 5);
    tintGroups_->addWidget(highlightGroup_);
    tintGroups_->addWidget(shadowGroup_);
    tints->addLayout(tintGroups_);
    tints->addWidget(blend_);
    inside->addLayout(tints);
    inside->addStretch();

    // Both tints are wired alike: the picker's hue and saturation go to the value bar, the bar's
    // newHsv goes to the panel's slot with the value added, and a typed colour goes to the panel
    // directly. The bar's setCol is overloaded, so the two-argument form has to be named.
    for (const auto& [tint, hsv, typed] :
         {std::tuple{&shadow_, &CWideGamutControls::Slot_newHsvShadow, &CWideGamutControls::Slot_newColorTypedInShadow},
          std::tuple{&highlight_, &CWideGamutControls::Slot_newHsvHighLight,
                     &CWideGamutControls::Slot_newColorTypedInHighLight}}) {
        connect(tint->picker, &QColorPicker::newCol, tint->value, qOverload<int, int>(&QColorLuminancePicker::setCol));
        connect(tint->value, &QColorLuminancePicker::newHsv, this, hsv);
        connect(tint->shower, &QColorShower::newCol, this, typed);
    }
    connect(global_, &QGroupBox::toggled, this, &CWideGamutControls::SlotToSetGlobalToning);
    connect(split_, &QCheckBox::toggled, this, &CWideGamutControls::OnSplitTones);
    connect(blend_, &QSlider::valueChanged, this, &CWideGamutControls::OnBlendChanged);
    connect(load_, &QPushButton::clicked, this, &CWideGamutControls::OnLoadButton);
    connect(save_, &QPushButton::clicked, this, &CWideGamutControls::OnSaveButton);
    connect(reset_, &QPushButton::clicked, this, &CWideGamutControls::OnResetButton);

    // The colour setters below end in GlobalToningChanged; the blocker holds it back while the
    // panel is still being built. It blocks the panel's own signals, not those of its children.
    const QSignalBlocker quiet(this);
    SetShadowColor(kNeutralGray);
    SetHighlightColor(kNeutralGray);
}

// Makes the three widgets of one tint and stores them in `tint`. Qt's parent chain owns them, so
// the Tint holds plain pointers and deletes nothing.
QGroupBox* CWideGamutControls::MakeTintGroup(const QString& title, Tint& tint)
{
    auto* group = new QGroupBox(title, global_);
    tint.picker = new QColorPicker(group);
    tint.picker->setFrameShape(QFrame::Panel);
    tint.picker->setFrameShadow(QFrame::Sunken);
    tint.value = new QColorLuminancePicker(group);
    tint.shower = new QColorShower(group);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(3);
    column->setContentsMargins(3, 3, 3, 3);
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->setContentsMargins(3, 3, 3, 3);
    row->addWidget(tint.picker);
    row->addWidget(tint.value);
    row->addStretch();
    column->addLayout(row);
    column->addWidget(tint.shower);
    column->addStretch();
    return group;
}

// Takes a colour chosen with the mouse to all three widgets. The shower comes first among them, as
// the listeners of the signal may call GetTintParams, which reads it.
void CWideGamutControls::ShowHsv(const Tint& tint, int h, int s, int v)
{
    tint.shower->SetFromHsv(h, s, v);
    tint.picker->setCol(h, s);
    tint.value->setCol(h, s, v);
    emit GlobalToningChanged(true);
}

// Takes a colour that the shower already holds to the picker and the value bar. The shower is left
// alone here, so a caller with a new colour has to set it first, as SetColour does.
void CWideGamutControls::ShowTyped(const Tint& tint, QRgb rgb)
{
    int h = 0, s = 0, v = 0;
    // QColor gives hue -1 for a gray, so the neutral gray arrives at the picker and the bar as hue
    // -1, saturation 0, value 127.
    QColor(rgb).getHsv(&h, &s, &v);
    tint.picker->setCol(h, s);
    tint.value->setCol(h, s, v);
    emit GlobalToningChanged(true);
}

void CWideGamutControls::SetColour(const Tint& tint, QRgb rgb)
{
    tint.shower->setRgb(rgb);
    ShowTyped(tint, rgb);
}

void CWideGamutControls::Slot_newHsvShadow(int h, int s, int v)
{
    ShowHsv(shadow_, h, s, v);
}

void CWideGamutControls::Slot_newHsvHighLight(int h, int s, int v)
{
    ShowHsv(highlight_, h, s, v);
}

void CWideGamutControls::Slot_newColorTypedInShadow(QRgb rgb)
{
    ShowTyped(shadow_, rgb);
}

void CWideGamutControls::Slot_newColorTypedInHighLight(QRgb rgb)
{
    ShowTyped(highlight_, rgb);
}

void CWideGamutControls::SetShadowColor(QRgb rgb)
{
    SetColour(shadow_, rgb);
}

void CWideGamutControls::SetHighlightColor(QRgb rgb)
{
    SetColour(highlight_, rgb);
}

void CWideGamutControls::SlotToSetGlobalToning(bool inSet)
{
    // Unchecking the group box disables the controls inside it, so the user can work them only
    // while toning is on. That is why the other handlers report true and this one passes the box's
    // state.
    emit GlobalToningChanged(inSet);
}

// Switches between the split and the single-tint layout. `singleStretch_` doubles as the state: it
// is set exactly while the single layout is shown, so asking for that layout twice adds no second
// spacer. The single tint is the shadow group under another title; the highlight group is hidden
// but keeps its colour.
void CWideGamutControls::ChangeLayout(bool isSplit)
{
    if (!isSplit) {
        if (singleStretch_)
            return;
        highlightGroup_->hide();
        singleStretch_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        tintGroups_->addSpacerItem(singleStretch_);
        shadowGroup_->setTitle(tr("Tint:"));
        blend_->hide();
        return;
    }
    if (singleStretch_) {
        tintGroups_->removeItem(singleStretch_);
        // Taking an item out of a layout hands its ownership back, so the spacer is deleted here,
        // and the null pointer marks the layout as split again.
        delete std::exchange(singleStretch_, nullptr);
    }
    highlightGroup_->show();
    shadowGroup_->setTitle(tr("Shadow tint:"));
    blend_->show();
}

void CWideGamutControls::OnSplitTones(bool isSplit)
{
    // Split tones on while already split: there is no single-tint layout to leave.
    if (isSplit && !singleStretch_)
        return;
    ChangeLayout(isSplit);
    emit GlobalToningChanged(true);
}

void CWideGamutControls::OnBlendChanged(int)
{
    emit GlobalToningChanged(true);
}

void CWideGamutControls::OnResetButton()
{
    SetShadowColor(kNeutralGray);
    SetHighlightColor(kNeutralGray);
    emit GlobalToningChanged(true);
}

// Without split tones the hidden highlight colour is not reported; the shadow's numbers fill both
// halves of the array.
void CWideGamutControls::GetTintParams(float tints[6], int* blend) const
{
    tints[0] = shadowShower_->L();
    tints[1] = shadowShower_->A();
    tints[2] = shadowShower_->B();
    if (split_->isChecked()) {
        tints[3] = highlightShower_->L();
        tints[4] = highlightShower_->A();
        tints[5] = highlightShower_->B();
        *blend = kFullBlend - blend_->value();
    } else {
        std::copy_n(tints, 3, tints + 3);
        *blend = kEvenBlend;
    }
}

void CWideGamutControls::SetTintParams(const float tints[6], int blend, bool split, bool enabled)
{
    // Checking the boxes, moving the slider and setting the colours would otherwise each emit
    // GlobalToningChanged with the panel half updated. A caller that wants listeners told emits
    // the signal afterwards, as OnLoadButton does.
    const QSignalBlocker quiet(this);
    global_->setChecked(enabled);
    split_->setChecked(split);
    // Called directly because setChecked sends no toggled signal when the box already has that
    // state; after a real toggle the repeated call changes nothing more.
    ChangeLayout(split);
    blend_->setValue(kFullBlend - blend);
    std::uint16_t wide[6] = {};
    // Both tints are converted in one call: elements 0 to 2 of `wide` are the shadow's red, green
    // and blue, 3 to 5 the highlight's.
    LabToWideRgb16({tints, 6}, wide);
    // To the nearest 8-bit colour: a tint read back and put in again stays the same colour.
    const auto colour = [&](int first) {
        return qRgb(Nearest8Bit(wide[first]), Nearest8Bit(wide[first + 1]), Nearest8Bit(wide[first + 2]));
    };
    SetShadowColor(colour(0));
    SetHighlightColor(colour(3));
}

void CWideGamutControls::OnLoadButton()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Load Global Toning Settings"), GlobalToningFolder(), QString());
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    SGlobalToning toning;
    // The document is read into a local record, so a file that is refused leaves the panel as it
    // was.
    if (!ReadTintsDocument(toning, path)) {
        qt::show_warning(this, tr("Error"), tr("Selected file contains no wide gamut data."));
        return;
    }
    const float tints[6] = {toning.first_l,  toning.first_a,  toning.first_b,
                            toning.second_l, toning.second_a, toning.second_b};
    // The Load button sits inside the checkable group and can be clicked only while toning is on,
    // hence the fixed true.
    SetTintParams(tints, toning.blend, toning.split_tones, true);
    emit GlobalToningChanged(true);
}

void CWideGamutControls::OnSaveButton()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save Global Toning Settings"), GlobalToningFolder(), QString());
    if (path.isEmpty())
        return;
    SGlobalToning toning;
    toning.split_tones = split_->isChecked();
    float tints[6] = {};
    // Saves what GetTintParams reports, so without split tones the document holds the shadow tint
    // twice and a blend of 50.
    GetTintParams(tints, &toning.blend);
    toning.first_l = tints[0];
    toning.first_a = tints[1];
    toning.first_b = tints[2];
    toning.second_l = tints[3];
    toning.second_a = tints[4];
    toning.second_b = tints[5];
    if (!WriteTintsDocument(toning, path))
        qt::show_warning(this, tr("Error"), tr("The global toning settings could not be saved to %1.").arg(path));
}

} // namespace ov::app

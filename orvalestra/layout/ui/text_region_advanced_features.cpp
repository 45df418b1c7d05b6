/*
 * Builds and runs the panel that sets a text's colours, transparency, alignment and drop shadow.
 * The constructor fills the controls from the preferences and connects them last; LoadSettings
 * fills them again from an existing text. A change by the user reaches a slot that turns it into a
 * signal: colours and alignment travel with their value, while the other changes are announced
 * without one, so a listener has to read the controls. The background choice governs the
 * transparency slider, which can be used just while the first background entry is current.
 */
#include "layout/ui/text_region_advanced_features.h"

#include "layout/ui/canvas_cursors.h"
#include "qt/color_combo_box.h"
#include "shell/records/app_preferences.h"

#include <QButtonGroup>
#include <QDial>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace ov::app {

namespace {

constexpr int kOpaque = 255;
constexpr int kLabelPoints = 10;
constexpr int kDialSide = 48;
constexpr int kDialStep = 15;
// The dial wraps, so 359 is the last whole angle before 0 comes round again.
constexpr int kMostAngle = 359;
constexpr int kMostDistance = 100;
constexpr int kTextGap = 20;
constexpr int kAlignLeft = Qt::AlignLeft;
constexpr int kAlignRight = Qt::AlignRight;
constexpr int kAlignJustify = Qt::AlignJustify;
// Alignments are compared as whole values, not bit by bit. This one is 4 | 16 = 20, so a plain
// Qt::AlignHCenter (4) does not count as centred here.
constexpr int kAlignCenter = Qt::AlignHCenter | Qt::AlignAbsolute;

qt::ColorComboBox* Colours(QWidget* parent)
{
    auto* box = new qt::ColorComboBox(parent);
    box->setStandardColors();
    box->setColorDialogEnabled();
    return box;
}

// Auto-exclusive buttons switch each other off among siblings only, so the alignment buttons must
// all get the same parent; with different parents several could stay checked at once.
QToolButton* AlignButton(const char* picture, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/") + QLatin1String(picture)));
    button->setToolTip(tip);
    return button;
}

/// A stored opaque black background has always meant none.
QColor StoredBackground(const QColor& colour)
{
    return colour == QColor(0, 0, 0) ? QColor(0, 0, 0, 0) : colour;
}

// Drops the alpha of a colour and keeps its red, green and blue.
QColor Opaque(QColor colour)
{
    colour.setAlpha(kOpaque);
    return colour;
}

} // namespace

CTextRegionAdvancedFeatures::CTextRegionAdvancedFeatures(const SAppPreferences& preferences, QWidget* parent)
    : QWidget(parent)
{
    InitLayoutPictures();
    QFont small(QStringLiteral("Lucida Grande"));
    small.setPointSize(kLabelPoints);
    setFont(small);

    text_ = Colours(this);
    text_->setCurrentColor(QColor(0, 0, 0));
    if (preferences.TextColor.isValid())
        text_->insertCustomColor(preferences.TextColor);
    background_ = Colours(this);
    // The transparent entry has to stay at index 0, because FollowBackground and LoadSettings
    // recognise a text without background by that index.
    background_->insertColor(0, QColor(0, 0, 0, 0), tr("Transparent"));
    background_->setCurrentColor(QColor(255, 255, 255));
    if (preferences.TextBackgroundColor.isValid())
        background_->insertCustomColor(StoredBackground(preferences.TextBackgroundColor));
    shadowColour_ = Colours(this);
    shadowColour_->setCurrentColor(QColor(255, 0, 0));
    if (preferences.TextDropShadowColor.isValid())
        shadowColour_->insertCustomColor(preferences.TextDropShadowColor);

    transparency_ = new QSlider(Qt::Horizontal, this);
    transparency_->setRange(0, kOpaque);
    // Without tracking, a drag reports its value once, on release, and not at each step on the
    // way. The angle dial is set up the same way.
    transparency_->setTracking(false);
    transparency_->setValue(preferences.TextTransparency);

    auto* text_group = new QGroupBox(tr("Text:"), this);
    auto* text_row = new QHBoxLayout(text_group);
    text_row->addWidget(text_);
    text_row->addSpacing(kTextGap);
    text_row->addWidget(new QLabel(tr("Transparency:"), text_group));
    text_row->addWidget(transparency_);
    text_row->addStretch();

    auto* background_group = new QGroupBox(tr("Background:"), this);
    auto* background_row = new QHBoxLayout(background_group);
    background_row->addWidget(background_);
    background_row->addStretch();

    auto* align_group = new QGroupBox(tr("Alignment:"), this);
    auto* align_row = new QHBoxLayout(align_group);
    align_row->setSpacing(3);
    left_ = AlignButton("TextAlignLeft.svg", tr("Left"), align_group);
    center_ = AlignButton("TextAlignCenter.svg", tr("Center"), align_group);
    right_ = AlignButton("TextAlignRight.svg", tr("Right"), align_group);
    for (QToolButton* button : {left_, center_, right_})
        align_row->addWidget(button);
    CheckAlignment(preferences.TextAlignment);

    shadow_ = new QGroupBox(tr("Drop Shadow"), this);
    // An unchecked group box disables its contents, so the shadow's colour, angle and distance can
    // be changed by the user just while the shadow is on.
    shadow_->setCheckable(true);
    shadow_->setChecked(preferences.TextGenerateDropShadows);
    angle_ = new QDial(shadow_);
    angle_->setRange(0, kMostAngle);
    angle_->setWrapping(true);
    angle_->setFixedSize(kDialSide, kDialSide);
    angle_->setNotchesVisible(true);
    angle_->setSingleStep(kDialStep);
    angle_->setTracking(false);
    angle_->setValue(preferences.TextDropShadowAngle);
    distance_ = new QSpinBox(shadow_);
    distance_->setRange(1, kMostDistance);
    distance_->setValue(preferences.TextDropShadowDistance);
    const QString distance_tip = tr("Set distance for shifting drop shadow in percent from base font size.");
    auto* distance_label = new QLabel(tr("Distance:"), shadow_);
    distance_label->setToolTip(distance_tip);
    distance_->setToolTip(distance_tip);
    auto* shadow_row = new QHBoxLayout(shadow_);
    shadow_row->addWidget(shadowColour_);
    shadow_row->addWidget(new QLabel(tr("Angle:"), shadow_));
    shadow_row->addWidget(angle_);
    shadow_row->addWidget(distance_label);
    shadow_row->addWidget(distance_);
    shadow_row->addStretch();

    auto* grid = new QGridLayout(this);
    // Column 4 holds no widget and takes the spare width, which keeps the groups in columns 0 to 3
    // together at the left.
    grid->setColumnStretch(4, 5);
    grid->addWidget(text_group, 0, 0, 1, 4);
    grid->addWidget(background_group, 1, 0, 1, 2);
    grid->addWidget(align_group, 1, 2, 1, 2);
    grid->addWidget(shadow_, 2, 0, 3, 4);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Under the program's style sheet a plain widget paints no background of its own, and the editor's hatching
    // would show through the titles.
    setAttribute(Qt::WA_StyledBackground);
    // Comes after the slider got its stored value and puts it back to 0 unless the transparent
    // background is current.
    FollowBackground();

    // The connections come after all the initial values are set, so filling the panel from the
    // preferences sends no signal to the editor.
    connect(text_, qOverload<const QColor&>(&qt::ColorComboBox::activated), this,
            &CTextRegionAdvancedFeatures::OnTextColor);
    connect(background_, qOverload<const QColor&>(&qt::ColorComboBox::activated), this,
            &CTextRegionAdvancedFeatures::OnBackgroundColor);
    connect(shadowColour_, qOverload<const QColor&>(&qt::ColorComboBox::activated), this,
            &CTextRegionAdvancedFeatures::OnDropShadowColor);
    connect(angle_, &QDial::valueChanged, this, &CTextRegionAdvancedFeatures::OnAngleChanged);
    connect(left_, &QToolButton::toggled, this, &CTextRegionAdvancedFeatures::OnAlignLeftToggled);
    connect(center_, &QToolButton::toggled, this, &CTextRegionAdvancedFeatures::OnAlignCenterToggled);
    connect(right_, &QToolButton::toggled, this, &CTextRegionAdvancedFeatures::OnAlignRightToggled);
    connect(shadow_, &QGroupBox::toggled, this, &CTextRegionAdvancedFeatures::OnDropShadowsToggled);
    connect(transparency_, &QSlider::valueChanged, this, &CTextRegionAdvancedFeatures::OnTransparencyChanged);
    connect(distance_, qOverload<int>(&QSpinBox::valueChanged), this, &CTextRegionAdvancedFeatures::OnDistanceChanged);
}

int CTextRegionAdvancedFeatures::Alignment() const
{
    // The buttons exclude each other, so the order of the tests does not matter; with neither
    // right nor centre checked the answer is left.
    return right_->isChecked() ? kAlignRight : center_->isChecked() ? kAlignCenter : kAlignLeft;
}

QWidget& CTextRegionAdvancedFeatures::ShadowGroup() const
{
    return *shadow_;
}

// Picks the button whose flags equal the given value exactly; any other value ends at left. The
// blocker silences the button turned on. The one that the exclusive group turns off still reports
// toggled(false), which reaches Aligned without an alignment to send.
void CTextRegionAdvancedFeatures::CheckAlignment(int flags)
{
    QToolButton* button = flags == kAlignRight ? right_ : flags == kAlignCenter ? center_ : left_;
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

void CTextRegionAdvancedFeatures::FollowBackground()
{
    if (background_->currentIndex() == 0) {
        transparency_->setEnabled(true);
        return;
    }
    // If the slider was not at 0 already, this emits valueChanged, so once the panel is connected
    // SignalDropPropertiesChanged goes out before the background's own signal.
    transparency_->setValue(0);
    transparency_->setEnabled(false);
}

void CTextRegionAdvancedFeatures::LoadSettings(const CTextSettings& settings)
{
    // The blockers last to the end of the method and keep the loaded values from being reported as
    // changes by the user. A control set here without one would send its signal on loading.
    const QSignalBlocker quiet_slider(transparency_);
    const QSignalBlocker quiet_angle(angle_);
    const QSignalBlocker quiet_shadow(shadow_);
    const QSignalBlocker quiet_distance(distance_);
    // The text's opacity is held apart in settings.alpha and shown by the slider, so the text and
    // shadow colours go in opaque. The background keeps its own alpha, and unlike a background
    // from the preferences, an opaque black one is passed on as black.
    text_->insertCustomColor(Opaque(settings.textColour));
    background_->insertCustomColor(settings.backgroundColour);
    // A text without a valid shadow colour leaves the colour box as it was.
    if (settings.shadowColour.isValid())
        shadowColour_->insertCustomColor(Opaque(settings.shadowColour));
    // The slider runs against alpha: alpha 255 gives 0 and alpha 200 gives 55.
    transparency_->setValue(kOpaque - settings.alpha);
    angle_->setValue(settings.angle);
    shadow_->setChecked(settings.shadow != 0);
    distance_->setValue(settings.distance);
    CheckAlignment(settings.alignment);
    // FollowBackground would set the slider to 0 over a coloured background. Here only its enabled
    // state changes, so an alpha of 200 still shows as 55, greyed out. The background must have
    // been loaded before this line.
    transparency_->setEnabled(background_->currentIndex() == 0);
}

void CTextRegionAdvancedFeatures::OnTextColor(const QColor& inColor)
{
    text_->insertCustomColor(inColor);
    emit SignalTextColorChanged(inColor);
}

void CTextRegionAdvancedFeatures::OnBackgroundColor(const QColor& inColor)
{
    background_->insertCustomColor(inColor);
    // Reads the current entry of the background box, so the colour has to be inserted first.
    FollowBackground();
    emit SignalBackgroundColorChanged(inColor);
}

void CTextRegionAdvancedFeatures::OnDropShadowColor(const QColor& inColor)
{
    shadowColour_->insertCustomColor(inColor);
    emit SignalDropShadowColorChanged(inColor);
}

void CTextRegionAdvancedFeatures::OnAngleChanged(int)
{
    emit SignalDropPropertiesChanged();
}

// A click that moves the alignment from left to right calls this twice: for left with false and
// for right with true. The flags go out once, for the button turned on, while
// SignalDropPropertiesChanged goes out both times.
void CTextRegionAdvancedFeatures::Aligned(bool on, int flags)
{
    if (on)
        emit SignalAlignmentChosen(flags);
    emit SignalDropPropertiesChanged();
}

void CTextRegionAdvancedFeatures::OnAlignLeftToggled(bool inNewState)
{
    Aligned(inNewState, kAlignLeft);
}

void CTextRegionAdvancedFeatures::OnAlignCenterToggled(bool inNewState)
{
    Aligned(inNewState, kAlignCenter);
}

void CTextRegionAdvancedFeatures::OnAlignJustifyToggled(bool inNewState)
{
    Aligned(inNewState, kAlignJustify);
}

void CTextRegionAdvancedFeatures::OnAlignRightToggled(bool inNewState)
{
    Aligned(inNewState, kAlignRight);
}

void CTextRegionAdvancedFeatures::OnDropShadowsToggled(bool)
{
    emit SignalDropPropertiesChanged();
}

void CTextRegionAdvancedFeatures::OnTransparencyChanged(int)
{
    emit SignalDropPropertiesChanged();
}

void CTextRegionAdvancedFeatures::OnDistanceChanged(int)
{
    emit SignalDropPropertiesChanged();
}

} // namespace ov::app

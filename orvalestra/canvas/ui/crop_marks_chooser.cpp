/*
 * Lets the user edit the crop-mark preferences and see them in a preview. The preferences hold
 * inches while the fields show the user's unit, so values are converted each time a field is
 * filled or read. A finished edit is written to the preferences at once, then the preview is
 * repainted and, while printing of marks is on, the caller's rebuild function runs. The three
 * shape buttons store no shape: they only set a cut that yields it. The widget keeps a reference
 * to the preferences, which must outlive it.
 */
#include "canvas/ui/crop_marks_chooser.h"

#include "canvas/ui/canvas_pictures.h"
#include "canvas/ui/crop_marks_preview_frame.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kFieldWidth = 50;
constexpr int kButtonSide = 32;
constexpr int kDecimals = 3;
constexpr int kGeneralDigits = 6;
constexpr double kMostValue = 100;
constexpr double kLeastThickness = 0.0001;

// The limits apply to the number as typed, in the user's unit and not in inches. Thickness has a
// lowest value above zero and length may be zero, while the cut and the distances may be negative.
QLineEdit* Field(double lowest, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setFixedWidth(kFieldWidth);
    field->setValidator(new QDoubleValidator(lowest, kMostValue, kDecimals, field));
    return field;
}

QToolButton* ShapeButton(const char* picture, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setIconSize(QSize(kButtonSide - 4, kButtonSide - 4));
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/") + QLatin1String(picture)));
    return button;
}

} // namespace

CCropMarksChooser::CCropMarksChooser(SAppPreferences& preferences, std::function<void()> rebuild, QWidget* parent)
    : QWidget(parent), preferences_(preferences), rebuild_(std::move(rebuild))
{
    InitCanvasPictures();
    setObjectName(QStringLiteral("cropMarksWidget"));
    setAutoFillBackground(true);

    group_ = new QGroupBox(tr("Print crop marks"), this);
    group_->setCheckable(true);

    auto* size = new QGroupBox(tr("Size and shape:"), group_);
    auto* sizes = new QFormLayout(size);
    thickness_ = Field(kLeastThickness, size);
    length_ = Field(0, size);
    cut_ = Field(-kMostValue, size);
    sizes->addRow(tr("Thickness:"), thickness_);
    sizes->addRow(tr("Length:"), length_);
    sizes->addRow(tr("Cut:"), cut_);

    auto* distance = new QGroupBox(tr("Distance:"), group_);
    auto* distances = new QFormLayout(distance);
    symmetrical_ = new QCheckBox(tr("Symmetrical"), distance);
    top_ = Field(-kMostValue, distance);
    bottom_ = Field(-kMostValue, distance);
    side_ = Field(-kMostValue, distance);
    distances->addRow(symmetrical_);
    distances->addRow(tr("Top:"), top_);
    distances->addRow(tr("Bottom:"), bottom_);
    distances->addRow(tr("Side:"), side_);

    auto* look = new QGroupBox(tr("Preview:"), group_);
    auto* looks = new QVBoxLayout(look);
    preview_ = new CCropMarksPreviewFrame(preferences_, look);
    preview_->setFrameShape(QFrame::Panel);
    preview_->setFrameShadow(QFrame::Sunken);
    looks->addWidget(preview_, 0, Qt::AlignHCenter);
    auto* shapes = new QHBoxLayout;
    QToolButton* outside = ShapeButton("CropMarksSample_Outside.svg", look);
    QToolButton* inside = ShapeButton("CropMarksSample_Inside.svg", look);
    QToolButton* crossing = ShapeButton("CropMarksSample_Crossing.svg", look);
    outside->setToolTip(tr("Outside"));
    inside->setToolTip(tr("Inside"));
    crossing->setToolTip(tr("Crossing"));
    for (QToolButton* button : {outside, inside, crossing})
        shapes->addWidget(button);
    looks->addLayout(shapes);

    auto* row = new QHBoxLayout(group_);
    row->addWidget(size);
    row->addWidget(distance);
    row->addWidget(look);
    row->addStretch();
    (new QVBoxLayout(this))->addWidget(group_);

    // editingFinished comes on Return or when the field loses focus, and with a validator only for
    // acceptable text, so the marks are not rebuilt at each key. Setting a field's text from code
    // does not emit it, which lets the handlers below fill other fields without calling each
    // other.
    connect(group_, &QGroupBox::toggled, this, &CCropMarksChooser::PrintCropMarksToggled);
    connect(top_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropDistanceTopChanged);
    connect(bottom_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropDistanceBottomChanged);
    connect(side_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropDistanceSideChanged);
    connect(thickness_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropThicknessChanged);
    connect(length_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropLengthChanged);
    connect(cut_, &QLineEdit::editingFinished, this, &CCropMarksChooser::CropCutChanged);
    connect(outside, &QToolButton::clicked, this, &CCropMarksChooser::OnCropMarksOutside);
    connect(inside, &QToolButton::clicked, this, &CCropMarksChooser::OnCropMarksInside);
    connect(crossing, &QToolButton::clicked, this, &CCropMarksChooser::OnCropMarksCrossing);
    connect(symmetrical_, &QCheckBox::toggled, this, &CCropMarksChooser::OnCropSymmetrical);
    // This comes last because it writes to the fields and the preview made above.
    LoadFromSettings();
}

QString CCropMarksChooser::Fixed(double inches) const
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, preferences_.Units()), 0, 'f', kDecimals);
}

// Used for values the chooser fills in itself: up to six significant digits and no padding, so
// 0.05 stays 0.05.
QString CCropMarksChooser::General(double inches) const
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, preferences_.Units()), 0, 'g', kGeneralDigits);
}

// Writes to `inches` only when the text is a number in the default locale. On failure the
// preference passed in keeps its value and the caller skips its refresh.
bool CCropMarksChooser::Read(const QLineEdit& field, double& inches) const
{
    bool ok = false;
    const double value = QLocale().toDouble(field.text(), &ok);
    if (ok)
        inches = UserUnitsToInches(value, preferences_.Units());
    return ok;
}

void CCropMarksChooser::LoadFromSettings()
{
    {
        // Without the blocker, a change of the check mark would run PrintCropMarksToggled and
        // rebuild the marks merely because the settings were loaded.
        const QSignalBlocker quiet(group_);
        group_->setChecked(preferences_.DoPrintCropMarks);
    }
    thickness_->setText(Fixed(preferences_.CropThickness));
    length_->setText(Fixed(preferences_.CropLength));
    cut_->setText(Fixed(preferences_.CropCut));
    top_->setText(Fixed(preferences_.CropDistance));
    bottom_->setText(Fixed(preferences_.CropDistanceBottom));
    side_->setText(Fixed(preferences_.CropDistanceLeftRight));
    preview_->update();
    ReportState();
}

void CCropMarksChooser::ReportState()
{
    emit SignalCropMarksChanged(preferences_.DoPrintCropMarks ? tr("On") : tr("Off"));
}

// The preview follows each change, but the layout's marks are rebuilt only while they are switched
// on. The rebuild function may be empty, and calling an empty std::function throws.
void CCropMarksChooser::Changed()
{
    preview_->update();
    if (group_->isChecked() && rebuild_)
        rebuild_();
}

void CCropMarksChooser::PrintCropMarksToggled(bool on)
{
    preferences_.DoPrintCropMarks = on;
    // Switched off, the marks are rebuilt too: that removes them.
    if (rebuild_)
        rebuild_();
    ReportState();
}

void CCropMarksChooser::CropDistanceTopChanged()
{
    if (!Read(*top_, preferences_.CropDistance))
        return;
    // The top distance leads while Symmetrical is ticked: the other two preferences and their
    // fields take its value before the single refresh below. The bottom and side handlers need no
    // such check, since their fields are disabled then.
    if (symmetrical_->isChecked()) {
        preferences_.CropDistanceBottom = preferences_.CropDistanceLeftRight = preferences_.CropDistance;
        bottom_->setText(General(preferences_.CropDistance));
        side_->setText(General(preferences_.CropDistance));
    }
    Changed();
}

void CCropMarksChooser::CropDistanceBottomChanged()
{
    if (Read(*bottom_, preferences_.CropDistanceBottom))
        Changed();
}

void CCropMarksChooser::CropDistanceSideChanged()
{
    if (Read(*side_, preferences_.CropDistanceLeftRight))
        Changed();
}

void CCropMarksChooser::CropThicknessChanged()
{
    if (Read(*thickness_, preferences_.CropThickness))
        Changed();
}

void CCropMarksChooser::CropLengthChanged()
{
    if (Read(*length_, preferences_.CropLength))
        Changed();
}

void CCropMarksChooser::CropCutChanged()
{
    if (Read(*cut_, preferences_.CropCut))
        Changed();
}

// Stores the exact value instead of reading it back from the field, so the rounding of the shown
// text does not reach the preference.
void CCropMarksChooser::SetCut(double inches)
{
    preferences_.CropCut = inches;
    cut_->setText(General(inches));
    Changed();
}

void CCropMarksChooser::OnCropMarksOutside()
{
    // CCropMark::Configure takes a cut of zero or less as Outside; at zero the lines end right at
    // the picture's corner, with no gap.
    SetCut(0);
}

void CCropMarksChooser::OnCropMarksInside()
{
    // A cut equal to the length makes the lines start at the corner and run inwards. With a length
    // of zero this is a cut of zero, which counts as Outside.
    SetCut(preferences_.CropLength);
}

void CCropMarksChooser::OnCropMarksCrossing()
{
    // Half of each line lies on either side of the corner: length 0.25 gives cut 0.125. The cut
    // does not follow later changes of the length, so shortening it to 0.1 turns this mark into an
    // Inside one.
    SetCut(preferences_.CropLength / 2);
}

void CCropMarksChooser::OnCropSymmetrical(bool on)
{
    bottom_->setEnabled(!on);
    side_->setEnabled(!on);
    // Switching off only frees the two fields; their distances keep the values taken from the top
    // until they are edited.
    if (!on)
        return;
    bottom_->setText(General(preferences_.CropDistance));
    side_->setText(General(preferences_.CropDistance));
    preferences_.CropDistanceBottom = preferences_.CropDistanceLeftRight = preferences_.CropDistance;
    Changed();
}

} // namespace ov::app

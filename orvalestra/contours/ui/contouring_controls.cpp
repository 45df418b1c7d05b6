/*
 * Builds the panel's widgets and keeps two records in step with them: params_ for the tracing and
 * cut_ for the cutter. A user's edit runs a slot that stores its field; the slots for params_ then
 * call Restart(), which hands the whole record to the connected session, while the cut slots only
 * store. The other way, UpdateFromParams() fills the widgets with their signals blocked, so
 * showing a record starts no pass. Until ConnectSession() is given a session, edits wait in
 * params_. ChooseTool() makes the three tool buttons exclude one another, and a second click on
 * the chosen one goes back to dragging the view.
 */
#include "contours/ui/contouring_controls.h"

#include "contours/model/contouring_session.h"
#include "qt/chasing_bars.h"
#include "qt/color_combo_box.h"
#include "shell/records/app_preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ov::app {
namespace {

constexpr float kNormalDpi = 64;
constexpr float kHighDpi = 127;
constexpr float kExtremeDpi = 254;

// Three decimals are needed for the 0.001 step of the offset box: with the two that a
// QDoubleSpinBox has by default, such a step would be rounded away.
QDoubleSpinBox* inches_box(QWidget* parent, const char* name, double low, double high, double step)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setDecimals(3);
    return box;
}

QToolButton* tool_button(QWidget* parent, const char* name, const QString& tip, const QIcon& icon, bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setIconSize({24, 24});
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCheckable(checkable);
    return button;
}

/// Equal but for a relative difference of 1e-5.
bool fuzzy_equal(float a, float b)
{
    // The tolerance grows with the smaller value: against 254, a value of 254.001 passes (about
    // 100 <= 254) and 254.01 does not (about 1000). Where one is zero, only an exact match passes.
    return std::fabs(a - b) * 100000.0f <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// Widgets are made first, then connected, then filled. The order matters: adding entries to the
// empty type box already signals an index change, and so does setting the hanger size, and
// connected slots would write these into params_ and cut_ while the panel is half built.
CContouringControls::CContouringControls(const SAppPreferences& preferences, QWidget* parent)
    : QWidget(parent), preferences_(preferences)
{
    setObjectName("Contouring Controls");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(8);

    auto* contour = new QGroupBox(tr("Contour:"), this);
    auto* grid = new QGridLayout(contour);
    type_ = new QComboBox(contour);
    type_->setObjectName("type");
    // OnType() and UpdateFromParams() go by position: index 0 is a contour, index 1 a wrap.
    // Another order needs a change in both.
    type_->addItems({tr("Contour"), tr("Wrap")});
    diameter_ = inches_box(contour, "diameter", 0, 10, 0.05);
    offset_ = inches_box(contour, "offset", -10, 10, 0.001);
    notch_ = inches_box(contour, "notch", 0, 10, 0.05);
    save_ = new QPushButton(tr("Save"), contour);
    save_->setObjectName("save");
    // Return in a field of the window ends its editing and opens no save dialog.
    save_->setAutoDefault(false);
    grid->addWidget(new QLabel(tr("Type"), contour), 0, 0);
    grid->addWidget(type_, 0, 1);
    grid->addWidget(new QLabel(tr("Min. Diameter"), contour), 0, 2);
    grid->addWidget(diameter_, 0, 3);
    grid->addWidget(new QLabel(tr("Offset"), contour), 1, 0);
    grid->addWidget(offset_, 1, 1);
    grid->addWidget(new QLabel(tr("Notch"), contour), 1, 2);
    grid->addWidget(notch_, 1, 3);
    grid->addWidget(save_, 2, 0);
    layout->addWidget(contour);

    auto* advanced = new QGroupBox(tr("Advanced:"), this);
    auto* advanced_rows = new QVBoxLayout(advanced);
    auto* threshold_row = new QHBoxLayout;
    threshold_ = new QSpinBox(advanced);
    threshold_->setObjectName("threshold");
    threshold_->setRange(0, 100);
    threshold_->setSuffix("%");
    slider_ = new QSlider(Qt::Horizontal, advanced);
    slider_->setObjectName("threshold slider");
    slider_->setRange(0, 100);
    // Without tracking, the slider signals when the handle is let go and not at each step, so a
    // drag from 20 to 60 asks for one restart. The percentage box follows at that moment too.
    slider_->setTracking(false);
    threshold_row->addWidget(new QLabel(tr("Threshold"), advanced));
    threshold_row->addWidget(threshold_);
    threshold_row->addWidget(slider_, 100);
    advanced_rows->addLayout(threshold_row);
    auto* detail_row = new QHBoxLayout;
    interiors_ = new QCheckBox(tr("Exclude Interiors"), advanced);
    interiors_->setObjectName("exclude interiors");
    auto* details = new QGroupBox(tr("Details:"), advanced);
    auto* detail_buttons = new QHBoxLayout(details);
    normal_ = new QRadioButton(tr("Normal"), details);
    high_ = new QRadioButton(tr("High"), details);
    extreme_ = new QRadioButton(tr("Extreme"), details);
    // For buttons in a group the group's exclusive setting counts, not their own, which lets
    // UpdateFromParams() turn all three off.
    details_ = new QButtonGroup(this);
    for (QRadioButton* button : {normal_, high_, extreme_}) {
        button->setObjectName(button->text());
        detail_buttons->addWidget(button);
        details_->addButton(button);
    }
    detail_row->addWidget(interiors_);
    detail_row->addWidget(details);
    advanced_rows->addLayout(detail_row);
    layout->addWidget(advanced);

    auto* correction = new QGroupBox(tr("Contour Correction Tools:"), this);
    auto* correction_row = new QHBoxLayout(correction);
    pencil_ = tool_button(correction, "pencil", tr("Drawing Tool"), QIcon(":/contours/pencil.svg"), true);
    marquee_ = tool_button(correction, "marquee", tr("Marquee Fill Tool"), QIcon(":/contours/marquee.svg"), true);
    colour_ = new qt::ColorComboBox(correction);
    colour_->setObjectName("colour");
    colour_->setStandardColors();
    colour_->setColorDialogEnabled(true);
    colour_->setCurrentColor(Qt::black);
    reset_ = new QPushButton(tr("Reset"), correction);
    reset_->setObjectName("reset");
    apply_ = new QPushButton(tr("Apply"), correction);
    apply_->setObjectName("apply");
    for (QPushButton* button : {reset_, apply_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    correction_row->addWidget(pencil_);
    correction_row->addWidget(marquee_);
    correction_row->addWidget(colour_, 100);
    correction_row->addWidget(reset_);
    correction_row->addWidget(apply_);
    layout->addWidget(correction);

    auto* selection = new QGroupBox(tr("Contour Selection Tools:"), this);
    auto* selection_row = new QHBoxLayout(selection);
    select_ =
        tool_button(selection, "select", tr("Contour Selection Tool"), QIcon(":/contours/select_arrow.svg"), true);
    reject_ = tool_button(selection, "reject", tr("Reject Contour"),
                          style()->standardIcon(QStyle::SP_DialogCancelButton), false);
    revert_ = tool_button(selection, "revert", tr("Revert Contour"),
                          style()->standardIcon(QStyle::SP_DialogApplyButton), false);
    // EnableRejectButton() and EnableRevertButton() turn these on; the panel by itself only turns
    // them off.
    reject_->setEnabled(false);
    revert_->setEnabled(false);
    selection_row->addWidget(select_);
    selection_row->addWidget(reject_);
    selection_row->addWidget(revert_);
    selection_row->addStretch(1);
    layout->addWidget(selection);

    cut_group_ = new QGroupBox(tr("Contour Cut Control:"), this);
    cut_group_->setObjectName("cut controls");
    // The check mark is the inverse of cut_.keepOwn. While it is off, Qt disables the boxes
    // inside, so a user cannot reach their slots.
    cut_group_->setCheckable(true);
    auto* cut_grid = new QGridLayout(cut_group_);
    hanger_space_ = inches_box(cut_group_, "hanger space", 0, 10, 0.125);
    force_ = new QSpinBox(cut_group_);
    force_->setObjectName("force");
    force_->setRange(1, 38);
    hanger_size_ = new QSpinBox(cut_group_);
    hanger_size_->setObjectName("hanger size");
    hanger_size_->setRange(0, 99);
    hanger_size_->setSuffix(tr(" tenths of mm"));
    // A spin box shows this text in place of its minimum, so the range must go on starting at 0
    // for zero to read as a kiss cut.
    hanger_size_->setSpecialValueText(tr("Kiss Cut"));
    hanger_size_->setValue(3);
    hanger_size_->setToolTip(tr("Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. "
                                "Zero corresponds to \"Kiss cut\"."));
    cut_grid->addWidget(new QLabel(tr("Hanger Space:"), cut_group_), 0, 0);
    cut_grid->addWidget(hanger_space_, 0, 1);
    cut_grid->addWidget(new QLabel(tr("Force:"), cut_group_), 1, 0);
    cut_grid->addWidget(force_, 1, 1);
    cut_grid->addWidget(new QLabel(tr("Hanger Size:"), cut_group_), 2, 0);
    cut_grid->addWidget(hanger_size_, 2, 1);
    layout->addWidget(cut_group_);

    problem_ = new QLabel(this);
    problem_->setObjectName("problem");
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #e04040");
    problem_->hide();
    layout->addWidget(problem_);
    bars_ = new qt::CChasingBars(this);
    bars_->setEnabled(false);
    layout->addWidget(bars_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    connect(type_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CContouringControls::OnType);
    connect(slider_, &QSlider::valueChanged, this, &CContouringControls::OnThresholdSlider);
    connect(threshold_, qOverload<int>(&QSpinBox::valueChanged), this, &CContouringControls::OnThresholdPercentage);
    // A click signals once for a user's choice and setChecked() does not send it, so
    // UpdateFromParams() needs no blocker for these buttons. With toggled, going from Normal to
    // High would signal twice.
    for (QRadioButton* button : {normal_, high_, extreme_})
        connect(button, &QRadioButton::clicked, this, &CContouringControls::OnDpiClicked);
    connect(offset_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CContouringControls::OnOffset);
    connect(notch_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CContouringControls::OnNotch);
    connect(diameter_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CContouringControls::OnDiameter);
    connect(interiors_, &QCheckBox::stateChanged, this, &CContouringControls::OnExcludeInteriors);
    connect(pencil_, &QToolButton::clicked, this, &CContouringControls::OnPencilButton);
    connect(marquee_, &QToolButton::clicked, this, &CContouringControls::OnMarqueeButton);
    connect(select_, &QToolButton::clicked, this, &CContouringControls::OnSelectButton);
    connect(reset_, &QPushButton::clicked, this, &CContouringControls::OnResetButton);
    connect(apply_, &QPushButton::clicked, this, &CContouringControls::Restart);
    connect(reject_, &QToolButton::clicked, this, &CContouringControls::RejectClicked);
    connect(revert_, &QToolButton::clicked, this, &CContouringControls::RevertClicked);
    connect(save_, &QPushButton::clicked, this, &CContouringControls::SaveClicked);
    connect(colour_, &qt::ColorComboBox::activated, this, &CContouringControls::PenColourChosen);
    connect(cut_group_, &QGroupBox::toggled, this, &CContouringControls::OnCutControls);
    connect(force_, qOverload<int>(&QSpinBox::valueChanged), this, &CContouringControls::OnCutForce);
    connect(hanger_size_, qOverload<int>(&QSpinBox::valueChanged), this, &CContouringControls::OnCutHangerSize);
    connect(hanger_space_, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CContouringControls::OnCutHangerSpace);
    UpdateFromParams();
    // Until there are pixels to trace and save, these have nothing to act on; a parameter changed meanwhile is
    // traced once they come.
    for (QPushButton* button : {save_, reset_, apply_})
        button->setEnabled(false);
}

// May be called again with another session, or with null. The old session's connections to this
// panel are cut first, so that its passes no longer turn the wheel. params_ is not handed over
// here; the session gets it at the next Restart().
void CContouringControls::ConnectSession(ContouringSession* session)
{
    if (session_)
        session_->disconnect(this);
    // A QPointer turns null by itself when the session is destroyed, so the checks of session_ in
    // the other methods hold after that too.
    session_ = session;
    for (QPushButton* button : {save_, reset_, apply_})
        button->setEnabled(session != nullptr);
    if (!session)
        return;
    connect(session, &ContouringSession::StartBars, this, &CContouringControls::StartChasingBars);
    connect(session, &ContouringSession::StopBars, this, &CContouringControls::StopChasingBars);
    connect(session, &ContouringSession::TracerFailed, this, [this](const QString& message) {
        problem_->setText(tr("The contours cannot be traced: %1").arg(message));
        problem_->show();
    });
    connect(session, &ContouringSession::TracerWorks, problem_, &QLabel::hide);
}

// The message stays until a connected session signals TracerWorks, or a failed pass writes its own
// into the same label.
void CContouringControls::ShowNoPixels(const QString& why)
{
    problem_->setText(tr("The contours cannot be traced: %1").arg(why));
    problem_->show();
}

void CContouringControls::UpdateFromParams()
{
    // Without the blockers each setter would run its slot, which stores the box's value and asks
    // for a restart. That would also alter the record: an Offset of 0.1234 shows as 0.123 and a
    // diameter of 12 as 10, and these would replace the stored values. A new widget with a
    // connected change signal needs a blocker here too.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(type_),        QSignalBlocker(offset_),      QSignalBlocker(notch_),
        QSignalBlocker(diameter_),    QSignalBlocker(threshold_),   QSignalBlocker(slider_),
        QSignalBlocker(interiors_),   QSignalBlocker(cut_group_),   QSignalBlocker(force_),
        QSignalBlocker(hanger_size_), QSignalBlocker(hanger_space_)};
    // The type box follows params_ only while the session shows contours; otherwise it keeps the
    // entry it has.
    if (session_ && session_->Sets().Shown().count() > 0)
        type_->setCurrentIndex(params_.IsWrap ? 1 : 0);
    offset_->setValue(params_.Offset);
    notch_->setValue(params_.Notch);
    diameter_->setValue(params_.MinimalContourDiameter);
    threshold_->setValue(static_cast<int>(params_.Threshold * 100));
    // Read back from the box, which has clamped the number to its range: a Threshold of 1.5 gives
    // 150, then 100 in both widgets.
    slider_->setValue(threshold_->value());
    interiors_->setChecked(params_.ExcludeInteriors);
    // None is on for a resolution that is none of the three.
    details_->setExclusive(false);
    // With the group not exclusive, all three can go off: 127 checks High alone, 300 checks none.
    // An exclusive group would not let its checked button be unchecked.
    normal_->setChecked(fuzzy_equal(params_.Dpi, kNormalDpi));
    high_->setChecked(fuzzy_equal(params_.Dpi, kHighDpi));
    extreme_->setChecked(fuzzy_equal(params_.Dpi, kExtremeDpi));
    details_->setExclusive(true);
    cut_group_->setChecked(!cut_.keepOwn);
    // With keepOwn set, the preferences are only shown: cut_ is not changed, and the force box
    // keeps its number. Otherwise first is the force, second the hanger size and length the hanger
    // space.
    if (cut_.keepOwn) {
        hanger_space_->setValue(preferences_.CutHangerSpacing);
        hanger_size_->setValue(preferences_.CutHangerSizeTenth);
    } else {
        force_->setValue(cut_.first);
        hanger_size_->setValue(cut_.second);
        hanger_space_->setValue(cut_.length);
    }
}

// Puts the pass's values into params_ itself, so Params() gives them afterwards as well. Without a
// session params_ comes back as it stands.
SContouringParams CContouringControls::CollectResult()
{
    if (session_)
        AdoptPassParameters(params_, session_->Params());
    return params_;
}

// The slots of the tracing parameters end here. All of params_ goes over, so a slot must store its
// field before the call. Apply comes here directly, with no parameter changed.
void CContouringControls::Restart()
{
    if (session_)
        session_->RestartContouring(params_);
}

void CContouringControls::OnType(int inType)
{
    params_.IsWrap = inType == 1;
    Restart();
}

void CContouringControls::OnThresholdSlider(int inValue)
{
    // Keeps the box from running OnThresholdPercentage(), which would ask for a second restart for
    // the same move. The percentage is stored as a fraction: 35 becomes 0.35.
    const QSignalBlocker blocker(threshold_);
    threshold_->setValue(inValue);
    params_.Threshold = static_cast<float>(inValue) / 100;
    Restart();
}

void CContouringControls::OnThresholdPercentage(int inValue)
{
    const QSignalBlocker blocker(slider_);
    slider_->setValue(inValue);
    params_.Threshold = static_cast<float>(inValue) / 100;
    Restart();
}

void CContouringControls::OnDpiClicked()
{
    // The click has already set the checked states, and one of the three is on by now, so the last
    // needs no test.
    params_.Dpi = normal_->isChecked() ? kNormalDpi : high_->isChecked() ? kHighDpi : kExtremeDpi;
    Restart();
}

void CContouringControls::OnOffset(double inValue)
{
    params_.Offset = static_cast<float>(inValue);
    Restart();
}

void CContouringControls::OnNotch(double inValue)
{
    params_.Notch = static_cast<float>(inValue);
    Restart();
}

void CContouringControls::OnDiameter(double inValue)
{
    params_.MinimalContourDiameter = static_cast<float>(inValue);
    Restart();
}

void CContouringControls::OnExcludeInteriors(int inValue)
{
    params_.ExcludeInteriors = inValue > 0;
    Restart();
}

// The click has already flipped the button, so isChecked() gives the new state: off means that the
// tool in use was clicked again. The other two are released by hand, since an exclusive button
// group would not allow all three to be off.
void CContouringControls::ChooseTool(QToolButton* chosen, Tool tool)
{
    if (!chosen->isChecked()) {
        emit ToolChosen(kViewDragging);
        return;
    }
    // setChecked() sends no clicked signal, so releasing these does not lead back into this
    // method.
    for (QToolButton* other : {pencil_, marquee_, select_})
        if (other != chosen)
            other->setChecked(false);
    emit ToolChosen(tool);
    // Rejecting and reverting act on selected contours, so another tool turns both buttons off;
    // choosing the selection tool leaves them as they are.
    if (tool != kSelection) {
        reject_->setEnabled(false);
        revert_->setEnabled(false);
    }
}

void CContouringControls::OnPencilButton()
{
    ChooseTool(pencil_, kDrawing);
}

void CContouringControls::OnMarqueeButton()
{
    ChooseTool(marquee_, kMarqueeFill);
}

void CContouringControls::OnSelectButton()
{
    ChooseTool(select_, kSelection);
}

void CContouringControls::OnResetButton()
{
    // The drawing is cleared before the restart is asked for, so that the request does not come
    // ahead of the clearing. The parameters stay as they are.
    if (session_)
        session_->ClearOverlay();
    Restart();
    reject_->setEnabled(false);
    revert_->setEnabled(false);
}

// Turning the group on copies all three boxes, so hanger values shown from the preferences become
// the picture's own. Turning it off sets only the flag, and the numbers stay in cut_. Neither this
// nor the three slots below restart the tracing, as cut_ is not part of what Restart() hands over.
void CContouringControls::OnCutControls(bool inValue)
{
    cut_.keepOwn = !inValue;
    if (inValue) {
        cut_.first = force_->value();
        cut_.length = hanger_space_->value();
        cut_.second = hanger_size_->value();
    }
}

void CContouringControls::OnCutForce(int inValue)
{
    cut_.first = inValue;
}

// Stores the spacing along with the size, and OnCutHangerSpace() does the reverse, so both hanger
// values in cut_ match the boxes after an edit. A stored length of 12, shown clamped as 10,
// becomes 10 when the size is edited.
void CContouringControls::OnCutHangerSize(int inValue)
{
    cut_.second = inValue;
    cut_.length = hanger_space_->value();
}

void CContouringControls::OnCutHangerSpace(double inValue)
{
    cut_.length = inValue;
    cut_.second = hanger_size_->value();
}

void CContouringControls::EnableRejectButton(bool inEnable)
{
    reject_->setEnabled(inEnable);
}

void CContouringControls::EnableRevertButton(bool inEnable)
{
    revert_->setEnabled(inEnable);
}

void CContouringControls::StartChasingBars()
{
    bars_->set_active(true);
    bars_->setEnabled(true);
}

void CContouringControls::StopChasingBars()
{
    bars_->set_active(false);
    bars_->setEnabled(false);
}

} // namespace ov::app

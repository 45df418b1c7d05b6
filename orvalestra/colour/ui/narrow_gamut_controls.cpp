/*
 * Edits the tints of up to four knots, the limits between their ranges and the contrast, and turns
 * them into the 16-bit handles and fractions the rest of the program exchanges. The text of the
 * line edits holds the tints: getting and saving read it, while the pickers are kept in step
 * through SetAB. RebuildKnotRows makes and deletes the row widgets, so slots of knots beyond
 * rangeCount_ are null and a new count must be followed by a rebuild before its rows are touched.
 * Contrast changes made by the user go straight into the print setup, whereas SetContrast updates
 * the widgets alone.
 */
#include "colour/ui/narrow_gamut_controls.h"

#include "colour/ui/round_gray_tint.h"
#include "colour/ui/tint_pickers_view.h"
#include "corrections/records/tints.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "qt/messages.h"
#include "shell/records/program_context.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ov::app {

namespace {

// This side and the grid spacing of 3 give the 99 * count + 96 used in SetQuadTintParams, so the
// three must change together.
constexpr int kPickerSide = 96;
constexpr int kEditWidth = 35;
// Slider positions per unit of contrast: -100 to 100 stand for -1.00 to 1.00.
constexpr int kContrastSteps = 100;
// Percent value of no tint. It has to agree with the 50 that EditValue returns for an absent edit
// and the 50 that a reset passes to SetAB.
const QString kNeutralText = QStringLiteral("50");

QString TintsFolder()
{
    return QString::fromStdString(data_folder("tints").string());
}

/// Hundredths, halves away from zero: a contrast shown and read back stays as it was.
int ContrastSteps(double value)
{
    // For example 0.256 gives 26 and -0.5 gives -50. NaN and infinity give 0, because lround has
    // no defined result for them.
    return std::isfinite(value) ? static_cast<int>(std::lround(value * kContrastSteps)) : 0;
}

QString ContrastText(float value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 2);
}

} // namespace

CNarrowGamutControls::CNarrowGamutControls(const ProgramContext& context, QWidget* parent)
    : QWidget(parent), context_(context)
{
    // Columns: 0 the b edit, 1 the picker, 2 the a edit, 3 the strip with the limits. Each knot
    // has one row.
    knotGrid_ = new QGridLayout;
    knotGrid_->setSpacing(3);
    knotGrid_->setContentsMargins(3, 3, 3, 3);
    ranges_ = new QGroupBox(tr("Number of split ranges:"), this);
    rangeGroup_ = new QButtonGroup(this);
    auto* rangeRow = new QHBoxLayout(ranges_);
    const QString names[] = {tr("Zero"), tr("One"), tr("Two"), tr("Three")};
    for (int count = 0; count < kKnots; ++count) {
        rangeButtons_[count] = new QRadioButton(names[count], ranges_);
        // The button's id is its number of ranges, so idClicked hands OnRangesNumberClicked the
        // new count directly.
        rangeGroup_->addButton(rangeButtons_[count], count);
        rangeRow->addWidget(rangeButtons_[count]);
    }
    rangeRow->addStretch();
    // Has to match the initial rangeCount_, from which the first rebuild makes its rows.
    rangeButtons_[kMostRanges]->setChecked(true);
    reset_ = new QPushButton(tr("Reset"), this);
    save_ = new QPushButton(tr("Save..."), this);
    load_ = new QPushButton(tr("Load..."), this);
    for (QPushButton* button : {reset_, save_, load_}) {
        // In a dialog a push button is auto-default, and Enter in one of the edits would then
        // click it.
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    view_ = new CTintPickersView(this);
    // What a picker can pick, an edit takes: the printer's whole range.
    const bool extended = Scale() == TintScale::Wide;
    validator_ = new QIntValidator(extended ? -25 : 0, extended ? 125 : 100, this);

    contrast_ = new QGroupBox(tr("ATC"), this);
    contrast_->setCheckable(true);
    contrast_->setChecked(true);
    contrastSlider_ = new QSlider(Qt::Horizontal, contrast_);
    contrastSlider_->setRange(-kContrastSteps, kContrastSteps);
    contrastSlider_->setValue(0);
    contrastSlider_->setTickPosition(QSlider::TicksBothSides);
    contrastEdit_ = new QLineEdit(QStringLiteral("0.00"), contrast_);

    auto* panel = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addWidget(save_);
    buttons->addWidget(load_);
    buttons->addStretch();
    panel->addLayout(buttons);
    panel->addWidget(ranges_);
    panel->addLayout(knotGrid_);
    panel->addWidget(contrast_);
    panel->addStretch();
    auto* contrastColumn = new QVBoxLayout(contrast_);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(new QLabel(QStringLiteral("-1"), contrast_));
    sliderRow->addWidget(contrastSlider_);
    sliderRow->addWidget(new QLabel(QStringLiteral("+1"), contrast_));
    contrastColumn->addLayout(sliderRow);
    auto* form = new QFormLayout;
    form->addRow(tr("Contrast Cut/Boost:"), contrastEdit_);
    contrastColumn->addLayout(form);

    // The empty column 5 takes the spare width, which keeps the rows and the strip together at the
    // left.
    knotGrid_->setColumnStretch(5, 10);
    // Needs the grid, the strip and the validator, so it comes after all three are made.
    RebuildKnotRows();
    // The rebuild has just placed the strip left-aligned. It is taken out and put back centred at
    // the top, which lasts until the next rebuild.
    knotGrid_->removeWidget(view_);
    knotGrid_->addWidget(view_, 0, 3, kKnots, 1, Qt::AlignHCenter | Qt::AlignTop);

    connect(rangeGroup_, &QButtonGroup::idClicked, this, &CNarrowGamutControls::OnRangesNumberClicked);
    connect(reset_, &QPushButton::clicked, this, &CNarrowGamutControls::OnResetQuadTones);
    connect(save_, &QPushButton::clicked, this, &CNarrowGamutControls::OnSaveQuadTones);
    connect(load_, &QPushButton::clicked, this, &CNarrowGamutControls::OnLoadQuadTones);
    // Acts when the drag ends, so one drag writes the setting and signals once, not at each step.
    connect(contrastSlider_, &QSlider::sliderReleased, this, &CNarrowGamutControls::ContrastSliderChanged);
    connect(contrastEdit_, &QLineEdit::textEdited, this, &CNarrowGamutControls::ContrastValueEdited);
    connect(contrast_, &QGroupBox::toggled, this, &CNarrowGamutControls::UseContrastToggled);
    // The dotted lines drawn by paintEvent end at the handles, so a moving handle needs the panel
    // repainted. The tint signal waits for the release.
    connect(view_, &CTintPickersView::HandleMoved, this, qOverload<>(&QWidget::update));
    connect(view_, &CTintPickersView::HandleReleased, this, &CNarrowGamutControls::SignalTintChanged);
}

void CNarrowGamutControls::SetToningProofSource(const ToningProofSource* source)
{
    view_->SetProofSource(&context_, source);
}

void CNarrowGamutControls::UpdatePickers()
{
    view_->UpdateTintImage();
}

// Asks the current printer state at each call, so conversions follow a change of printer. Without
// a printer state the narrow scale applies.
TintScale CNarrowGamutControls::Scale() const
{
    return context_.printer_state ? TintScaleOfPrinter(context_.printer_state->PrinterTypeCode()) : TintScale::Narrow;
}

// Makes the edit for one tint value: an even index is the a value and an odd one the b value of
// knot index / 2. Index 5, for instance, is the b value of knot 2 and goes to row 2, column 0.
void CNarrowGamutControls::MakeEdit(int index)
{
    auto* edit = new QLineEdit(kNeutralText, this);
    edit->setFixedWidth(kEditWidth);
    // textEdited reports typing only. The setText calls in this class therefore do not come back
    // through OnABEdited.
    connect(edit, &QLineEdit::textEdited, this, &CNarrowGamutControls::OnABEdited);
    const int row = index / 2;
    // The b value stands left of its picker, the a value right of it.
    if (index % 2)
        knotGrid_->addWidget(edit, row, 0, Qt::AlignRight | Qt::AlignTop);
    else
        knotGrid_->addWidget(edit, row, 2, Qt::AlignLeft | Qt::AlignBottom);
    // A child created while the panel is already visible starts hidden.
    edit->show();
    edits_[index] = edit;
}

// The knot's two edits must exist already, since the picker keeps pointers to them.
void CNarrowGamutControls::MakePicker(int knot)
{
    auto* picker = new CRoundGrayTint(this);
    picker->setFixedSize(kPickerSide, kPickerSide);
    picker->aEdit = edits_[2 * knot];
    picker->bEdit = edits_[2 * knot + 1];
    // The picker gets a function, not a value, so it too sees the scale of the printer current at
    // the time.
    picker->SetTintScaleSource([this] { return Scale(); });
    connect(picker, &CRoundGrayTint::SignalABClicked, this, &CNarrowGamutControls::OnABChangedByClick);
    knotGrid_->addWidget(picker, knot, 1, Qt::AlignCenter);
    picker->show();
    pickers_[knot] = picker;
}

// Brings edits and pickers in line with rangeCount_: n ranges have n + 1 knots. Rows that stay
// keep their widgets and text, and new ones start neutral.
void CNarrowGamutControls::RebuildKnotRows()
{
    const int n = rangeCount_;
    // With n = 1, edits 4 to 7 and pickers 2 and 3 go, leaving edits 0 to 3 and pickers 0 and 1.
    // An edit and the picker pointing to it go in the same call, and exchange leaves null in the
    // slot, which the other methods test.
    for (int index = 2 * n + 2; index < 2 * kKnots; ++index)
        if (edits_[index]) {
            knotGrid_->removeWidget(edits_[index]);
            delete std::exchange(edits_[index], nullptr);
        }
    for (int knot = n + 1; knot < kKnots; ++knot)
        if (pickers_[knot]) {
            knotGrid_->removeWidget(pickers_[knot]);
            delete std::exchange(pickers_[knot], nullptr);
        }
    // Edits come before pickers because MakePicker copies their pointers.
    for (int index = 0; index <= 2 * n + 1; ++index)
        if (!edits_[index])
            MakeEdit(index);
    for (int knot = 0; knot <= n; ++knot)
        if (!pickers_[knot])
            MakePicker(knot);
    knotGrid_->removeWidget(view_);
    // The strip spans the rows of the knots, but at least two: 2 rows for n = 0 or 1, 4 for n = 3.
    knotGrid_->addWidget(view_, 0, 3, n <= 1 ? 2 : n + 1, 1, Qt::AlignLeft);
    QWidget* previous = nullptr;
    // Tab order follows the index, so a knot's a edit comes before its b edit although it stands
    // to the right. It is set anew each time because rows may have been added.
    for (QLineEdit* edit : edits_) {
        if (!edit)
            continue;
        edit->setValidator(validator_);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
}

// An absent edit reads as the neutral 50, so callers may ask for all eight indexes whatever the
// count.
int CNarrowGamutControls::EditValue(int index) const
{
    // Text that is no number reads as 0.
    return edits_[index] ? edits_[index]->text().toInt() : 50;
}

void CNarrowGamutControls::OnABChangedByClick()
{
    emit SignalTintChanged();
}

void CNarrowGamutControls::OnABEdited()
{
    // Every existing picker is set from the text, so the slot need not know which edit changed.
    for (int knot = 0; knot < kKnots; ++knot)
        if (pickers_[knot])
            pickers_[knot]->SetAB(EditValue(2 * knot), EditValue(2 * knot + 1));
    emit SignalTintChanged();
}

void CNarrowGamutControls::OnRangesNumberClicked(int inID)
{
    rangeCount_ = inID;
    view_->SetRangesCount(inID);
    RebuildKnotRows();
    update();
    emit SignalTintChanged();
}

// Neutralises the tints of the present knots. The number of ranges, the limits and the contrast
// stay as they are.
void CNarrowGamutControls::OnResetQuadTones()
{
    for (int knot = 0; knot <= rangeCount_; ++knot) {
        edits_[2 * knot]->setText(kNeutralText);
        edits_[2 * knot + 1]->setText(kNeutralText);
        pickers_[knot]->SetAB(50, 50);
    }
    OnABChangedByClick();
}

// Fills all eight handles in the order a, b for each knot. Those beyond the current count get the
// handle of 50 percent.
void CNarrowGamutControls::GetQuadTintParams(unsigned short knots[8], int* count, float limits[2]) const
{
    *count = rangeCount_;
    // Without a handle on the strip the limit falls back to a third or two thirds of the ramp.
    limits[0] = view_->FirstHandle() ? static_cast<float>(view_->FirstHandle()->Value()) : 0.33f;
    limits[1] = view_->SecondHandle() ? static_cast<float>(view_->SecondHandle()->Value()) : 0.66f;
    // The clamp comes before the narrowing to 16 bits, where 70000 would otherwise wrap to 4464.
    for (int index = 0; index < 2 * kKnots; ++index)
        knots[index] =
            PercentToTintHandle(static_cast<std::int16_t>(std::clamp(EditValue(index), -1000, 1000)), Scale());
}

void CNarrowGamutControls::SetQuadTintParams(const unsigned short knots[8], int count, const float limits[2])
{
    if (count < 0 || count > kMostRanges)
        return;
    {
        // Checking the button here must not look like a choice by the user.
        const QSignalBlocker quiet(rangeGroup_);
        rangeCount_ = count;
        rangeButtons_[count]->setChecked(true);
        // The rows must match the new count before the loop below, which uses the edits and
        // pickers without a null test.
        RebuildKnotRows();
        view_->SetRangesCount(count);
    }
    // Height of count + 1 pickers of 96 with gaps of 3: for three ranges 4 * 96 + 3 * 3 = 393. A
    // limit of 0.5 then puts its handle at 196.5.
    const double height = 99 * count + 96;
    if (count == 3 && view_->SecondHandle()) {
        view_->SecondHandle()->setPos(CTintPickersView::kWidth / 2.0, height * limits[1]);
        view_->SecondHandle()->SetValue(limits[1]);
    }
    if (count >= 2 && view_->FirstHandle()) {
        view_->FirstHandle()->setPos(CTintPickersView::kWidth / 2.0, height * limits[0]);
        view_->FirstHandle()->SetValue(limits[0]);
    }
    // setText does not raise textEdited, so each picker is given its values directly.
    for (int knot = 0; knot <= count; ++knot) {
        const int a = TintHandleToPercent(knots[2 * knot], Scale());
        const int b = TintHandleToPercent(knots[2 * knot + 1], Scale());
        edits_[2 * knot]->setText(QString::number(a));
        edits_[2 * knot + 1]->setText(QString::number(b));
        pickers_[knot]->SetAB(a, b);
    }
    view_->UpdateTintImage();
    update();
}

float CNarrowGamutControls::GetContrast() const
{
    return static_cast<float>(contrastSlider_->value()) / kContrastSteps;
}

bool CNarrowGamutControls::IsContrastUsed() const
{
    return contrast_->isChecked();
}

void CNarrowGamutControls::SetContrast(bool use, float value)
{
    // Without the blocker on the group, setChecked could run UseContrastToggled, which writes the
    // print setup and signals a change.
    const QSignalBlocker group(contrast_);
    const QSignalBlocker slider(contrastSlider_);
    const QSignalBlocker edit(contrastEdit_);
    contrast_->setChecked(use);
    contrastSlider_->setValue(ContrastSteps(value));
    contrastEdit_->setText(ContrastText(value));
}

void CNarrowGamutControls::ContrastSliderChanged()
{
    const float contrast = GetContrast();
    contrastEdit_->setText(ContrastText(contrast));
    context_.settings.PrintSetup.Contrast = contrast;
    emit SignalTintChanged();
}

// The text is left as typed. The print setup gets the unrounded value and the slider the nearest
// hundredth: 0.256 is stored as such, while GetContrast, which reads the slider, returns 0.26.
void CNarrowGamutControls::ContrastValueEdited()
{
    bool ok = false;
    double contrast = QLocale().toDouble(contrastEdit_->text(), &ok);
    // Text that is no finite number counts as 0, and 2.5 becomes 1.
    contrast = ok && std::isfinite(contrast) ? std::clamp(contrast, -1.0, 1.0) : 0.0;
    contrastSlider_->setValue(ContrastSteps(contrast));
    context_.settings.PrintSetup.Contrast = static_cast<float>(contrast);
    emit SignalTintChanged();
}

void CNarrowGamutControls::UseContrastToggled(bool inState)
{
    context_.settings.PrintSetup.DoUseContrast = inState;
    emit SignalTintChanged();
}

void CNarrowGamutControls::OnSaveQuadTones()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save Tint pickers' settings"), TintsFolder(), QString());
    // The path is empty when the dialog was cancelled.
    if (path.isEmpty())
        return;
    STints tints;
    int existing = 0;
    for (int index = 0; index < 2 * kKnots; ++index) {
        // Absent knots are written as 0, unlike in GetQuadTintParams, which gives them the neutral
        // handle.
        tints.AB[index] = edits_[index] ? PercentToTintHandle(static_cast<std::int16_t>(EditValue(index)), Scale()) : 0;
        existing += edits_[index] != nullptr;
    }
    if (view_->FirstHandle())
        tints.HandleLeft = static_cast<float>(view_->FirstHandle()->Value());
    if (view_->SecondHandle())
        tints.HandleRight = static_cast<float>(view_->SecondHandle()->Value());
    // Two edits per knot and one range fewer than knots: 8 edits give 3 ranges, 2 edits give 0.
    tints.RangeCount = existing / 2 - 1;
    if (!WriteNarrowGamutTints(tints, path, Scale()))
        qt::show_warning(this, tr("Error"), tr("The tint pickers' settings could not be saved to %1.").arg(path));
}

void CNarrowGamutControls::OnLoadQuadTones()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Load Tint pickers' settings"), TintsFolder(), QString());
    if (path.isEmpty())
        return;
    STints tints;
    // The document is read into a local record first, so a failed read leaves the panel untouched.
    if (!ReadNarrowGamutTints(tints, path, Scale())) {
        qt::show_warning(this, tr("Error"), tr("Selected file contains no narrow gamut data."));
        return;
    }
    const float limits[2] = {tints.HandleLeft, tints.HandleRight};
    SetQuadTintParams(tints.AB.data(), tints.RangeCount, limits);
    // SetQuadTintParams is silent, so the load signals the change itself.
    emit SignalTintChanged();
}

// Joins the right edge of each picker to the place of its knot on the strip: the first to the top,
// the last to the bottom, those between to the handles. With two ranges, knot 1 goes to the first
// handle and knot 2 to the bottom. A single knot has no lines.
void CNarrowGamutControls::paintEvent(QPaintEvent*)
{
    if (rangeCount_ == 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 2, Qt::DotLine));
    const QRect view(view_->mapTo(this, QPoint(0, 0)), view_->size());
    const int centre = static_cast<int>(view.x() + view.width() * 0.5);
    for (int knot = 0; knot <= rangeCount_; ++knot) {
        const CRoundGrayTint* picker = pickers_[knot];
        // A lower picker still at y 0 has not been placed by the layout yet, and a line from there
        // would be wrong.
        if (!picker || (knot > 0 && picker->y() == 0))
            break;
        const QRect area(picker->mapTo(this, QPoint(0, 0)), picker->size());
        int end = view.y();
        // Tested before the handles, so the last knot ends at the bottom whichever number it has.
        if (knot == rangeCount_)
            end = view.y() + view.height() - 1;
        else if (knot == 1 && view_->FirstHandle())
            end = static_cast<int>(view.y() + view_->FirstHandle()->y());
        else if (knot == 2 && view_->SecondHandle())
            end = static_cast<int>(view.y() + view_->SecondHandle()->y());
        painter.drawLine(area.x() + area.width(), static_cast<int>(area.y() + area.height() * 0.5), centre, end);
    }
}

} // namespace ov::app

/*
 * Shows the tiling of one region in six text fields and a mode box, and writes edits back to it.
 * SetRegion fills the controls from the region. The end of an edit in any field, or a new mode,
 * runs AssignStepAndRepeatDataToRegion, which reads all controls together, checks the result,
 * applies it and calls SetRegion again so that the panel shows what the region now holds. An undo
 * command is pushed only when the region's state before and after calls for one. Signals are
 * blocked during filling, so that showing a region doesn't count as editing it.
 */
#include "canvas/ui/step_and_repeat_properties.h"

#include "canvas/model/palette_fields.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_scene.h"
#include "layout/model/undo/region_states.h"
#include "layout/model/undo/undo_commands.h"
#include "qt/line_edit_no_paste.h"
#include "shell/model/shell_host.h"
#include "shell/records/app_preferences.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace ov::app {

namespace {

// These values index fields_, the labels and the arrays of texts and numbers below, so all of them
// must keep this order. They also give the place in the grid: kSpaceY is 3, so its label is in row
// 1, column 2, and its field in column 3.
enum Field { kSteps, kSpaceX, kRepeats, kSpaceY, kWidth, kHeight };
constexpr int kFieldWidth = 50;
constexpr int kDecimals = 2;
constexpr int kMostCount = 100;
constexpr double kLeastSide = 0.01;
constexpr double kMostSide = 10000.0;
// Sides may be typed with five decimals, though they are shown with two.
constexpr int kValidatorDecimals = 5;

// The L in the pattern prints with the default locale, the one AssignStepAndRepeatDataToRegion
// reads with, so decimal commas and group separators survive the way back.
QString Length(double inches, DisplayUnit unit)
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, unit), 0, 'f', kDecimals);
}

} // namespace

CStepAndRepeatProperties::CStepAndRepeatProperties(Cv10RegionsScene& scene, QWidget* parent)
    : QWidget(parent), scene_(scene)
{
    setObjectName(QStringLiteral("stepAndRepeatWidget"));
    setAutoFillBackground(true);
    auto* group = new QGroupBox(tr("Step and Repeat"), this);
    auto* grid = new QGridLayout(group);
    const char* const labels[] = {QT_TR_NOOP("Step:"),  QT_TR_NOOP("Space:"), QT_TR_NOOP("Repeat:"),
                                  QT_TR_NOOP("Space:"), QT_TR_NOOP("Width:"), QT_TR_NOOP("Height:")};
    for (int i = kSteps; i <= kHeight; ++i) {
        fields_[i] = new qt::CLineEditNoPaste(group);
        fields_[i]->setMinimumWidth(kFieldWidth);
        grid->addWidget(new QLabel(tr(labels[i]), group), i / 2, (i % 2) * 2);
        grid->addWidget(fields_[i], i / 2, (i % 2) * 2 + 1);
        connect(fields_[i], &QLineEdit::editingFinished, this,
                &CStepAndRepeatProperties::AssignStepAndRepeatDataToRegion);
    }
    // These two validators stay with their fields for good, so each field owns its own. The count
    // validators are swapped by ChooseValidators and belong to the widget instead.
    for (int i : {kWidth, kHeight}) {
        auto* validator = new QDoubleValidator(kLeastSide, kMostSide, kValidatorDecimals, fields_[i]);
        // Standard notation refuses exponents such as 1e3.
        validator->setNotation(QDoubleValidator::StandardNotation);
        fields_[i]->setValidator(validator);
    }
    counts_ = new QDoubleValidator(1.0, kMostCount, kDecimals, this);
    counts_->setNotation(QDoubleValidator::StandardNotation);
    wholeCounts_ = new QIntValidator(1, kMostCount, this);
    mode_ = new QComboBox(group);
    mode_->addItems({tr("Tile"), tr("Half drop"), tr("Slide")});
    grid->addWidget(new QLabel(tr("Mode:"), group), 3, 0);
    grid->addWidget(mode_, 3, 1);
    (new QVBoxLayout(this))->addWidget(group);
    // Connected after the items are in, because adding the first one moves the index from -1 to 0
    // and would already call the slot.
    connect(mode_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStepAndRepeatProperties::AssignStepAndRepeatDataToRegion);
    ChooseValidators();
    SetRegion(nullptr);
}

// With the cutter engaged the counts must be whole numbers from 1 to 100 and the sides can't be
// edited; otherwise counts may have two decimals. This only ever disables the side fields, so
// SetRegion has to enable all fields before calling it.
void CStepAndRepeatProperties::ChooseValidators()
{
    const bool cutter = scene_.Preferences().EngageCutter;
    for (int i : {kSteps, kRepeats})
        fields_[i]->setValidator(cutter ? static_cast<QValidator*>(wholeCounts_) : counts_);
    if (cutter) {
        fields_[kWidth]->setEnabled(false);
        fields_[kHeight]->setEnabled(false);
    }
}

QString CStepAndRepeatProperties::Summary() const
{
    if (!region_)
        return tr("No image selected");
    return tr("Step %1 time(s), Repeat %2 time(s)").arg(fields_[kSteps]->text(), fields_[kRepeats]->text());
}

// Null disables the controls and leaves their old contents standing; the summary then says that no
// image is selected.
void CStepAndRepeatProperties::SetRegion(Cv10Region* region)
{
    region_ = region;
    for (QLineEdit* field : fields_)
        field->setEnabled(region != nullptr);
    mode_->setEnabled(region != nullptr);
    if (region) {
        ChooseValidators();
        const RegionFlags& flags = region->State().flags;
        const bool fixed = flags.has(RegionFlag::Text) || flags.has(RegionFlag::Background) ||
                           flags.has(RegionFlag::Boundary) || flags.has(RegionFlag::InTemplateFrame);
        // Texts, backgrounds, boundaries and pictures in template frames still show their values,
        // but the fields can't be typed in.
        for (QLineEdit* field : fields_)
            field->setReadOnly(fixed);
        CStepAndRepeatState state;
        region->GetStepAndRepeat(state);
        const SAppPreferences& preferences = scene_.Preferences();
        state = ShownStepAndRepeat(state, preferences, region->CutContourLocked());
        const DisplayUnit unit = preferences.Units();
        // With the cutter a count is cut to a whole number: 2.75 shows as 2, and as 2.75 without
        // it.
        const auto count = [&](double n) {
            return preferences.EngageCutter ? QString::number(static_cast<int>(n))
                                            : QStringLiteral("%L1").arg(n, 0, 'f', kDecimals);
        };
        const std::array<QString, 6> texts{count(state.steps),        Length(state.spacing_x, unit),
                                           count(state.repeats),      Length(state.spacing_y, unit),
                                           Length(state.width, unit), Length(state.height, unit)};
        for (int i = kSteps; i <= kHeight; ++i) {
            const QSignalBlocker quiet(fields_[i]);
            fields_[i]->setText(texts[static_cast<std::size_t>(i)]);
        }
        // Without the blocker a different mode would call AssignStepAndRepeatDataToRegion in the
        // middle of the filling.
        const QSignalBlocker quiet(mode_);
        mode_->setCurrentIndex(state.mode);
    }
    emit SignalStepAndRepeatProperties(Summary());
}

void CStepAndRepeatProperties::Refresh()
{
    SetRegion(region_);
}

// Leaving a field also ends an edit, so this can run when the region is gone, no longer active or
// out of the scene; nothing is written then.
void CStepAndRepeatProperties::AssignStepAndRepeatDataToRegion()
{
    if (!region_ || region_ != scene_.ActiveRegion() || !scene_.ContainsRegion(*region_))
        return;
    Cv10Region& region = *region_;
    CStepAndRepeatState before;
    region.GetStepAndRepeat(before);
    const DisplayUnit unit = scene_.Preferences().Units();
    // A field without a number it can take keeps the region's own value.
    const std::array<double, 6> own{before.steps,
                                    InchesToUserUnits(before.spacing_x, unit),
                                    before.repeats,
                                    InchesToUserUnits(before.spacing_y, unit),
                                    InchesToUserUnits(before.width, unit),
                                    InchesToUserUnits(before.height, unit)};
    std::array<double, 6> values{};
    for (int i = kSteps; i <= kHeight; ++i) {
        bool ok = false;
        values[i] = QLocale().toDouble(fields_[i]->text(), &ok);
        // A step of 250 parses as a number but exceeds the validator's 100, so the region's own
        // step is used and the other fields still count.
        if (!ok || !fields_[i]->hasAcceptableInput())
            values[i] = own[i];
    }
    // Lengths are in the user's unit up to the conversion below, which is why the region's own
    // values were brought into that unit too.
    CStepAndRepeatState typed{.steps = values[kSteps],
                              .repeats = values[kRepeats],
                              .width = values[kWidth],
                              .height = values[kHeight],
                              .spacing_x = values[kSpaceX],
                              .spacing_y = values[kSpaceY],
                              .mode = mode_->currentIndex()};
    ConvertTileGeometryToInches(typed, unit);
    CRegionGeometry copy;
    region.GetGeometry(copy);
    // A refused tiling leaves the region untouched, and the fields go back to its values.
    if (!TilingAcceptable(typed, QSizeF(copy.width, copy.height))) {
        SetRegion(&region);
        return;
    }
    UndoLayout& undo = scene_.UndoTarget();
    // Both states are taken before the change, because which kind of undo step is needed shows
    // only afterwards.
    const CRegionUndoState spacing_before = tile_spacing_state(region);
    const CRegionUndoState geometry_before = tile_geometry_state(region, undo);
    region.ApplyStepAndRepeatData(typed);
    SetRegion(&region);
    scene_.Shell().ShowRegion(&region);
    // Read back from the region rather than taken from the typed values, so the undo step follows
    // what was really applied.
    CStepAndRepeatState after;
    region.GetStepAndRepeat(after);
    const QList<QPointer<Cv10Region>> regions{&region};
    switch (TileChange(before, after)) {
    case TileStep::Spacing:
        scene_.Shell().PushUndoCommand(std::make_unique<CTileSpacingUndoCommand>(
            undo, regions, QVariantList{stored(spacing_before)}, QVariantList{stored(tile_spacing_state(region))},
            tr("Tile Spacing")));
        break;
    case TileStep::Geometry:
        scene_.Shell().PushUndoCommand(std::make_unique<CTileGeometryUndoCommand>(
            undo, regions, QVariantList{stored(geometry_before)},
            QVariantList{stored(tile_geometry_state(region, undo))}, tr("Tile Geometry")));
        break;
    case TileStep::None:
        break;
    }
}

} // namespace ov::app

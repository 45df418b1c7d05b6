/*
 * Builds the tab for grid, smart alignment, binding gap and page overlap, and writes changes into
 * the stored preferences as they are made. Lengths are stored in inches: ShowLengths converts them
 * for the fields, and InchesOf checks and converts typed text back, giving nothing when the text
 * is not acceptable. The grid and smart-alignment groups are two views of one flag and so stay
 * opposite. Changes of gap and overlap are also passed to the host, after the store holds them.
 */
#include "shell/ui/preferences/pages_preferences.h"

#include "shell/records/global_settings.h"
#include "shell/ui/preferences/hot_sides.h"
#include "shell/ui/preferences/preferences_host.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ov::app {

namespace {

// The limits apply to the number as typed, in the display unit. The validator is a child of the
// field and is deleted with it; InchesOf and set_top rely on every length field having one.
QLineEdit* length_field(double bottom, double top)
{
    auto* field = new QLineEdit;
    auto* validator = new QDoubleValidator(bottom, top, 2, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
    return field;
}

void set_top(QLineEdit& field, double top)
{
    // QLineEdit hands out its validator as const, so the const is cast away to move the limit. The
    // static cast holds only for fields made by length_field, whose validator is a
    // QDoubleValidator.
    const_cast<QDoubleValidator*>(static_cast<const QDoubleValidator*>(field.validator()))->setTop(top);
}

// Both tables follow the order of the captions in the constructor: left, top, right, bottom,
// horizontal centre, vertical centre. A bit gets its caption by position alone, so an entry moved
// in one place must move in all.
constexpr std::uint32_t kPageBits[] = {kHotPageLeft,   kHotPageTop,     kHotPageRight,
                                       kHotPageBottom, kHotPageCentreX, kHotPageCentreY};
constexpr std::uint32_t kImageBits[] = {kHotImageLeft,   kHotImageTop,     kHotImageRight,
                                        kHotImageBottom, kHotImageCentreX, kHotImageCentreY};

} // namespace

CPagesPreferences::CPagesPreferences(CGlobalSettings& store, PreferencesHost& host, QWidget* parent)
    : QWidget(parent), store_(store), host_(host)
{
    const SAppPreferences& preferences = store_.Preferences;
    auto* layout = new QVBoxLayout(this);

    // The grid, and beside it where pictures snap to it.
    auto* grid_row = new QHBoxLayout;
    grid_ = new QGroupBox(tr("Use grid"));
    grid_->setCheckable(true);
    grid_->setChecked(preferences.DoUseGrid);
    auto* grid_form = new QFormLayout(grid_);
    grid_x_ = length_field(0.1, 100.0);
    grid_y_ = length_field(0.1, 100.0);
    grid_form->addRow(tr("X:"), grid_x_);
    grid_form->addRow(tr("Y:"), grid_y_);
    snap_ = new QGroupBox(tr("Snap to:"));
    snap_->setCheckable(true);
    snap_->setChecked(preferences.DoSnapToGrid);
    auto* snap_grid = new QGridLayout(snap_);
    snap_types_ = new QButtonGroup(this);
    const QString corners[] = {tr("Top Left"), tr("Top Right"), tr("Bottom Left"), tr("Bottom Right")};
    // The index serves as button id, as stored SnapType and as grid place: 2, Bottom Left, goes to
    // row 1, column 0. Reordering the corners would change the meaning of settings already stored.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(corners[i]);
        snap_types_->addButton(button, i);
        snap_grid->addWidget(button, i / 2, i % 2);
    }
    // A stored type outside 0 to 3 has no button, and then no corner is selected.
    if (QAbstractButton* current = snap_types_->button(preferences.SnapType))
        current->setChecked(true);
    grid_row->addWidget(grid_);
    grid_row->addWidget(snap_);
    layout->addLayout(grid_row);

    // The smart-alignment targets: six for pages, six for images, pictured on the left.
    smart_ = new QGroupBox(tr("Use Smart Alignment Settings"));
    smart_->setCheckable(true);
    smart_->setChecked(!preferences.DoUseGrid);
    auto* smart_grid = new QGridLayout(smart_);
    hot_sides_ = new CHotSides;
    hot_sides_->SetMask(preferences.HotSidesMask);
    // The picture spans six rows: each block of targets takes three, one for the title, one for
    // the sides and one for the centres.
    smart_grid->addWidget(hot_sides_, 0, 0, 6, 1);
    const QString names[] = {tr("Left"),           tr("Top"), tr("Right"), tr("Bottom"), tr("Horizontal Center"),
                             tr("Vertical Center")};
    const auto add_six = [&](const QString& title, const std::uint32_t(&bits)[6], int first_row) {
        smart_grid->addWidget(new QLabel(title), first_row, 1, 1, 4);
        for (int i = 0; i < 6; ++i) {
            auto* box = new QCheckBox(names[i]);
            // The state is set before the connection is made. Otherwise a ticked box would run
            // OnHotSides while the list of boxes is incomplete, and the mask would lose the bits
            // of boxes not yet added.
            box->setChecked((preferences.HotSidesMask & bits[i]) != 0);
            // The bit travels with the box as a property, from which OnHotSides rebuilds the mask.
            box->setProperty("hotSideBit", bits[i]);
            // The four sides take columns 1 to 4 of one row. The two centres share the next row,
            // two columns each, starting at columns 1 and 3.
            if (i < 4)
                smart_grid->addWidget(box, first_row + 1, 1 + i);
            else
                smart_grid->addWidget(box, first_row + 2, 1 + (i - 4) * 2, 1, 2);
            hot_side_boxes_ << box;
            connect(box, &QCheckBox::toggled, this, &CPagesPreferences::OnHotSides);
        }
    };
    add_six(tr("Snap to pages:"), kPageBits, 0);
    add_six(tr("Snap to images:"), kImageBits, 3);
    layout->addWidget(smart_);

    // Spreads and overlaps side by side.
    auto* lower_row = new QHBoxLayout;
    auto* spreads = new QGroupBox(tr("Spreads"));
    auto* spreads_form = new QFormLayout(spreads);
    gap_ = length_field(0.01, 10.0);
    spreads_form->addRow(tr("Binding Gap:"), gap_);
    overlap_ = new QGroupBox(tr("Use overlap:"));
    overlap_->setCheckable(true);
    overlap_->setChecked(preferences.UsePagesOverlap);
    auto* overlap_form = new QFormLayout(overlap_);
    overlap_x_ = length_field(0.01, 10.0);
    overlap_y_ = length_field(0.01, 10.0);
    overlap_form->addRow(tr("X:"), overlap_x_);
    overlap_form->addRow(tr("Y:"), overlap_y_);
    lower_row->addWidget(spreads);
    lower_row->addWidget(overlap_);
    layout->addLayout(lower_row);
    layout->addStretch();
    ShowLengths();

    connect(grid_, &QGroupBox::toggled, this, &CPagesPreferences::DoUseGridToggled);
    connect(smart_, &QGroupBox::toggled, this, &CPagesPreferences::DoUseSmartAlignmentToggled);
    // Unlike a toggled signal, idClicked comes from a click and not from setChecked.
    connect(snap_types_, &QButtonGroup::idClicked, this, &CPagesPreferences::SnapTypeClicked);
    connect(snap_, &QGroupBox::toggled, this, &CPagesPreferences::SnapToGridToggled);
    connect(grid_x_, &QLineEdit::editingFinished, this, &CPagesPreferences::GridXChanged);
    connect(grid_y_, &QLineEdit::editingFinished, this, &CPagesPreferences::GridYChanged);
    // The gap is followed with each edit, while the other lengths wait for the end of editing. As
    // setText does not emit textEdited, ShowLengths does not trigger the slot.
    connect(gap_, &QLineEdit::textEdited, this, &CPagesPreferences::OnBookModeGap);
    connect(overlap_, &QGroupBox::toggled, this, &CPagesPreferences::OnUseOverlap);
    connect(overlap_x_, &QLineEdit::editingFinished, this, &CPagesPreferences::OnOverlapsChanged);
    connect(overlap_y_, &QLineEdit::editingFinished, this, &CPagesPreferences::OnOverlapsChanged);
}

void CPagesPreferences::ShowLengths()
{
    const SAppPreferences& preferences = store_.Preferences;
    const DisplayUnit unit = preferences.Units();
    const auto show = [&](QLineEdit* field, double inches) {
        field->setText(locale().toString(InchesToUserUnits(inches, unit), 'f', 2));
    };
    show(grid_x_, preferences.GridSpaceX);
    show(grid_y_, preferences.GridSpaceY);
    show(gap_, preferences.BookModeGap);
    show(overlap_x_, preferences.PagesOverlapX);
    show(overlap_y_, preferences.PagesOverlapY);
}

// To be called once the new unit is in the store, since both the factor and the texts are taken
// from there. The limits grow with the unit: a grid spacing of up to 100 inches becomes up to 254
// cm.
void CPagesPreferences::OnUnitsChanged()
{
    const double f = store_.Preferences.Units() == DisplayUnit::Centimetres ? kCentimetresPerInch : 1.0;
    set_top(*grid_x_, 100 * f);
    set_top(*grid_y_, 100 * f);
    set_top(*overlap_x_, 100 * f);
    set_top(*overlap_y_, 100 * f);
    set_top(*gap_, 10 * f);
    ShowLengths();
}

std::optional<double> CPagesPreferences::InchesOf(const QLineEdit& field) const
{
    // The validator may alter the text it is given, so it works on a copy.
    QString text = field.text();
    int position = 0;
    // An empty or half-typed entry is intermediate, not acceptable, and yields nothing, so callers
    // keep the stored length.
    if (field.validator()->validate(text, position) != QValidator::Acceptable)
        return std::nullopt;
    bool ok = false;
    const double value = locale().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return UserUnitsToInches(value, store_.Preferences.Units());
}

void CPagesPreferences::DoUseGridToggled(bool inNewVal)
{
    store_.Preferences.DoUseGrid = inNewVal;
    // The blocker holds back only the signal; the other group still changes its tick and enables
    // or disables its contents. Without it the other slot would run as well and write the same
    // flag again. Unticking the grid thus turns smart alignment on.
    const QSignalBlocker blocker(smart_);
    smart_->setChecked(!inNewVal);
}

void CPagesPreferences::DoUseSmartAlignmentToggled(bool inNewVal)
{
    store_.Preferences.DoUseGrid = !inNewVal;
    const QSignalBlocker blocker(grid_);
    grid_->setChecked(!inNewVal);
}

void CPagesPreferences::SnapTypeClicked(int inNewVal)
{
    store_.Preferences.SnapType = inNewVal;
}

void CPagesPreferences::SnapToGridToggled(bool inNewVal)
{
    store_.Preferences.DoSnapToGrid = inNewVal;
}

void CPagesPreferences::GridXChanged()
{
    if (const auto inches = InchesOf(*grid_x_))
        store_.Preferences.GridSpaceX = *inches;
}

void CPagesPreferences::GridYChanged()
{
    if (const auto inches = InchesOf(*grid_y_))
        store_.Preferences.GridSpaceY = *inches;
}

// The mask is built anew from all the boxes instead of flipping one bit, so it does not matter
// which box sent the signal. A bit without a box is not carried over.
void CPagesPreferences::OnHotSides()
{
    std::uint32_t mask = 0;
    for (const QCheckBox* box : hot_side_boxes_)
        if (box->isChecked())
            mask |= box->property("hotSideBit").toUInt();
    store_.Preferences.HotSidesMask = mask;
    hot_sides_->SetMask(mask);
}

void CPagesPreferences::OnBookModeGap()
{
    // Typing 0.25 passes through 0, which lies below the lower limit and is skipped; then 0.2 and
    // 0.25 are each stored and sent to the host.
    if (const auto inches = InchesOf(*gap_)) {
        store_.Preferences.BookModeGap = static_cast<float>(*inches);
        host_.SetBookGap(store_.Preferences.BookModeGap);
    }
}

void CPagesPreferences::OnUseOverlap()
{
    store_.Preferences.UsePagesOverlap = overlap_->isChecked();
    host_.ReapplyPageSize();
}

void CPagesPreferences::OnOverlapsChanged()
{
    const auto x = InchesOf(*overlap_x_);
    const auto y = InchesOf(*overlap_y_);
    // Both fields must hold acceptable numbers before either is stored: with X at 0.50 and Y
    // empty, nothing changes and the page size is not reapplied.
    if (!x || !y)
        return;
    store_.Preferences.PagesOverlapX = static_cast<float>(*x);
    store_.Preferences.PagesOverlapY = static_cast<float>(*y);
    host_.ReapplyPageSize();
}

} // namespace ov::app

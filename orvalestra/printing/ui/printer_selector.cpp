/*
 * Lets the user choose a printer, its page size, paper feed and colour profile, in one of two
 * arrangements: one for printers run by an OS driver and one for the rest. Slots carry edits into
 * the settings and the PrinterState, while the refills of printers, page sizes and trays block
 * signals so that they do not return as edits. Page size, borderless, centring and sheet or roll
 * first ask TemplateModeRefuses and put the control back when it refuses. An accepted change to
 * one of these ends in RefreshPage, which passes the news on through the state.
 */
#include "printing/ui/printer_selector.h"

#include "colour/model/icc_entity.h"
#include "formats/printer_context.h"
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/records/display_texts.h"
#include "shell/records/global_settings.h"
#include "shell/ui/widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace ov::app {

namespace {

// The printer type code for which choosing a custom page size first brings up the roll media
// warning.
constexpr int kRollWarningTypeCode = 68;

QString ContextProfilePath(const CPrinterContext& context)
{
    return QString::fromStdU16String(context.capabilities.colour_profile_path);
}

} // namespace

CIconFrame::CIconFrame(QIcon icon, QWidget* parent) : QFrame(parent), icon_(std::move(icon)) {}

void CIconFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pixmap is scaled to fill the frame, and a disabled frame takes the icon's disabled
    // picture.
    const QPixmap pixmap = icon_.pixmap(sizeHint(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(rect(), pixmap);
}

CPrinterSelector::CPrinterSelector(CGlobalSettings& settings, PrinterState& state, const PrinterTable& printers,
                                   CICCEntity* profiles, PrinterSelectorLinks links, QWidget* parent)
    : QWidget(parent), settings_(settings), state_(state), table_(printers), catalogue_(profiles),
      links_(std::move(links))
{
    setObjectName(QStringLiteral("PrinterSelector"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    group_ = new QGroupBox(tr("Printer Selector"));
    printers_ = new QComboBox;
    printers_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    vokPrinters_ = new QComboBox;
    vokPrinters_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setup_ = new QPushButton(tr("Setup..."));
    pageSizes_ = new QComboBox;
    pageSizes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pageSizes_->addItem(QStringLiteral("Page sizes go here.."));
    pageSizeLabel_ = new QLabel(QStringLiteral("Label for page sizes.."));
    borderless_ = new QCheckBox(tr("Borderless"));
    colour_ = new QComboBox;
    colour_->addItems({tr("Orvalestra manages colors"), tr("Printer manages colors")});
    driverHint_ = new QLabel;
    sheet_ = new QRadioButton(tr("Sheet "));
    trayLabel_ = new QLabel(tr(" Tray:"));
    trays_ = new QComboBox;
    trays_->addItem(QStringLiteral("WhatEver Tray"));
    centre_ = new QCheckBox(tr("Center Margins"));
    roll_ = new QRadioButton(tr("Roll"));
    autocut_ = new QCheckBox(tr("Autocut"));
    inked_ = new QCheckBox(tr("Inked area"));
    profileLabel_ = new QLabel(tr("Using profile:"));
    profileLabel_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    profiles_ = new QComboBox;
    profiles_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    profiles_->addItem(tr("Automatic"));
    icon_ = new CIconFrame(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    info_ = new QLabel(tr("Info.."));

    rows_ = new QVBoxLayout(group_);
    SetCompactLayout(*rows_);
    // Each row begins with just its closing stretch, which keeps the widgets to the left. Insert
    // counts on it being the last item, and RelayoutOptions leaves it in place when it empties the
    // rows.
    for (QHBoxLayout** row : {&row1_, &row2_, &row3_}) {
        *row = new QHBoxLayout;
        SetCompactLayout(**row);
        (*row)->addStretch();
        rows_->addLayout(*row);
    }
    Insert(row1_, {{printers_, {}}, {vokPrinters_, {}}, {setup_, {}}, {pageSizes_, {}}, {borderless_, {}}});
    Insert(row2_, {{pageSizeLabel_, {}}, {sheet_, {}}, {trayLabel_, {}}, {trays_, {}}, {centre_, {}}});
    Insert(row3_, {{colour_, {}}, {driverHint_, {}}, {roll_, {}}, {autocut_, {}}, {inked_, {}}});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group_);
    // Until the first layout every widget stands somewhere, the OS-driver rows included.
    auto* extra = new QHBoxLayout;
    extra->addWidget(profileLabel_);
    extra->addWidget(profiles_);
    extra->addWidget(icon_);
    extra->addWidget(info_);
    rows_->addLayout(extra);

    // The connections follow the filling of the lists, so the entries added above run no slot.
    connect(printers_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrinterSelector::OnPrinterSelected);
    connect(vokPrinters_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPrinterSelector::OnVokPrinterSelected);
    connect(setup_, &QPushButton::clicked, this, &CPrinterSelector::OnVokButtonClicked);
    connect(profiles_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrinterSelector::OnProfileSelected);
    connect(colour_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrinterSelector::OnWhoManagesColor);
    // activated reports only a user's choice, and does so even when the row stays the same. User
    // Defined can thus be picked twice in a row to enter another size.
    connect(pageSizes_, qOverload<int>(&QComboBox::activated), this, &CPrinterSelector::OnPageSizeSelected);
    // The two radio buttons exclude each other, so the toggled signal of this one reports both
    // directions.
    connect(sheet_, &QRadioButton::toggled, this, &CPrinterSelector::OnSheetToggled);
    connect(autocut_, &QCheckBox::stateChanged, this, &CPrinterSelector::OnAutocut);
    connect(inked_, &QCheckBox::stateChanged, this, &CPrinterSelector::OnInkedArea);
    connect(borderless_, &QCheckBox::stateChanged, this, &CPrinterSelector::OnBorderlessToggled);
    connect(centre_, &QCheckBox::stateChanged, this, &CPrinterSelector::OnCenterMarginsToggled);
    connect(trays_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrinterSelector::OnTray);
    if (catalogue_)
        connect(catalogue_, &CICCEntity::SignalMediaIndexParsed, this, &CPrinterSelector::OnMediaIndexParsed);
}

void CPrinterSelector::Insert(QHBoxLayout* row, std::initializer_list<std::pair<QWidget*, Qt::Alignment>> widgets)
{
    // The place before the last item is worked out anew for each widget, which keeps their order:
    // a and b put into a row of x and the stretch give x, a, b, stretch.
    for (const auto& [widget, alignment] : widgets)
        row->insertWidget(row->count() - 1, widget, 0, alignment);
}

void CPrinterSelector::RelayoutOptions(bool os_driver)
{
    // laidOut_ lets the first call through whatever osDriver_ holds. Later calls rebuild the rows
    // only when the kind of printer changes.
    if (laidOut_ && os_driver == osDriver_)
        return;
    laidOut_ = true;
    osDriver_ = os_driver;
    // The printer list is in neither of the two groups, because both arrangements show it.
    for (QWidget* widget :
         {static_cast<QWidget*>(vokPrinters_), static_cast<QWidget*>(setup_), static_cast<QWidget*>(colour_),
          static_cast<QWidget*>(driverHint_), static_cast<QWidget*>(profiles_), static_cast<QWidget*>(profileLabel_),
          static_cast<QWidget*>(info_), static_cast<QWidget*>(icon_), static_cast<QWidget*>(pageSizeLabel_)})
        widget->setVisible(os_driver);
    for (QWidget* widget :
         {static_cast<QWidget*>(pageSizes_), static_cast<QWidget*>(borderless_), static_cast<QWidget*>(sheet_),
          static_cast<QWidget*>(roll_), static_cast<QWidget*>(trayLabel_), static_cast<QWidget*>(trays_),
          static_cast<QWidget*>(centre_), static_cast<QWidget*>(autocut_), static_cast<QWidget*>(inked_)})
        widget->setVisible(!os_driver);
    // Every widget leaves its row, and the layout's widgets go back before each row's closing stretch.
    for (QWidget* widget : group_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        rows_->removeWidget(widget);
    // Deleting a layout item leaves its widget alive, since the widget belongs to the group box.
    // The loop stops at one item, the closing stretch.
    for (QHBoxLayout* row : {row1_, row2_, row3_})
        while (row->count() > 1)
            delete row->takeAt(0);
    // Items 0 to 2 are the fixed rows. What follows is the constructor's extra row or the fourth
    // and fifth rows of an earlier call; deleting those leaves row4_ and row5_ dangling, so they
    // are cleared next.
    while (rows_->count() > 3)
        delete rows_->takeAt(3);
    row4_ = row5_ = nullptr;
    if (os_driver) {
        Insert(row1_, {{printers_, {}}, {vokPrinters_, {}}, {setup_, {}}});
        Insert(row2_, {{pageSizeLabel_, {}}});
        Insert(row3_, {{colour_, {}}, {driverHint_, {}}});
        row4_ = new QHBoxLayout;
        SetCompactLayout(*row4_);
        row4_->addWidget(profileLabel_);
        row4_->addWidget(profiles_);
        row5_ = new QHBoxLayout;
        SetCompactLayout(*row5_);
        row5_->addWidget(icon_);
        row5_->addWidget(info_);
        row5_->addStretch();
        rows_->addLayout(row4_);
        rows_->addLayout(row5_);
    } else {
        // The widgets that get no place here are the ones hidden above.
        Insert(row1_, {{printers_, {}}, {pageSizes_, {}}, {borderless_, {}}});
        Insert(row2_, {{sheet_, Qt::AlignLeft | Qt::AlignBottom},
                       {trayLabel_, Qt::AlignRight | Qt::AlignVCenter},
                       {trays_, {}},
                       {centre_, Qt::AlignLeft | Qt::AlignVCenter}});
        Insert(row3_, {{roll_, Qt::AlignLeft | Qt::AlignVCenter},
                       {autocut_, Qt::AlignLeft | Qt::AlignVCenter},
                       {inked_, Qt::AlignLeft | Qt::AlignVCenter}});
    }
    rows_->invalidate();
    rows_->activate();
    group_->update();
}

int CPrinterSelector::PopulatePrinters()
{
    // The refill emits no PrinterChanged; the caller gets the table's current index as the result
    // instead.
    const QSignalBlocker block(printers_);
    printers_->clear();
    printers_->addItems(table_.GetPrinterNames());
    printers_->setCurrentIndex(table_.CurrentPrinterIndex());
    return table_.CurrentPrinterIndex();
}

void CPrinterSelector::SelectCurrentPrinter()
{
    const QSignalBlocker block(printers_);
    printers_->setCurrentIndex(table_.CurrentPrinterIndex());
}

void CPrinterSelector::SelectPrinterByName(const QString& name)
{
    {
        // The list's own signal is blocked and PrinterChanged is emitted once by hand, so it goes
        // out even when the named printer was already shown. An unknown name clears the choice and
        // emits -1.
        const QSignalBlocker block(printers_);
        printers_->setCurrentIndex(printers_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    emit PrinterChanged(printers_->currentIndex());
}

bool CPrinterSelector::HasPrinter(const QString& name) const
{
    return printers_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

QString CPrinterSelector::CurrentPrinterName() const
{
    return printers_->currentText();
}

QString CPrinterSelector::CustomEntryText() const
{
    const CPrintSetup& setup = settings_.PrintSetup;
    QString text = tr("User Defined");
    // Measurements are added only when a custom size is stored and has a width. The record holds
    // inches, which are converted to the user's unit and written in the locale's format with two
    // decimals: 8.5 shown in inches reads 8.50 where the point is the decimal sign.
    if (setup.PaperSizeSelected == CPrintSetup::kCustomPageSize && setup.CustomSizeWidthSelected > 0) {
        const DisplayUnit unit = settings_.Preferences.Units();
        const QString suffix = UnitSuffix(unit);
        text += QStringLiteral(" %1%2 x %3%4")
                    .arg(QLocale().toString(InchesToUserUnits(setup.CustomSizeWidthSelected, unit), 'f', 2), suffix,
                         QLocale().toString(InchesToUserUnits(setup.CustomSizeHeightSelected, unit), 'f', 2), suffix);
    }
    return text;
}

int CPrinterSelector::ComboIndexOfStoredSize() const
{
    const int stored = settings_.PrintSetup.PaperSizeSelected;
    // Row 0 is the User Defined entry, so the printer's own sizes are shifted by one: stored size
    // 4 stands in row 5.
    return stored == CPrintSetup::kCustomPageSize ? 0 : stored + 1;
}

void CPrinterSelector::SetPageSizes(const QStringList& names, int index)
{
    const QSignalBlocker block(pageSizes_);
    pageSizes_->clear();
    pageSizes_->addItems(names);
    pageSizes_->setCurrentIndex(index);
}

void CPrinterSelector::ShowPrinterPageSizes()
{
    // The custom entry must come first, because ComboIndexOfStoredSize and the slots count on it
    // being row 0.
    SetPageSizes(QStringList(CustomEntryText()) + state_.GetPageSizeNames(), ComboIndexOfStoredSize());
}

void CPrinterSelector::SelectPageSizeQuietly(int index)
{
    const QSignalBlocker block(pageSizes_);
    pageSizes_->setCurrentIndex(index);
}

void CPrinterSelector::ApplyJobPageSize(int index, float width, float length)
{
    CPrintSetup& setup = settings_.PrintSetup;
    // index is a row of the list, not a size: of ten rows, row 3 stores size 2. Row 0, a negative
    // row and a row past the end all fall back to a custom size with the given width and length.
    if (index > 0 && index < pageSizes_->count()) {
        setup.PaperSizeSelected = index - 1;
    } else {
        setup.PaperSizeSelected = CPrintSetup::kCustomPageSize;
        setup.CustomSizeWidthSelected = width;
        setup.CustomSizeHeightSelected = length;
    }
    state_.SetCurrentPageSizeIndex(setup.PaperSizeSelected);
    // Only a chosen custom size shows its measurements; otherwise the entry returns to its plain
    // text.
    pageSizes_->setItemText(0, setup.PaperSizeSelected == CPrintSetup::kCustomPageSize ? CustomEntryText()
                                                                                       : tr("User Defined"));
    SelectPageSizeQuietly(ComboIndexOfStoredSize());
    RefreshPage();
}

bool CPrinterSelector::TemplateModeRefuses()
{
    // Without a link nothing is refused.
    return links_.checkNotTemplateMode && !links_.checkNotTemplateMode();
}

void CPrinterSelector::RefreshPage()
{
    state_.NotifyPageSetupChanged();
}

void CPrinterSelector::OnPageSizeSelected(int index)
{
    CPrintSetup& setup = settings_.PrintSetup;
    if (TemplateModeRefuses()) {
        // The list has already moved to the new row when this slot runs, so refusing means showing
        // the stored size again.
        SelectPageSizeQuietly(ComboIndexOfStoredSize());
        return;
    }
    if (index > 0) {
        state_.SetCurrentPageSizeIndex(index - 1);
        setup.PaperSizeSelected = index - 1;
        pageSizes_->setItemText(0, tr("User Defined"));
    } else if (index == 0) {
        if (state_.PrinterTypeCode() == kRollWarningTypeCode && links_.warnExternalMargins)
            links_.warnExternalMargins(
                tr("When printing on roll media, page sizes less than 13.5 inches<br>in length may result in some "
                   "paper waste unless the Inked Area<br>option is enabled within the Printer section of the "
                   "dashboard."));
        const std::optional<std::pair<float, float>> size =
            links_.chooseCustomSize ? links_.chooseCustomSize() : std::nullopt;
        // No size, whether the dialog was cancelled or there is no link, puts the list back. This
        // happens before the record or the state is touched, so the former size stays in force.
        if (!size) {
            SelectPageSizeQuietly(ComboIndexOfStoredSize());
            return;
        }
        state_.SetCurrentPageSizeIndex(CPrintSetup::kCustomPageSize);
        setup.PaperSizeSelected = CPrintSetup::kCustomPageSize;
        setup.CustomSizeWidthSelected = size->first;
        setup.CustomSizeHeightSelected = size->second;
        pageSizes_->setItemText(0, CustomEntryText());
    } else {
        return;
    }
    RefreshPage();
}

void CPrinterSelector::OnBorderlessToggled(int state)
{
    const bool on = state == Qt::Checked;
    if (TemplateModeRefuses()) {
        const QSignalBlocker block(borderless_);
        // The box has already changed when the slot runs, so setting the opposite undoes the
        // click. Without the blocker this would call the slot again.
        borderless_->setChecked(!on);
        return;
    }
    state_.SetBorderless(on);
    settings_.PrintSetup.Borderless = on;
    RefreshPage();
}

void CPrinterSelector::OnCenterMarginsToggled(int state)
{
    const bool on = state == Qt::Checked;
    if (TemplateModeRefuses()) {
        const QSignalBlocker block(centre_);
        centre_->setChecked(!on);
        return;
    }
    state_.SetCenterMargins(on);
    settings_.PrintSetup.CenterMargins = on;
    RefreshPage();
}

void CPrinterSelector::SyncBorderOptions()
{
    const CPrintSetup& setup = settings_.PrintSetup;
    {
        // The record is the source here. Blocking keeps the slots from running, with their
        // template check and page refresh, so the state is told directly after each box.
        const QSignalBlocker block(borderless_);
        borderless_->setChecked(setup.Borderless);
    }
    state_.SetBorderless(setup.Borderless);
    {
        const QSignalBlocker block(centre_);
        centre_->setChecked(setup.CenterMargins);
    }
    state_.SetCenterMargins(setup.CenterMargins);
}

void CPrinterSelector::UpdatePaperMode()
{
    CPrintSetup& setup = settings_.PrintSetup;
    // Held to the end of the method. Without it, clearing the list would call OnTray with -1 and
    // overwrite the stored tray before it is read further down.
    const QSignalBlocker trays(trays_);
    trays_->clear();
    const auto [sheets_only, roll_only] = state_.Catalogue().PaperModes();
    if (state_.IsOSDriverPrinter())
        return;
    // A printer limited to one kind of paper overrides the record: with roll only, sheets_only is
    // false, and so SheetPaper becomes false. Both buttons are then locked.
    if (sheets_only || roll_only)
        setup.SheetPaper = sheets_only;
    sheet_->setEnabled(!sheets_only && !roll_only);
    roll_->setEnabled(!sheets_only && !roll_only);
    {
        // An unblocked change would run OnSheetToggled, which may refuse it in template mode.
        const QSignalBlocker sheet(sheet_);
        const QSignalBlocker roll(roll_);
        (setup.SheetPaper ? sheet_ : roll_)->setChecked(true);
    }
    state_.SetSheetMode(setup.SheetPaper);
    autocut_->setEnabled(!setup.SheetPaper);
    {
        const QSignalBlocker autocut(autocut_);
        autocut_->setChecked(setup.AutoCutRollPaper);
    }
    const QSignalBlocker inked(inked_);
    inked_->setEnabled(!setup.SheetPaper);
    inked_->setChecked(setup.InkedArea);
    const std::optional<QStringList> sources = state_.GetPaperSourceNames();
    if (!sources || sources->isEmpty()) {
        trays_->setEnabled(false);
    } else {
        trays_->setEnabled(true);
        trays_->addItems(*sources);
        // This row is provisional: ApplySheetMode calls PopulateTrays, which may replace both the
        // list and the choice when the medium has trays of its own.
        trays_->setCurrentIndex(setup.PaperTray);
    }
    // The stored mode is shown, not chosen: template mode has nothing to refuse here.
    ApplySheetMode(setup.SheetPaper);
}

void CPrinterSelector::OnSheetToggled(bool toggled)
{
    if (TemplateModeRefuses()) {
        // The pair has already switched, so the button that is now unchecked was the former
        // choice, and checking it undoes the click. Both are blocked because checking one also
        // unchecks the other.
        const QSignalBlocker sheetBlock(sheet_);
        const QSignalBlocker rollBlock(roll_);
        (sheet_->isChecked() ? static_cast<QRadioButton*>(roll_) : sheet_)->setChecked(true);
        return;
    }
    ApplySheetMode(toggled);
}

void CPrinterSelector::ApplySheetMode(bool toggled)
{
    // The mode is read from the button, which must therefore be set before this call. The argument
    // is used only for the centring option at the end.
    const bool sheet = sheet_->isChecked();
    state_.SetSheetMode(sheet);
    if (sheet) {
        autocut_->setEnabled(false);
        inked_->setEnabled(false);
        trays_->setEnabled(true);
    } else {
        autocut_->setEnabled(true);
        inked_->setEnabled(true);
        trays_->setEnabled(state_.Catalogue().TraysForRoll());
    }
    settings_.PrintSetup.SheetPaper = sheet;
    // This comes after the enabling above and after the record has the new mode, as the plan for
    // the trays depends on sheet or roll.
    PopulateTrays();
    RefreshPage();
    if (state_.Catalogue().RollMarginsSetByPrinter()) {
        // When the printer sets the roll margins itself, centring is offered for sheets only. The
        // tick is removed without blocking, so the change passes through OnCenterMarginsToggled.
        centre_->setEnabled(toggled);
        if (!toggled)
            centre_->setChecked(false);
    } else {
        centre_->setEnabled(true);
    }
}

void CPrinterSelector::PopulateTrays()
{
    const std::optional<MediumTrays> medium = state_.Catalogue().ChosenMediumTrays();
    // Without trays for the chosen medium the list stays as UpdatePaperMode filled it.
    if (!medium)
        return;
    const QSignalBlocker block(trays_);
    QList<TrayEntry> previous;
    // The old list is read back before it is cleared, since the plan takes it into account. An
    // entry with a foreground colour of its own counts as disabled, so this test has to agree with
    // how SetComboItemDisabled marks an entry.
    for (int at = 0; at < trays_->count(); ++at)
        previous.append({trays_->itemText(at), trays_->itemData(at, Qt::ForegroundRole).isNull()});
    const int previous_index = trays_->currentIndex();
    const TrayPlan plan =
        PlanCanonTrays(medium->trays, medium->sheets_only, sheet_->isChecked(), previous, previous_index);
    trays_->clear();
    for (int at = 0; at < plan.entries.size(); ++at) {
        trays_->addItem(plan.entries[at].name);
        if (!plan.entries[at].enabled)
            SetComboItemDisabled(*trays_, at, true);
    }
    trays_->setCurrentIndex(plan.choice);
    // OnTray is blocked here, so the planned choice is written to the record by hand.
    settings_.PrintSetup.PaperTray = plan.choice;
}

void CPrinterSelector::OnTray(int index)
{
    settings_.PrintSetup.PaperTray = index;
}

void CPrinterSelector::OnAutocut(int)
{
    settings_.PrintSetup.AutoCutRollPaper = autocut_->isChecked();
}

void CPrinterSelector::OnInkedArea(int)
{
    settings_.PrintSetup.InkedArea = inked_->isChecked();
}

CPrinterSelector::PaperOptions CPrinterSelector::GetPaperOptions() const
{
    // A disabled tray list reports tray 0, whatever row it shows.
    return {.auto_cut = autocut_->isChecked(),
            .inked_area = inked_->isChecked(),
            .tray = trays_->isEnabled() ? trays_->currentIndex() : 0};
}

void CPrinterSelector::OnPrinterSelected(int index)
{
    emit PrinterChanged(index);
}

void CPrinterSelector::PopulateVokPrinters(const QString& name)
{
    const QSignalBlocker block(vokPrinters_);
    vokPrinters_->clear();
    vokPrinters_->addItems(ListSavedPrinterContexts());
    // A name that is not among the saved contexts gives -1, which leaves the list without a
    // choice.
    vokPrinters_->setCurrentIndex(vokPrinters_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CPrinterSelector::OnVokPrinterSelected(int)
{
    // The choice is kept under the name of the current printer, and stored before the signal goes
    // out, so that a listener reading the settings finds the new one.
    settings_.SetChosenVokPrinter(printers_->currentText(), vokPrinters_->currentText());
    emit VokPrinterChanged(vokPrinters_->currentText());
}

void CPrinterSelector::OnVokButtonClicked()
{
    emit SetupButtonClicked();
}

void CPrinterSelector::SetWhoManagesColor(eCM_Type who)
{
    // Both texts are translated once, at the first call, and kept while the program runs.
    static const QString on = tr("Make sure to turn color management\nOn in printer driver's settings");
    static const QString off = tr("Make sure to turn color management\nOff in printer driver's settings");
    driverHint_->setText(who == kDriverManagesColour ? on : off);
    profiles_->setEnabled(who == kProgramManagesColour);
    const QSignalBlocker block(colour_);
    // The enum's value serves as the row, so it has to match the order in which the constructor
    // adds the two entries. The blocker keeps OnWhoManagesColor from running and storing a
    // setting.
    colour_->setCurrentIndex(who);
}

void CPrinterSelector::OnWhoManagesColor(int index)
{
    const QString printer = vokPrinters_->currentText();
    SVokPrinterProfile profile = settings_.GetVokPrinterProfile(printer);
    if (index != 0) {
        SetWhoManagesColor(kDriverManagesColour);
        // Row 0 is Automatic. If this changes the row, OnProfileSelected runs at once and stores a
        // setting of its own, before this method writes its copy below.
        profiles_->setCurrentIndex(0);
        profile.driver_does_colour_management = true;
    } else {
        SetWhoManagesColor(kProgramManagesColour);
        profile.driver_does_colour_management = false;
    }
    profile.profile_is_automatic = true;
    settings_.SetVokPrinterProfile(printer, profile);
}

void CPrinterSelector::PopulateProfiles()
{
    if (!catalogue_)
        return;
    // Entries are appended without clearing, so the caller has to empty the list first.
    for (const CProfileInfo& profile : catalogue_->LocalProfiles())
        profiles_->addItem(QString::fromStdString(profile.description));
}

void CPrinterSelector::PopulateProfileList(const QStringList& paths)
{
    const QSignalBlocker block(profiles_);
    // The choice is remembered by its text, because rows shift with the new paths. It must be read
    // before the list is cleared.
    const QString remembered = profiles_->currentText();
    profiles_->clear();
    profiles_->addItem(tr("Automatic"));
    for (const QString& path : paths) {
        const CProfileInfo profile = catalogue_ ? catalogue_->FindProfileByPath(path) : CProfileInfo();
        // A path without a valid profile still gets an entry, an empty one, so that path n keeps
        // standing in row n + 1 behind Automatic.
        profiles_->addItem(profile.valid ? QString::fromStdString(profile.description) : QString());
    }
    PopulateProfiles();
    // A description that is gone leaves no row chosen. OnProfileSelected does not run here, so the
    // info text and the stored setting stay as they were.
    profiles_->setCurrentIndex(profiles_->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

int CPrinterSelector::FindProfile(const QString& description) const
{
    return profiles_->findText(description, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void CPrinterSelector::SelectProfile(int index)
{
    // Signals are not blocked, so a changed row has the full effect of a user's choice through
    // OnProfileSelected.
    profiles_->setCurrentIndex(index);
}

void CPrinterSelector::SelectFirstProfile()
{
    profiles_->setCurrentIndex(0);
}

void CPrinterSelector::SetProfileInfo(const QString& text)
{
    info_->setText(text);
}

void CPrinterSelector::ShowPageSizeLabel(const QString& text)
{
    pageSizeLabel_->setText(tr("Page size: %1").arg(text));
}

void CPrinterSelector::OnProfileSelected(int index)
{
    const std::unique_ptr<CPrinterContext> context = GetPrinterContext(settings_);
    if (!context)
        return;
    const QString printer = QString::fromStdU16String(context->printer_name());
    const QString context_path = ContextProfilePath(*context);
    SVokPrinterProfile setting = settings_.GetVokPrinterProfile(printer);
    auto description_of = [this](const QString& path) {
        const CProfileInfo profile = catalogue_ ? catalogue_->FindProfileByPath(path) : CProfileInfo();
        return profile.valid ? QString::fromStdString(profile.description) : QString();
    };
    // Automatic means the profile that the printer context itself names, so there is nothing to
    // compare and the icon is hidden.
    if (profiles_->currentIndex() == 0) {
        info_->setText(description_of(context_path));
        icon_->hide();
        emit VokProfileChanged(context_path);
        setting.profile_is_automatic = true;
        setting.profile_name = context_path;
    } else {
        const QString path =
            catalogue_ ? catalogue_->GetProfilePathByName(profiles_->currentText()).value_or(QString()) : QString();
        // A description for which the catalogue knows no path sends no signal.
        if (!path.isEmpty())
            emit VokProfileChanged(path);
        ShowProfileMatch(path, context_path);
        icon_->show();
        setting.profile_is_automatic = false;
        setting.profile_name = path;
    }
    // An index of -1 means that no row is chosen; the display is updated, but the stored setting
    // is left alone.
    if (index >= 0)
        settings_.SetVokPrinterProfile(printer, setting);
}

void CPrinterSelector::ShowProfileMatch(const QString& path, const QString& context_path)
{
    // Paths that differ only in case count as the same profile. Otherwise the catalogue compares
    // the profile's media index with the bare file name of the context's profile.
    const bool matches = path.compare(context_path, Qt::CaseInsensitive) == 0 ||
                         (catalogue_ && catalogue_->MatchesMediaIndex(path, QFileInfo(context_path).fileName()));
    if (matches) {
        info_->setText(tr("Profile matches selected media type"));
    } else {
        // With the media field Matte the untranslated text reads: Please select "Matte" as media
        // type. With an empty field it reads: Please select proper media type.
        const QString media = catalogue_ ? catalogue_->GetMediaIndexField(path) : QString();
        info_->setText(
            tr("Please select %1 media type").arg(media.isEmpty() ? tr("proper") : tr("\"%1\" as").arg(media)));
    }
}

void CPrinterSelector::OnMediaIndexParsed()
{
    // Row 0 is Automatic and -1 is no choice; neither shows a match. For a profile chosen by hand
    // the text is worked out again, because the parsed index can change the answer.
    if (!catalogue_ || profiles_->currentIndex() <= 0)
        return;
    const std::unique_ptr<CPrinterContext> context = GetPrinterContext(settings_);
    if (!context)
        return;
    ShowProfileMatch(catalogue_->GetProfilePathByName(profiles_->currentText()).value_or(QString()),
                     ContextProfilePath(*context));
}

} // namespace ov::app

/*
 * Builds the print-settings panel, a tree whose rows hold the choosers, and keeps those choosers,
 * the stored settings, the printer state and the canvas in step. Choosers send summaries to the
 * panel, which writes them into the row headers, and reach the canvas through callbacks. A printer
 * change runs through SlotPrinterSelected, which updates settings, printer state and controls in a
 * fixed order; a printer with the system's driver also goes through ApplyPrinterContext.
 * RestoreSettings follows once the profiles are known. Scene, profiles and printer state can be
 * absent, and the rows that need them are then not built.
 */
#include "shell/ui/panel/roll_of_settings.h"
#include "canvas/ui/print_action.h"

#include "canvas/records/layout_scheme.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/crop_marks_chooser.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/profiles_properties.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/scale_properties.h"
#include "canvas/ui/step_and_repeat_properties.h"
#include "canvas/ui/transparency_properties.h"
#include "colour/model/icc_entity.h"
#include "colour/model/media_indices_updater.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/choose_profile_by_name.h"
#include "colour/ui/local_profiles_widget.h"
#include "colour/ui/profile_choice_pages.h"
#include "contours/ui/cutter_settings.h"
#include "layout/ui/page_item.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "printing/ui/choose_os_printer_dlg.h"
#include "printing/ui/custom_size_dlg.h"
#include "printing/ui/print_setup_chooser.h"
#include "printing/ui/printer_selector.h"
#include "shell/model/print_intent_summary.h"
#include "shell/records/display_texts.h"
#include "shell/ui/panel/annotation_chooser.h"
#include "shell/ui/panel/item_header.h"
#include "shell/ui/panel/profiles_chooser.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/warning_dialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace ov::app {

namespace {

constexpr int kQueueButtonSize = 32;
constexpr int kJobNameStretch = 100;

// Spin boxes are told apart from the other controls because they rest at a focus policy of their
// own in the wheel handling.
bool IsSpinBox(const QObject* object)
{
    return qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

// Combo boxes and sliders also change value on the wheel, so they are filtered like spin boxes but
// take focus by click alone.
bool IsClickControl(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) != nullptr || qobject_cast<const QSlider*>(object) != nullptr;
}

} // namespace

// Builds in dependency order: tree rows, headers, row widgets, signal connections, then the stored
// expansion states.
CRollOfSettings::CRollOfSettings(ProgramContext& context, PrinterTable& printers, RollOfSettingsLinks links,
                                 QWidget* parent)
    : QWidget(parent), context_(context), printers_(printers), links_(std::move(links))
{
    queue_ = new QToolButton(this);
    queue_->setFixedSize(kQueueButtonSize, kQueueButtonSize);
    queue_->setIcon(QIcon(QStringLiteral(":/shell/queuedeck.svg")));
    // Leaves a 2 pixel rim: a 28 pixel icon in a 32 pixel button.
    queue_->setIconSize(QSize(kQueueButtonSize - 4, kQueueButtonSize - 4));
    queue_->setAutoRaise(true);
    queue_->setToolTip(tr("Open queuedeck"));
    queue_->setStatusTip(tr("Open queuedeck"));

    jobName_ = new QLineEdit(this);
    jobName_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    jobName_->setToolTip(tr("Name of the current layout"));
    jobName_->setStatusTip(tr("Name of the current layout"));

    print_ = new QPushButton(tr("Print"), this);
    print_->setDefault(false);
    print_->setAutoDefault(false);
    print_->setToolTip(tr("Print current layout"));
    print_->setStatusTip(tr("Print current layout"));

    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setAnimated(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);

    // The rows must exist before headers or widgets can be placed on them, and SetItemWidget below
    // looks rows up by their table index.
    BuildTree();
    AttachHeaders();
    // The rows' widgets are made in the tree, each just before it takes its row, rather than apart and moved in:
    // a widget moved under the dock's style sheet styles its whole subtree anew, and each of its combo boxes builds
    // its list then, most of the time the panel took to start.
    BuildImageImports();
    // The profiles chooser exists exactly when this link is set; RestoreProfilesForPrinter tests
    // the link and then uses the chooser.
    if (links_.profiles) {
        profilesChooser_ = new CProfilesChooser(context_, links_.profiles->LocalProfiles(), RowsParent());
        SetItemWidget(PanelItem::ProfilesChooser, profilesChooser_);
        connect(&links_.profiles->LocalProfiles(), &CLocalProfilesWidget::PrinterProfileSelected, this,
                &CRollOfSettings::SlotPrinterProfileSelected);
        // The online tab's signals go to the default-profile settings as well as to the local
        // list, which the chooser connected for itself.
        CAdvProfilesSettings& defaults = links_.profiles->DefaultProfiles();
        connect(&profilesChooser_->Online(), &CChooseProfileByName::SignalProfileDownloaded, &defaults,
                &CAdvProfilesSettings::SlotInjectDLProfile);
        connect(&profilesChooser_->Online(), &CChooseProfileByName::SignalActivateProfile, &defaults,
                &CAdvProfilesSettings::SlotRespondToPrinterProfileChange);
        if (context_.profiles)
            connect(context_.profiles, &CICCEntity::SignalProfilesIndexParsed, profilesChooser_,
                    &CProfilesChooser::SlotOnIndicesBuilt);
    }
    shadowPoint_ = new CShadowPointChooser(RowsParent());
    SetItemWidget(PanelItem::ShadowPointChooser, shadowPoint_);
    BuildPrinterItems();
    // Must follow BuildPrinterItems, which makes the setup chooser.
    if (profilesChooser_ && setupChooser_)
        profilesChooser_->Favourites().SetQualityReset([this] { setupChooser_->SlotResetQualityForFavorites(); });
    annotation_ = new CAnnotationChooser(
        context_.settings.Preferences,
        [this] {
            if (links_.scene)
                links_.scene->Refreshes().RespondToAnnotations();
        },
        RowsParent());
    SetItemWidget(PanelItem::AnnotationChooser, annotation_);
    cropMarks_ = new CCropMarksChooser(
        context_.settings.Preferences,
        [this] {
            if (links_.scene)
                links_.scene->Refreshes().RespondToCropMarks();
        },
        RowsParent());
    SetItemWidget(PanelItem::CropMarksChooser, cropMarks_);
    connect(cropMarks_, &CCropMarksChooser::SignalCropMarksChanged, this, &CRollOfSettings::SlotCropMarksChanged);
    // Called after the connection, so that the first report reaches the header.
    cropMarks_->ReportState();
    if (links_.scene) {
        scale_ = new CScaleProperties(*links_.scene, RowsParent());
        SetItemWidget(PanelItem::ScaleProperties, scale_);
        connect(scale_, &CScaleProperties::SignalScaleProperties, this, &CRollOfSettings::SlotOnScaleProperties);
        // The row starts with no region. The connection is already made, so a summary sent from
        // here would reach the header.
        scale_->SetRegion(nullptr);
        stepAndRepeat_ = new CStepAndRepeatProperties(*links_.scene, RowsParent());
        SetItemWidget(PanelItem::StepAndRepeatProperties, stepAndRepeat_);
        connect(stepAndRepeat_, &CStepAndRepeatProperties::SignalStepAndRepeatProperties, this,
                &CRollOfSettings::SlotOnStepAndRepeatProperties);
        stepAndRepeat_->SetRegion(nullptr);
    }
    profilesProperties_ = new CProfilesProperties(context_.profiles, RowsParent());
    SetItemWidget(PanelItem::ProfilesProperties, profilesProperties_);
    connect(profilesProperties_, &CProfilesProperties::SignalProfilesProperties, this,
            &CRollOfSettings::SlotOnProfilesProperties);
    profilesProperties_->SetRegion(nullptr);
    transparency_ = new CTransparencyProperties(RowsParent());
    SetItemWidget(PanelItem::TransparencyProperties, transparency_);
    connect(transparency_, &CTransparencyProperties::SignalTransparency, this, &CRollOfSettings::SlotOnTransparency);
    transparency_->SetRegion(nullptr);
    connect(annotation_, &CAnnotationChooser::SignalAnnotationChanged, this, &CRollOfSettings::SlotAnnotationChanged);
    connect(shadowPoint_, &CShadowPointChooser::SignalShadowPointChanged, this,
            &CRollOfSettings::SlotShadowPointChanged);
    // Replaces the items' default flags, which leaves them selectable and enabled but without
    // drag, drop or check boxes.
    for (QTreeWidgetItem* row : rows_)
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    auto* top = new QHBoxLayout;
    top->addWidget(print_);
    top->addWidget(new QLabel(tr("Job Name:"), this));
    top->addWidget(jobName_, kJobNameStretch);
    top->addWidget(queue_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tree_);

    connect(print_, &QPushButton::clicked, this, &CRollOfSettings::SlotOnPrint);
    connect(queue_, &QToolButton::clicked, this, &CRollOfSettings::SlotOnQueuedeck);
    // Expanding and collapsing share one slot, since either can change the width the panel needs.
    connect(tree_, &QTreeWidget::itemExpanded, this, &CRollOfSettings::SlotOnItemExpanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &CRollOfSettings::SlotOnItemExpanded);

    // Comes after the connections, so that reopening rows also runs the width adjustment.
    RestoreItemStates();
    InstallWheelFilters();
    // The media indexes are brought up to date at every start, whatever the online profile tab is set to. The panel
    // owns the updater only so that quitting stops it.
    new CMediaIndicesUpdater(context_.profiles ? context_.profiles->Folders().mediaIndices
                                               : ProfileFolders::ForDataRoot().mediaIndices,
                             net::NetworkSettings::load().media_update, this);
}

// Makes the layouts chooser and hands it to the image-imports row. The callbacks test the scene
// when they are called, so the row also works without a canvas.
void CRollOfSettings::BuildImageImports()
{
    SAppPreferences& preferences = context_.settings.Preferences;
    auto* layouts = new CLayoutsChooser(preferences, LayoutsFolder());
    imageImports_ = new CImageImportsChooser(preferences, layouts,
                                             {.repaint =
                                                  [this] {
                                                      if (links_.scene)
                                                          links_.scene->update();
                                                  },
                                              .pageMargins =
                                                  [this] {
                                                      // Without a scene the default margins are returned.
                                                      // Otherwise they are converted from thousandths of
                                                      // an inch, two values to a call.
                                                      PageMargins margins;
                                                      if (links_.scene) {
                                                          margins = links_.scene->Margins();
                                                          MilsToInches(margins.left, margins.top);
                                                          MilsToInches(margins.right, margins.bottom);
                                                      }
                                                      return margins;
                                                  }},
                                             RowsParent());
    SetItemWidget(PanelItem::ImageImportsChooser, imageImports_);
    connect(imageImports_, &CImageImportsChooser::SignalImageImportsChanged, this,
            &CRollOfSettings::SlotImageImportsChanged);
    // Gives the first page's size inside its margins, divided by 1000: 8500 by 11000 becomes 8.5
    // by 11. With no scene or no page there is no size.
    layouts->SetFirstPageSize([this]() -> std::optional<QSizeF> {
        const Cv10Page* page = links_.scene ? links_.scene->PageItem(0) : nullptr;
        if (!page)
            return std::nullopt;
        return page->MarginsRect().size() / 1000;
    });
    if (links_.scene) {
        // The scene is both the captured pointer and the receiver, so the connections end with it
        // and the lambdas do not run on a destroyed scene.
        Cv10RegionsScene* scene = links_.scene;
        connect(layouts, &CLayoutsChooser::TemplateChanged, scene,
                [scene](const QString& name) { scene->Templates().DeployTemplate(name); });
        connect(layouts, &CLayoutsChooser::SuperTemplateChanged, scene,
                [scene](const QString& name) { scene->Templates().DeploySuperTemplate(name); });
        connect(layouts, &CLayoutsChooser::DropInLayout, scene, [scene] { scene->Templates().ExitTemplateMode(); });
    }
    // Runs last, when the connections and the first-page callback are in place.
    imageImports_->SyncFromSettings();
}

// Always builds the cutter's row. The printer selector and the setup chooser need a printer state
// and are made together or not at all; later code relies on this when it tests one of them and
// uses the other.
void CRollOfSettings::BuildPrinterItems()
{
    cutter_ = new CCutterSettings(context_.settings.Preferences,
                                  {.refreshLayout =
                                       [this] {
                                           if (links_.scene)
                                               links_.scene->Refreshes().RespondToKerfane();
                                       },
                                   // The cutter's minimum margins change the page's.
                                   .refreshPage =
                                       [this] {
                                           if (links_.scene)
                                               links_.scene->PageLayout().ApplyPageSize();
                                       }},
                                  RowsParent());
    SetItemWidget(PanelItem::CutterSettings, cutter_);
    connect(cutter_, &CCutterSettings::CutterSettingsChanged, this, &CRollOfSettings::OnCutterSettingsChanged);
    PrinterState* state = context_.printer_state;
    if (!state)
        return;
    // The selector gets callbacks for what belongs to the panel: the refusal in template mode, the
    // custom-size dialog and the warning that can be switched off.
    selector_ =
        new CPrinterSelector(context_.settings, *state, printers_, context_.profiles,
                             {.checkNotTemplateMode = [this] { return CheckNotTemplateMode(); },
                              .chooseCustomSize = [this] { return ChooseCustomSize(); },
                              .warnExternalMargins =
                                  [this](const QString& text) {
                                      CWarningDoNotShowAgainDlg warning(links_.window, context_.settings.Preferences);
                                      warning.SetMessage(text, kWarnExternalMargins);
                                      warning.exec();
                                  }},
                             RowsParent());
    SetItemWidget(PanelItem::PrinterSelector, selector_);
    connect(selector_, &CPrinterSelector::PrinterChanged, this, &CRollOfSettings::SlotPrinterSelected);
    connect(selector_, &CPrinterSelector::VokPrinterChanged, this, &CRollOfSettings::SlotVokPrinterSelected);
    connect(selector_, &CPrinterSelector::VokProfileChanged, this, &CRollOfSettings::SlotVokProfileSelected);
    connect(selector_, &CPrinterSelector::SetupButtonClicked, this, &CRollOfSettings::SlotOnVokButton);

    // The chooser asks for profile and driver through callbacks whenever it needs them, so it sees
    // the current ones. An invalid profile is passed on as none.
    setupChooser_ = new CPrintSetupChooser(context_.settings.PrintSetup, *state,
                                           {.printerProfile = [this]() -> std::optional<CProfileInfo> {
                                                if (!links_.profiles)
                                                    return std::nullopt;
                                                CProfileInfo profile = links_.profiles->CurrentPrinterProfile();
                                                return profile.valid ? std::optional(profile) : std::nullopt;
                                            },
                                            .printerDriver = [this] { return printers_.CurrentPrinterDriver(); },
                                            .refreshMediaControls = [this] { RefreshMediaControls(); },
                                            .productFolder = GetProgramsFolder()},
                                           RowsParent());
    SetItemWidget(PanelItem::PrintSetupChooser, setupChooser_);
    connect(setupChooser_, &CPrintSetupChooser::SignalPrintSetupChanged, this, &CRollOfSettings::SlotPrintSetupChanged);
    // Whoever chose the medium, a printer profile among them, the trays and qualities follow it.
    connect(state, &PrinterState::ChosenMediaNameChanged, this, &CRollOfSettings::RefreshMediaControls);
}

// Runs the dialog from the current page size, within the printer's smallest and largest sizes, and
// returns width and length, or nothing on cancel. It uses the printer state without a test,
// because it is reached through the selector, which exists only with one.
std::optional<std::pair<float, float>> CRollOfSettings::ChooseCustomSize()
{
    const PrinterState& state = *context_.printer_state;
    const PageGeometry current = state.GetPageSize(state.CurrentPageSizeIndex());
    CCustomSizeDlg dialog(context_.settings.CustomPageSizes,
                          {.max_width = state.MaxPrintableWidth(),
                           .max_length = state.MaxPrintableLength(),
                           .min_width = state.MinimumPageWidth(),
                           .min_length = state.MinimumPageLength()},
                          {current.width, current.length}, context_.settings.Preferences.Units(), links_.window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair{dialog.ChosenWidth(), dialog.ChosenLength()};
}

// Refills what depends on the medium. If the catalogue's qualities follow the medium, trays and
// qualities are both renewed; otherwise only a Kind8 catalogue has its qualities listed again.
void CRollOfSettings::RefreshMediaControls()
{
    PrinterState* state = context_.printer_state;
    if (!state || !setupChooser_)
        return;
    if (!state->Catalogue().QualitiesFollowMedium()) {
        // A property-list catalogue names the qualities of its chosen medium among the printer's.
        if (state->Catalogue().Kind() == CatalogueKind::Kind8)
            setupChooser_->SlotPopulateQualities();
        return;
    }
    // The tray list is left as it is when the catalogue gives no trays for the chosen medium.
    if (state->Catalogue().ChosenMediumTrays())
        selector_->PopulateTrays();
    setupChooser_->PopulateQualitiesFromCatalogue();
}

// Takes over a system-driver printer's context: device list, media index, query record, header
// text, page size, profiles, copies and resolution. Needs the printer state and the selector, and
// with them the setup chooser; without them nothing changes.
void CRollOfSettings::ApplyPrinterContext(const CPrinterContext& context)
{
    PrinterState* state = context_.printer_state;
    if (!state || !selector_)
        return;
    const QString device = QString::fromStdU16String(context.printer_name());
    selector_->PopulateVokPrinters(device);
    if (context_.profiles)
        context_.profiles->ParseMediaIndex(MediaIndexName(QString::fromStdString(context.make_and_model)));
    // The state takes the context's record here, well before its resolution is read for the setup
    // chooser further down.
    state->SetQueryRecordFromContext(context);
    SetDescription(PanelItem::PrinterSelector, QStringLiteral("Vok: ") + device);
    // Remembers the device under the current printer's name, where SlotPrinterSelected looks it up
    // when that printer is chosen again.
    context_.settings.SetChosenVokPrinter(context_.settings.GetCurrentPrinter(), device);
    selector_->ShowPageSizeLabel(
        PaperNameById(context, static_cast<std::uint16_t>(context.capabilities.paper_size_id)));

    const SVokPrinterProfile stored = context_.settings.GetVokPrinterProfile(device);
    // The context's profile files go to the local profiles as well as to the selector's list.
    QStringList paths;
    for (const std::string& file : context.profile_names)
        paths.append(QString::fromStdString(file));
    if (links_.profiles)
        links_.profiles->LocalProfiles().AddProfileFiles(paths);
    selector_->PopulateProfileList(paths);
    const QString own = QString::fromStdU16String(context.capabilities.colour_profile_path);
    // Either flag means that the context's own profile is used in place of a stored choice. If
    // both are set, the driver is shown as the one that manages colour.
    if (stored.driver_does_colour_management || stored.profile_is_automatic) {
        selector_->SetWhoManagesColor(stored.driver_does_colour_management ? kDriverManagesColour
                                                                           : kProgramManagesColour);
        selector_->SelectFirstProfile();
        if (links_.profiles)
            links_.profiles->LocalProfiles().SlotInjectDLProfile(own);
        // The selector shows the profile's description, so the path is first looked up in the
        // catalogue; an unknown path leaves the shown text as it is.
        if (context_.profiles) {
            const CProfileInfo profile = context_.profiles->FindProfileByPath(own);
            if (profile.valid)
                selector_->SetProfileInfo(QString::fromStdString(profile.description));
        }
    } else {
        // The stored choice is a path while the selector's list is searched by description, so the
        // catalogue translates between them. No catalogue gives an invalid profile, which falls
        // through to the first entry.
        const CProfileInfo profile =
            context_.profiles ? context_.profiles->FindProfileByPath(stored.profile_name) : CProfileInfo();
        if (!stored.profile_name.isEmpty() && profile.valid) {
            // A known profile that is not in this context's list gives a negative index, and the
            // selection then stays as filling the list left it.
            if (const int at = selector_->FindProfile(QString::fromStdString(profile.description)); at >= 0)
                selector_->SelectProfile(at);
        } else {
            selector_->SelectFirstProfile();
        }
    }
    setupChooser_->SetCopies(context.capabilities.copies);
    setupChooser_->SetSingleResolution(state->CurrentDpi());
    // Comes last, so that whoever listens reads the finished record and controls.
    state->NotifyPageSetupChanged();
}

// The choice is stored first because GetPrinterContext works from the settings. Without a context
// the controls stay as they are.
void CRollOfSettings::SlotVokPrinterSelected(QString newSelection)
{
    context_.settings.SetVokCurrentPrinter(newSelection);
    if (const std::unique_ptr<CPrinterContext> printer_context = GetPrinterContext(context_.settings))
        ApplyPrinterContext(*printer_context);
}

void CRollOfSettings::SlotVokProfileSelected(QString newProfile)
{
    if (links_.profiles)
        links_.profiles->LocalProfiles().SlotInjectDLProfile(newProfile);
}

// First shows the medium type of the context in use, then lets the user change it in the system's
// dialog. No context back from the dialog means that nothing is applied.
void CRollOfSettings::SlotOnVokButton()
{
    if (const std::unique_ptr<CPrinterContext> current = GetPrinterContext(context_.settings); current && selector_)
        selector_->SetProfileInfo(MediaTypeName(*current));
    // The user's choices in the system's dialog become the context in use.
    if (const std::unique_ptr<CPrinterContext> chosen = ChooseOSPrinter(links_.window, context_.settings))
        ApplyPrinterContext(*chosen);
}

// Turns the flat row table into a tree. A group stands at the top level, a titled row goes under
// the latest group or at the top if there is none yet, and any other row goes under the latest
// titled one. Group, titled, plain thus gives three levels. The table must therefore name a titled
// row before its content.
void CRollOfSettings::BuildTree()
{
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* titled = nullptr;
    for (int index = 0; index < kPanelRowCount; ++index) {
        const PanelRow& entry = kPanelRows[static_cast<std::size_t>(index)];
        QTreeWidgetItem* row = nullptr;
        if (entry.group) {
            row = new QTreeWidgetItem(tree_, QStringList(TranslateText(QString::fromLatin1(entry.text)).toUpper()));
            group = row;
        } else if (entry.IsTitled()) {
            row = group ? new QTreeWidgetItem(group) : new QTreeWidgetItem(tree_);
            titled = row;
        } else {
            row = new QTreeWidgetItem(titled);
        }
        // rows_ keeps the table's order, so one index serves the table entry and its tree item
        // alike.
        rows_[static_cast<std::size_t>(index)] = row;
    }
}

// Gives titled rows a header widget numbered from 1, so table index 0 carries number 1.
void CRollOfSettings::AttachHeaders()
{
    for (int index = 0; index < kPanelRowCount; ++index) {
        const PanelRow& entry = kPanelRows[static_cast<std::size_t>(index)];
        if (entry.IsTitled()) {
            tree_->setItemWidget(
                Row(index), 0,
                new CItemHeader(TranslateText(QString::fromLatin1(entry.text)).toUpper(), index + 1, RowsParent()));
        }
    }
    // Only the printer's row stands until the items come: its header names the printer.
    for (int index = 1; index < kPanelRowCount; ++index)
        Row(index)->setHidden(true);
}

// The tree keeps its item widgets in the viewport, so a widget made with this parent is already in
// its final place.
QWidget* CRollOfSettings::RowsParent() const
{
    return tree_->viewport();
}

// Puts a chooser into its content row and reveals the row. A non-null entry in items_ marks the
// item as built, which ApplyPrinterKind uses to decide whether the profile row may show.
void CRollOfSettings::SetItemWidget(PanelItem item, QWidget* widget)
{
    const int content = ContentRowOf(item);
    QTreeWidgetItem* header = Row(HeaderRowOf(item));
    items_[static_cast<std::size_t>(item)] = widget;
    tree_->setItemWidget(Row(content), 0, widget);
    Row(content)->setHidden(false);
    header->setHidden(false);
    // An item under a hidden parent stays out of sight, so the enclosing rows are revealed as
    // well.
    for (QTreeWidgetItem* parent = header->parent(); parent; parent = parent->parent())
        parent->setHidden(false);
    // Repeated for every new widget, because earlier passes could not find its spin boxes, combo
    // boxes and sliders.
    InstallWheelFilters();
}

// Null for an index outside the table, for a row without a widget and for a row whose widget is
// not a header.
CItemHeader* CRollOfSettings::Header(int row) const
{
    if (row < 0 || row >= kPanelRowCount)
        return nullptr;
    return qobject_cast<CItemHeader*>(tree_->itemWidget(Row(row), 0));
}

// Text for a row without a header is dropped, so callers need not test for one.
void CRollOfSettings::SetDescription(PanelItem item, const QString& text)
{
    if (CItemHeader* header = Header(HeaderRowOf(item)))
        header->SetDescription(text);
}

QStringList CRollOfSettings::PrinterNames() const
{
    return printers_.GetPrinterNames();
}

void CRollOfSettings::SyncWithSettings()
{
    imageImports_->Layouts().SyncWithSettings();
    // The printers are known from here on: the window builds the panel while the configuration is still read.
    if (selector_)
        selector_->PopulatePrinters();
}

// True means that the change may go on. In template mode the user is told why it may not, and the
// caller has to undo whatever its control already shows.
bool CRollOfSettings::CheckNotTemplateMode()
{
    if (!context_.settings.IsTemplateMode())
        return true;
    QMessageBox::warning(links_.window, tr("Warning"),
                         tr("To change printer or media parameters (paper size, borders, margins etc) please switch "
                            "to non-template mode."),
                         QMessageBox::Ok);
    return false;
}

void CRollOfSettings::SelectPrinterSettingsByName(const QString& name)
{
    const int index = printers_.FindPrinterIndex(name);
    if (index < 0) {
        QMessageBox::warning(links_.window, tr("Error"),
                             tr("Chosen settings do not belong to any of installed printers."), QMessageBox::Ok);
        return;
    }
    SlotPrinterSelected(index);
}

// Selects the snapshot's printer and lets SlotPrinterSelected apply the stored values midway, once
// that printer is current in the settings.
void CRollOfSettings::ApplySnapshot(const SettingsSnapshot& snapshot)
{
    const int index = printers_.FindPrinterIndex(snapshot.printer_name);
    if (index < 0) {
        // Called for its warning alone: the same failed search ends there without a selection.
        SelectPrinterSettingsByName(snapshot.printer_name);
        return;
    }
    pendingSnapshot_ = snapshot;
    SlotPrinterSelected(index);
    // The slot can return before it uses the snapshot, for instance in template mode. Clearing it
    // here keeps it from being applied to the next printer the user picks.
    pendingSnapshot_.reset();
}

// Makes the printer at this index current in the table, the settings, the printer state and the
// controls, in that order. False means a bad index or a failed printer query; a refusal in
// template mode returns true.
bool CRollOfSettings::SlotPrinterSelected(int inIndex)
{
    if (inIndex < 0 || inIndex >= printers_.PrinterCount())
        return false;
    // The first choice, made while the panel starts, passes even in template mode. Later ones are
    // refused there, and the list goes back to the current printer.
    if (printerChosen_ && !CheckNotTemplateMode()) {
        if (selector_)
            selector_->SelectCurrentPrinter();
        return true;
    }
    const QString name = printers_.GetPrinterNames().at(inIndex);
    SetDescription(PanelItem::PrinterSelector, name);
    // Table and settings name the new printer before the snapshot is applied and the state
    // queried.
    printers_.SetCurrentPrinterIndex(inIndex);
    context_.settings.SetCurrentPrinter(name);
    if (pendingSnapshot_) {
        context_.settings.ApplyPendingSnapshot(*pendingSnapshot_, QString::fromStdString(ContextsFolder().string()));
        pendingSnapshot_.reset();
    }

    PrinterState* state = context_.printer_state;
    // Without a printer state there is no query, and the printer is handled as one that does not
    // use the system's driver.
    if (state && !state->QueryCurrentPrinter(name))
        return false;
    const bool os_driver = state && state->IsOSDriverPrinter();
    ApplyPrinterKind(os_driver);
    if (state && os_driver && selector_) {
        selector_->RelayoutOptions(true);
        // Returns to the device last used with this printer, so that the context fetched next is
        // that device's.
        context_.settings.SetVokCurrentPrinter(context_.settings.ChosenVokPrinter(name));
        if (const std::unique_ptr<CPrinterContext> printer_context = GetPrinterContext(context_.settings)) {
            ApplyPrinterContext(*printer_context);
            context_.settings.SetChosenVokPrinter(name, QString::fromStdU16String(printer_context->printer_name()));
        }
    }
    // The state takes the setup after the snapshot and any driver context have been applied, and
    // before the controls are refreshed from it.
    if (state)
        state->TakePrintSetup(context_.settings.PrintSetup);
    if (selector_) {
        selector_->RelayoutOptions(os_driver);
        selector_->SelectCurrentPrinter();
        selector_->ShowPrinterPageSizes();
        selector_->SyncBorderOptions();
        selector_->UpdatePaperMode();
        // The setup chooser needs no test of its own here, as it exists whenever the selector
        // does.
        setupChooser_->UpdateForPrinter();
    }
    // The profile items restore themselves for the printer from the second change on; the first is followed by
    // RestoreSettings once the profiles are known.
    if (printerChosen_)
        RestoreProfilesForPrinter();
    // Set after the test above, so that the first run skips the profiles.
    printerChosen_ = true;
    // The view and other listeners hear of the page only now, with printer, setup and controls
    // settled.
    if (state)
        state->NotifyPageSetupChanged();
    if (links_.printSetupChanged)
        links_.printSetupChanged();
    return true;
}

// Arranges the rows for the kind of printer. A system-driver printer hides and disables the
// profile row; either way the printer's row ends up current and expanded.
void CRollOfSettings::ApplyPrinterKind(bool os_driver)
{
    QTreeWidgetItem* printer = Row(HeaderRowOf(PanelItem::PrinterSelector));
    QTreeWidgetItem* profile = Row(HeaderRowOf(PanelItem::ProfilesChooser));
    tree_->setCurrentItem(printer);
    printer->setExpanded(false);
    // Without a profiles link the item has no widget, and its row must stay hidden for every
    // printer.
    const bool profiles = items_[static_cast<std::size_t>(PanelItem::ProfilesChooser)] != nullptr;
    if (QWidget* chooser = items_[static_cast<std::size_t>(PanelItem::ProfilesChooser)])
        chooser->setEnabled(!os_driver);
    if (os_driver) {
        tree_->setCurrentItem(profile);
        profile->setExpanded(false);
    } else if (setupChooser_) {
        // Only the system's driver prints copies of its own; the others print one unless the user asks for more.
        setupChooser_->SetCopies(1);
    }
    tree_->setCurrentItem(printer);
    printer->setExpanded(true);
    profile->setHidden(os_driver || !profiles);
    Row(ContentRowOf(PanelItem::ProfilesChooser))->setHidden(os_driver || !profiles);
    tree_->viewport()->update();
}

// The shared profiles are restored first, then the online and favourites tabs that work beside
// them.
void CRollOfSettings::RestoreProfilesForPrinter()
{
    if (!links_.profiles)
        return;
    links_.profiles->RestoreSettingsForPrinter();
    profilesChooser_->Online().RestoreSettingsForPrinter();
    profilesChooser_->Favourites().RestoreSettingsForPrinter();
}

// Loads the stored settings into all rows, with no region chosen. Needs the local profiles to be
// known, since it fills the profile lists and then restores the printer's choices from them.
void CRollOfSettings::RestoreSettings()
{
    UpdateForRegion(nullptr);
    const CPrintSetup& setup = context_.settings.PrintSetup;
    // Copied as a value, because `setup` refers to the live record, which the steps below may
    // change.
    const int quality = setup.QualityChosen;
    if (links_.profiles)
        links_.profiles->PopulateAll();
    ApplyCurrentPrinterContext();
    RestoreProfilesForPrinter();
    if (selector_) {
        selector_->UpdatePaperMode();
        selector_->SyncBorderOptions();
        setupChooser_->UpdateForPrinter();
    }
    // From here the rows take their values from the preferences and the print setup and renew
    // their summaries.
    annotation_->ShowStoredSettings();
    cropMarks_->LoadFromSettings();
    cutter_->LoadSettings();
    shadowPoint_->ShowValue(setup.BlackPoint);
    shadowPoint_->EmitSummary();
    // Filling the profile items may have changed the quality: the stored one comes back.
    PrinterState* state = context_.printer_state;
    // The quality is held in the printer state and in the setup, and either may have moved. If one
    // differs, both are written back before the chooser shows the value again.
    if (state && (state->CurrentQualityIndex() != quality || setup.QualityChosen != quality)) {
        state->SetCurrentQualityIndex(quality);
        context_.settings.PrintSetup.QualityChosen = quality;
        if (setupChooser_)
            setupChooser_->SlotResetQualityForFavorites();
    }
    setEnabled(true);
}

void CRollOfSettings::OnLocalProfilesGathered()
{
    profilesGathered_ = true;
    // The catalogue's pages fill their lists when it reports; the system driver's printer takes its context's
    // profiles again, which the new lists may hold.
    ApplyCurrentPrinterContext();
}

// Does nothing for a printer without the system's driver, so callers need not ask which kind is
// current.
void CRollOfSettings::ApplyCurrentPrinterContext()
{
    if (!context_.printer_state || !context_.printer_state->IsOSDriverPrinter())
        return;
    if (const std::unique_ptr<CPrinterContext> printer_context = GetPrinterContext(context_.settings))
        ApplyPrinterContext(*printer_context);
}

// A null region means that none is chosen. The scale and step-and-repeat rows exist only with a
// scene and are tested; the others are always built.
void CRollOfSettings::UpdateForRegion(Cv10Region* region)
{
    shadowPoint_->SetRegion(region);
    if (scale_)
        scale_->SetRegion(region);
    if (stepAndRepeat_)
        stepAndRepeat_->SetRegion(region);
    profilesProperties_->SetRegion(region);
    transparency_->SetRegion(region);
}

void CRollOfSettings::FollowRegion(const Cv10Region& region)
{
    if (scale_)
        scale_->FollowRegion(region);
}

int CRollOfSettings::ShadowPoint() const
{
    return shadowPoint_->Value();
}

// Packs the expansion of the rows into one integer and leaves storing it to the caller.
// RestoreItemStates reads such a value back under kItemStatesKey.
int CRollOfSettings::SaveItemStates() const
{
    std::array<bool, kPanelRowCount> expanded{};
    for (int index = 0; index < kPanelRowCount; ++index)
        expanded[static_cast<std::size_t>(index)] = Row(index)->isExpanded();
    return static_cast<int>(ItemStates(expanded));
}

void CRollOfSettings::RestoreItemStates()
{
    // With nothing stored the value is 0. The bits are read as unsigned, the form in which they
    // were packed.
    const auto states = static_cast<std::uint32_t>(context_.settings.settings().value(kItemStatesKey, 0).toInt());
    // Goes through the rows in the order StateRows gives, and the last of them stays the current
    // item.
    for (const int row : StateRows()) {
        tree_->setCurrentItem(Row(row));
        Row(row)->setExpanded(RowExpanded(states, row));
    }
    tree_->viewport()->update();
    setFocus();
    // The constructor comes through here too, when the window may not be on screen yet; only a
    // visible one is activated.
    if (window()->isVisible())
        activateWindow();
}

void CRollOfSettings::SlotOnItemExpanded(QTreeWidgetItem*)
{
    AdjustWidth();
}

// Widens the panel to its widest open row and never narrows it. With a hint of 300 for the panel
// and 450 for an open row, `needed` is 450, and the panel grows if it is narrower than that plus
// kWidthAllowance.
void CRollOfSettings::AdjustWidth()
{
    int needed = sizeHint().width();
    for (int index = 0; index < kPanelRowCount; ++index) {
        if (!kPanelRows[static_cast<std::size_t>(index)].IsTitled() || !Row(index)->isExpanded() ||
            index + 1 >= kPanelRowCount)
            continue;
        // A titled row's content stands right after it in the table, hence the next index.
        const QWidget* widget = tree_->itemWidget(Row(index + 1), 0);
        if (!widget)
            continue;
        int width = widget->sizeHint().width();
        // These two rows count with fixed widths, not with their own hints.
        if (widget->objectName() == QLatin1String("annotationWidget"))
            width = kAnnotationWidth;
        else if (widget->objectName() == QLatin1String("cropMarksWidget"))
            width = kCropMarksWidth;
        needed = std::max(needed, width);
    }
    if (this->width() < needed + kWidthAllowance)
        resize(needed + kWidthAllowance, height());
    if (layout()) {
        // Makes the layout work with the new width now and not at the next pass of the event loop.
        layout()->invalidate();
        layout()->activate();
    }
}

// Runs after each added widget as well as at the end of construction, so it meets the same
// controls many times. Qt keeps a filter installed twice on an object as one, so repeating the
// call does not double the handling.
void CRollOfSettings::InstallWheelFilters()
{
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
        box->installEventFilter(this);
        // A control that has the focus is at WheelFocus through eventFilter; resetting it here
        // would stop its wheel while the user works in it.
        if (!box->hasFocus())
            box->setFocusPolicy(Qt::StrongFocus);
    }
    // Spin boxes are found in this pass too but fail the test, so they keep the policy set above.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (IsClickControl(control)) {
            control->installEventFilter(this);
            if (!control->hasFocus())
                control->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

// Lets the wheel change a control only while it has the focus. The focus policy serves as the
// memory: WheelFocus from focus in to focus out, the resting policy otherwise.
bool CRollOfSettings::eventFilter(QObject* watched, QEvent* event)
{
    const bool spin = IsSpinBox(watched);
    if (!spin && !IsClickControl(watched))
        return QWidget::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        control->setFocusPolicy(Qt::WheelFocus);
        break;
    case QEvent::FocusOut:
        control->setFocusPolicy(spin ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    case QEvent::Wheel:
        if (control->focusPolicy() == Qt::WheelFocus) {
            event->accept();
            // False lets the event go on to the control, which then changes its value.
            return false;
        }
        // The panel scrolls instead of the value changing.
        event->ignore();
        // The viewport gets the same event, and the true below keeps it from the control.
        QCoreApplication::sendEvent(tree_->viewport(), event);
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Follows the ICC numbering of 0 to 3; any other number is named like 3.
QString CRollOfSettings::RenderingIntentName(int intent)
{
    switch (intent) {
    case 0:
        return tr("Perceptual");
    case 1:
        return tr("Relative Colorimetric");
    case 2:
        return tr("Saturation");
    default:
        return tr("Absolute colorimetric");
    }
}

// Collects the facts for the summary from the settings and the live controls. Parts without a
// chooser or a valid profile keep the defaults of PrintIntentFacts.
QStringList CRollOfSettings::GetPrintIntentSummary() const
{
    const CPrintSetup& setup = context_.settings.PrintSetup;
    PrintIntentFacts facts;
    if (links_.profiles) {
        const CProfileInfo profile = links_.profiles->CurrentPrinterProfile();
        if (profile.valid)
            facts.printerProfile = QString::fromStdString(profile.description);
    }
    if (setupChooser_) {
        const PrintSetupJobSettings job = setupChooser_->GetSettings();
        facts.copies = job.copies;
        for (const std::uint16_t page : job.pages)
            facts.pages.append(page);
    }
    facts.osDriverPrinter = context_.printer_state && context_.printer_state->IsOSDriverPrinter();
    facts.sheetPaper = setup.SheetPaper;
    facts.autoCut = setup.AutoCutRollPaper;
    facts.inkedArea = setup.InkedArea;
    // The selector's options replace the stored cut and inked-area values, so the summary tells
    // what the controls show.
    if (selector_) {
        const CPrinterSelector::PaperOptions paper = selector_->GetPaperOptions();
        facts.autoCut = paper.auto_cut;
        facts.inkedArea = paper.inked_area;
    }
    return PrintIntentSummary(facts);
}

// Fills in what the panel knows about the job. Without a printer state the choosers are missing,
// and the caller's values in their fields stay as they were.
void CRollOfSettings::GetJobSettings(PrintJobSettings& settings) const
{
    const QString name = jobName_->text();
    settings.jobName = name.isEmpty() ? QStringLiteral("Jobname") : name;
    if (selector_) {
        const CPrinterSelector::PaperOptions paper = selector_->GetPaperOptions();
        settings.autoCut = paper.auto_cut;
        settings.inkedArea = paper.inked_area;
        settings.paperSource = paper.tray;
    }
    if (setupChooser_) {
        const PrintSetupJobSettings job = setupChooser_->GetSettings();
        settings.copies = job.copies;
        settings.pageList.assign(job.pages.begin(), job.pages.end());
        settings.panelMediaType = job.quality;
    }
}

// Names the job after the first region's file, or "Jobname" if there is no region or no file name.
// Spaces go, dots and hyphens become underscores: "my-photo 1.final.tif" turns into
// "my_photo1_final_tif".
void CRollOfSettings::AcquireJobName()
{
    QString name = QStringLiteral("Jobname");
    if (links_.scene) {
        if (const Cv10Region* first = links_.scene->PageLayout().FirstRegion()) {
            const QString file = QFileInfo(first->State().source.description.filePath).fileName();
            if (!file.isEmpty())
                name = file;
        }
    }
    name.remove(QLatin1Char(' '));
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    jobName_->setText(name);
}

// Starts the queue viewer as a process of its own and does not wait for it. True says that the
// start went through, not that the viewer is still running; an exception on the way is logged and
// gives false.
bool CRollOfSettings::LaunchQueuedeck()
{
    try {
        Command command;
        command.program = GetProgramsFolder() / "queuedeck";
        command.group = Command::OwnSession;
        command.input = Redirect::Null;
        // Passes on this program's data root and port, so that the viewer works with the same
        // ones.
        command.environment = {std::string(kDataRootVariable) + "=" + data_root().string(),
                               std::string(kTcpmuxPortVariable) + "=" + std::to_string(tcpmux_port())};
        // A viewer that already runs answers by ending at once; the one that runs stays in front.
        Child(command).detach();
        return true;
    } catch (const std::exception&) {
        qDebug() << "Cannot launch queuedeck";
        return false;
    }
}

void CRollOfSettings::SlotOnQueuedeck()
{
    LaunchQueuedeck();
}

void CRollOfSettings::SlotOnPrint()
{
    if (links_.scene)
        links_.scene->Printing().SubmitPrintJob();
}

// Renews the rows that show lengths. The settings already hold the new unit when this runs, or the
// old one would be shown again.
void CRollOfSettings::SlotOnUnitsChanged()
{
    // The custom size's entry names its size in the display unit.
    if (selector_)
        selector_->ShowPrinterPageSizes();
    imageImports_->RespondToUnitsChange();
    if (scale_)
        scale_->Refresh();
    if (stepAndRepeat_)
        stepAndRepeat_->Refresh();
}
void CRollOfSettings::SlotFolderSelected(QString) {}

void CRollOfSettings::SlotPrinterProfileSelected(QString text)
{
    SetDescription(PanelItem::ProfilesChooser, text);
    // A profile with the maker's printer data narrows the qualities to its own.
    if (setupChooser_)
        setupChooser_->SlotPopulateQualities();
    emit SignalToUpdateActions();
}

// This slot and those after it, up to OnCutterSettingsChanged, carry a chooser's summary to its
// row's header and store nothing.
void CRollOfSettings::SlotAnnotationChanged(QString inStr)
{
    SetDescription(PanelItem::AnnotationChooser, inStr);
}
void CRollOfSettings::SlotCropMarksChanged(QString inStr)
{
    SetDescription(PanelItem::CropMarksChooser, inStr);
}
void CRollOfSettings::SlotPrintSetupChanged(QString inStr)
{
    SetDescription(PanelItem::PrintSetupChooser, inStr);
}
void CRollOfSettings::SlotImageImportsChanged(QString inStr)
{
    SetDescription(PanelItem::ImageImportsChooser, inStr);
}
void CRollOfSettings::SlotShadowPointChanged(QString inStr)
{
    SetDescription(PanelItem::ShadowPointChooser, inStr);
}
void CRollOfSettings::SlotOnScaleProperties(QString inStr)
{
    SetDescription(PanelItem::ScaleProperties, inStr);
}
void CRollOfSettings::SlotOnStepAndRepeatProperties(QString inStr)
{
    SetDescription(PanelItem::StepAndRepeatProperties, inStr);
}
void CRollOfSettings::SlotOnTransparency(QString inStr)
{
    SetDescription(PanelItem::TransparencyProperties, inStr);
}
void CRollOfSettings::SlotOnProfilesProperties(QString inStr)
{
    SetDescription(PanelItem::ProfilesProperties, inStr);
}
void CRollOfSettings::OnCutterSettingsChanged(QString inStr)
{
    SetDescription(PanelItem::CutterSettings, inStr);
}

// Puts a printed job's settings back: values are written into the setup and the preferences first,
// then the controls that show them are refreshed. An empty medium name or a missing page size
// keeps the present one. A custom size is passed as 0 and the others one higher, so size 3 becomes
// 4.
void CRollOfSettings::RestoreFromJob(const JobHeaderRecord& header, int ink_limit)
{
    CPrintSetup& setup = context_.settings.PrintSetup;
    SAppPreferences& preferences = context_.settings.Preferences;
    if (!header.media_name.empty())
        setup.MediaName = QString::fromStdString(header.media_name);
    // The page the job printed on is the canvas's page too, not only the list's choice.
    if (selector_ && header.media_size)
        selector_->ApplyJobPageSize(*header.media_size == JobHeaderRecord::kCustomMediaSize ? 0
                                                                                            : *header.media_size + 1,
                                    header.custom_width_in, header.custom_length_in);
    // Takes the medium's name from the setup, not from the header, so a job without one is
    // restored with the present medium.
    if (setupChooser_)
        setupChooser_->SetSettings(header.copies, ink_limit, header.media_type, setup.MediaName);

    // Written before UpdatePaperMode, which brings the selector up to date with them; the border
    // values below stand before SyncBorderOptions in the same way.
    setup.AutoCutRollPaper = header.autocut;
    setup.InkedArea = header.inked_area;
    setup.SheetPaper = header.cut_sheet;
    setup.PaperTray = header.paper_source;
    if (selector_)
        selector_->UpdatePaperMode();
    setup.Borderless = header.borderless;
    setup.CenterMargins = header.center_margins;
    if (selector_)
        selector_->SyncBorderOptions();

    // A job without crop marks switches them off but leaves the stored measures alone, so they are
    // there when the user switches the marks on again.
    preferences.DoPrintCropMarks = header.crop_marks.has_value();
    if (const std::optional<JobCropMarks>& marks = header.crop_marks) {
        preferences.CropDistance = marks->distance;
        preferences.CropThickness = marks->thickness;
        preferences.CropLength = marks->length;
        preferences.CropCut = marks->cut;
        preferences.CropDistanceBottom = marks->distance_bottom;
        preferences.CropDistanceLeftRight = marks->distance_left_right;
    }
    // The row reloads from the preferences just written, and after it the canvas is told to follow
    // the same values.
    cropMarks_->LoadFromSettings();
    if (links_.scene)
        links_.scene->Refreshes().RespondToCropMarks();
}

} // namespace ov::app

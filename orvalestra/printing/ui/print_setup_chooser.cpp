/*
 * Builds the controls for a job's print setup and keeps them in step with the CPrintSetup record
 * and the PrinterState, both held by reference. A user's edit runs through a slot into one or both
 * of them, and UpdateForPrinter goes the other way, filling the controls from them after a printer
 * change. Rows of the quality list are not quality identifiers: ShowQualities stores the
 * identifiers beside the list, and the slots and GetSettings translate through them. UpdateSummary
 * gathers the visible state into one text and emits it.
 */
#include "printing/ui/print_setup_chooser.h"

#include "formats/printer_types.h"
#include "platform/paths.h"
#include "printing/model/lib_specific_interface.h"
#include "printing/model/printer_state.h"
#include "printing/records/print_setup.h"
#include "printing/ui/latex_media_dlg.h"
#include "printing/ui/media_dlg.h"
#include "shell/ui/widget_helpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ov::app {

namespace {

constexpr int kStretch = 100;
constexpr int kMaxCopies = 999;
constexpr int kMinInkLimit = 10;
constexpr int kMaxInkLimit = 100;

} // namespace

CPrintSetupChooser::CPrintSetupChooser(CPrintSetup& setup, PrinterState& state, PrintSetupChooserLinks links,
                                       QWidget* parent)
    : QWidget(parent), setup_(setup), state_(state), links_(std::move(links))
{
    setObjectName(QStringLiteral("printSetupWidget"));
    setAutoFillBackground(true);

    range_ = new QLineEdit;
    // The pattern checks characters and length, not structure: a text such as "3-,1" passes here,
    // and its meaning is left to ParsePageRanges.
    range_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,-]{1,50}")), range_));
    range_->setEnabled(false);
    copies_ = new QSpinBox;
    copies_->setRange(1, kMaxCopies);
    copies_->setValue(1);
    all_ = new QRadioButton(tr("All"));
    all_->setChecked(true);
    rangeButton_ = new QRadioButton(tr("Range"));
    pageChoice_ = new QButtonGroup(this);
    pageChoice_->setExclusive(true);
    pageChoice_->addButton(all_);
    pageChoice_->addButton(rangeButton_);
    qualityLabel_ = new QLabel(tr("Speed:"));
    quality_ = new QComboBox;
    inkset_ = new QComboBox;
    options_ = new QPushButton(tr("Options..."));
    inkLimit_ = new QSpinBox;
    inkLimit_->setRange(kMinInkLimit, kMaxInkLimit);
    inkLimit_->setValue(kMaxInkLimit);
    inkLimit_->setSuffix(QStringLiteral("%"));
    dpi_ = new QComboBox;
    toFile_ = new QGroupBox(tr("Print to file:"));
    toFile_->setCheckable(true);
    toFile_->setChecked(false);
    path_ = new QLineEdit;
    browse_ = new QPushButton(tr("Browse..."));

    auto* pages = new QGroupBox(tr("Print pages:"));
    auto* pagesGrid = new QGridLayout(pages);
    SetCompactLayout(*pagesGrid);
    pagesGrid->addWidget(all_, 0, 0);
    pagesGrid->addWidget(rangeButton_, 1, 0);
    pagesGrid->addWidget(range_, 1, 1, 1, 2);
    pagesGrid->addWidget(new QLabel(QStringLiteral("e.g. 1,3,5-8")), 1, 3);

    auto* fileGrid = new QGridLayout(toFile_);
    SetCompactLayout(*fileGrid);
    fileGrid->addWidget(new QLabel(tr("Path:")), 0, 0);
    fileGrid->addWidget(path_, 0, 1, 1, 2);
    fileGrid->addWidget(browse_, 0, 3);
    fileGrid->setColumnStretch(1, kStretch);

    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    SetCompactLayout(*grid);
    grid->addWidget(pages, 0, 0, 5, 4);
    grid->addWidget(qualityLabel_, 5, 0, Qt::AlignLeft);
    grid->addWidget(quality_, 5, 1);
    grid->addWidget(new QLabel(tr("Copies:")), 5, 2);
    grid->addWidget(copies_, 5, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Inkset:")), 6, 0, Qt::AlignLeft);
    grid->addWidget(inkset_, 6, 1);
    grid->addWidget(new QLabel(tr("Ink limit:")), 6, 2);
    grid->addWidget(inkLimit_, 6, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Dither DPI:")), 7, 0, Qt::AlignLeft);
    grid->addWidget(dpi_, 7, 1);
    grid->addWidget(toFile_, 8, 0, 2, 4);
    grid->addWidget(options_, 10, 0, 2, 1);
    grid->setColumnStretch(1, kStretch);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(box);

    // The signals are connected after the starting values are set, so building the widget writes
    // nothing into the record or the printer state.
    connect(options_, &QPushButton::clicked, this, &CPrintSetupChooser::SlotOnOptionsButton);
    connect(pageChoice_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &CPrintSetupChooser::SlotOnRangeClicked);
    connect(browse_, &QPushButton::clicked, this, &CPrintSetupChooser::SlotOnBrowseButton);
    connect(toFile_, &QGroupBox::toggled, this, &CPrintSetupChooser::SlotPrintToFileToggled);
    connect(dpi_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrintSetupChooser::SlotOnDPIChanged);
    connect(inkLimit_, qOverload<int>(&QSpinBox::valueChanged), this, &CPrintSetupChooser::SlotOnInkLimit);
    connect(quality_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrintSetupChooser::SlotOnQuality);
    connect(inkset_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPrintSetupChooser::SlotOnInkset);
    connect(copies_, qOverload<int>(&QSpinBox::valueChanged), this, &CPrintSetupChooser::SlotOnCopies);
    // textEdited reports typing only. The setText calls in UpdateForPrinter and SlotOnBrowseButton
    // therefore do not reach this slot.
    connect(path_, &QLineEdit::textEdited, this, &CPrintSetupChooser::SlotOnPrintPathEdited);
}

void CPrintSetupChooser::UpdateForPrinter()
{
    // The state has to pick the resolution first, because the row shown in the list below is read
    // back from it.
    state_.SelectResolutionByName(setup_.DitherDPI);
    {
        const QSignalBlocker block(dpi_);
        dpi_->clear();
        dpi_->addItems(state_.GetResolutionNames());
        dpi_->setCurrentIndex(state_.CurrentResolutionIndex());
    }
    {
        const QSignalBlocker block(inkLimit_);
        inkLimit_->setValue(setup_.InkLimit);
    }
    {
        const QSignalBlocker block(toFile_);
        toFile_->setChecked(setup_.DoPrintToFile);
    }
    path_->setText(setup_.PrintToFolder);
    {
        const QSignalBlocker block(inkset_);
        inkset_->clear();
        inkset_->addItems(state_.GetInksetNames().value_or(QStringList()));
        inkset_->setCurrentIndex(setup_.InksetChosen);
    }
    inkset_->setEnabled(true);
    // This blocker lasts to the end of the method. An OS driver printer keeps the number of copies
    // already shown; any other starts again at one.
    const QSignalBlocker copies(copies_);
    if (!state_.IsOSDriverPrinter())
        copies_->setValue(1);
    options_->setEnabled(LoadSpecificsPlugin());
    // The medium is looked up by its name first. The saved XML is tried only when that call
    // returns false, and the qualities are refilled here only when the XML restored a selection.
    if (!state_.SetChosenMediaName(setup_.MediaName) && state_.Catalogue().RestoreMediumSelection(setup_.ExtraXML))
        PopulateQualitiesFromCatalogue();
    SlotPopulateQualities();
    UpdateSummary();
}

// Names, identifiers and rows change together, so row n of the list has the identifier
// qualityIds_[n]. Callers block the list's signals first; otherwise clear and addItems would run
// SlotOnQuality for rows that the user never chose.
void CPrintSetupChooser::ShowQualities(const QualityList& list)
{
    qualityNames_ = list.names;
    qualityIds_ = list.identifiers;
    quality_->clear();
    quality_->addItems(list.names);
    quality_->setCurrentIndex(list.current);
}

void CPrintSetupChooser::SlotPopulateQualities()
{
    const QStringList names = state_.GetQualityNames();
    const std::optional<CProfileInfo> profile = links_.printerProfile ? links_.printerProfile() : std::nullopt;
    const QSignalBlocker block(quality_);
    // Without private profile data the identifiers equal the rows and the ink set is free to
    // choose. An empty name list takes this branch too, which lets the other one index names
    // without a further check.
    if (!profile || !profile->hasPrivateData || names.isEmpty()) {
        QualityList list{.names = names};
        for (int index = 0; index < names.size(); ++index)
            list.identifiers.append(index);
        list.current = setup_.QualityChosen;
        ShowQualities(list);
        qualityLabel_->setText(tr("Quality:"));
        inkset_->setEnabled(true);
        const QSignalBlocker inksets(inkset_);
        inkset_->setCurrentIndex(setup_.InksetChosen);
    } else {
        // Here the profile dictates quality and ink set. A stored row outside the list falls back
        // to the first: with five names, 3 stays 3, while 7 or -1 becomes 0.
        const int stored = static_cast<int>(profile->privateValues[kPrivateSecondIndex]);
        const int chosen = stored >= 0 && stored < names.size() ? stored : 0;
        const int prefix = QualityPrefixLength(state_.PrinterTypeCode(), names[chosen].toStdString());
        ShowQualities(QualitiesForProfile(names, chosen, prefix, profile->MatchesModelSet()));
        setup_.QualityChosen = chosen;
        qualityLabel_->setText(profile->MatchesModelSet() ? tr("Quality:") : tr("Speed:"));
        const QSignalBlocker inksets(inkset_);
        inkset_->setCurrentIndex(static_cast<int>(profile->privateValues[kPrivateInkSet]));
        // Disabled because the profile fixes the ink set. UpdateSummary reads this state to choose
        // its wording, so it has to be set before the call below.
        inkset_->setEnabled(false);
    }
    UpdateSummary();
}

void CPrintSetupChooser::SlotResetQualityForFavorites()
{
    const QSignalBlocker block(quality_);
    // indexOf gives -1 for an identifier that the list does not hold, and the list then shows no
    // choice.
    quality_->setCurrentIndex(static_cast<int>(qualityIds_.indexOf(setup_.QualityChosen)));
}

void CPrintSetupChooser::PopulateQualitiesFromCatalogue()
{
    const std::optional<QualityList> list = QualitiesFromCatalogue(state_);
    if (!list)
        return;
    // A Canon medium's list stands even when empty: the medium has no qualities of its own.
    if (state_.Catalogue().Kind() == CatalogueKind::Canon || list->current >= 0 || !list->names.isEmpty()) {
        // Names and identifiers are refilled together, so the job carries the quality the list shows.
        const QSignalBlocker block(quality_);
        ShowQualities(*list);
        // A list without a current row has -1 here; the record and the printer state then get 0
        // instead.
        setup_.QualityChosen = std::max(list->current, 0);
        state_.SetCurrentQualityIndex(setup_.QualityChosen);
        // The header names the quality the list now shows.
        UpdateSummary();
    }
}

bool CPrintSetupChooser::LoadSpecificsPlugin()
{
    // A description with media provides the options itself. A plug-in left from an earlier printer
    // is unloaded, and its pointer is cleared because the object goes with the library.
    if (state_.Catalogue().HasMedia()) {
        if (loader_.isLoaded())
            loader_.unload();
        plugin_ = nullptr;
        return true;
    }
    const QString driver = links_.printerDriver ? links_.printerDriver() : QString();
    const std::filesystem::path path = SpecificsPluginPath(links_.productFolder, driver);
    loader_.setFileName(QString::fromStdString(path.string()));
    plugin_ = nullptr;
    // instance loads the library and gives null when that fails; the cast gives null when the root
    // object lacks the interface. Both cases return false, and UpdateForPrinter then disables the
    // options button.
    if (QObject* root = loader_.instance())
        plugin_ = qobject_cast<LibSpecificInterface*>(root);
    if (!plugin_)
        qDebug().noquote() << "LibSpecific error: " << QString::fromStdString(path.string()) << loader_.errorString();
    return plugin_ != nullptr;
}

// The result tells whether a media dialog applied, not whether it was accepted. Cancel returns
// true as well, which keeps SlotOnOptionsButton from opening the Latex dialog after it.
bool CPrintSetupChooser::RunMediaDialog()
{
    const std::optional<MediaOffer> offer = state_.Catalogue().DialogMedia(state_.CurrentInksetIndex());
    if (!offer)
        return false;
    const QList<MediaChoice>& media = offer->media;
    CMediaDlg dialog(media, ExtendedOptionEntries(state_), state_.CurrentInksetIndex(), setup_.ExtraParameters, this);
    dialog.RestoreFromSetup(setup_.MediaName);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    const int chosen = dialog.ChosenMediaIndex();
    // With no valid row, such as -1, the medium's name stays as it was, while the switches are
    // taken over all the same.
    if (chosen >= 0 && chosen < media.size())
        setup_.MediaName = media[chosen].name;
    setup_.ExtraParameters = dialog.Switches();
    if (offer->chosen_by_name) {
        state_.SetChosenMediaName(setup_.MediaName);
        state_.NotifyPageSetupChanged();
    }
    return true;
}

void CPrintSetupChooser::SlotOnOptionsButton()
{
    LoadSpecificsPlugin();
    if (!RunMediaDialog() && state_.Catalogue().Kind() == CatalogueKind::Latex) {
        CLatexMediaDlg dialog(state_, this);
        if (dialog.exec() == QDialog::Accepted) {
            setup_.MediaName = dialog.SelectedSubstrateName();
            // The selection is kept as XML beside the name, so that UpdateForPrinter can restore
            // it when the name alone is not accepted.
            setup_.ExtraXML = QString::fromUtf8(state_.Catalogue().Latex().WriteSelection());
            if (links_.refreshMediaControls)
                links_.refreshMediaControls();
        }
    }
    UpdateSummary();
}

void CPrintSetupChooser::SlotOnRangeClicked(QAbstractButton*)
{
    // Going back to All empties the field, so pages typed earlier do not return when Range is
    // chosen again.
    const bool range = rangeButton_->isChecked();
    if (!range)
        range_->clear();
    range_->setEnabled(range);
}

void CPrintSetupChooser::SlotOnBrowseButton()
{
    // The chooser starts in the folder chosen before, else in the data root's prints folder.
    const QString chosen = path_->text();
    const QString start = !chosen.isEmpty() && QFileInfo(chosen).isDir()
                              ? chosen
                              : QString::fromStdString(data_folder("prints").string());
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a directory"), start, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty string means that the user cancelled, and the folder chosen before stays.
    if (folder.isEmpty())
        return;
    path_->setText(folder);
    setup_.PrintToFolder = folder;
}

void CPrintSetupChooser::SlotPrintToFileToggled(bool isOn)
{
    setup_.DoPrintToFile = isOn;
    // The message is only a reminder: printing to file stays on without a folder. UpdateForPrinter
    // blocks this signal, so a restored tick does not bring the message up.
    if (isOn && setup_.PrintToFolder.isEmpty())
        QMessageBox::information(this, tr("Choose a folder"), tr("Make sure to choose a folder to save output files."),
                                 QMessageBox::Ok);
    UpdateSummary();
}

void CPrintSetupChooser::SlotOnDPIChanged(int)
{
    setup_.DitherDPI = dpi_->currentText();
    // The lookup gets the name cut to 255 bytes of the local encoding, while the record keeps the
    // full text.
    state_.SelectResolutionByName(QString::fromLocal8Bit(setup_.DitherDPI.toLocal8Bit().left(255)));
}

void CPrintSetupChooser::SlotOnInkLimit(int inValue)
{
    setup_.InkLimit = inValue;
    UpdateSummary();
}

void CPrintSetupChooser::SlotOnQuality(int inIndex)
{
    // Translates the row into an identifier: with identifiers 4 and 2, row 1 stores 2. A row
    // outside the list is passed on unchanged.
    const int value = inIndex >= 0 && inIndex < qualityIds_.size() ? qualityIds_[inIndex] : inIndex;
    setup_.QualityChosen = value;
    state_.SetCurrentQualityIndex(value);
    UpdateSummary();
}

void CPrintSetupChooser::SlotOnInkset(int inIndex)
{
    setup_.InksetChosen = inIndex;
    state_.SetCurrentInksetIndex(inIndex);
    // Kind 7 keeps margins of its own for the matte ink sets.
    const CatalogueKind kind = state_.Catalogue().Kind();
    if (kind == CatalogueKind::Kind7) {
        state_.NotifyPageSetupChanged();
    } else if (kind == CatalogueKind::Latex && links_.refreshMediaControls) {
        links_.refreshMediaControls();
    }
}

void CPrintSetupChooser::SlotOnCopies(int)
{
    // The number of copies is not written to the record; GetSettings reads it from the spin box.
    UpdateSummary();
}

void CPrintSetupChooser::SlotOnPrintPathEdited(const QString& text)
{
    // An emptied field does not erase the folder in the record; the last text that was not empty
    // stays.
    if (toFile_->isChecked() && !text.isEmpty())
        setup_.PrintToFolder = text;
}

PrintSetupJobSettings CPrintSetupChooser::GetSettings()
{
    // All is expressed as an empty page list.
    pages_ = rangeButton_->isChecked() ? ParsePageRanges(QString::fromLocal8Bit(range_->text().toLocal8Bit().left(255)))
                                       : QList<std::uint16_t>();
    const int at = quality_->currentIndex();
    // The job gets the quality's identifier, not its row, and 0 when no row is chosen.
    return {.copies = copies_->value(),
            .pages = pages_,
            .quality = at >= 0 && at < qualityIds_.size() ? qualityIds_[at] : 0,
            .ink_set = inkset_->currentIndex()};
}

void CPrintSetupChooser::SetSettings(int copies, int ink_limit, int quality, const QString& media_name)
{
    copies_->setValue(copies);
    // The spin box clamps to its range, so 150 becomes 100 too. Its signal is not blocked: a
    // changed value reaches the record through SlotOnInkLimit.
    inkLimit_->setValue(ink_limit < kMinInkLimit ? kMaxInkLimit : ink_limit);
    // An identifier that the list lacks leaves the shown quality, the record and the printer state
    // alone. When it is found, the slot is blocked, so both are written by hand.
    if (const int at = static_cast<int>(qualityIds_.indexOf(quality)); at >= 0) {
        const QSignalBlocker block(quality_);
        quality_->setCurrentIndex(at);
        setup_.QualityChosen = quality;
        // The printer's current quality is what the next job carries: it follows the list.
        state_.SetCurrentQualityIndex(quality);
    }
    setup_.MediaName = media_name;
    UpdateSummary();
}

void CPrintSetupChooser::SetCopies(int copies)
{
    copies_->setValue(copies);
    // For an OS driver printer the number can be set from here, but the user cannot edit it.
    copies_->setEnabled(!state_.IsOSDriverPrinter());
}

void CPrintSetupChooser::SetSingleResolution(int dpi)
{
    // With signals blocked the list shows this one number, while the DitherDPI in the record and
    // the state's resolution keep their values.
    const QSignalBlocker block(dpi_);
    dpi_->clear();
    dpi_->addItem(QString::number(dpi));
}

void CPrintSetupChooser::UpdateSummary()
{
    const std::optional<CProfileInfo> profile = links_.printerProfile ? links_.printerProfile() : std::nullopt;
    // A profile that matches the model set gives the word Quality even though it locks the ink
    // set; a locking profile that does not match gives Speed.
    const bool model_set = profile && profile->MatchesModelSet();
    PrintSetupFacts facts{.copies = copies_->value(),
                          // The list's own state: while the whole panel waits for the profiles, it is enabled
                          // still, and the word stays.
                          .word = inkset_->isEnabledTo(this) || model_set ? tr("Quality") : tr("Speed"),
                          .quality = quality_->currentText(),
                          .media_name = setup_.MediaName,
                          .os_driver = state_.IsOSDriverPrinter(),
                          .print_to_file = toFile_->isChecked(),
                          .ink_limit = inkLimit_->value()};
    summary_ = PrintSetupSummary(facts, tr("Set in Driver"));
    emit SignalPrintSetupChanged(summary_);
}

} // namespace ov::app

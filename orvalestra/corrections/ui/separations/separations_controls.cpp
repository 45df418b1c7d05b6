/*
 * Builds the separations panel and keeps its screen settings in settings_, which the table model
 * shows. Most controls work alike: a slot changes settings_, writes the choice to the print setup
 * so that it also serves as a later default, and refreshes the model. Plane names arrive through
 * OnPlanesNamesAcquired, which sets up the rows and then applies the choices stored in the setup.
 * OnApply gathers the printed rows and the view's rasters into one request and queues it on the
 * region, first waiting for a gray rendering that is still pending. SetRegions has to supply the
 * view and the region before OnApply can do anything.
 */
#include "corrections/ui/separations/separations_controls.h"

#include "colour/model/icc_entity.h"
#include "corrections/model/separations/separation_panel.h"
#include "corrections/separations/records/dot_shapes.h"
#include "corrections/ui/separations/combo_box_item_delegate.h"
#include "corrections/ui/separations/double_spin_box_item_delegate.h"
#include "corrections/ui/separations/separations_table_model.h"
#include "corrections/ui/separations/separations_view.h"
#include "import/model/opening_operations.h"
#include "layout/model/region/cv10_region.h"
#include "printing/records/print_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>

namespace ov::app {

namespace {

constexpr char kGrayscale[] = "Grayscale";

// The setup keeps the dot shape as a position in the CDotShapes list, whereas a plane's own
// parameters hold the shape's code.
SeparationDefaults DefaultsOf(const CPrintSetup& setup)
{
    return {setup.SeparationsDotShape, setup.SeparationsFrequency, setup.SeparationsAngle};
}

// This QByteArray constructor copies the bytes, so the result does not depend on the plane it was
// made from.
QByteArray ByteArrayOf(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace

// settings_ is built from sources_.setup, so sources_ has to be declared before settings_ in the
// class: members are initialised in the order of their declaration.
CSeparationsControls::CSeparationsControls(SeparationPanelSources sources, QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)), settings_(DefaultsOf(sources_.setup))
{
    setObjectName(QStringLiteral("Separations Controls"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    model_ = new CSeparationsTableModel(settings_, this);

    auto* separations = new QGroupBox(tr("Separations:"), this);
    excludeCMYK_ = new QCheckBox(tr("Exclude CMYK"), separations);
    printerDpi_ = new QCheckBox(tr("Render preview at printer dpi"), separations);
    grayscale_ = new QGroupBox(tr("Convert to Grayscale"), separations);
    grayscale_->setCheckable(true);
    grayscale_->setChecked(false);
    dotGain_ = new QComboBox(grayscale_);
    if (sources_.profiles)
        dotGain_->addItems(sources_.profiles->GetGrayPrinterProfileNames());
    if (const QString& chosen = sources_.setup.SeparationsDotGainProfile; !chosen.isEmpty())
        dotGain_->setCurrentIndex(dotGain_->findText(chosen));
    // Without a gray printer profile there is nothing to render the page through.
    grayscale_->setEnabled(dotGain_->count() > 0);
    auto* grayLayout = new QHBoxLayout(grayscale_);
    grayLayout->addWidget(new QLabel(tr("Dot Gain:"), grayscale_));
    grayLayout->addWidget(dotGain_, 100);

    table_ = new QTableView(separations);
    table_->setModel(model_);
    table_->setSortingEnabled(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The number given to each delegate picks its unit, range or list, so it has to agree with the
    // column it is set on. A view does not own its delegates; the table as their parent frees
    // them.
    table_->setItemDelegateForColumn(CSeparationsTableModel::Frequency, new CDoubleSpinBoxItemDelegate(1, table_));
    table_->setItemDelegateForColumn(CSeparationsTableModel::Angle, new CDoubleSpinBoxItemDelegate(2, table_));
    table_->setItemDelegateForColumn(CSeparationsTableModel::DotShape, new CComboBoxItemDelegate(3, table_));
    table_->setItemDelegateForColumn(CSeparationsTableModel::WhiteMode, new CComboBoxItemDelegate(5, table_));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* allAsCurrent = new QPushButton(tr("All rows as current"), separations);

    auto* separationsLayout = new QVBoxLayout(separations);
    separationsLayout->addWidget(excludeCMYK_);
    separationsLayout->addWidget(printerDpi_);
    separationsLayout->addWidget(grayscale_);
    separationsLayout->addWidget(table_);
    separationsLayout->addWidget(allAsCurrent, 0, Qt::AlignHCenter);

    white_ = new QGroupBox(tr("Produce white undercolor"), this);
    white_->setCheckable(true);
    white_->setChecked(false);
    whiteColour_ = new QComboBox(white_);
    whiteColour_->addItem(QStringLiteral("<Not Applicable>"));
    choke_ = new QDoubleSpinBox(white_);
    choke_->setRange(-1000, 1000);
    choke_->setSingleStep(0.1);
    choke_->setDecimals(1);
    choke_->setValue(0);
    choke_->setSuffix(tr(" pts"));
    auto* render = new QPushButton(tr("Render"), white_);
    auto* whiteLayout = new QVBoxLayout(white_);
    auto* whiteForm = new QFormLayout;
    whiteForm->addRow(tr("White Color:"), whiteColour_);
    whiteForm->addRow(tr("Choke:"), choke_);
    whiteLayout->addLayout(whiteForm);
    whiteLayout->addWidget(render);
    // Nothing in the panel offers the white underlay yet.
    white_->hide();

    recommended_ = new QGroupBox(tr("Use recommended LPI and angle"), this);
    recommended_->setCheckable(true);
    recommended_->setChecked(false);
    mesh_ = new QComboBox(recommended_);
    mesh_->addItems(MeshPresets());
    mesh_->setEnabled(false);
    auto* meshLayout = new QHBoxLayout(recommended_);
    meshLayout->addWidget(new QLabel(tr("Mesh count:"), recommended_));
    meshLayout->addWidget(mesh_, 100);

    auto* save = new QPushButton(tr("Save"), this);
    auto* load = new QPushButton(tr("Load"), this);
    apply_ = new QPushButton(tr("Apply"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addWidget(apply_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(separations);
    layout->addWidget(white_);
    layout->addWidget(recommended_);
    layout->addLayout(buttons);

    // The connections come after the combo boxes are filled, because addItems and setCurrentIndex
    // emit currentIndexChanged. Made earlier, they would let OnDotGainProfile write the first name
    // in the list over the profile stored in the setup.
    connect(apply_, &QPushButton::clicked, this, &CSeparationsControls::OnApply);
    // clicked comes only from the user, not from setChecked. Code that ticks this box or the
    // grayscale group therefore has to call the matching method itself, as OnPlanesNamesAcquired
    // does.
    connect(excludeCMYK_, &QCheckBox::clicked, this, &CSeparationsControls::OnExcludeCMYK);
    connect(grayscale_, &QGroupBox::clicked, this, &CSeparationsControls::OnConvertToGrayscale);
    connect(save, &QPushButton::clicked, this, &CSeparationsControls::OnSave);
    connect(load, &QPushButton::clicked, this, &CSeparationsControls::OnLoad);
    connect(dotGain_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CSeparationsControls::OnDotGainProfile);
    connect(recommended_, &QGroupBox::toggled, this, &CSeparationsControls::OnUseRecommended);
    connect(mesh_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CSeparationsControls::OnMeshCountSelected);
    // setModel gives the table a new selection model, so this connection must follow it and would
    // have to be made again for another model.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CSeparationsControls::OnSeparationSelectedInList);
    connect(printerDpi_, &QCheckBox::clicked, this, &CSeparationsControls::UsePrinterResolution);
    connect(white_, &QGroupBox::clicked, this, &CSeparationsControls::OnProduceWhiteUC);
    connect(render, &QPushButton::clicked, this, &CSeparationsControls::OnRenderWhiteUC);
    connect(allAsCurrent, &QPushButton::clicked, this, &CSeparationsControls::OnAllAsCurrent);
}

CSeparationsControls::~CSeparationsControls() = default;

// A null view is accepted: ApplyPlaneNames then skips the ink values and colours, and OnApply
// returns at once.
void CSeparationsControls::SetRegions(CSeparationsHRRegion* view, Cv10Region* region)
{
    view_ = view;
    region_ = region;
    if (view)
        connect(view, &CSeparationsHRRegion::DotGainSettled, this, &CSeparationsControls::OnDotGainSettled);
}

void CSeparationsControls::Refresh()
{
    model_->Refresh();
}

void CSeparationsControls::FitTable()
{
    // Every column and up to eight rows show without scrolling; the side column takes the table's width.
    constexpr int kRowsShown = 8;
    // The frame is counted on both sides.
    const int frame = 2 * table_->frameWidth();
    // The columns' own contents: the header's length holds the stretched last column, which is as wide as the side
    // column is, so that a column widened by the splitter could never be narrowed again.
    const QHeaderView& header = *table_->horizontalHeader();
    // QTableView redeclares sizeHintForColumn as protected, so the call goes through the base
    // class, where it is public.
    const QAbstractItemView& view = *table_;
    int columns = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!header.isSectionHidden(column))
            columns += std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
    const int width =
        table_->verticalHeader()->width() + columns + frame + table_->verticalScrollBar()->sizeHint().width();
    const int rows = std::min(model_->rowCount(), kRowsShown);
    // Twelve planes give the height of eight rows, three give that of three, and an empty table
    // still keeps room for one.
    const int height = table_->horizontalHeader()->height() + frame +
                       std::max(rows, 1) * table_->verticalHeader()->defaultSectionSize();
    table_->setMinimumSize(width, height);
}

void CSeparationsControls::OnPlanesNamesAcquired(QStringList inNames)
{
    // The list of white colours is filled from the first names only, so a later arrival does not
    // discard the user's choice.
    if (!whiteListFilled_) {
        whiteListFilled_ = true;
        whiteColour_->clear();
        whiteColour_->addItem(QStringLiteral("<Not Applicable>"));
        whiteColour_->addItems(inNames);
    }
    names_ = inNames;
    ApplyPlaneNames(inNames);
    // With nothing but process inks, excluding them would leave no plane to print, so the box is
    // disabled.
    if (AreProcessInksAlone(inNames)) {
        excludeCMYK_->setEnabled(false);
    } else if (sources_.setup.SeparationsExcludeCMYK && !inkValuesApplied_) {
        // ApplyPlaneNames has already run, so inkValuesApplied_ tells whether the view's ink
        // values were taken in this call or an earlier one. The stored exclusion is applied only
        // when they were not.
        excludeCMYK_->setChecked(true);
        ApplyExcludeCMYK(true);
    }
    if (sources_.setup.SeparationsConvertToGray && grayscale_->isEnabled()) {
        // setChecked raises no clicked signal, hence the direct call. It runs ApplyPlaneNames a
        // second time, now with the single gray plane in place of the names just applied.
        grayscale_->setChecked(true);
        OnConvertToGrayscale(true);
    }
}

void CSeparationsControls::ApplyPlaneNames(const QStringList& names)
{
    // The defaults are read afresh because a mesh preset or "All rows as current" may have changed
    // the setup since the constructor read it.
    settings_.SetDefaults(DefaultsOf(sources_.setup));
    settings_.SetPlanes(names);
    if (view_ && !view_->InkValues().empty() && !inkValuesApplied_) {
        // The flag is set on the first call where the view has ink values, so a later list of
        // planes does not lay them over what the user has set since. The ink colours below have a
        // flag of their own for the same reason.
        inkValuesApplied_ = true;
        ApplyInkValues(settings_, view_->InkValues());
    }
    if (view_ && !view_->InkColours().empty() && !inkColoursApplied_) {
        inkColoursApplied_ = true;
        for (const QString& dark : ApplyInkColours(settings_, view_->InkColours()))
            qDebug().noquote() << dark << "is below threshold";
    }
    // The model is refreshed first, since the column widths, the row count in FitTable and the
    // selected row are all taken from it.
    Refresh();
    table_->resizeColumnsToContents();
    FitTable();
    table_->selectRow(0);
    table_->setFocus(Qt::OtherFocusReason);
}

void CSeparationsControls::ApplyExcludeCMYK(bool exclude)
{
    // The qualified name reaches the free function; the bare name would find this method, which
    // hides it.
    if (const std::optional<int> other = ::ov::app::ApplyExcludeCMYK(settings_, exclude))
        table_->selectRow(*other);
    Refresh();
}

// Only the user's click writes the choice to the setup. ApplyExcludeCMYK leaves the setup alone,
// so it can also be used to apply a stored choice.
void CSeparationsControls::OnExcludeCMYK(bool inValue)
{
    sources_.setup.SeparationsExcludeCMYK = inValue;
    ApplyExcludeCMYK(inValue);
}

void CSeparationsControls::OnConvertToGrayscale(bool inValue)
{
    sources_.setup.SeparationsConvertToGray = inValue;
    white_->setEnabled(!inValue);
    if (!inValue) {
        // An empty profile name means that no conversion is wanted. The table keeps its rows until
        // OnPlanesNamesAcquired is called again.
        emit ConvertToGrayscale(QString());
        return;
    }
    emit ConvertToGrayscale(dotGain_->currentText());
    sources_.setup.SeparationsDotGainProfile = dotGain_->currentText();
    ApplyPlaneNames({QLatin1String(kGrayscale)});
}

// The combo box is enabled only while its checkable group is ticked, so the user can change the
// profile only with gray switched on.
void CSeparationsControls::OnDotGainProfile(int)
{
    emit ConvertToGrayscale(dotGain_->currentText());
    sources_.setup.SeparationsDotGainProfile = dotGain_->currentText();
}

void CSeparationsControls::OnMeshCountSelected(int)
{
    const std::optional<int> ruling = MeshPresetRuling(mesh_->currentText());
    // An entry that yields no ruling changes neither the planes nor the setup.
    if (!ruling)
        return;
    const ScreenChoice choice = ApplyMeshPreset(settings_, *ruling);
    sources_.setup.SeparationsAngle = choice.angle;
    sources_.setup.SeparationsFrequency = choice.frequency;
    sources_.setup.SeparationsDotShape = choice.dotShapePosition;
    Refresh();
}

// Ticking the group applies the mesh count already shown, since the combo box signals only when
// its index changes. Unticking leaves the screens as the preset set them.
void CSeparationsControls::OnUseRecommended(bool inUse)
{
    mesh_->setEnabled(inUse);
    if (inUse)
        OnMeshCountSelected(mesh_->currentIndex());
}

void CSeparationsControls::OnAllAsCurrent()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    const SSeparationParams params = settings_.ParamsOf(settings_.NameAt(current.row()));
    sources_.setup.SeparationsAngle = params.angle;
    sources_.setup.SeparationsFrequency = params.frequency;
    // The setup takes a position in the list, so the code is converted here, while SetAllPlanes
    // below takes the code itself.
    sources_.setup.SeparationsDotShape = CDotShapes::Instance().IndexOfCode(params.dotShape);
    settings_.SetAllPlanes(params.frequency, params.angle, params.dotShape);
    Refresh();
}

void CSeparationsControls::OnSeparationSelectedInList(const QModelIndex& cur, const QModelIndex&)
{
    // The row is -1 when the table loses its current row, for instance when the model is reset;
    // that is not passed on as a selection.
    if (cur.row() >= 0)
        emit OnSeparationSelected(cur.row());
}

// Showing or hiding the white columns changes the width the table needs, so the columns are
// measured and the table fitted again before the preview is asked for or switched off.
void CSeparationsControls::OnProduceWhiteUC(bool inValue)
{
    model_->SetWhiteColumnsShown(inValue);
    Refresh();
    table_->resizeColumnsToContents();
    FitTable();
    if (inValue)
        OnRenderWhiteUC();
    else
        emit RenderWhiteUnderColor(false, {}, -1, 0.0, {});
}

void CSeparationsControls::OnRenderWhiteUC()
{
    const QString colour = whiteColour_->currentText();
    QStringList names;
    QList<int> modes;
    // Stays -1 when no row bears the chosen name, as with "<Not Applicable>". The name is compared
    // before the white test, so a plane is found here even if it is not marked for the underlay
    // itself.
    int whitePlane = -1;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString name = settings_.NameAt(row);
        if (name == colour)
            whitePlane = row;
        if (!settings_.IsWhiteUC(name))
            continue;
        // names and modes run in parallel: entry n of one belongs to entry n of the other.
        names << name;
        modes << settings_.WhiteMode(name);
    }
    // Points divided by 72 are inches, and the minus sign turns a choke into a spread: 3.6 pts
    // gives -0.05.
    emit RenderWhiteUnderColor(true, names, whitePlane, choke_->value() / -72.0, modes);
}

QString CSeparationsControls::SettingsFolder() const
{
    std::error_code error;
    // With the error_code overload a folder that cannot be created raises no exception, and the
    // dialog is opened with the path all the same.
    std::filesystem::create_directories(sources_.settingsFolder, error);
    return QString::fromStdString(sources_.settingsFolder.string());
}

void CSeparationsControls::OnSave()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("Save Separations Settings"), SettingsFolder());
    if (path.isEmpty())
        return;
    if (!settings_.Save(path))
        QMessageBox::warning(this, tr("Save Separations Settings"),
                             tr("The separations settings could not be written to %1.").arg(path));
}

void CSeparationsControls::OnLoad()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose Separations Settings"), SettingsFolder());
    if (path.isEmpty())
        return;
    // The document is read into a separate object, so an unreadable one leaves the current
    // settings untouched.
    SSeparationSettings loaded;
    const SSeparationSettings::LoadOutcome outcome = loaded.Load(path);
    if (outcome == SSeparationSettings::LoadOutcome::Unreadable) {
        QMessageBox::warning(this, tr("Choose Separations Settings"),
                             tr("The separations settings could not be read from %1.").arg(path));
        return;
    }
    settings_.MergeFrom(loaded);
    Refresh();
    // What came before the fault is taken, as far as it goes; the user learns that the rest was lost.
    if (outcome == SSeparationSettings::LoadOutcome::Damaged)
        QMessageBox::warning(this, tr("Choose Separations Settings"),
                             tr("%1 is not a whole separations settings document: only the screens before its "
                                "fault were loaded.")
                                 .arg(path));
}

void CSeparationsControls::OnDotGainSettled(bool arrived)
{
    // The exchange reads and clears the flag in one step. A rendering that settles with no Apply
    // waiting is ignored, and the flag is already down when OnApply runs again and may have to
    // wait once more.
    if (!std::exchange(applyWaiting_, false))
        return;
    apply_->setEnabled(true);
    // If the rendering did not arrive, the button is usable again but nothing is applied; the user
    // has to press it anew.
    if (arrived)
        OnApply();
}

void CSeparationsControls::OnApply()
{
    if (!view_ || !region_)
        return;
    const bool gray = grayscale_->isChecked();
    if (gray && view_->DotGainPending()) {
        // The planes handed on are those of the rendering asked for, not what the view showed before it came.
        applyWaiting_ = true;
        apply_->setEnabled(false);
        return;
    }
    // The view has to show the mode the box asks for, since the rasters and sizes below are read
    // from it. Otherwise nothing is opened and the panel stays as it is.
    if (gray != view_->GrayscaleShown())
        return;

    const bool takeWhite = white_->isChecked();
    const QString whiteColour = whiteColour_->currentText();
    SWhiteUCParams white;
    if (takeWhite)
        white.spread = choke_->value() / -72.0;

    // The size of the rasters handed on, as the page lies before the region's turns.
    const QSize raster =
        gray ? view_->DotGainSize() : QSize(view_->Planes().screenSize.width, view_->Planes().screenSize.height);
    // An odd number of quarter turns swaps the sides: with rotation 1 a raster of 3000 by 2000 is
    // recorded as 2000 by 3000, with rotation 2 it stays 3000 by 2000.
    const QSize unturned = view_->Region().placement.rotation % 2 != 0 ? raster.transposed() : raster;

    SSpawnSeparationsRequest request;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString name = settings_.NameAt(row);
        if (settings_.IsPrinted(name)) {
            // The row is kept beside the name because planeBytes is not filtered by IsPrinted:
            // with row 1 of four left out, planes holds rows 0, 2 and 3 while planeBytes still
            // takes every plane of the view. params has one entry for each entry of planes, in the
            // same order.
            request.planes.push_back({row, name});
            SSeparationParams params = settings_.ParamsOf(name);
            params.width = unturned.width();
            params.height = unturned.height();
            request.params.push_back(params);
        }
        if (takeWhite && settings_.IsWhiteUC(name)) {
            white.names << name;
            white.modes << settings_.WhiteMode(name);
            if (name == whiteColour)
                white.whitePlane = row;
        }
    }
    // With no printed row there is nothing to open and the window stays. The check also ensures
    // that params.front() below has an entry to refer to.
    if (request.planes.empty())
        return;
    if (gray) {
        // Gray hands on one raster, and its settings go to the first entry of params.
        request.planeBytes.push_back(view_->DotGainRaster());
        request.params.front().grayscale = true;
        request.params.front().dotGainProfile = dotGain_->currentText();
    } else {
        for (const Bytes& plane : view_->Planes().screen)
            request.planeBytes.push_back(ByteArrayOf(plane));
    }
    request.whiteUC = white;
    // A null opening and a refused request end in the same message, with the window left open. The
    // request is moved into the call, so it must not be used after this line.
    if (!sources_.opening || !region_->QueueSeparationOpen(*sources_.opening, std::move(request))) {
        QMessageBox::warning(this, tr("Separations"), tr("The separations could not be placed on the layout."));
        return;
    }
    // window() returns this widget itself when it has no window above it; the panel then stays
    // open.
    if (QWidget* dialog = window(); dialog && dialog != this)
        dialog->close();
}

} // namespace ov::app

/*
 * Asks for the size or extents and the fill of a boundary, and on OK adds it to the scene as a
 * region. With sizeOnly_ set, the boundary has the typed size and starts at corner_; otherwise it
 * is laid around the target or the selected regions, by size or by extents. Lengths are inches
 * until accept() hands the scene its rectangle in mils. While the picker is checked the scene is
 * in sampler mode, which ends through the picker, SetColor() or the destructor. Both accept() and
 * reject() end in deleteLater(), so the dialog must live on the heap.
 */
#include "canvas/ui/boundary_area_dialog.h"

#include "canvas/model/background_rules.h"
#include "canvas/model/page_rules.h"
#include "canvas/ui/background_fields.h"
#include "canvas/ui/regions_scene.h"
#include "corrections/ui/color_swatch.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace ov::app {
namespace {

/// The region's whole tiled extent with its background, in inches.
QRectF extent_with_background(const Cv10Region& region)
{
    double x = 0, y = 0, width = 0, height = 0;
    region.GetExtent(x, y, width, height);
    // This works on the four values that GetExtent() has just filled in, so the order matters.
    region.AddBackgroundExtents(x, y, width, height);
    return {x, y, width, height};
}

} // namespace

CAddBoundaryAreaDlg::CAddBoundaryAreaDlg(SAppPreferences& preferences, Cv10RegionsScene& scene, QWidget* parent)
    : QDialog(parent), prefs_(preferences), scene_(scene)
{
    setWindowTitle(tr("Add Boundary"));
    // The window type is one value within the mask, not a set of separate flags, so the old type
    // is cleared before Tool goes in. Hints outside the mask are kept.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);

    auto* fill = new QGroupBox(tr("Boundary fill:"), this);
    transparent_ = new QRadioButton(tr("Transparent"), fill);
    solid_ = new QRadioButton(tr("Solid"), fill);
    auto* fillRow = new QHBoxLayout(fill);
    fillRow->addWidget(transparent_);
    fillRow->addWidget(solid_);

    auto* dimensions = new QGroupBox(tr("Boundary dimensions"), this);
    bySize_ = new QGroupBox(tr("Define by size:"), dimensions);
    bySize_->setObjectName(QStringLiteral("BySize"));
    bySize_->setCheckable(true);
    widthField_ = new QLineEdit(bySize_);
    widthField_->setObjectName(QStringLiteral("Width"));
    heightField_ = new QLineEdit(bySize_);
    heightField_->setObjectName(QStringLiteral("Height"));
    auto* size = new QHBoxLayout(bySize_);
    size->addWidget(new QLabel(tr("Width:"), bySize_));
    size->addWidget(widthField_);
    size->addWidget(new QLabel(tr("Height:"), bySize_));
    size->addWidget(heightField_);

    byExtent_ = new QGroupBox(tr("Define from image edge:"), dimensions);
    byExtent_->setObjectName(QStringLiteral("ByExtent"));
    byExtent_->setCheckable(true);
    extents_ =
        new ExtentFields(*byExtent_, prefs_, {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:"), tr("Symmetrical")});
    auto* dimensionsColumn = new QVBoxLayout(dimensions);
    dimensionsColumn->addWidget(bySize_);
    dimensionsColumn->addWidget(byExtent_);

    colourGroup_ = new QGroupBox(tr("Boundary color:"), this);
    // A picked colour lands in the preferences at once, without waiting for OK.
    colour_ = new ColourChooser(*colourGroup_, tr("Color..."), prefs_.BackgroundColor);
    colourButton_ = &colour_->Button();
    swatch_ = &colour_->Swatch();
    picker_ = &colour_->Picker();
    auto* colourRow = new QHBoxLayout(colourGroup_);
    colourRow->addWidget(colourButton_);
    colourRow->addWidget(swatch_, 1);
    colourRow->addWidget(picker_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddBoundaryAreaDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAddBoundaryAreaDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fill);
    layout->addWidget(dimensions);
    layout->addWidget(colourGroup_);
    layout->addWidget(buttons);
    extents_->ChainTabOrder(buttons);

    connect(solid_, &QRadioButton::toggled, this, &CAddBoundaryAreaDlg::OnSolidToggled);
    connect(transparent_, &QRadioButton::toggled, this, &CAddBoundaryAreaDlg::OnTransparentToggled);
    connect(picker_, &QToolButton::toggled, this, &CAddBoundaryAreaDlg::OnForegroundPicker);
    connect(bySize_, &QGroupBox::toggled, this, &CAddBoundaryAreaDlg::OnDefineBySizeToggled);
    connect(byExtent_, &QGroupBox::toggled, this, &CAddBoundaryAreaDlg::OnDefineByExtentToggled);

    width_ = prefs_.BoundaryWidth;
    height_ = prefs_.BoundaryHeight;
    ShowLength(*widthField_, width_);
    ShowLength(*heightField_, height_);
    extents_->Show({prefs_.BackgroundExtentLeft, prefs_.BackgroundExtentTop, prefs_.BackgroundExtentRight,
                    prefs_.BackgroundExtentBottom});
    // The slots are connected by now, so this check runs OnTransparentToggled(), which switches
    // the colour group off to match.
    transparent_->setChecked(true);
    extents_->Symmetrical().setChecked(false);
    extents_->SetEnabled(false);
}

CAddBoundaryAreaDlg::~CAddBoundaryAreaDlg()
{
    // Closing the dialog with the picker still checked would otherwise leave the scene sampling
    // for a dialog that is gone.
    if (sampling_)
        scene_.Tools().LeaveColorSamplerMode();
}

void CAddBoundaryAreaDlg::SetDefineBySize(bool by_size)
{
    sizeOnly_ = by_size;
    // The changes below would emit toggled(), and the two toggle slots would then flip the groups
    // against each other halfway through.
    const QSignalBlocker quietSize(bySize_);
    const QSignalBlocker quietExtent(byExtent_);
    if (by_size) {
        // setChecked() has an effect only on a checkable group box, so each box is made checkable,
        // set, and then stripped of its check mark.
        bySize_->setCheckable(true);
        bySize_->setChecked(true);
        bySize_->setCheckable(false);
        bySize_->setEnabled(true);
        byExtent_->setCheckable(true);
        byExtent_->setChecked(false);
        byExtent_->setCheckable(false);
        // A group box that stops being checkable turns its children on again, so switching off has
        // to come after that.
        byExtent_->setEnabled(false);
        extents_->SetEnabled(false);
    } else {
        bySize_->setCheckable(true);
        byExtent_->setCheckable(true);
        bySize_->setEnabled(true);
        byExtent_->setEnabled(true);
        bySize_->setChecked(false);
        byExtent_->setChecked(true);
        // The signals are blocked here, so the toggle slot that would turn the fields on does not
        // run.
        extents_->SetEnabled(true);
    }
}

void CAddBoundaryAreaDlg::OnDefineBySizeToggled(bool on)
{
    if (sizeOnly_)
        return;
    {
        // The two groups act as a pair with exactly one checked: checking size unchecks extents,
        // and unchecking size checks extents. The blocker stops the other slot from answering with
        // a change of its own.
        const QSignalBlocker quiet(byExtent_);
        byExtent_->setChecked(!on);
    }
    extents_->SetEnabled(byExtent_->isChecked());
}

void CAddBoundaryAreaDlg::OnDefineByExtentToggled(bool on)
{
    if (sizeOnly_)
        return;
    {
        const QSignalBlocker quiet(bySize_);
        bySize_->setChecked(!on);
    }
    extents_->SetEnabled(byExtent_->isChecked());
}

void CAddBoundaryAreaDlg::OnTransparentToggled(bool on)
{
    // A switch between the radio buttons fires both slots; the one for the button going off has
    // nothing to do.
    if (!on)
        return;
    colourGroup_->setEnabled(false);
    colourButton_->setEnabled(false);
    // The swatch keeps its colour while off, so going back to Solid brings it back.
    swatch_->setEnabled(false);
    extents_->Symmetrical().setEnabled(true);
}

void CAddBoundaryAreaDlg::OnSolidToggled(bool on)
{
    if (!on)
        return;
    colourGroup_->setEnabled(true);
    colourButton_->setEnabled(true);
    swatch_->setEnabled(true);
    extents_->Symmetrical().setEnabled(true);
}

void CAddBoundaryAreaDlg::ShowLength(QLineEdit& field, double inches) const
{
    field.setText(ExtentText(inches, prefs_.Units()));
}

double CAddBoundaryAreaDlg::ReadLength(const QLineEdit& field) const
{
    return ExtentInches(field, prefs_.Units());
}

void CAddBoundaryAreaDlg::OnForegroundPicker(bool on)
{
    // Remembers that this dialog put the scene into sampler mode, so that the destructor and
    // SetColor() know whether to end it.
    sampling_ = on;
    if (on)
        scene_.Tools().EnterColorSamplerMode();
    else
        scene_.Tools().LeaveColorSamplerMode();
}

void CAddBoundaryAreaDlg::CancelPicking()
{
    sampling_ = false;
    // Unchecking the picker would otherwise call OnForegroundPicker(false) and, through it, the
    // scene. This method resets just the dialog's side; a caller that also wants the mode ended
    // does that itself, as SetColor() does.
    const QSignalBlocker quiet(picker_);
    picker_->setChecked(false);
    raise();
}

void CAddBoundaryAreaDlg::SetColor(const SColourSample& sample)
{
    const QColor colour = ColourOfSample(sample);
    colour_->Take(colour);
    // CancelPicking() clears the flag, so it is read first; otherwise the scene would stay in
    // sampler mode after a pick.
    const bool was_sampling = sampling_;
    CancelPicking();
    if (was_sampling)
        scene_.Tools().LeaveColorSamplerMode();
    show();
    raise();
}

void CAddBoundaryAreaDlg::Refuse()
{
    QMessageBox::information(this, tr("Attention"), tr("Please provide dimensions of the boundary area."),
                             QMessageBox::Ok);
}

void CAddBoundaryAreaDlg::accept()
{
    const bool single = scene_.SelectedRegionCount() < 2;
    width_ = static_cast<float>(ReadLength(*widthField_));
    height_ = static_cast<float>(ReadLength(*heightField_));
    const Extents extents = extents_->Read();
    // The extents go into the preferences before the size is checked, so they are kept even if the
    // dialog then refuses and stays open.
    prefs_.BackgroundExtentLeft = static_cast<float>(extents.left);
    prefs_.BackgroundExtentTop = static_cast<float>(extents.top);
    prefs_.BackgroundExtentRight = static_cast<float>(extents.right);
    prefs_.BackgroundExtentBottom = static_cast<float>(extents.bottom);
    const QSizeF size(width_, height_);
    const bool by_size = sizeOnly_ || bySize_->isChecked();
    // A boundary of no size holds nothing, whichever way it was defined.
    if (by_size && !BoundaryTakeable(size)) {
        Refuse();
        return;
    }

    QRectF area;
    if (sizeOnly_) {
        prefs_.BoundaryWidth = width_;
        prefs_.BoundaryHeight = height_;
        // corner_ is in mils: a corner at (2500, 1000) becomes (2.5, 1.0) inches, to match the
        // size.
        area = QRectF(corner_ / 1000.0, size);
    } else {
        // A boundary defined by extents leaves the remembered width and height as they were.
        if (by_size) {
            prefs_.BoundaryWidth = width_;
            prefs_.BoundaryHeight = height_;
        }
        // A target that left the layout meanwhile gets no boundary.
        if (!target_ || !scene_.ContainsRegion(*target_)) {
            QDialog::accept();
            deleteLater();
            return;
        }
        QRectF base;
        // With two or more regions selected the base comes from all of them, each with its own
        // background; with one or none it comes from the target.
        if (single) {
            base = extent_with_background(*target_);
        } else {
            std::vector<QRectF> selected;
            for (const Cv10Region* region : scene_.Regions())
                if (Cv10RegionsScene::IsSelected(*region))
                    selected.push_back(extent_with_background(*region));
            base = SelectionExtent(selected);
        }
        area = BoundaryAround(base, by_size ? std::optional<QSizeF>(size) : std::nullopt, extents);
    }
    // Transparent overrides the swatch, whose colour may be left from an earlier choice.
    const QColor colour = transparent_->isChecked() ? QColor(Qt::transparent) : swatch_->Color();
    const CBackgroundSettings record = BoundaryBackground(area.size(), extents, colour);
    // The scene takes mils, so position and size are both scaled: 8 by 10 inches becomes 8000 by
    // 10000. The record above is built from the size in inches.
    const QRectF mils(area.topLeft() * 1000.0, area.size() * 1000.0);
    // No region may come back, and then there is nothing to refresh.
    if (Cv10Region* boundary = scene_.AddBoundaryRegion(mils, record))
        boundary->RefreshEnclosedRegions();
    QDialog::accept();
    // Deletion waits for the event loop, because the button box's signal that led here is still
    // being delivered.
    deleteLater();
}

void CAddBoundaryAreaDlg::reject()
{
    QDialog::reject();
    deleteLater();
}

} // namespace ov::app

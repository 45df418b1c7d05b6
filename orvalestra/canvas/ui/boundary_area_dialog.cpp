#include "canvas/ui/boundary_area_dialog.h"

#include "canvas/model/background_rules.h"
#include "canvas/model/page_rules.h"
#include "canvas/ui/background_fields.h"
#include "canvas/ui/regions_scene.h"
#include "corrections/ui/color_swatch.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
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
    region.AddBackgroundExtents(x, y, width, height);
    return {x, y, width, height};
}

} // namespace

CAddBoundaryAreaDlg::CAddBoundaryAreaDlg(SAppPreferences& preferences, Cv10RegionsScene& scene, QWidget* parent)
    : QDialog(parent), prefs_(preferences), scene_(scene)
{
    setWindowTitle(tr("Add Boundary"));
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
    leftField_ = MakeExtentField(byExtent_, "Left");
    topField_ = MakeExtentField(byExtent_, "Top");
    rightField_ = MakeExtentField(byExtent_, "Right");
    bottomField_ = MakeExtentField(byExtent_, "Bottom");
    rightLabel_ = new QLabel(tr("Right:"), byExtent_);
    bottomLabel_ = new QLabel(tr("Bottom:"), byExtent_);
    symmetrical_ = new QCheckBox(tr("Symmetrical"), byExtent_);
    auto* extents = new QGridLayout(byExtent_);
    extents->addWidget(new QLabel(tr("Left:"), byExtent_), 0, 0);
    extents->addWidget(leftField_, 0, 1);
    extents->addWidget(new QLabel(tr("Top:"), byExtent_), 0, 2);
    extents->addWidget(topField_, 0, 3);
    extents->addWidget(rightLabel_, 1, 0);
    extents->addWidget(rightField_, 1, 1);
    extents->addWidget(bottomLabel_, 1, 2);
    extents->addWidget(bottomField_, 1, 3);
    extents->addWidget(symmetrical_, 2, 0, 1, 4);
    auto* dimensionsColumn = new QVBoxLayout(dimensions);
    dimensionsColumn->addWidget(bySize_);
    dimensionsColumn->addWidget(byExtent_);

    colourGroup_ = new QGroupBox(tr("Boundary color:"), this);
    colourButton_ = new QPushButton(tr("Color..."), colourGroup_);
    colourButton_->setAutoDefault(false);
    swatch_ = new CColorSwatch(colourGroup_);
    swatch_->setObjectName(QStringLiteral("Swatch"));
    swatch_->setMinimumSize(48, 20);
    picker_ = MakePickerButton(colourGroup_, "FillPicker");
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
    setTabOrder(leftField_, rightField_);
    setTabOrder(rightField_, topField_);
    setTabOrder(topField_, bottomField_);
    setTabOrder(bottomField_, buttons);

    connect(solid_, &QRadioButton::toggled, this, &CAddBoundaryAreaDlg::OnSolidToggled);
    connect(transparent_, &QRadioButton::toggled, this, &CAddBoundaryAreaDlg::OnTransparentToggled);
    connect(colourButton_, &QPushButton::clicked, this, &CAddBoundaryAreaDlg::OnColorButton);
    connect(picker_, &QToolButton::toggled, this, &CAddBoundaryAreaDlg::OnForegroundPicker);
    connect(symmetrical_, &QCheckBox::toggled, this, &CAddBoundaryAreaDlg::OnSymmetricalExtents);
    connect(topField_, &QLineEdit::editingFinished, this, &CAddBoundaryAreaDlg::OnTopEditingFinished);
    connect(leftField_, &QLineEdit::editingFinished, this, &CAddBoundaryAreaDlg::OnLeftEditingFinished);
    connect(bySize_, &QGroupBox::toggled, this, &CAddBoundaryAreaDlg::OnDefineBySizeToggled);
    connect(byExtent_, &QGroupBox::toggled, this, &CAddBoundaryAreaDlg::OnDefineByExtentToggled);

    width_ = prefs_.BoundaryWidth;
    height_ = prefs_.BoundaryHeight;
    left_ = prefs_.BackgroundExtentLeft;
    top_ = prefs_.BackgroundExtentTop;
    right_ = prefs_.BackgroundExtentRight;
    bottom_ = prefs_.BackgroundExtentBottom;
    ShowLength(*widthField_, width_);
    ShowLength(*heightField_, height_);
    ShowLength(*leftField_, left_);
    ShowLength(*topField_, top_);
    ShowLength(*rightField_, right_);
    ShowLength(*bottomField_, bottom_);
    transparent_->setChecked(true);
    symmetrical_->setChecked(false);
    EnableExtentFields(false);
    swatch_->SetColor(prefs_.BackgroundColor);
}

CAddBoundaryAreaDlg::~CAddBoundaryAreaDlg()
{
    if (sampling_)
        scene_.Tools().LeaveColorSamplerMode();
}

void CAddBoundaryAreaDlg::SetDefineBySize(bool by_size)
{
    sizeOnly_ = by_size;
    const QSignalBlocker quietSize(bySize_);
    const QSignalBlocker quietExtent(byExtent_);
    if (by_size) {
        bySize_->setCheckable(true);
        bySize_->setChecked(true);
        bySize_->setCheckable(false);
        bySize_->setEnabled(true);
        byExtent_->setCheckable(true);
        byExtent_->setChecked(false);
        byExtent_->setCheckable(false);
        byExtent_->setEnabled(false);
        EnableExtentFields(false);
    } else {
        bySize_->setCheckable(true);
        byExtent_->setCheckable(true);
        bySize_->setEnabled(true);
        byExtent_->setEnabled(true);
        bySize_->setChecked(false);
        byExtent_->setChecked(true);
        EnableExtentFields(true);
    }
}

void CAddBoundaryAreaDlg::EnableExtentFields(bool enabled)
{
    for (QLineEdit* field : {leftField_, topField_, rightField_, bottomField_})
        field->setEnabled(enabled);
    // Fields that the symmetrical extents fill stay off.
    if (enabled && symmetrical_->isChecked()) {
        rightField_->setEnabled(false);
        bottomField_->setEnabled(false);
    }
}

void CAddBoundaryAreaDlg::OnDefineBySizeToggled(bool on)
{
    if (sizeOnly_)
        return;
    {
        const QSignalBlocker quiet(byExtent_);
        byExtent_->setChecked(!on);
    }
    EnableExtentFields(byExtent_->isChecked());
}

void CAddBoundaryAreaDlg::OnDefineByExtentToggled(bool on)
{
    if (sizeOnly_)
        return;
    {
        const QSignalBlocker quiet(bySize_);
        bySize_->setChecked(!on);
    }
    EnableExtentFields(byExtent_->isChecked());
}

void CAddBoundaryAreaDlg::OnTransparentToggled(bool on)
{
    if (!on)
        return;
    colourGroup_->setEnabled(false);
    colourButton_->setEnabled(false);
    swatch_->setEnabled(false);
    symmetrical_->setEnabled(true);
}

void CAddBoundaryAreaDlg::OnSolidToggled(bool on)
{
    if (!on)
        return;
    colourGroup_->setEnabled(true);
    colourButton_->setEnabled(true);
    swatch_->setEnabled(true);
    symmetrical_->setEnabled(true);
}

void CAddBoundaryAreaDlg::ShowLength(QLineEdit& field, double inches) const
{
    field.setText(ExtentText(inches, prefs_.Units()));
}

double CAddBoundaryAreaDlg::ReadLength(const QLineEdit& field) const
{
    return ExtentInches(field, prefs_.Units());
}

void CAddBoundaryAreaDlg::OnSymmetricalExtents(bool on)
{
    if (on) {
        top_ = bottom_ = static_cast<float>(ReadLength(*topField_));
        left_ = right_ = static_cast<float>(ReadLength(*leftField_));
        rightField_->setText(ShortestExtentText(right_, prefs_.Units()));
        bottomField_->setText(ShortestExtentText(bottom_, prefs_.Units()));
    }
    const bool editable = !on && leftField_->isEnabled();
    for (QWidget* control : std::initializer_list<QWidget*>{rightField_, bottomField_})
        control->setEnabled(editable);
    rightLabel_->setEnabled(!on);
    bottomLabel_->setEnabled(!on);
}

void CAddBoundaryAreaDlg::OnTopEditingFinished()
{
    if (symmetrical_->isChecked())
        bottomField_->setText(topField_->text());
}

void CAddBoundaryAreaDlg::OnLeftEditingFinished()
{
    if (symmetrical_->isChecked())
        rightField_->setText(leftField_->text());
}

void CAddBoundaryAreaDlg::OnColorButton()
{
    const QColor chosen = QColorDialog::getColor(swatch_->Color(), this);
    if (!chosen.isValid())
        return;
    swatch_->SetColor(chosen);
    prefs_.BackgroundColor = chosen;
}

void CAddBoundaryAreaDlg::OnForegroundPicker(bool on)
{
    sampling_ = on;
    if (on)
        scene_.Tools().EnterColorSamplerMode();
    else
        scene_.Tools().LeaveColorSamplerMode();
}

void CAddBoundaryAreaDlg::CancelPicking()
{
    sampling_ = false;
    const QSignalBlocker quiet(picker_);
    picker_->setChecked(false);
    raise();
}

void CAddBoundaryAreaDlg::SetColor(const SColourSample& sample)
{
    const QColor colour = ColourOfSample(sample);
    if (colour.isValid()) {
        swatch_->SetColor(colour);
        prefs_.BackgroundColor = colour;
    }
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
    if (symmetrical_->isChecked()) {
        bottomField_->setText(topField_->text());
        rightField_->setText(leftField_->text());
    }
    left_ = prefs_.BackgroundExtentLeft = static_cast<float>(ReadLength(*leftField_));
    top_ = prefs_.BackgroundExtentTop = static_cast<float>(ReadLength(*topField_));
    right_ = prefs_.BackgroundExtentRight = static_cast<float>(ReadLength(*rightField_));
    bottom_ = prefs_.BackgroundExtentBottom = static_cast<float>(ReadLength(*bottomField_));
    const Extents extents{left_, top_, right_, bottom_};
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
        area = QRectF(corner_ / 1000.0, size);
    } else {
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
    const QColor colour = transparent_->isChecked() ? QColor(Qt::transparent) : swatch_->Color();
    const CBackgroundSettings record = BoundaryBackground(area.size(), extents, colour);
    const QRectF mils(area.topLeft() * 1000.0, area.size() * 1000.0);
    if (Cv10Region* boundary = scene_.AddBoundaryRegion(mils, record))
        boundary->RefreshEnclosedRegions();
    QDialog::accept();
    deleteLater();
}

void CAddBoundaryAreaDlg::reject()
{
    QDialog::reject();
    deleteLater();
}

} // namespace ov::app

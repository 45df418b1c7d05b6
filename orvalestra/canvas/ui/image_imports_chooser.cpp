/*
 * Edits the image import settings held in the shared preferences and reports them as a one-line
 * summary. Control signals lead to small handlers that store the value, in inches, and mostly ask
 * for a repaint and send the summary. In the other direction, SyncFromSettings and
 * RespondToUnitsChange fill the controls from the preferences with signals held back, so that
 * filling them stores nothing. Crop and zoom, fit oversized and crop to page exclude one another,
 * partly through the handlers that run when a box is unticked by code.
 */
#include "canvas/ui/image_imports_chooser.h"

#include "canvas/model/import_options.h"
#include "canvas/records/layout_scheme.h"
#include "canvas/ui/canvas_pictures.h"
#include "canvas/ui/layouts_chooser.h"
#include "printing/core/photo_sizes.h"
#include "qt/messages.h"
#include "shell/records/app_preferences.h"
#include "shell/records/display_texts.h"
#include "shell/ui/widget_helpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>

namespace ov::app {

namespace {

constexpr int kSpinDecimals = 3;
constexpr int kLengthDecimals = 2;
constexpr double kMostLength = 999.0;
constexpr int kGutterMinimumWidth = 65;
constexpr int kOriginButtonSize = 32;
constexpr double kInchStep = 0.0625;
constexpr double kCentimetreStep = 0.1;
// Column 2 is the last one under the left-hand boxes and column 8 lies past the right-hand ones,
// which span 4 to 7, so these two take up the spare width.
constexpr int kStretchColumns[] = {2, 8};

/// Holds back the panel's own signals for as long as it lives, whatever was held before.
class Quiet {
public:
    // The search takes in children at every depth, the layouts chooser among them, but not the
    // panel itself, so the summary signal still goes out. The blockers hold plain pointers: no
    // child may be deleted while this object lives, and a child added later is not held back. Each
    // blocker puts back the state it found, so nesting works.
    explicit Quiet(QWidget& panel)
    {
        for (QObject* child : panel.findChildren<QObject*>())
            blockers_.push_back(std::make_unique<QSignalBlocker>(child));
    }

private:
    std::vector<std::unique_ptr<QSignalBlocker>> blockers_;
};

QCheckBox* Check(const QString& text, const QString& tip, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(tip);
    return box;
}

// The range stays at Qt's default, which starts at 0, so the gutter and origin boxes take no
// negative length.
QDoubleSpinBox* Spin(QWidget* parent)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setDecimals(kSpinDecimals);
    return spin;
}

} // namespace

CImageImportsChooser::CImageImportsChooser(SAppPreferences& preferences, CLayoutsChooser* layouts,
                                           ImageImportsLinks links, QWidget* parent)
    : QWidget(parent), preferences_(preferences), layouts_(layouts), links_(std::move(links))
{
    setObjectName(QStringLiteral("imageImportsWidget"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The controls are built before they are connected, so no handler runs on a half-built panel.
    // The summaries that the last two calls send reach no outside listener, since nobody can have
    // connected to the panel yet.
    BuildControls();
    Connect();
    RespondToUnitsChange();
    SyncFromSettings();
}

void CImageImportsChooser::BuildControls()
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    SetCompactLayout(*grid);
    // Makes the chooser a child of the group, which then owns and deletes it. The pointer must not
    // be null, here or in Connect.
    layouts_->setParent(group);
    grid->addWidget(layouts_, 0, 0, 1, -1);

    bounding_ = new QGroupBox(tr("Bounding box:"), group);
    auto* box = new QGridLayout(bounding_);
    photoSizes_ = new QPushButton(tr("Photo Sizes"), bounding_);
    photoMenu_ = new QMenu(photoSizes_);
    // Each action carries its index in the size table, which PhotoSizeTriggered reads back. The
    // names are looked up under the "QObject" translation context instead of this class's own.
    for (int i = 0; i < StandardPhotoPrintSizeCount; ++i) {
        const auto& size = StandardPhotoPrintSizes[static_cast<std::size_t>(i)];
        QAction* action = photoMenu_->addAction(QCoreApplication::translate("QObject", std::string(size.name).c_str()));
        action->setData(i);
    }
    photoSizes_->setMenu(photoMenu_);
    lockWidth_ = Check(tr("Max Width:"), tr("Enforce maximum width for images"), bounding_);
    lockHeight_ = Check(tr("Max Height:"), tr("Enforce maximum height for images"), bounding_);
    width_ = new QLineEdit(bounding_);
    height_ = new QLineEdit(bounding_);
    // A line edit with a validator sends editingFinished only for text that the validator accepts,
    // so the width and height handlers are not called for a length beyond the limit.
    for (QLineEdit* field : {width_, height_})
        field->setValidator(new QDoubleValidator(0.0, kMostLength, kLengthDecimals, field));
    box->addWidget(photoSizes_, 0, 0, 1, 2);
    box->addWidget(lockWidth_, 1, 0);
    box->addWidget(width_, 1, 1);
    box->addWidget(lockHeight_, 2, 0);
    box->addWidget(height_, 2, 1);
    grid->addWidget(bounding_, 1, 0, 3, 3);

    autoCenter_ = Check(tr("Center automatically"), tr("Place single image in the center of each page."), group);
    cropAndZoom_ =
        Check(tr("Crop and zoom"), tr("Enlarge and crop images to optimize their placement on the page."), group);
    autoFlow_ = Check(tr("Auto flow"), tr("Add new pages as necessary"), group);
    placeHolders_ = Check(tr("Place holders"), tr("Visually indicate how images will be placed on the page."), group);
    fitOversized_ = Check(tr("Fit oversized images"),
                          tr("Shrink images larger than printable area to fit page without rotation."), group);
    // The bounding box takes rows 1 to 3, so the five check boxes fill rows 4 to 8 and the crop
    // group starts at row 9. A further check box here means moving that group down.
    int row = 4;
    for (QCheckBox* check : {autoCenter_, cropAndZoom_, autoFlow_, placeHolders_, fitOversized_})
        grid->addWidget(check, row++, 0, 1, 3);

    cropToPage_ = new QGroupBox(tr("Crop to Page"), group);
    cropToPage_->setCheckable(true);
    cropToPage_->setToolTip(tr("Crop images larger than printable area to fit page, keep scale at 100%."));
    auto* sides = new QHBoxLayout(cropToPage_);
    sides->addWidget(new QLabel(tr("Crop image at:"), cropToPage_));
    const std::array<std::pair<QString, QString>, 3> side_texts{{
        {tr("Left"), tr("Crop only at left side")},
        {tr("Left and Right"), tr("Crop symmetrically at left and right")},
        {tr("Right"), tr("Crop only at right side")},
    }};
    // The position in this list is the value stored in WhichSideToCropToPage: 0 for left, 1 for
    // both sides, 2 for right. Reordering the texts would change what a stored setting means.
    for (std::size_t i = 0; i < side_texts.size(); ++i) {
        sides_[i] = new QRadioButton(side_texts[i].first, cropToPage_);
        sides_[i]->setToolTip(side_texts[i].second);
        sides->addWidget(sides_[i]);
    }
    grid->addWidget(cropToPage_, 9, 0, 2, -1);

    auto* gutter = new QGroupBox(tr("Gutter:"), group);
    auto* gutters = new QGridLayout(gutter);
    gutterLR_ = Spin(gutter);
    gutterLR_->setMinimumWidth(kGutterMinimumWidth);
    gutterTB_ = Spin(gutter);
    gutters->addWidget(new QLabel(tr("L-R:"), gutter), 0, 0);
    gutters->addWidget(gutterLR_, 0, 1);
    gutters->addWidget(new QLabel(tr("T-B:"), gutter), 1, 0);
    gutters->addWidget(gutterTB_, 1, 1);
    grid->addWidget(gutter, 1, 4, 3, 4);

    auto* origin = new QGroupBox(tr("Page Origin:"), group);
    auto* origins = new QGridLayout(origin);
    originX_ = Spin(origin);
    originY_ = Spin(origin);
    InitCanvasPictures();
    originAtPrintArea_ = new QToolButton(origin);
    originAtPrintArea_->setAutoRaise(true);
    originAtPrintArea_->setFixedSize(kOriginButtonSize, kOriginButtonSize);
    originAtPrintArea_->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/OriginAtPrintArea.svg")));
    originAtPrintArea_->setIconSize(QSize(kOriginButtonSize - 4, kOriginButtonSize - 4));
    origins->addWidget(new QLabel(tr("X:"), origin), 0, 0);
    origins->addWidget(originX_, 0, 1);
    origins->addWidget(new QLabel(tr("Y:"), origin), 1, 0);
    origins->addWidget(originY_, 1, 1);
    origins->addWidget(originAtPrintArea_, 0, 2, 2, 1);
    grid->addWidget(origin, 4, 4, 4, 4);
    for (int column : kStretchColumns)
        grid->setColumnStretch(column, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void CImageImportsChooser::Connect()
{
    connect(originX_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CImageImportsChooser::OriginXChanged);
    connect(originY_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CImageImportsChooser::OriginYChanged);
    connect(gutterLR_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CImageImportsChooser::GutterLRChanged);
    connect(gutterTB_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CImageImportsChooser::GutterTBChanged);
    connect(width_, &QLineEdit::editingFinished, this, &CImageImportsChooser::ImageWChanged);
    connect(height_, &QLineEdit::editingFinished, this, &CImageImportsChooser::ImageHChanged);
    // The toggled signal also comes when code changes a box, and the exclusion between the options
    // relies on that to clear the stored settings.
    connect(autoCenter_, &QCheckBox::toggled, this, &CImageImportsChooser::AutoCenterToggled);
    connect(cropAndZoom_, &QCheckBox::toggled, this, &CImageImportsChooser::CropAndZoomToggled);
    connect(placeHolders_, &QCheckBox::toggled, this, &CImageImportsChooser::PlaceHoldersToggled);
    connect(autoFlow_, &QCheckBox::toggled, this, &CImageImportsChooser::OnAutoFlowToggled);
    connect(fitOversized_, &QCheckBox::toggled, this, &CImageImportsChooser::OnFitOversizedToggled);
    connect(cropToPage_, &QGroupBox::toggled, this, &CImageImportsChooser::OnCropToPage);
    // The clicked signal comes from the user alone and not from setChecked, so setting a lock box
    // from code never flips the lock.
    connect(lockWidth_, &QCheckBox::clicked, this, &CImageImportsChooser::LockWidthClicked);
    connect(lockHeight_, &QCheckBox::clicked, this, &CImageImportsChooser::LockHeightClicked);
    connect(photoMenu_, &QMenu::triggered, this, &CImageImportsChooser::PhotoSizeTriggered);
    connect(originAtPrintArea_, &QToolButton::clicked, this, &CImageImportsChooser::PlaceOP_At_PA_Clicked);
    for (int side = 0; side < 3; ++side)
        connect(sides_[side], &QRadioButton::clicked, this, [this, side] { CropToSideChecked(side); });
    connect(layouts_, &CLayoutsChooser::LayoutChanged, this, &CImageImportsChooser::RespondToLayoutChange);
    connect(layouts_, &CLayoutsChooser::DropInLayout, this, &CImageImportsChooser::DropInLayout);
    connect(this, &CImageImportsChooser::LayoutSaved, layouts_, &CLayoutsChooser::LayoutWasSaved);
}

double CImageImportsChooser::Shown(float inches) const
{
    return InchesToUserUnits(double(inches), preferences_.Units());
}

// Preferences hold inches whatever unit is shown: with centimetres chosen, 2.54 in a box is stored
// as 1.
float CImageImportsChooser::Inches(double shown) const
{
    return static_cast<float>(UserUnitsToInches(shown, preferences_.Units()));
}

// The L in the pattern asks for the locale's number format, so 8.5 inches reads "8.50" or "8,50"
// when inches are shown.
QString CImageImportsChooser::LengthText(float inches) const
{
    return QStringLiteral("%L1").arg(Shown(inches), 0, 'f', kLengthDecimals);
}

void CImageImportsChooser::Repaint() const
{
    if (links_.repaint)
        links_.repaint();
}

void CImageImportsChooser::SendSummary()
{
    emit SignalImageImportsChanged(UpdateSummary());
}

void CImageImportsChooser::SyncFromSettings()
{
    {
        // Without this, each setter would call its handler, which would store the rounded number
        // from the box over the exact one in the preferences and repaint every time.
        const Quiet quiet(*this);
        // The lock flags are not stored on their own but follow from the stored lengths, and they
        // are needed below to fill and enable the two fields.
        widthLocked_ = IsLockedLength(preferences_.LockedWidth);
        heightLocked_ = IsLockedLength(preferences_.LockedHeight);
        autoCenter_->setChecked(preferences_.DoAutoCenter);
        cropAndZoom_->setChecked(preferences_.DoCropAndZoom);
        placeHolders_->setChecked(preferences_.DoUsePlaceHolders);
        autoFlow_->setChecked(preferences_.DoAutoFlow);
        fitOversized_->setChecked(preferences_.DoFitOversizedImages);
        cropToPage_->setChecked(preferences_.DoCropToPage);
        // A stored value outside 0 to 2 would index past the three buttons; 5, for example,
        // selects the right side. The preference itself is left as it is.
        const int side = std::clamp(preferences_.WhichSideToCropToPage, 0, 2);
        sides_[side]->setChecked(true);
        // Runs after the boxes are filled, so that crop and zoom has the last word on whether the
        // other two are ticked and enabled.
        ApplyCropAndZoomExclusion(preferences_.DoCropAndZoom);
        originX_->setValue(Shown(preferences_.OriginPointX));
        originY_->setValue(Shown(preferences_.OriginPointY));
        width_->setText(widthLocked_ ? LengthText(preferences_.LockedWidth) : QString());
        width_->setEnabled(widthLocked_);
        height_->setText(heightLocked_ ? LengthText(preferences_.LockedHeight) : QString());
        height_->setEnabled(heightLocked_);
        gutterLR_->setValue(Shown(preferences_.GutterLeftRight));
        gutterTB_->setValue(Shown(preferences_.GutterTopBottom));
        lockWidth_->setChecked(widthLocked_);
        lockHeight_->setChecked(heightLocked_);
    }
    SendSummary();
}

void CImageImportsChooser::UpdateOriginFromSettings()
{
    SetOriginText(preferences_.OriginPointX, preferences_.OriginPointY);
}

// The two boxes are unticked before they are disabled. When signals are not held back, unticking
// runs their handlers, which clear the stored settings as well. Turning crop and zoom off enables
// the boxes again but does not bring back their ticks.
void CImageImportsChooser::ApplyCropAndZoomExclusion(bool on)
{
    if (on) {
        fitOversized_->setChecked(false);
        cropToPage_->setChecked(false);
    }
    fitOversized_->setEnabled(!on);
    cropToPage_->setEnabled(!on);
}

// Takes inches. Signals are live here, so a box whose value changes also runs its handler, which
// stores the number and repaints; a box that already shows the value sends nothing.
void CImageImportsChooser::SetOriginText(double inValX, double inValY)
{
    originX_->setValue(Shown(static_cast<float>(inValX)));
    originY_->setValue(Shown(static_cast<float>(inValY)));
    SendSummary();
}

void CImageImportsChooser::RespondToLayoutChange()
{
    SyncFromSettings();
    Repaint();
}

// Loads the preset for the dropped layout type into the preferences, then brings the controls in
// line and moves the origin to the page margins. The type codes are compared by order, so where a
// new LayoutType stands among them decides which options it enables.
void CImageImportsChooser::DropInLayout(int inLayout)
{
    LoadLayoutTypePreset(inLayout, preferences_);
    const bool fit_to_size = inLayout == int(LayoutType::FitToSize);
    autoCenter_->setEnabled(!fit_to_size);
    cropAndZoom_->setEnabled(!fit_to_size);
    SyncFromSettings();
    if (inLayout <= int(LayoutType::RotateToFit))
        Repaint();
    SendSummary();
    // Must follow SyncFromSettings, whose exclusion step enables fit oversized and crop to page by
    // the crop and zoom setting alone and would undo the disabling done here.
    EnableOptions(inLayout <= int(LayoutType::FitToSize), inLayout <= int(LayoutType::RotateToFit));
    PlaceOP_At_PA_Clicked();
}

void CImageImportsChooser::EnableOptions(bool all, bool centreAndZoom)
{
    // The list type is spelled out because pointers to different widget classes give the compiler
    // no common type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{bounding_, placeHolders_, autoFlow_})
        control->setEnabled(all);
    autoCenter_->setEnabled(all && centreAndZoom);
    cropAndZoom_->setEnabled(all && centreAndZoom);
    // Crop and zoom excludes the two others while it is on.
    fitOversized_->setEnabled(all && !cropAndZoom_->isChecked());
    cropToPage_->setEnabled(all && !cropAndZoom_->isChecked());
}

void CImageImportsChooser::PlaceOP_At_PA_Clicked()
{
    // Without a link to ask, the margins are those of a default PageMargins.
    const PageMargins margins = links_.pageMargins ? links_.pageMargins() : PageMargins{};
    // Puts one margin into its box and its preference. The box is kept quiet and the value stored
    // directly, so the preference is written even when the box already shows that number. A
    // negative margin counts as 0.
    const auto place = [this](QDoubleSpinBox& spin, double margin_in, float& stored) {
        {
            const QSignalBlocker quiet(spin);
            spin.setValue(Shown(static_cast<float>(std::max(margin_in, 0.0))));
        }
        // Taken from the box rather than from the margin, so that the stored origin is the one on
        // show: in inches, a margin of 0.16667 is shown and stored as 0.167.
        stored = Inches(spin.value());
        Repaint();
        SendSummary();
    };
    place(*originX_, margins.left, preferences_.OriginPointX);
    place(*originY_, margins.top, preferences_.OriginPointY);
}

// The lengths in the preferences stay as they are, and just their display is converted: a gutter
// of 1 inch turns from 1.000 into 2.540. The signals are held back so that this rounded display is
// not stored again.
void CImageImportsChooser::RespondToUnitsChange()
{
    const bool metric = preferences_.Units() == DisplayUnit::Centimetres;
    {
        const Quiet quiet(*this);
        for (QDoubleSpinBox* spin : {gutterLR_, gutterTB_, originX_, originY_}) {
            spin->setSuffix(metric ? tr(" cm") : QStringLiteral(" \""));
            spin->setSingleStep(metric ? kCentimetreStep : kInchStep);
        }
        gutterLR_->setValue(Shown(preferences_.GutterLeftRight));
        gutterTB_->setValue(Shown(preferences_.GutterTopBottom));
        originX_->setValue(Shown(preferences_.OriginPointX));
        originY_->setValue(Shown(preferences_.OriginPointY));
        // The text of an unlocked field is left alone, as it has no length to convert.
        if (widthLocked_)
            width_->setText(LengthText(preferences_.LockedWidth));
        if (heightLocked_)
            height_->setText(LengthText(preferences_.LockedHeight));
    }
    SendSummary();
}

void CImageImportsChooser::OriginXChanged()
{
    preferences_.OriginPointX = Inches(originX_->value());
    Repaint();
    SendSummary();
}

void CImageImportsChooser::OriginYChanged()
{
    preferences_.OriginPointY = Inches(originY_->value());
    Repaint();
    SendSummary();
}

void CImageImportsChooser::ImageWChanged()
{
    bool ok = false;
    // Text that is no number in the system's locale is stored as a length of 0. The lock flag does
    // not change here; the next SyncFromSettings works it out from the stored length.
    const double value = QLocale::system().toDouble(width_->text(), &ok);
    preferences_.LockedWidth = Inches(ok ? value : 0.0);
    Repaint();
    SendSummary();
}

void CImageImportsChooser::ImageHChanged()
{
    bool ok = false;
    const double value = QLocale::system().toDouble(height_->text(), &ok);
    preferences_.LockedHeight = Inches(ok ? value : 0.0);
    Repaint();
    SendSummary();
}

void CImageImportsChooser::GutterLRChanged()
{
    preferences_.GutterLeftRight = Inches(gutterLR_->value());
    Repaint();
    SendSummary();
}

void CImageImportsChooser::GutterTBChanged()
{
    preferences_.GutterTopBottom = Inches(gutterTB_->value());
    Repaint();
    SendSummary();
}

void CImageImportsChooser::AutoCenterToggled(bool inNewVal)
{
    preferences_.DoAutoCenter = inNewVal;
    if (!inNewVal) {
        originX_->setEnabled(true);
        originY_->setEnabled(true);
    }
    Repaint();
    SendSummary();
}

void CImageImportsChooser::CropAndZoomToggled(bool inNewVal)
{
    preferences_.DoCropAndZoom = inNewVal;
    // Comes before the repaint, so that the two excluded options are already cleared in the
    // preferences when the picture is drawn.
    ApplyCropAndZoomExclusion(inNewVal);
    Repaint();
    SendSummary();
}

void CImageImportsChooser::CropToSideChecked(int whichSide)
{
    preferences_.WhichSideToCropToPage = whichSide;
}

void CImageImportsChooser::PlaceHoldersToggled(bool inNewVal)
{
    preferences_.DoUsePlaceHolders = inNewVal;
    Repaint();
    SendSummary();
}

void CImageImportsChooser::OnAutoFlowToggled(bool inState)
{
    preferences_.DoAutoFlow = inState;
}

void CImageImportsChooser::OnFitOversizedToggled(bool inState)
{
    preferences_.DoFitOversizedImages = inState;
    // Unticking the other box runs its handler with false, which stores that and goes no further,
    // so the two handlers cannot call each other in a loop. Both options may be off, but not both
    // on.
    if (inState)
        cropToPage_->setChecked(false);
}

void CImageImportsChooser::OnCropToPage(bool inState)
{
    preferences_.DoCropToPage = inState;
    if (inState)
        fitOversized_->setChecked(false);
}

void CImageImportsChooser::LockWidthClicked()
{
    LockClicked(true);
}

void CImageImportsChooser::LockHeightClicked()
{
    LockClicked(false);
}

// Flips one lock and adjusts the lock code, the field and crop and zoom to it. The signals are
// held back throughout, so what the handlers would do is done here by hand.
void CImageImportsChooser::LockClicked(bool width)
{
    {
        const Quiet quiet(*this);
        bool& locked = width ? widthLocked_ : heightLocked_;
        QCheckBox& check = width ? *lockWidth_ : *lockHeight_;
        QLineEdit& field = width ? *width_ : *height_;
        // The member flag decides, and the box is then set to match it. The flip has to come
        // before LockCode, which works from both flags as they now are.
        locked = !locked;
        check.setChecked(locked);
        const int type = preferences_.LayoutMode;
        const bool free_types = type == int(LayoutType::AsIs) || type == int(LayoutType::RotateToFit);
        preferences_.ProofMode = LockCode(type, widthLocked_, heightLocked_, preferences_.ProofMode);
        if (!locked) {
            // For these two layout types crop and zoom goes with a full box, so releasing either
            // lock turns it off. Its handler is silent now, hence the direct write to the
            // preference and the explicit call to the exclusion.
            if (free_types) {
                cropAndZoom_->setChecked(false);
                preferences_.DoCropAndZoom = false;
                ApplyCropAndZoomExclusion(false);
            }
            field.clear();
            field.setEnabled(false);
            (width ? preferences_.LockedWidth : preferences_.LockedHeight) = 0;
            Repaint();
        } else {
            // The second lock makes crop and zoom available: with the width already locked,
            // locking the height enables the box but does not tick it.
            if (free_types && widthLocked_ && heightLocked_)
                cropAndZoom_->setEnabled(true);
            // The new lock starts at 0 in the field. The stored length is not touched until the
            // user finishes editing.
            field.setText(QStringLiteral("0"));
            field.setEnabled(true);
        }
    }
    SendSummary();
}

// Locks both sides to the chosen photo size and turns crop and zoom on. Only the preferences are
// written here; SyncFromSettings then derives the lock flags, fills the fields and applies the
// exclusion. A null action or an index outside the table changes nothing, and just the summary is
// sent.
void CImageImportsChooser::PhotoSizeTriggered(QAction* inAction)
{
    if (inAction) {
        const int row = inAction->data().toInt();
        if (row >= 0 && row < StandardPhotoPrintSizeCount) {
            const auto& size = StandardPhotoPrintSizes[static_cast<std::size_t>(row)];
            preferences_.LockedWidth = size.width;
            preferences_.LockedHeight = size.height;
            // The lock code is renewed for these two layout types only; for others it keeps its
            // value.
            if (preferences_.LayoutMode == int(LayoutType::AsIs))
                preferences_.ProofMode = LockCode(int(LayoutType::AsIs), true, true, preferences_.ProofMode);
            else if (preferences_.LayoutMode == int(LayoutType::RotateToFit))
                preferences_.ProofMode = LockCode(int(LayoutType::RotateToFit), true, true, preferences_.ProofMode);
            preferences_.DoCropAndZoom = true;
            SyncFromSettings();
            Repaint();
        }
    }
    SendSummary();
}

// Builds the text from what the controls show, so they must be up to date before SendSummary is
// called. With neither side locked, the name of the layout type stands in for the lock.
QString CImageImportsChooser::UpdateSummary() const
{
    const QString sign = UnitSuffix(preferences_.Units());
    QString summary;
    if (widthLocked_ && heightLocked_)
        summary = tr("Lock as %1%2 x %3%4").arg(width_->text(), sign, height_->text(), sign);
    else if (widthLocked_)
        summary = tr("Lock width at %1%2").arg(width_->text(), sign);
    else if (heightLocked_)
        summary = tr("Lock height at %1%2").arg(height_->text(), sign);
    else
        summary = layouts_->CurrentLayoutTypeText();
    // A spin box's text already includes its unit suffix, so no sign is added here as it is for
    // the width and height fields.
    return summary + tr(", L-R %1, T-B %2").arg(gutterLR_->text(), gutterTB_->text());
}

// Writes the current preferences as a layout scheme to the path. The layouts chooser hears of it
// through LayoutSaved after a successful write only; a failure shows a warning and returns false.
bool CImageImportsChooser::SaveLayoutScheme(const QString& path)
{
    const bool saved = WriteLayoutScheme(SchemeFromPreferences(preferences_), path);
    if (!saved)
        qt::show_warning(window(), tr("Warning"), tr("Could not save the layout scheme %1.").arg(path));
    else
        emit LayoutSaved(path);
    return saved;
}

} // namespace ov::app

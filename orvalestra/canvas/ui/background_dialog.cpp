/*
 * Runs the dialog in which a background is chosen for a region, a page template or a template
 * outline. The constructor fills the controls from the shared preferences and then, if the region
 * already has a background, from its record. The checked type button decides which controls are
 * enabled, and accept() writes the choices to the preferences and to one destination. An image is
 * handed to the scene's opening queue, while the other types become a record that is set directly.
 * Colours may also be sampled from the scene, so sampling_ and the two picker buttons have to
 * agree with the scene's sampler mode.
 */
#include "canvas/ui/background_dialog.h"

#include "canvas/model/background_rules.h"
#include "canvas/ui/background_fields.h"
#include "canvas/ui/frame_background_target.h"
#include "canvas/ui/regions_scene.h"
#include "corrections/ui/color_swatch.h"
#include "import/model/opening_queue.h"
#include "layout/model/templates/template_data.h"
#include "qt/color_combo_box.h"
#include "shell/records/app_preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace ov::app {
namespace {

// Alpha and the transparency slider share this top value and run in opposite directions, so each
// is kOpaque minus the other.
constexpr int kOpaque = 255;

} // namespace

// The signals are connected before the preferences are loaded, so checking a type or the symmetry
// box here already runs the handlers. The region's own record is loaded last and so replaces what
// the preferences put in.
CAddBackgroundDlg::CAddBackgroundDlg(SAppPreferences& preferences, Cv10RegionsScene* scene, Cv10Region* region,
                                     QWidget* parent)
    : QDialog(parent), prefs_(preferences), scene_(scene), region_(region)
{
    setWindowTitle(tr("Add Background"));
    // Replaces only the window type bits and keeps the other flags, so the dialog becomes a tool
    // window that floats above its parent.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);

    auto* types = new QGroupBox(tr("Background type:"), this);
    frame_ = new QRadioButton(tr("Frame"), types);
    solid_ = new QRadioButton(tr("Solid"), types);
    image_ = new QRadioButton(tr("Image"), types);
    galleryWrap_ = new QRadioButton(tr("Gallery Wrap"), types);
    // Passing a region is not enough to offer this type: it stays disabled until
    // SetGalleryWrapEnabled(true).
    galleryWrap_->setEnabled(false);
    auto* typeRow = new QHBoxLayout(types);
    for (QRadioButton* button : {frame_, solid_, image_, galleryWrap_})
        typeRow->addWidget(button);

    auto* distances = new QGroupBox(tr("Distance From Image Edge:"), this);
    extents_ =
        new ExtentFields(*distances, prefs_, {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:"), tr("Symmetrical")});

    fillGroup_ = new QGroupBox(tr("Frame and Solid Fill Parameters:"), this);
    // The chooser makes the button, swatch and picker; the three members that follow only point at
    // its widgets, so that they can be laid out and enabled one by one.
    colour_ = new ColourChooser(*fillGroup_, tr("Color..."), prefs_.BackgroundColor);
    colourButton_ = &colour_->Button();
    swatch_ = &colour_->Swatch();
    fillPicker_ = &colour_->Picker();
    thicknessLabel_ = new QLabel(tr("Frame Thickness:"), fillGroup_);
    thicknessField_ = MakeExtentField(fillGroup_, "Thickness");
    matteLabel_ = new QLabel(tr("Matte Color:"), fillGroup_);
    matte_ = new qt::ColorComboBox(fillGroup_);
    matte_->setObjectName(QStringLiteral("Matte"));
    matte_->insertColor(0, QColor(Qt::transparent), tr("Transparent"));
    matte_->setStandardColors();
    matte_->setColorDialogEnabled(true);
    matte_->setCurrentIndex(0);
    mattePicker_ = MakePickerButton(fillGroup_, "MattePicker");
    auto* fill = new QGridLayout(fillGroup_);
    fill->addWidget(colourButton_, 0, 0);
    fill->addWidget(swatch_, 0, 1);
    fill->addWidget(fillPicker_, 0, 2);
    fill->addWidget(thicknessLabel_, 1, 0);
    fill->addWidget(thicknessField_, 1, 1);
    fill->addWidget(matteLabel_, 2, 0);
    fill->addWidget(matte_, 2, 1);
    fill->addWidget(mattePicker_, 2, 2);
    fill->setColumnStretch(1, 1);

    imageGroup_ = new QGroupBox(tr("Image Parameters:"), this);
    browse_ = new QPushButton(tr("Image..."), imageGroup_);
    // Push buttons in a dialog are auto-default, so without this Enter could open the file browser
    // instead of accepting the dialog.
    browse_->setAutoDefault(false);
    path_ = new QLineEdit(imageGroup_);
    path_->setObjectName(QStringLiteral("Path"));
    path_->setToolTip(tr("Choose image to use as a background."));
    cropLabel_ = new QLabel(tr("Crop:"), imageGroup_);
    cropLabel_->setToolTip(tr("Crop mode for background image."));
    crop_ = new QComboBox(imageGroup_);
    crop_->setObjectName(QStringLiteral("Crop"));
    crop_->setToolTip(tr("Defines how the background image will be cropped or scaled to fit into the provided area."));
    crop_->addItem(tr("Crop and zoom"));
    if (region_)
        crop_->addItem(tr("Accomodate without crop"));
    auto* picture = new QGridLayout(imageGroup_);
    picture->addWidget(browse_, 0, 0);
    picture->addWidget(path_, 0, 1);
    picture->addWidget(cropLabel_, 1, 0);
    picture->addWidget(crop_, 1, 1);

    transparency_ = new QSlider(Qt::Horizontal, this);
    transparency_->setObjectName(QStringLiteral("Transparency"));
    // The slider holds transparency, not alpha: 0 at the left is fully opaque and 255 at the right
    // is invisible.
    transparency_->setRange(0, 255);
    transparency_->setValue(0);
    transparency_->setTickPosition(QSlider::NoTicks);
    auto* opacity = new QGridLayout;
    opacity->addWidget(new QLabel(tr("Transparency:"), this), 0, 0, 1, 2);
    opacity->addWidget(transparency_, 1, 0, 1, 2);
    opacity->addWidget(new QLabel(tr("Opaque"), this), 2, 0, Qt::AlignLeft);
    opacity->addWidget(new QLabel(tr("Transparent"), this), 2, 1, Qt::AlignRight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddBackgroundDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAddBackgroundDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(types);
    layout->addWidget(distances);
    layout->addWidget(fillGroup_);
    layout->addWidget(imageGroup_);
    layout->addLayout(opacity);
    layout->addWidget(buttons);
    extents_->ChainTabOrder(buttons);

    connect(frame_, &QRadioButton::toggled, this, &CAddBackgroundDlg::OnFrameToggled);
    connect(solid_, &QRadioButton::toggled, this, &CAddBackgroundDlg::OnSolidToggled);
    connect(image_, &QRadioButton::toggled, this, &CAddBackgroundDlg::OnImageToggled);
    connect(galleryWrap_, &QRadioButton::toggled, this, &CAddBackgroundDlg::OnGalleryWrapToggled);
    connect(browse_, &QPushButton::clicked, this, &CAddBackgroundDlg::OnBrowseButton);
    connect(fillPicker_, &QToolButton::toggled, this, &CAddBackgroundDlg::OnForegroundPicker);
    connect(mattePicker_, &QToolButton::toggled, this, &CAddBackgroundDlg::OnBackgroundPicker);
    connect(&extents_->Symmetrical(), &QCheckBox::toggled, this,
            [this](bool on) { prefs_.BackgroundExtentsSymmetrical = on; });
    // A colour from the list's dialog that it lacks joins the list.
    connect(matte_, &qt::ColorComboBox::activated, this, [this](const QColor& colour) { SelectMatte(colour); });

    thickness_ = prefs_.BackgroundFrameThickness;
    extents_->Show({prefs_.BackgroundExtentLeft, prefs_.BackgroundExtentTop, prefs_.BackgroundExtentRight,
                    prefs_.BackgroundExtentBottom});
    ShowLength(*thicknessField_, thickness_);
    if (prefs_.BackgroundMatteColor.isValid())
        SelectMatte(prefs_.BackgroundMatteColor);
    // Checking a type that is checked already toggles nothing: the controls follow the checked one explicitly.
    SetBackgroundType(prefs_.BackgroundType);
    // The type is taken from the checked button rather than from the preference, because
    // SetBackgroundType turns a number it does not know into Image.
    ApplyControls(frame_->isChecked()         ? static_cast<int>(BackgroundType::Frame)
                  : solid_->isChecked()       ? static_cast<int>(BackgroundType::Solid)
                  : galleryWrap_->isChecked() ? static_cast<int>(BackgroundType::GalleryWrap)
                                              : static_cast<int>(BackgroundType::Image));
    // ApplyControls may have checked the box just before, and the toggled handler then stored true
    // in the preference, so a symmetry that the type forces survives this line.
    extents_->Symmetrical().setChecked(prefs_.BackgroundExtentsSymmetrical);
    extents_->FollowSymmetrical();
    if (region_ && region_->State().flags.has(RegionFlag::Background))
        LoadFromRegion();
}

// A dialog destroyed in the middle of sampling must take the scene out of sampler mode, or the
// scene would stay in it with nobody to receive the colour.
CAddBackgroundDlg::~CAddBackgroundDlg()
{
    if (sampling_ && scene_)
        scene_->Tools().LeaveColorSamplerMode();
}

// Only checks a button; the controls follow through its toggled signal, which is not sent if the
// button was checked already.
void CAddBackgroundDlg::SetBackgroundType(int type)
{
    switch (static_cast<BackgroundType>(type)) {
    case BackgroundType::Frame:
        frame_->setChecked(true);
        return;
    case BackgroundType::Solid:
        solid_->setChecked(true);
        return;
    case BackgroundType::GalleryWrap:
        galleryWrap_->setChecked(true);
        return;
    // Image shares this branch with numbers that match no type, so a stray stored value still
    // leaves one button checked.
    default:
        image_->setChecked(true);
        return;
    }
}

// Does more than enable a button: it sets regionMode_, which decides whether accept() writes to
// the region and whether the dialog deletes itself on closing. The crop entry removed when
// disabling is not put back by a later call with true.
void CAddBackgroundDlg::SetGalleryWrapEnabled(bool enabled)
{
    regionMode_ = enabled;
    galleryWrap_->setEnabled(enabled);
    // Fitting a picture without cropping it is a region's way only.
    if (!enabled)
        while (crop_->count() > 1)
            crop_->removeItem(crop_->count() - 1);
}

void CAddBackgroundDlg::SetPickersVisible(bool visible)
{
    pickersVisible_ = visible;
    fillPicker_->setVisible(visible);
    mattePicker_->setVisible(visible);
}

// Makes the outline the destination of accept(), ahead of a region or page template, and shows its
// extents in place of the remembered ones.
void CAddBackgroundDlg::SetupForTemplate(FrameBackgroundTarget* outline)
{
    outline_ = outline;
    if (outline_) {
        extents_->Show(outline_->FrameExtents());
    }
    image_->setEnabled(false);
    // Image has just been disabled and Gallery Wrap does not apply here, so if either was checked
    // the choice moves to Frame.
    if (!frame_->isChecked() && !solid_->isChecked())
        frame_->setChecked(true);
}

// Needs a region; the constructor calls it only for one whose Background flag is set. Checking the
// type button also enables the matching controls through its signal.
void CAddBackgroundDlg::LoadFromRegion()
{
    const CBackgroundSettings& record = region_->State().framing.background;
    switch (static_cast<BackgroundType>(record.type)) {
    case BackgroundType::Frame:
        frame_->setChecked(true);
        ShowLength(*thicknessField_, record.frameWidth);
        break;
    case BackgroundType::Solid:
        solid_->setChecked(true);
        break;
    case BackgroundType::Image:
        image_->setChecked(true);
        path_->setText(record.imagePath);
        // The stored mode is an index into the crop list, whose length varies. With one entry, a
        // stored 1 fails the test and the current choice stays.
        if (record.fillMode >= 0 && record.fillMode < crop_->count())
            crop_->setCurrentIndex(record.fillMode);
        break;
    case BackgroundType::GalleryWrap:
        galleryWrap_->setChecked(true);
        break;
    }
    if (record.colour.isValid()) {
        QColor opaque = record.colour;
        // The swatch shows the plain colour, since its opacity is shown by the slider from the
        // record's alpha.
        opaque.setAlpha(kOpaque);
        swatch_->SetColor(opaque);
    }
    if (record.matteColour.isValid())
        SelectMatte(record.matteColour);
    extents_->Show({record.extraLeft, record.extraTop, record.extraRight, record.extraBottom});
    transparency_->setValue(kOpaque - record.alpha);
}

// Enables what BackgroundControlsFor allows for the type. A forced symmetry is only ever checked
// here, never cleared, so the tick remains after a change to another type.
void CAddBackgroundDlg::ApplyControls(int type)
{
    const BackgroundControls on = BackgroundControlsFor(static_cast<BackgroundType>(type));
    fillGroup_->setEnabled(on.fillGroup);
    thicknessLabel_->setEnabled(on.thickness);
    thicknessField_->setEnabled(on.thickness);
    matteLabel_->setEnabled(on.matte);
    matte_->setEnabled(on.matte);
    mattePicker_->setEnabled(on.matte);
    colourButton_->setEnabled(on.colour);
    swatch_->setEnabled(on.colour);
    fillPicker_->setEnabled(on.colour);
    imageGroup_->setEnabled(on.image);
    for (QWidget* control : std::initializer_list<QWidget*>{browse_, path_, cropLabel_, crop_})
        control->setEnabled(on.image);
    if (on.forceSymmetrical)
        extents_->Symmetrical().setChecked(true);
    extents_->Symmetrical().setEnabled(on.symmetrical);
    transparency_->setEnabled(on.transparency);
}

void CAddBackgroundDlg::OnFrameToggled(bool on)
{
    // Changing the type sends two signals, one from the button going off and one from the button
    // going on. Only the latter knows the new type.
    if (on)
        ApplyControls(static_cast<int>(BackgroundType::Frame));
}

void CAddBackgroundDlg::OnSolidToggled(bool on)
{
    if (on)
        ApplyControls(static_cast<int>(BackgroundType::Solid));
}

void CAddBackgroundDlg::OnImageToggled(bool on)
{
    if (on)
        ApplyControls(static_cast<int>(BackgroundType::Image));
}

void CAddBackgroundDlg::OnGalleryWrapToggled(bool on)
{
    if (on)
        ApplyControls(static_cast<int>(BackgroundType::GalleryWrap));
}

// An invalid colour leaves the list and its selection as they are.
void CAddBackgroundDlg::SelectMatte(const QColor& colour)
{
    if (colour.isValid())
        matte_->insertCustomColor(colour);
}

// Lengths are kept in inches, and only the field's text is in the units of the preferences;
// ReadLength is the way back.
void CAddBackgroundDlg::ShowLength(QLineEdit& field, double inches) const
{
    field.setText(ExtentText(inches, prefs_.Units()));
}

double CAddBackgroundDlg::ReadLength(const QLineEdit& field) const
{
    return ExtentInches(field, prefs_.Units());
}

void CAddBackgroundDlg::OnBrowseButton()
{
    // Hiding a dialog that runs under exec() would end its event loop, so only a modeless one
    // steps aside for the file dialog.
    const bool modeless = !isModal();
    if (modeless)
        hide();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Background File"), QStringLiteral("/"),
        tr("All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;"
           "Photoshop (*.psd)"));
    if (modeless)
        show();
    // A cancelled file dialog returns an empty string, which must not wipe the path entered
    // before.
    if (!path.isEmpty())
        path_->setText(path);
}

// Both picker buttons share the scene's single sampler mode. Without a scene nothing happens and
// sampling_ stays false.
void CAddBackgroundDlg::SetPicker(bool on)
{
    if (!scene_)
        return;
    sampling_ = on;
    if (on)
        scene_->Tools().EnterColorSamplerMode();
    else
        scene_->Tools().LeaveColorSamplerMode();
}

void CAddBackgroundDlg::OnForegroundPicker(bool on)
{
    if (on) {
        pickerTarget_ = PickerTarget::Fill;
        // Unchecking the other picker aloud would run its handler, and the scene would leave
        // sampler mode only to enter it again below.
        const QSignalBlocker quiet(mattePicker_);
        mattePicker_->setChecked(false);
    }
    SetPicker(on);
}

void CAddBackgroundDlg::OnBackgroundPicker(bool on)
{
    if (on) {
        pickerTarget_ = PickerTarget::Matte;
        const QSignalBlocker quiet(fillPicker_);
        fillPicker_->setChecked(false);
    }
    SetPicker(on);
}

// Resets the dialog's side only and does not tell the scene to leave sampler mode. Since sampling_
// is then false, the destructor will not do so either.
void CAddBackgroundDlg::CancelPicking()
{
    sampling_ = false;
    for (QToolButton* picker : {fillPicker_, mattePicker_}) {
        const QSignalBlocker quiet(picker);
        picker->setChecked(false);
    }
    raise();
}

// The sample goes to whichever picker was pressed last. An invalid one changes no colour but still
// ends the sampling. A sampled matte is remembered in the preferences at once, even if the dialog
// is cancelled later.
void CAddBackgroundDlg::SetColor(const SColourSample& sample)
{
    const QColor colour = ColourOfSample(sample);
    if (colour.isValid()) {
        if (pickerTarget_ == PickerTarget::Fill) {
            colour_->Take(colour);
        } else {
            SelectMatte(colour);
            prefs_.BackgroundMatteColor = colour;
        }
    }
    // Read first, because CancelPicking clears the flag that tells whether the scene has a mode to
    // leave.
    const bool was_sampling = sampling_;
    CancelPicking();
    if (was_sampling && scene_)
        scene_->Tools().LeaveColorSamplerMode();
    show();
    raise();
}

// The region may leave the scene while the dialog is open, so accept() asks here rather than using
// region_. Without a scene there is nothing to check against.
Cv10Region* CAddBackgroundDlg::LiveRegion() const
{
    if (!region_ || (scene_ && !scene_->ContainsRegion(*region_)))
        return nullptr;
    return region_;
}

void CAddBackgroundDlg::accept()
{
    // Returns before anything is stored, so the dialog stays open with the preferences untouched.
    if (image_->isChecked() && path_->text().isEmpty()) {
        QMessageBox::information(this, tr("Attention"), tr("Please choose file to use as a background image"),
                                 QMessageBox::Ok);
        return;
    }
    // Done ahead of the type branches, so the extents are remembered for each type alike.
    const Extents extents = extents_->Read();
    left_ = prefs_.BackgroundExtentLeft = static_cast<float>(extents.left);
    top_ = prefs_.BackgroundExtentTop = static_cast<float>(extents.top);
    right_ = prefs_.BackgroundExtentRight = static_cast<float>(extents.right);
    bottom_ = prefs_.BackgroundExtentBottom = static_cast<float>(extents.bottom);

    Cv10Region* region = regionMode_ ? LiveRegion() : nullptr;
    // The size from which a Frame or Solid is worked out: the outline's, else the live region's,
    // else the page template's, and 3 by 3 if there is none of them.
    QSizeF picture(3, 3);
    if (outline_) {
        picture = outline_->FrameSize();
    } else if (region) {
        double x = 0, y = 0, width = 0, height = 0;
        region->GetExtent(x, y, width, height);
        picture = QSizeF(width, height);
    } else if (pageTemplate_) {
        picture = QSizeF(pageTemplate_->width, pageTemplate_->height);
    }
    QColor colour = swatch_->Color();
    // A slider at 55 gives alpha 200, and LoadFromRegion turns 200 back into 55.
    colour.setAlpha(kOpaque - transparency_->value());
    const QColor matte = matte_->currentColor();

    CBackgroundSettings record;
    if (frame_->isChecked()) {
        prefs_.BackgroundType = static_cast<int>(BackgroundType::Frame);
        thickness_ = prefs_.BackgroundFrameThickness = static_cast<float>(ReadLength(*thicknessField_));
        prefs_.BackgroundMatteColor = matte;
        record = DrawnBackground(BackgroundType::Frame, picture, extents, thickness_, colour, matte);
    } else if (solid_->isChecked()) {
        prefs_.BackgroundType = static_cast<int>(BackgroundType::Solid);
        record = DrawnBackground(BackgroundType::Solid, picture, extents, 0, colour, matte);
    } else if (image_->isChecked()) {
        prefs_.BackgroundType = static_cast<int>(BackgroundType::Image);
        // An image travels as a request for the opening queue. A page template also keeps the
        // request at once, but a region is not changed here; it is only named in the queued entry.
        CBackgroundSettings request;
        request.type = static_cast<std::int32_t>(BackgroundType::Image);
        request.imagePath = path_->text();
        request.extraLeft = left_;
        request.extraTop = top_;
        request.extraRight = right_;
        request.extraBottom = bottom_;
        request.alpha = colour.alpha();
        request.fillMode = crop_->currentIndex();
        if (pageTemplate_ && !regionMode_)
            pageTemplate_->SetBackground(request);
        // A region that left the layout meanwhile is asked for nothing.
        if (scene_ && (region || (pageTemplate_ && !regionMode_)))
            scene_->Opening().QueueBackground({.path = request.imagePath,
                                               .forTemplatesWindow = !regionMode_ && pageTemplate_ != nullptr,
                                               .region = region,
                                               .settings = request,
                                               .previewBitmapSize = prefs_.PreviewBitmapSize});
        // The record is still blank on this path, so returning keeps it from overwriting the
        // request below.
        Close();
        return;
    } else {
        prefs_.BackgroundType = static_cast<int>(BackgroundType::GalleryWrap);
        record.type = static_cast<std::int32_t>(BackgroundType::GalleryWrap);
        record.extraLeft = left_;
        record.extraTop = top_;
        record.extraRight = right_;
        record.extraBottom = bottom_;
        record.colour = colour;
        record.alpha = colour.alpha();
    }

    // One destination at most is written, in this order. In region mode a region that has gone
    // gets nothing, and the dialog closes all the same.
    if (outline_) {
        outline_->SetBackgroundExtents(left_, top_, right_, bottom_);
        outline_->SetBackground(record);
    } else if (regionMode_) {
        if (region)
            region->SetBackground(record);
    } else if (pageTemplate_) {
        pageTemplate_->SetBackground(record);
    }
    Close();
}

void CAddBackgroundDlg::reject()
{
    QDialog::reject();
    // In region mode the dialog disposes of itself. The deletion waits for the event loop, so the
    // button's signal that led here can finish first.
    if (regionMode_)
        deleteLater();
}

void CAddBackgroundDlg::Close()
{
    // Calls the base class, because this class's accept() ends by calling Close() and would
    // otherwise start over.
    QDialog::accept();
    if (regionMode_)
        deleteLater();
}

} // namespace ov::app

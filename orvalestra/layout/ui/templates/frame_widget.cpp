/*
 * Runs the template editor's controls that add, remove, place and group frames. Lengths show in
 * the user's units and become inches before they reach the editor or an outline. The editor
 * supplies the current outline and the list of them all, and the handlers here write straight into
 * each outline's frame data. From the first group entry on, an index in the group list is also the
 * reference a frame stores, and groupColors_ runs parallel to those entries. ShowFrame() goes the
 * other way, from a frame to the controls, with the lists' signals blocked so that showing changes
 * nothing.
 */
#include "layout/ui/templates/frame_widget.h"

#include "canvas/ui/frame_outline.h"
#include "import/model/browser/thumbnails_cache.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/frame_rules.h"
#include "layout/model/templates/template_chain.h"
#include "layout/model/templates/template_data.h"
#include "layout/ui/templates/templates_wnd.h"
#include "printing/ui/photo_size_menu.h"
#include "qt/controls.h"
#include "shell/core/units.h"
#include "shell/records/app_preferences.h"
#include "shell/ui/widget_helpers.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace ov::app {
namespace {

/// The group list's first entries; group entries follow.
constexpr int kSameImage = 0;
constexpr int kUniqueImages = 1;
// Entry 2 has its colour at groupColors_[0], and a frame in that group stores the reference 2.
constexpr int kFirstGroupEntry = 2;
/// Groups a shown frame may add to the list; a damaged file's huge group value must not fill it without end.
constexpr int kMostListedGroups = 1000;
/// Frames are more than a tenth of an inch each way.
constexpr float kSmallestFrame = 0.1f;

// A frame added while the same-image entry is set becomes green, while choosing that entry turns
// the existing frames red. Both store the reference 0.
const QColor kSameImageNewFrame(0, 255, 0);
const QColor kSameImageFrames(255, 0, 0);
const QColor kNoGroup(Qt::gray);

// BorderTriggered() recognises this menu entry by its text, so the menu and the comparison must
// both take it from here; the same holds for NoFittingBorder().
QString NoBorder()
{
    return CFrameWidget::tr("No border");
}

QString NoFittingBorder()
{
    return CFrameWidget::tr("No borders were found with such aspect ratio.");
}

} // namespace

CFrameWidget::CFrameWidget(CTemplatesWnd& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), sizeButton_(new QPushButton(tr("Size"))), sizeMenu_(new QMenu(this)),
      borderMenu_(new QMenu(this)), widthEdit_(new QLineEdit), heightEdit_(new QLineEdit), xEdit_(new QLineEdit),
      yEdit_(new QLineEdit), gutterXEdit_(new QLineEdit), gutterYEdit_(new QLineEdit),
      addFrameButton_(new QPushButton(tr("Add Frame"))), removeFrameButton_(new QPushButton(tr("Remove Frame"))),
      backgroundButton_(new QPushButton(tr("Add background..."))), borderButton_(new QPushButton(tr("Border"))),
      groupCombo_(new QComboBox), contentsModeCombo_(new QComboBox), contentsRotateCombo_(new QComboBox),
      addGroupButton_(new QPushButton(tr("Add Group"))), groupColorButton_(new QPushButton(tr("Group Color"))),
      groupSwatch_(new QFrame)
{
    auto* layout = new QVBoxLayout(this);

    auto* add = new QGroupBox(tr("Add/Remove frame:"));
    auto* addGrid = new QGridLayout(add);
    FillPhotoSizeMenu(*sizeMenu_);
    sizeButton_->setMenu(sizeMenu_);
    addGrid->addWidget(sizeButton_, 0, 0, 1, 2);
    addGrid->addWidget(qt::field_label(tr("Width:"), widthEdit_), 1, 0);
    addGrid->addWidget(widthEdit_, 1, 1);
    addGrid->addWidget(qt::field_label(tr("Height:"), heightEdit_), 2, 0);
    addGrid->addWidget(heightEdit_, 2, 1);
    addGrid->addWidget(qt::field_label(tr("Gutter X:"), gutterXEdit_), 1, 2);
    addGrid->addWidget(gutterXEdit_, 1, 3);
    addGrid->addWidget(qt::field_label(tr("Gutter Y:"), gutterYEdit_), 2, 2);
    addGrid->addWidget(gutterYEdit_, 2, 3);
    addGrid->addWidget(addFrameButton_, 3, 0, 1, 2, Qt::AlignHCenter);
    addGrid->addWidget(removeFrameButton_, 3, 2, 1, 2, Qt::AlignHCenter);
    layout->addWidget(add);

    auto* edit = new QGroupBox(tr("Edit frame:"));
    auto* editGrid = new QGridLayout(edit);
    editGrid->addWidget(qt::field_label(tr("X:"), xEdit_), 0, 0);
    editGrid->addWidget(xEdit_, 0, 1);
    editGrid->addWidget(qt::field_label(tr("Y:"), yEdit_), 1, 0);
    editGrid->addWidget(yEdit_, 1, 1);
    editGrid->addWidget(backgroundButton_, 0, 2, 1, 2, Qt::AlignHCenter);
    borderButton_->setMenu(borderMenu_);
    editGrid->addWidget(borderButton_, 1, 2, 1, 2, Qt::AlignHCenter);
    editGrid->addWidget(new QLabel(tr("Contents mode:")), 2, 0, 1, 2);
    editGrid->addWidget(contentsModeCombo_, 2, 2, 1, 2);
    editGrid->addWidget(new QLabel(tr("Contents rotate:")), 3, 0, 1, 2);
    editGrid->addWidget(contentsRotateCombo_, 3, 2, 1, 2);
    // In this list and the next, an entry's index is the number kept in the frame: "Fit to size"
    // is contentsMode 1 and "Rotate 180°" is contentsRotate 3. Reordering the entries would change
    // what existing frames mean.
    contentsModeCombo_->addItems({tr("Crop and Zoom"), tr("Fit to size")});
    contentsRotateCombo_->addItems(
        {tr("Auto"), tr("No rotate"), tr("Rotate 90° CW"), tr("Rotate 180°"), tr("Rotate 90° CCW")});
    layout->addWidget(edit);

    auto* groups = new QGroupBox(tr("Groups:"));
    auto* groupsLayout = new QVBoxLayout(groups);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(groupCombo_, 2);
    chooser->addWidget(groupSwatch_, 1);
    groupsLayout->addLayout(chooser);
    auto* groupButtons = new QHBoxLayout;
    groupButtons->addWidget(addGroupButton_);
    groupButtons->addWidget(groupColorButton_);
    groupsLayout->addLayout(groupButtons);
    groupSwatch_->setAutoFillBackground(true);
    groupSwatch_->setFrameShape(QFrame::StyledPanel);
    groupSwatch_->setFrameShadow(QFrame::Sunken);
    groupSwatch_->setMinimumSize(32, 16);
    ShowSwatch(QColor(0, 0, 255), false);
    groupCombo_->addItems({tr("Same image for all frames"), tr("Unique images for all frames")});
    AddGroupEntry();
    AddGroupEntry();
    layout->addWidget(groups);
    layout->addStretch();

    for (QPushButton* button : {sizeButton_, addFrameButton_, removeFrameButton_, backgroundButton_, borderButton_,
                                addGroupButton_, groupColorButton_})
        ClearDefaultButton(*button);

    // The lists are connected only after they are filled. The first item added to an empty combo
    // box becomes current and emits currentIndexChanged, which would run OnGroupChanged() and
    // regroup the editor's frames.
    connect(sizeMenu_, &QMenu::triggered, this, &CFrameWidget::FrameSizeTriggered);
    connect(borderMenu_, &QMenu::triggered, this, &CFrameWidget::BorderTriggered);
    connect(addGroupButton_, &QPushButton::clicked, this, &CFrameWidget::OnAddGroup);
    connect(groupCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CFrameWidget::OnGroupChanged);
    connect(groupColorButton_, &QPushButton::clicked, this, &CFrameWidget::OnGroupColor);
    connect(addFrameButton_, &QPushButton::clicked, this, &CFrameWidget::OnAddFrame);
    connect(removeFrameButton_, &QPushButton::clicked, this, &CFrameWidget::OnRemoveFrame);
    connect(backgroundButton_, &QPushButton::clicked, this, &CFrameWidget::OnBackground);
    // textEdited comes only from the user's typing. With textChanged, the setText() calls that
    // show a frame's position would run OnPosition() and move the frame.
    connect(xEdit_, &QLineEdit::textEdited, this, &CFrameWidget::OnPosition);
    connect(yEdit_, &QLineEdit::textEdited, this, &CFrameWidget::OnPosition);
    connect(contentsModeCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CFrameWidget::OnContentsMode);
    connect(contentsRotateCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CFrameWidget::OnContentsRotate);
    ShowFrame(nullptr);
}

QString CFrameWidget::Shown(double inches, int decimals) const
{
    // %L1 formats by the default locale, the one Inches() reads with, so a decimal comma survives
    // the way back.
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, editor_.Context().preferences.Units()), 0, 'f', decimals,
                                     QLatin1Char(' '));
}

float CFrameWidget::Inches(const QLineEdit& edit) const
{
    // toFloat() gives 0 for text it cannot read, so an empty or half-typed field is converted as
    // 0.
    return UserUnitsToInches(QLocale().toFloat(edit.text()), editor_.Context().preferences.Units());
}

// Appends the list entry and its colour together; adding one without the other would shift every
// later lookup by index - kFirstGroupEntry.
void CFrameWidget::AddGroupEntry()
{
    ++lastGroupNumber_;
    groupCombo_->addItem(tr("Group %1").arg(lastGroupNumber_));
    groupColors_.append(NewGroupColor());
}

QColor CFrameWidget::NewGroupColor() const
{
    // Only the listed groups' colours count as taken, not those given to single frames under the
    // unique-images entry.
    const std::vector<QColor> taken(groupColors_.begin(), groupColors_.end());
    // The qualified name reaches the free function, which this member of the same name hides.
    return ov::app::NewGroupColor(taken, RandomTemplateColor);
}

void CFrameWidget::ShowSwatch(const QColor& colour, bool enabled)
{
    // The program's style sheet paints every frame's background and so hides a palette's: the swatch's own sheet
    // lies over it.
    groupSwatch_->setStyleSheet(QStringLiteral("QFrame { background-color: %1; }").arg(colour.name()));
    groupSwatch_->setEnabled(enabled);
    groupColorButton_->setEnabled(enabled);
}

void CFrameWidget::SetFrameValues(double x, double y, double width, double height)
{
    xEdit_->setText(Shown(x, 2));
    yEdit_->setText(Shown(y, 2));
    widthEdit_->setText(Shown(width, 3));
    heightEdit_->setText(Shown(height, 3));
}

// Shows the position with three decimals, where SetFrameValues() shows two, and leaves the size
// fields alone.
void CFrameWidget::ShowAddedFramePosition(double x, double y)
{
    xEdit_->setText(Shown(x, 3));
    yEdit_->setText(Shown(y, 3));
}

void CFrameWidget::SetGutters(float x, float y)
{
    gutterXEdit_->setText(Shown(x, 3));
    gutterYEdit_->setText(Shown(y, 3));
}

// Only fills the size fields, which OnAddFrame() reads later; the current frame keeps its size. An
// action without a photo size changes nothing.
void CFrameWidget::FrameSizeTriggered(QAction* action)
{
    if (!action)
        return;
    if (const auto size = PhotoSizeOf(*action)) {
        widthEdit_->setText(Shown(size->width, 3));
        heightEdit_->setText(Shown(size->height, 3));
    }
}

void CFrameWidget::OnAddFrame()
{
    // The gutters reach the editor before the frame is added, and also when the size below is
    // refused.
    editor_.SetGutters(Inches(*gutterXEdit_), Inches(*gutterYEdit_));
    const float width = Inches(*widthEdit_);
    const float height = Inches(*heightEdit_);
    // Both comparisons are strict: a side of exactly 0.1 inch adds no frame, and no message says
    // so.
    if (width > kSmallestFrame && height > kSmallestFrame)
        editor_.AddFrame(width, height);
}

// Puts a new frame in the group that the list shows. The reference is 0 for the same image, -1 for
// unique images and otherwise the list index, so the value 1 is not given out here. With no entry
// chosen (index -1) the frame stays as it came.
void CFrameWidget::GroupNewFrame(STemplateFrame& frame)
{
    const int index = groupCombo_->currentIndex();
    if (index == kSameImage) {
        frame.groupReference = 0;
        frame.frameColor = kSameImageNewFrame;
    } else if (index == kUniqueImages) {
        frame.groupReference = -1;
        frame.frameColor = NewGroupColor();
    } else if (index >= kFirstGroupEntry) {
        frame.groupReference = index;
        frame.frameColor = groupColors_.value(index - kFirstGroupEntry);
    }
}

// Adding needs only a template, whereas the controls that edit a frame follow the current outline
// in ShowFrame().
void CFrameWidget::EnableAdding(bool has_template)
{
    addFrameButton_->setEnabled(has_template);
}

void CFrameWidget::OnRemoveFrame()
{
    editor_.RemoveCurrentFrame();
}

void CFrameWidget::OnPosition()
{
    // Each edit of either field sends both coordinates, since SetPosition() takes the pair. If one
    // is negative, the frame stays where it is.
    const float x = Inches(*xEdit_);
    const float y = Inches(*yEdit_);
    if (x >= 0 && y >= 0)
        if (CFrameOutline* outline = editor_.CurrentOutline())
            outline->SetPosition(x, y);
}

void CFrameWidget::OnContentsMode(int index)
{
    if (CFrameOutline* outline = editor_.CurrentOutline())
        outline->Frame().contentsMode = index;
}

void CFrameWidget::OnContentsRotate(int index)
{
    if (CFrameOutline* outline = editor_.CurrentOutline())
        outline->Frame().contentsRotate = index;
}

// The new entry is not chosen, so the current frame keeps its group until the user picks another.
void CFrameWidget::OnAddGroup()
{
    AddGroupEntry();
}

// A group entry changes only the current frame: entry 3 stores the reference 3 and the colour
// groupColors_[1]. The first two entries instead regroup every frame of the editor, which is why
// ShowFrame() must not set off this handler.
void CFrameWidget::OnGroupChanged(int index)
{
    if (index >= kFirstGroupEntry) {
        const QColor colour = groupColors_.value(index - kFirstGroupEntry);
        ShowSwatch(colour, true);
        if (CFrameOutline* outline = editor_.CurrentOutline()) {
            outline->Frame().groupReference = index;
            outline->Frame().frameColor = colour;
            outline->update();
        }
        return;
    }
    ShowSwatch(kNoGroup, false);
    // An index of -1 means that no entry is chosen: the swatch goes grey but no frame changes.
    if (index < 0)
        return;
    for (CFrameOutline* outline : editor_.FrameOutlines()) {
        STemplateFrame& frame = outline->Frame();
        if (index == kSameImage) {
            frame.groupReference = 0;
            frame.frameColor = kSameImageFrames;
        } else {
            // Each frame shows a picture of its own: its colour names no group.
            frame.groupReference = -1;
            frame.frameColor = NewGroupColor();
        }
        outline->update();
    }
}

void CFrameWidget::OnGroupColor()
{
    const int index = groupCombo_->currentIndex();
    if (index < kFirstGroupEntry)
        return;
    const QColor colour = QColorDialog::getColor(groupColors_.value(index - kFirstGroupEntry), this, tr("Group Color"));
    // A cancelled colour dialog returns an invalid colour; the group then keeps its own.
    if (!colour.isValid())
        return;
    // The list's colour is what GroupNewFrame() gives to frames added later.
    groupColors_[index - kFirstGroupEntry] = colour;
    ShowSwatch(colour, true);
    // Each frame holds its own copy of the group's colour, so those already in the group are
    // rewritten one by one. The list index compares directly with the reference because the two
    // are the same number.
    for (CFrameOutline* outline : editor_.FrameOutlines())
        if (outline->Frame().groupReference == index) {
            outline->Frame().frameColor = colour;
            outline->update();
        }
}

void CFrameWidget::OnBackground()
{
    editor_.ToggleFrameBackground();
}

// The action's text decides what happens: one of the two fixed entries, or else the cache key of a
// border.
void CFrameWidget::BorderTriggered(QAction* action)
{
    CFrameOutline* outline = editor_.CurrentOutline();
    if (!action || !outline)
        return;
    const QString text = action->text();
    if (text == NoBorder()) {
        // A null image with an empty key takes the border off.
        outline->SetBorderImage(QImage(), {});
    } else if (text == NoFittingBorder()) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("No borders were found with the same aspect ratio as current frame"), QMessageBox::Ok);
    } else if (!text.isEmpty()) {
        // The frame keeps the cache's key, which the template file stores.
        const QImage border = editor_.BorderThumbnail(text);
        // When no thumbnail is found under the key, the frame keeps the border it has.
        if (!border.isNull())
            outline->SetBorderImage(border, text);
    }
}

// Brings the controls in line with `outline`, or with null only disables those that need a current
// frame. The size fields, the gutters and the group list stay usable without one, as they also
// serve frames still to be added.
void CFrameWidget::ShowFrame(CFrameOutline* outline)
{
    // What edits the current frame waits for one; the fields keep what they show meanwhile.
    const bool shown = outline != nullptr;
    for (QWidget* field : std::initializer_list<QWidget*>{removeFrameButton_, xEdit_, yEdit_, backgroundButton_,
                                                          borderButton_, contentsModeCombo_, contentsRotateCombo_})
        field->setEnabled(shown);
    if (!shown)
        return;
    STemplateFrame& frame = outline->Frame();
    SetFrameValues(outline->FrameX(), outline->FrameY(), outline->FrameWidth(), outline->FrameHeight());

    // The menu is made anew for each frame because the borders offered depend on its ratio: a
    // frame 10 wide and 5 high asks for 2.
    borderMenu_->clear();
    borderMenu_->addAction(NoBorder());
    if (CThumbnailsCache* borders = editor_.Context().borders)
        for (const auto& [key, picture] : borders->ThumbnailsOfRatio(frame.width / frame.height))
            borderMenu_->addAction(QIcon(QPixmap::fromImage(picture.scaled(32, 32, Qt::KeepAspectRatio))), key);
    // A single entry is "No border" itself: no border has this ratio, or there is no cache to ask.
    // The notice then takes its place.
    if (borderMenu_->actions().size() == 1) {
        borderMenu_->clear();
        borderMenu_->addAction(NoFittingBorder());
    }

    {
        // Unblocked, setCurrentIndex() would run OnGroupChanged(), and merely showing a frame with
        // the reference 0 or -1 could regroup every frame.
        const QSignalBlocker quiet(groupCombo_);
        // A template read from a file may name groups this tab has not listed yet: list them, or the list would
        // show no group at all for the frame.
        const int entry = GroupEntryOf(frame.groupReference);
        // With 4 entries listed and entry 6 wanted, three are added, making 7. An entry of 1002 or
        // more adds none.
        while (groupCombo_->count() <= entry && entry < kFirstGroupEntry + kMostListedGroups)
            AddGroupEntry();
        // An entry past the list's end leaves no choice, index -1, and so the grey swatch below.
        groupCombo_->setCurrentIndex(entry);
    }
    // Only a group entry has a colour to choose: a frame of all frames' group, of none, or of a group too large to
    // list shows none.
    if (groupCombo_->currentIndex() >= kFirstGroupEntry)
        ShowSwatch(frame.frameColor, true);
    else
        ShowSwatch(kNoGroup, false);

    backgroundButton_->setText(frame.hasBackground ? tr("Remove Background") : tr("Add Background..."));
    // Removing a background needs no dialog, but adding one is possible only where the context has
    // runBackgroundDialog set.
    backgroundButton_->setEnabled(frame.hasBackground || editor_.Context().runBackgroundDialog);
    // Both blocks last to the end of the function. Without them a stored value beyond the list,
    // which sets the index to -1, would be overwritten with -1 in the current frame by the
    // handlers.
    const QSignalBlocker quietMode(contentsModeCombo_);
    const QSignalBlocker quietRotate(contentsRotateCombo_);
    contentsModeCombo_->setCurrentIndex(frame.contentsMode);
    contentsRotateCombo_->setCurrentIndex(frame.contentsRotate);
}

} // namespace ov::app

/*
 * Shows the page-relative numbers of one region or one guide and writes typed numbers back to it.
 * SetRegion and SetGuide choose the target, and each drops the other, so region_ and guide_ are
 * not both set. Numbers flow out from inches or mils through the page mapping into the display
 * unit, and the two Assign slots take the same path backwards when a field is finished. Changes
 * made elsewhere arrive through FollowRegion or GridChanged and are gathered into one queued
 * Refresh. The shuffle buttons only pass a method number on to CanvasShuffle.
 */
#include "canvas/ui/properties_palette.h"

#include "canvas/model/palette_fields.h"
#include "canvas/ui/canvas_pictures.h"
#include "canvas/ui/canvas_shuffle.h"
#include "canvas/ui/geometry_undo.h"
#include "canvas/ui/regions_scene.h"
#include "layout/ui/guide_item.h"
#include "qt/line_edit_no_paste.h"
#include "shell/model/shell_host.h"
#include "shell/records/painting_helpers.h"
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace ov::app {

namespace {

constexpr int kFieldWidth = 60;
constexpr int kPositionDecimals = 3;
constexpr int kSizeDecimals = 2;
constexpr int kValidatorDecimals = 5;
// The validator looks at the typed text, so both limits count in whichever display unit is set,
// not in inches.
constexpr double kLeastSide = 0.01;
constexpr double kMostSide = 10000.0;
constexpr int kShuffleIconPixels = 28;
constexpr int kPanelStretch = 1;
constexpr int kTrailingStretch = 100;
// Indexes fields_, shown_, the labels and the texts in ShowRegionNumbers alike, so all of them
// must keep this order.
enum Field { kX, kY, kW, kH };
/// The packers as the page's Shuffle dialog numbers them.
constexpr int kCutShuffle = 3;
constexpr int kEasyCutShuffle = 4;
constexpr int kTightShuffle = 5;

QWidget* Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    SetCompactLayout(*new QHBoxLayout(panel));
    return panel;
}

} // namespace

CPropertiesPalette::CPropertiesPalette(Cv10RegionsScene& scene, CanvasShuffle* shuffle, QWidget* parent)
    : QToolBar(parent), scene_(scene), shuffle_(shuffle)
{
    InitCanvasPictures();
    setObjectName(QStringLiteral("CPropertiesPalette"));
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    setFocusPolicy(Qt::NoFocus);

    auto* container = new QWidget(this);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);

    regionPanel_ = Panel(container);
    const char* const labels[] = {QT_TR_NOOP("Image X"), QT_TR_NOOP("Y"), QT_TR_NOOP("W"), QT_TR_NOOP("H")};
    for (int i = kX; i <= kH; ++i) {
        regionPanel_->layout()->addWidget(new QLabel(tr(labels[i]), regionPanel_));
        fields_[i] = new qt::CLineEditNoPaste(regionPanel_);
        fields_[i]->setFixedWidth(kFieldWidth);
        regionPanel_->layout()->addWidget(fields_[i]);
        // All four fields share one slot, which reads every field again: finishing any one of them
        // applies the whole geometry.
        connect(fields_[i], &QLineEdit::editingFinished, this, &CPropertiesPalette::AssignScaleDataToRegion);
    }
    // Only the sides get a range. Positions stay free text, which PalettePosition turns into a
    // number.
    for (int i : {kW, kH}) {
        auto* validator = new QDoubleValidator(kLeastSide, kMostSide, kValidatorDecimals, fields_[i]);
        // Standard notation turns down exponents such as 1e3.
        validator->setNotation(QDoubleValidator::StandardNotation);
        fields_[i]->setValidator(validator);
    }

    guidePanel_ = Panel(container);
    guidePanel_->layout()->addWidget(new QLabel(tr("Guide Position"), guidePanel_));
    guidePosition_ = new QLineEdit(guidePanel_);
    guidePosition_->setFixedWidth(kFieldWidth);
    guidePanel_->layout()->addWidget(guidePosition_);
    guidePanel_->layout()->addWidget(new QLabel(tr("Type"), guidePanel_));
    guideType_ = new QComboBox(guidePanel_);
    guideType_->addItem(tr("Regular"));
    guidePanel_->layout()->addWidget(guideType_);
    connect(guidePosition_, &QLineEdit::editingFinished, this, &CPropertiesPalette::AssignDataToGuide);

    QWidget* shuffles = Panel(container);
    // The icon's logical size shrinks as the screen's DPI grows: 28 at 96 DPI, and at 144 DPI 28 /
    // 1.5 = 18.67, cut to 18.
    const int icon = static_cast<int>(kShuffleIconPixels / (ScreenLogicalDpi() / 96.0));
    struct ShuffleButton {
        const char* picture;
        const char* tip;
        void (CPropertiesPalette::*slot)();
    };
    const ShuffleButton buttons[] = {
        {"Shuffle_Skyline.svg", QT_TR_NOOP("Tight Shuffle"), &CPropertiesPalette::OnShuffleSkyline},
        {"Shuffle_Guillotine.svg", QT_TR_NOOP("Cut Shuffle"), &CPropertiesPalette::OnShuffleGuillotine},
        {"Shuffle_Shelf.svg", QT_TR_NOOP("Easy Cut Shuffle"), &CPropertiesPalette::OnShuffleShelf},
    };
    for (const ShuffleButton& entry : buttons) {
        auto* button = new QToolButton(shuffles);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QStringLiteral(":/new/prefix1/Resources/") + QLatin1String(entry.picture)));
        button->setIconSize(QSize(icon, icon));
        button->setToolTip(tr(entry.tip));
        button->setStatusTip(tr(entry.tip));
        button->setEnabled(shuffle_ != nullptr);
        shuffles->layout()->addWidget(button);
        connect(button, &QToolButton::clicked, this, entry.slot);
    }

    row->addWidget(regionPanel_, kPanelStretch);
    row->addWidget(guidePanel_, kPanelStretch);
    row->addWidget(shuffles, kPanelStretch);
    // With a stretch of 100 against 1 for each panel, nearly all spare width goes to the right end
    // and the panels stay together on the left.
    row->addStretch(kTrailingStretch);
    addWidget(container);
    // The height is measured on the guide panel and fixed for both, so that the bar does not
    // change height when one panel takes the other's place.
    guidePanel_->adjustSize();
    const int height = guidePanel_->sizeHint().height();
    guidePanel_->setFixedHeight(height);
    regionPanel_->setFixedHeight(height);
    guidePanel_->hide();
    // Another page size or grid moves the pages under what is shown, and page-relative numbers with them.
    connect(&scene_.PageLayout(), &LayoutPages::GridChanged, this, &CPropertiesPalette::ScheduleRefresh);
}

CPropertiesPalette::~CPropertiesPalette()
{
    // A field that loses the focus as the tool bar goes would hand its text to a palette already taken apart.
    for (QLineEdit* field : fields_)
        field->disconnect(this);
    guidePosition_->disconnect(this);
}

QLineEdit& CPropertiesPalette::X() const
{
    return *fields_[kX];
}
QLineEdit& CPropertiesPalette::Y() const
{
    return *fields_[kY];
}
QLineEdit& CPropertiesPalette::W() const
{
    return *fields_[kW];
}
QLineEdit& CPropertiesPalette::H() const
{
    return *fields_[kH];
}

// Clearing guide_ matters as much as setting region_: Refresh and SlotUnitsChanged decide by these
// pointers which panel to fill. With a null region the method stops before the fields, so their
// old texts and read-only state remain.
void CPropertiesPalette::SetRegion(Cv10Region* region)
{
    regionPanel_->show();
    guidePanel_->hide();
    guide_ = nullptr;
    region_ = region;
    if (!region)
        return;
    ShowRegionNumbers(*region, true);
    const bool typeable = PaletteSizeTypeable(region->State().flags);
    fields_[kW]->setReadOnly(!typeable);
    fields_[kH]->setReadOnly(!typeable);
}

void CPropertiesPalette::ShowRegionNumbers(const Cv10Region& region, bool all)
{
    CRegionGeometry geometry;
    region.GetGeometry(geometry);
    QPointF point(geometry.x, geometry.y);
    // MapToPage rewrites the point in place, from the position on the grid of pages to the
    // position on its page.
    scene_.PageLayout().MapToPage(point);
    const DisplayUnit unit = scene_.Preferences().Units();
    const QString texts[] = {
        PaletteLength(point.x(), unit, kPositionDecimals), PaletteLength(point.y(), unit, kPositionDecimals),
        PaletteLength(geometry.width, unit, kSizeDecimals), PaletteLength(geometry.height, unit, kSizeDecimals)};
    for (int i = kX; i <= kH; ++i) {
        // The comparison is with the text shown last, not with what the field holds now. If 2.5 is
        // being typed over a shown width and a refresh finds that width unchanged, the 2.5 stays;
        // a changed width replaces it.
        if (all || texts[i] != shown_[i])
            fields_[i]->setText(texts[i]);
        shown_[i] = texts[i];
    }
}

void CPropertiesPalette::SetGuide(Cv10Guide* guide)
{
    guidePanel_->show();
    regionPanel_->hide();
    region_ = nullptr;
    guide_ = guide;
    if (guide)
        ShowGuideNumber(*guide, true);
}

void CPropertiesPalette::ShowGuideNumber(const Cv10Guide& guide, bool all)
{
    // An item's position is the edge of its thickness, while the user reads the middle of the
    // line, hence the half thickness added here and taken off again in AssignDataToGuide. It is
    // added in mils, before the change to inches that the page mapping works in.
    QPointF point = guide.pos();
    if (guide.IsVertical())
        point.rx() += Cv10Guide::HalfThickness;
    else
        point.ry() += Cv10Guide::HalfThickness;
    MilsToInches(point.rx(), point.ry());
    scene_.PageLayout().MapToPage(point);
    const QString text =
        PaletteLength(guide.IsVertical() ? point.x() : point.y(), scene_.Preferences().Units(), kPositionDecimals);
    if (all || text != shownGuide_)
        guidePosition_->setText(text);
    shownGuide_ = text;
}

void CPropertiesPalette::FollowRegion(const Cv10Region& region)
{
    if (&region == region_.data())
        ScheduleRefresh();
}

void CPropertiesPalette::ScheduleRefresh()
{
    // A shuffle or a re-layout moves the shown region among hundreds, some of them in several steps: the numbers are
    // taken once, when the change is over.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &CPropertiesPalette::Refresh, Qt::QueuedConnection);
}

void CPropertiesPalette::Refresh()
{
    // Cleared before the numbers are taken, so that a change arriving from here on can queue
    // another refresh. The target may have been deleted since the call was queued; its QPointer is
    // then null and nothing is shown for it.
    refreshPending_ = false;
    if (region_)
        ShowRegionNumbers(*region_, false);
    else if (guide_)
        ShowGuideNumber(*guide_, false);
}

// Goes through SetRegion or SetGuide rather than Refresh, so that every field is rewritten, also
// one being typed in: its text was meant in the former unit.
void CPropertiesPalette::SlotUnitsChanged()
{
    if (region_)
        SetRegion(region_);
    else if (guide_)
        SetGuide(guide_);
}

void CPropertiesPalette::AssignScaleDataToRegion()
{
    // A region that left the layout is edited no more.
    if (!region_ || !scene_.ContainsRegion(*region_))
        return;
    Cv10Region& region = *region_;
    const DisplayUnit unit = scene_.Preferences().Units();
    // A side without a number it can take keeps the region's own.
    CRegionGeometry own;
    region.GetGeometry(own);
    // A line edit with a validator reports the end of editing only for text the validator accepts,
    // so a rejected side gets here when another field is finished. Both outcomes are in the
    // display unit, because the result is converted to inches once, below.
    const auto side = [&](const QLineEdit& field, double own_in) {
        const std::optional<double> typed = PaletteSide(field.text());
        return typed && field.hasAcceptableInput() ? *typed : InchesToUserUnits(own_in, unit);
    };
    const double width = side(*fields_[kW], own.width);
    const double height = side(*fields_[kH], own.height);
    QPointF point(UserUnitsToInches(PalettePosition(fields_[kX]->text()), unit),
                  UserUnitsToInches(PalettePosition(fields_[kY]->text()), unit));
    CRegionGeometry typed{.x = point.x(),
                          .y = point.y(),
                          .width = UserUnitsToInches(width, unit),
                          .height = UserUnitsToInches(height, unit)};

    const LayoutPages& pages = scene_.PageLayout();
    const int page = region.PageNumberAtPosition();
    // A region on no page skips this block, and its typed position is then taken as a position on
    // the grid itself.
    if (page >= 0) {
        // A typed position may reach past the region's own page. With page 0 at x = 0 and page 1
        // at x = 25, typing 26 on page 0 gives 26 on the grid, which lands on page 1; MapToPage
        // turns on_grid into 1, the field shows 1.000 and the region goes to 25 + 1 = 26.
        QPointF on_grid = pages.PageOrigin(page) + point;
        const int landed = pages.MapToPage(on_grid);
        if (landed >= 0 && landed != page) {
            fields_[kX]->setText(QString::number(InchesToUserUnits(on_grid.x(), unit), 'f', kPositionDecimals));
            fields_[kY]->setText(QString::number(InchesToUserUnits(on_grid.y(), unit), 'f', kPositionDecimals));
            point = pages.PageOrigin(landed) + on_grid;
        } else {
            // Adds the origin to the typed point afresh, since MapToPage may have changed on_grid.
            point = pages.PageOrigin(page) + point;
        }
    }
    typed.x = point.x();
    typed.y = point.y();

    ApplyTypedGeometry(scene_, region, typed, true, false);
    // Reads the geometry back from the region, so the fields show what it really took, and a
    // rejected side gives way to the region's own.
    SetRegion(&region);
    scene_.update();
}

void CPropertiesPalette::AssignDataToGuide()
{
    if (!guide_)
        return;
    Cv10Guide& guide = *guide_;
    const DisplayUnit unit = scene_.Preferences().Units();
    const double value = UserUnitsToInches(PalettePosition(guidePosition_->text()), unit);
    const bool vertical = guide.IsVertical();
    // A guide has one typed coordinate. The other is zero, so the page it lands on is looked up
    // along the page's origin edge.
    QPointF point = vertical ? QPointF(value, 0) : QPointF(0, value);
    const LayoutPages& pages = scene_.PageLayout();
    int page = pages.PageNumberAt(guide.pos());
    if (page >= 0) {
        QPointF on_grid = pages.PageOrigin(page) + point;
        const int landed = pages.MapToPage(on_grid);
        if (landed >= 0 && landed != page) {
            page = landed;
            point = on_grid;
            guidePosition_->setText(
                QString::number(InchesToUserUnits(vertical ? point.x() : point.y(), unit), 'f', kPositionDecimals));
        }
        point = pages.PageOrigin(page) + point;
    }
    InchesToMils(point.rx(), point.ry());
    // Starts from the present position so that the coordinate along the guide is kept. A vertical
    // guide typed at 2 inches on a page whose origin is x = 25 goes to 27000 mils less the half
    // thickness.
    QPointF position = guide.pos();
    if (vertical)
        position.setX(point.x() - Cv10Guide::HalfThickness);
    else
        position.setY(point.y() - Cv10Guide::HalfThickness);
    guide.setPos(position);
}

void CPropertiesPalette::Shuffle(int method)
{
    // The slots are public and can be called while the buttons are off, so the null test is needed
    // here too.
    if (shuffle_)
        shuffle_->Shuffle(method);
}

void CPropertiesPalette::OnShuffleSkyline()
{
    Shuffle(kTightShuffle);
}

void CPropertiesPalette::OnShuffleShelf()
{
    Shuffle(kEasyCutShuffle);
}

void CPropertiesPalette::OnShuffleGuillotine()
{
    Shuffle(kCutShuffle);
}

} // namespace ov::app

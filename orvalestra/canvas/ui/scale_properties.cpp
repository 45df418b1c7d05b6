/*
 * Shows the place, size and scales of one region in six fields and writes typed values back to it.
 * Towards the fields, Shown converts the region's geometry to page-relative display units and
 * ShowNumbers formats it; towards the region, AssignScaleDataToRegion reverses both steps and
 * hands the result to ApplyTypedGeometry. Changes made elsewhere arrive through ScheduleFollow,
 * which gathers many of them into one queued update. The region is held by a guarded pointer,
 * since it can be deleted while it is shown.
 */
#include "canvas/ui/scale_properties.h"

#include "canvas/model/palette_fields.h"
#include "canvas/ui/geometry_undo.h"
#include "canvas/ui/regions_scene.h"
#include "qt/line_edit_no_paste.h"
#include "shell/model/shell_host.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace ov::app {

namespace {

// The order is shared by fields_, shown_, the labels and the array from Shown. Positions must come
// first, as ShowNumbers picks the decimals by comparing with kY.
enum Field { kX, kY, kWidth, kHeight, kScaleX, kScaleY };
constexpr int kFieldWidth = 50;
constexpr int kPositionDecimals = 3;
constexpr int kSizeDecimals = 2;
constexpr int kValidatorDecimals = 5;
constexpr double kLeast = 0.01;
constexpr double kMost = 10000.0;

} // namespace

CScaleProperties::CScaleProperties(Cv10RegionsScene& scene, QWidget* parent) : QWidget(parent), scene_(scene)
{
    setObjectName(QStringLiteral("scaleWidget"));
    setAutoFillBackground(true);
    auto* group = new QGroupBox(tr("Size and Position"), this);
    auto* grid = new QGridLayout(group);
    const char* const labels[] = {QT_TR_NOOP("X Pos:"),  QT_TR_NOOP("Y Pos:"),   QT_TR_NOOP("Width:"),
                                  QT_TR_NOOP("Height:"), QT_TR_NOOP("H Scale:"), QT_TR_NOOP("V Scale:")};
    for (int i = kX; i <= kScaleY; ++i) {
        fields_[i] = new qt::CLineEditNoPaste(group);
        fields_[i]->setMinimumWidth(kFieldWidth);
        // Two fields share a row: index 3, the height, has its label in row 1, column 2 and its
        // field in column 3.
        grid->addWidget(new QLabel(tr(labels[i]), group), i / 2, (i % 2) * 2);
        grid->addWidget(fields_[i], i / 2, (i % 2) * 2 + 1);
        connect(fields_[i], &QLineEdit::editingFinished, this, &CScaleProperties::AssignScaleDataToRegion);
    }
    // Sizes and scales take only what a region can be; an emptied field keeps the region as it is.
    for (int i : {kWidth, kHeight, kScaleX, kScaleY}) {
        auto* validator = new QDoubleValidator(kLeast, kMost, kValidatorDecimals, fields_[i]);
        // Standard notation keeps out exponents such as 1e3. The positions get no validator, so
        // they may be negative.
        validator->setNotation(QDoubleValidator::StandardNotation);
        fields_[i]->setValidator(validator);
    }
    constrain_ = new QCheckBox(tr("Constrain Proportions"), group);
    constrain_->setChecked(true);
    grid->addWidget(constrain_, 3, 0, 1, 3);
    (new QVBoxLayout(this))->addWidget(group);
    SetRegion(nullptr);
    // Another page size or grid moves the pages under the region, and its page-relative place with them.
    connect(&scene_.PageLayout(), &LayoutPages::GridChanged, this, &CScaleProperties::ScheduleFollow);
}

CScaleProperties::~CScaleProperties()
{
    // A field that loses the focus as the item goes would hand its text to an item already taken apart.
    for (QLineEdit* field : fields_)
        field->disconnect(this);
}

QString CScaleProperties::Summary() const
{
    if (!region_)
        return tr("No image selected");
    return tr("%1 x %2 @ %3, %4")
        .arg(fields_[kWidth]->text(), fields_[kHeight]->text(), fields_[kX]->text(), fields_[kY]->text());
}

// MapToPage changes the point in place from scene to page coordinates, and this must happen in
// inches, before the conversion to the display unit. Scales have no unit and pass through as they
// are.
std::array<double, 6> CScaleProperties::Shown(const Cv10Region& region) const
{
    CRegionGeometry geometry;
    region.GetGeometry(geometry);
    QPointF point(geometry.x, geometry.y);
    scene_.PageLayout().MapToPage(point);
    const DisplayUnit unit = scene_.Preferences().Units();
    return {InchesToUserUnits(point.x(), unit),
            InchesToUserUnits(point.y(), unit),
            InchesToUserUnits(geometry.width, unit),
            InchesToUserUnits(geometry.height, unit),
            geometry.scale_x,
            geometry.scale_y};
}

// Without a region the fields are disabled but keep their last text. A region whose size cannot be
// typed still accepts a new position, since only the other four fields become read-only.
void CScaleProperties::SetRegion(Cv10Region* region)
{
    region_ = region;
    for (QLineEdit* field : fields_)
        field->setEnabled(region != nullptr);
    constrain_->setEnabled(region != nullptr);
    if (region) {
        ShowNumbers(*region, true);
        const bool typeable = PaletteSizeTypeable(region->State().flags);
        for (int i : {kWidth, kHeight, kScaleX, kScaleY})
            fields_[i]->setReadOnly(!typeable);
    }
    emit SignalScaleProperties(Summary());
}

void CScaleProperties::ShowNumbers(const Cv10Region& region, bool all)
{
    const std::array<double, 6> values = Shown(region);
    for (int i = kX; i <= kScaleY; ++i) {
        // %L1 writes the number in the default locale, the same one that AssignScaleDataToRegion
        // reads it with.
        const QString text = QStringLiteral("%L1").arg(values[i], 0, 'f', i <= kY ? kPositionDecimals : kSizeDecimals);
        // The comparison is with the text shown last, not with the field: if 10.00 was shown and
        // the user has typed 12, an unchanged 10.00 leaves the 12 alone.
        if (all || text != shown_[i]) {
            const QSignalBlocker quiet(fields_[i]);
            fields_[i]->setText(text);
        }
        shown_[i] = text;
    }
}

void CScaleProperties::Refresh()
{
    SetRegion(region_);
}

void CScaleProperties::FollowRegion(const Cv10Region& region)
{
    if (&region == region_.data())
        ScheduleFollow();
}

void CScaleProperties::ScheduleFollow()
{
    // A shuffle or a re-layout moves the shown region among hundreds, some of them in several steps: the numbers are
    // taken once, when the change is over.
    if (followPending_)
        return;
    followPending_ = true;
    QMetaObject::invokeMethod(this, &CScaleProperties::Follow, Qt::QueuedConnection);
}

void CScaleProperties::Follow()
{
    // Cleared before the work, so that a change arriving from here on queues another update. The
    // region may have gone since the call was queued, hence the check that follows.
    followPending_ = false;
    if (!region_)
        return;
    ShowNumbers(*region_, false);
    emit SignalScaleProperties(Summary());
}

void CScaleProperties::AssignScaleDataToRegion()
{
    // Leaving a field can end the editing after another region became active or this one left the
    // scene; the typed text must not reach it then.
    if (!region_ || region_ != scene_.ActiveRegion() || !scene_.ContainsRegion(*region_))
        return;
    Cv10Region& region = *region_;
    // A field without a number it can take keeps the region's own value.
    const std::array<double, 6> own = Shown(region);
    std::array<double, 6> values{};
    for (int i = kX; i <= kScaleY; ++i) {
        bool ok = false;
        values[i] = QLocale().toDouble(fields_[i]->text(), &ok);
        // An empty width, or a scale of 0, which is under the least value, falls back to the
        // region's own number. Both arrays are in display units, so they can be mixed before the
        // conversion.
        if (!ok || !fields_[i]->hasAcceptableInput())
            values[i] = own[i];
    }
    CRegionGeometry typed{.x = values[kX],
                          .y = values[kY],
                          .width = values[kWidth],
                          .height = values[kHeight],
                          .scale_x = values[kScaleX],
                          .scale_y = values[kScaleY]};
    ConvertGeometryToInches(typed, scene_.Preferences().Units());
    const int page = region.PageNumberAtPosition();
    // Undoes the page mapping: on a page with its origin at (8.5, 0), a typed X of 1 becomes 9.5
    // in the scene. A region on no page counts from the scene's origin.
    const QPointF point = (page >= 0 ? scene_.PageLayout().PageOrigin(page) : QPointF()) + QPointF(typed.x, typed.y);
    typed.x = point.x();
    typed.y = point.y();

    ApplyTypedGeometry(scene_, region, typed, constrain_->isChecked(), true);
    // All fields are written anew, so they show what the region really took rather than what was
    // typed.
    SetRegion(&region);
    scene_.update();
}

} // namespace ov::app

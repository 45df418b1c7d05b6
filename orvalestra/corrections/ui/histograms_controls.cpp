/*
 * Builds the groups of levels controls and keeps in curves_ the one set of tone curves they edit
 * and display. A slider or field slot finds its group from the signal's sender, changes that
 * group's curve and calls RefreshFromCurves, which writes fields and markers back from the curves
 * and emits SignalHistogramsChange. SetImage and LoadCurves go through the same refresh with the
 * widget's signals blocked, so curves that come from outside are not reported as an edit. SetImage
 * also deletes the groups the picture has no channel for, so code that walks groups_ has to allow
 * for null entries.
 */
#include "corrections/ui/histograms_controls.h"

#include "corrections/model/image_statistics.h"
#include "corrections/ui/histogram_aggregate.h"
#include "corrections/ui/histogram_pane.h"
#include "corrections/ui/histogram_slider.h"
#include "imaging/levels.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov::app {

using imaging::LevelsMarker;

CHistogramsControls::CHistogramsControls(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int k = 0; k < kGroups; ++k) {
        // The title stands only until SetImage puts the channel's name in its place.
        groups_[k] = new CHistogramAggregate(QStringLiteral("Dummy"), this);
        layout->addWidget(groups_[k], 0, Qt::AlignHCenter);
        connect(&groups_[k]->Slider(), &CHistogramSlider::SignalSliderMoved, this,
                &CHistogramsControls::RespondToHistSlider);
        connect(&groups_[k]->BlackField(), &QLineEdit::editingFinished, this, &CHistogramsControls::MinimumEdited);
        connect(&groups_[k]->MidField(), &QLineEdit::editingFinished, this, &CHistogramsControls::MidPointEdited);
        connect(&groups_[k]->WhiteField(), &QLineEdit::editingFinished, this, &CHistogramsControls::MaximumEdited);
    }
    logScale_ = new QCheckBox(tr("Use log-scale"), this);
    reset_ = new QPushButton(tr("Reset"), this);
    // In a dialog, Enter pressed in a level field can also click an auto-default button, which
    // here would reset the curves just as a value is typed.
    reset_->setDefault(false);
    reset_->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(logScale_, 0, Qt::AlignHCenter);
    row->addWidget(reset_, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addStretch();
    connect(reset_, &QPushButton::clicked, this, &CHistogramsControls::OnReset);
    connect(logScale_, &QCheckBox::stateChanged, this, &CHistogramsControls::OnLogScale);
}

void CHistogramsControls::SetImage(int channels, const imaging::CToneCurves& curves, const CImageDescription& picture)
{
    curves_ = curves;
    struct Shown {
        const char* title;
        QColor colour;
    };
    std::array<std::optional<Shown>, kGroups> shown;
    if (channels == 1)
        shown[0] = Shown{QT_TR_NOOP("Black"), Qt::black};
    else {
        // Three channels keep four groups and four channels keep all five; any other count above
        // one keeps only this first group.
        shown[0] = Shown{QT_TR_NOOP("All"), Qt::black};
        if (channels == 3) {
            shown[1] = Shown{QT_TR_NOOP("Red"), Qt::red};
            shown[2] = Shown{QT_TR_NOOP("Green"), Qt::green};
            shown[3] = Shown{QT_TR_NOOP("Blue"), Qt::blue};
        } else if (channels == 4) {
            shown[1] = Shown{QT_TR_NOOP("Cyan"), Qt::cyan};
            shown[2] = Shown{QT_TR_NOOP("Magenta"), Qt::magenta};
            shown[3] = Shown{QT_TR_NOOP("Yellow"), Qt::yellow};
            shown[4] = Shown{QT_TR_NOOP("Black"), Qt::black};
        }
    }
    // This silences the signals of this widget alone. The children still emit theirs, but
    // QLineEdit::setText does not raise editingFinished, so filling the fields does not come back
    // as an edit.
    const QSignalBlocker blocker(this);
    for (int k = 0; k < kGroups; ++k) {
        if (!groups_[k])
            continue;
        if (!shown[k]) {
            delete groups_[k];
            groups_[k] = nullptr;
            continue;
        }
        // QT_TR_NOOP only marks the titles for the translators; the translation itself is looked
        // up here.
        groups_[k]->setTitle(tr(shown[k]->title));
        groups_[k]->Pane().SetBarColour(shown[k]->colour);
        // Group 0 counts every channel together, group c channel c - 1.
        groups_[k]->Pane().SetBins(ComputeHistogram(picture, k));
    }
    RefreshFromCurves();
    adjustSize();
}

void CHistogramsControls::LoadCurves(const imaging::CToneCurves& curves)
{
    curves_ = curves;
    const QSignalBlocker blocker(this);
    RefreshFromCurves();
}

void CHistogramsControls::RefreshFromCurves()
{
    const QLocale locale;
    // Stopping at the first null is enough, because SetImage keeps groups from 0 upwards without a
    // gap: one, four or five of them. Group k shows curve k.
    for (int k = 0; k < kGroups && groups_[k]; ++k) {
        const imaging::LevelsReading reading = imaging::ReadLevels(curves_.curves[k]);
        groups_[k]->BlackField().setText(locale.toString(reading.blackField, 'f', 2));
        groups_[k]->MidField().setText(locale.toString(reading.midField, 'f', 2));
        groups_[k]->WhiteField().setText(locale.toString(reading.whiteField, 'f', 2));
        groups_[k]->Slider().SetMarkers({reading.sliderBlack, reading.sliderMid, reading.sliderWhite});
    }
    emit SignalHistogramsChange();
}

// Matches the direct parent only, so a slider or field has to be an immediate child of its group
// to be found. A null child gives -1.
int CHistogramsControls::GroupOf(const QObject* child) const
{
    for (int k = 0; k < kGroups; ++k)
        if (groups_[k] && child && child->parent() == groups_[k])
            return k;
    return -1;
}

void CHistogramsControls::RespondToHistSlider(int WhichMarker, float NewVal)
{
    const int k = GroupOf(sender());
    // The marker arrives as a plain int, so its range is checked before it is cast to the enum.
    if (k < 0 || WhichMarker < 0 || WhichMarker > 2)
        return;
    imaging::MoveLevelsMarker(curves_, k, static_cast<LevelsMarker>(WhichMarker), NewVal);
    RefreshFromCurves();
}

void CHistogramsControls::MinimumEdited()
{
    FieldEdited(static_cast<int>(LevelsMarker::Black));
}

void CHistogramsControls::MidPointEdited()
{
    FieldEdited(static_cast<int>(LevelsMarker::Mid));
}

void CHistogramsControls::MaximumEdited()
{
    FieldEdited(static_cast<int>(LevelsMarker::White));
}

// Called straight from the three field slots, so sender() still names the field whose signal is
// being delivered. A sender that is no QLineEdit becomes null, GroupOf gives -1 for it, and the
// field is not read.
void CHistogramsControls::FieldEdited(int marker)
{
    auto* field = qobject_cast<QLineEdit*>(sender());
    const int k = GroupOf(field);
    if (k < 0)
        return;
    bool read = false;
    // Parsed with the default locale, as RefreshFromCurves formats with it: where the comma is the
    // decimal sign, "12,50" is written and read as 12.5. Text that is no number counts as 0.
    double typed = QLocale().toDouble(field->text(), &read);
    if (!read)
        typed = 0;
    // A point typed onto the other end is ignored; the refresh shows the value that stays.
    imaging::TypeLevel(curves_, k, static_cast<LevelsMarker>(marker), typed);
    RefreshFromCurves();
}

void CHistogramsControls::OnReset()
{
    curves_.Reset();
    RefreshFromCurves();
}

// Changes only how the bars are drawn: the curves stay as they are and no change is signalled.
// Qt::Unchecked is 0, so any other state turns the log scale on.
void CHistogramsControls::OnLogScale(int inState)
{
    for (CHistogramAggregate* group : groups_)
        if (group)
            group->Pane().SetLogScale(inState != 0);
}

} // namespace ov::app

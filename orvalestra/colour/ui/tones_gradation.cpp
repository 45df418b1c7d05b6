/*
 * Builds the panel and keeps the selector's entry in step with CurrentCurve in the graph's curve
 * set. Curves put in from outside pass through Load, which copies and repaints them without
 * emitting ToneChanged. Mouse edits arrive as the graph's SignalToneChanged and leave as
 * ToneChanged, and so does a reset.
 */
#include "colour/ui/tones_gradation.h"

#include "colour/ui/tone_graph_frame.h"
#include "corrections/ui/gradient_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ov::app {

namespace {

constexpr int kRampThickness = 12;
constexpr int kOuterStretch = 100;

} // namespace

CTonesGradation::CTonesGradation(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHeightForWidth(false);
    setSizePolicy(policy);

    selector_ = new QComboBox(this);
    graph_ = new CToneGraphFrame(this);
    horizontalRamp_ = new CGradientFrame(false, this);
    horizontalRamp_->setFixedHeight(kRampThickness);
    verticalRamp_ = new CGradientFrame(true, this);
    verticalRamp_->setFixedWidth(kRampThickness);
    inLabel_ = new QLabel(this);
    outLabel_ = new QLabel(this);
    graph_->SetLabels(inLabel_, outLabel_);
    reset_ = new QPushButton(tr("Reset"), this);
    // In a dialog a push button is otherwise an auto-default one, and Return could then reset the
    // curves.
    reset_->setAutoDefault(false);
    reset_->setDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(selector_, 0, 2, 1, 5, Qt::AlignCenter);
    grid->addWidget(verticalRamp_, 1, 1, 5, 1);
    grid->addWidget(graph_, 1, 2, 5, 5);
    grid->addWidget(horizontalRamp_, 6, 2, 1, 5);
    grid->addWidget(inLabel_, 7, 2, 1, 2);
    grid->addWidget(outLabel_, 7, 4, 1, 2);
    grid->addWidget(reset_, 8, 2, 1, 5, Qt::AlignCenter);
    // The empty outer columns share the spare width equally, which keeps the graph centred; the
    // stretch in row 9 takes the spare height below the button.
    grid->setColumnStretch(0, kOuterStretch);
    grid->setColumnStretch(9, kOuterStretch);
    grid->setRowStretch(9, kOuterStretch);

    connect(selector_, &QComboBox::currentIndexChanged, this, &CTonesGradation::OnCurveIndexChanged);
    connect(reset_, &QPushButton::clicked, this, &CTonesGradation::OnReset);
    connect(graph_, &CToneGraphFrame::SignalToneChanged, this, &CTonesGradation::OnGraphFrameChanged);
}

void CTonesGradation::SetChannels(int channelCount, const imaging::CToneCurves& curves)
{
    // Clearing and refilling the selector runs OnCurveIndexChanged on the way: first with -1,
    // which it ignores, then with 0 as the first entry becomes current.
    selector_->clear();
    selector_->addItem(tr("Gradation"));
    if (channelCount == 3)
        selector_->addItems({tr("Red"), tr("Green"), tr("Blue")});
    else if (channelCount == 4)
        selector_->addItems({tr("Cyan"), tr("Magenta"), tr("Yellow"), tr("Black")});
    graph_->SetChannelCount(channelCount);
    Load(curves);
    selector_->setCurrentIndex(0);
    graph_->Curves().CurrentCurve = 0;
}

void CTonesGradation::SetToneData(const imaging::CToneCurves& curves)
{
    Load(curves);
}

void CTonesGradation::Load(const imaging::CToneCurves& curves)
{
    imaging::CToneCurves& own = graph_->Curves();
    // The assignment also brings in the CurrentCurve of `curves`, so the selector's choice has to
    // be put back after it, not before.
    own = curves;
    // The curve that the selector shows is the one the mouse edits.
    own.CurrentCurve = std::max(selector_->currentIndex(), 0);
    // The graph paints the polylines rather than the knots' own curve, so they are rebuilt before
    // the repaint.
    own.UpdatePolylines();
    graph_->update();
}

void CTonesGradation::OnCurveIndexChanged(int inNewIndex)
{
    // A selector being cleared has no entry; the graph keeps its curve.
    if (inNewIndex < 0)
        return;
    graph_->Curves().CurrentCurve = inNewIndex;
    graph_->update();
}

void CTonesGradation::OnReset()
{
    graph_->Curves().Reset();
    selector_->setCurrentIndex(0);
    // Set directly as well, because setCurrentIndex sends no signal when entry 0 is already
    // current.
    graph_->Curves().CurrentCurve = 0;
    graph_->update();
    emit ToneChanged();
}

void CTonesGradation::OnGraphFrameChanged()
{
    emit ToneChanged();
}

} // namespace ov::app

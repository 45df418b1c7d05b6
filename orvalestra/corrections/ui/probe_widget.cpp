/*
 * Lays out a grid of labels, three columns by kRows, and fills it cell by cell. The three public
 * slots differ only in the column they pass to Show, which lets ProbeCellText decide both the text
 * and whether the row is written. The last two columns keep the colours the constructor gives
 * them, while the raw column is recoloured by ColourRawValues for the picture at hand.
 */
#include "corrections/ui/probe_widget.h"

#include "corrections/model/corrections_modes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace ov::app {

namespace {

// The colour is set for all of the palette's groups, so it also holds while the label is disabled
// or its window inactive.
void SetTextColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

CProbeWidget::CProbeWidget(QWidget* parent) : QWidget(parent), group_(new QGroupBox(tr("Probe:"), this))
{
    auto* grid = new QGridLayout(group_);
    grid->addWidget(new QLabel(tr("Raw value"), group_), 0, 0);
    grid->addWidget(new QLabel(tr("Before (%)"), group_), 0, 1);
    grid->addWidget(new QLabel(tr("After (%)"), group_), 0, 2);
    const QColor shown[kRows] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::gray};
    // The labels start with what ProbeCellText gives for an empty text. Row 0 has to be one it
    // accepts, since the result is dereferenced.
    const QString blank = *ProbeCellText(0, {});
    for (int row = 0; row < kRows; ++row) {
        for (auto* column : {&raw_, &before_, &after_}) {
            auto* label = new QLabel(blank, group_);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*column)[row] = label;
        }
        SetTextColour(*before_[row], shown[row]);
        SetTextColour(*after_[row], shown[row]);
        // Grid row 0 holds the headings, so channel row 0 lies in grid row 1.
        grid->addWidget(raw_[row], row + 1, 0);
        grid->addWidget(before_[row], row + 1, 1);
        grid->addWidget(after_[row], row + 1, 2);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group_);
}

void CProbeWidget::ColourRawValues(int channels)
{
    // Black is the fallback: a channel count not listed below leaves all the rows black.
    std::array<QColor, kRows> colours{Qt::black, Qt::black, Qt::black, Qt::black};
    if (channels == 1)
        colours[0] = Qt::darkGray;
    else if (channels == 3)
        colours = {Qt::red, Qt::darkGreen, Qt::blue, Qt::black};
    else if (channels == 4)
        colours = {Qt::cyan, Qt::magenta, Qt::yellow, Qt::black};
    for (int row = 0; row < kRows; ++row)
        SetTextColour(*raw_[row], colours[row]);
}

void CProbeWidget::SetInput(int i, QString inText)
{
    Show(raw_, i, inText);
}

void CProbeWidget::SetOutput(int i, QString inText)
{
    Show(before_, i, inText);
}

void CProbeWidget::SetCorrOutput(int i, QString inText)
{
    Show(after_, i, inText);
}

// When ProbeCellText gives nothing, the column is not indexed and the label keeps its earlier
// text.
void CProbeWidget::Show(std::array<QLabel*, kRows>& column, int i, const QString& text)
{
    if (const std::optional<QString> cell = ProbeCellText(i, text))
        column[i]->setText(*cell);
}

} // namespace ov::app

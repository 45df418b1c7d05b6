/*
 * Builds the tool window's stack of pages for a mode and switches between them by index. The order
 * in which the constructor adds the pages is the index that ActivateTab takes, so the two must
 * change together. Closing records the window's position, and the next activation moves it back
 * there.
 */
#include "corrections/ui/corrections_controls.h"

#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/sharpening_controls.h"
#include "colour/ui/tones_gradation.h"
#include "colour/ui/wide_gamut_controls.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/histograms_controls.h"
#include "shell/records/program_context.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ov::app {

CCorrectionsControls::CCorrectionsControls(int mode, bool narrow, const ProgramContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Any other mode leaves the stack and the panel pointers null, which callers have to test.
    if (mode == ModeCorrections || mode == ModeCorrectionsDriver) {
        stack_ = new QStackedWidget(this);
        if (mode == ModeCorrections) {
            tone_ = new CTonesGradation(stack_);
            cast_ = new CCastControls(stack_);
            histograms_ = new CHistogramsControls(stack_);
            stack_->addWidget(tone_);
            stack_->addWidget(cast_);
            stack_->addWidget(histograms_);
        }
        // The gamut page is index 3 after tone, cast and histograms, but index 0 in the driver
        // mode; sharpening follows it as 4 or 1.
        if (narrow) {
            narrow_ = new CNarrowGamutControls(context, stack_);
            stack_->addWidget(narrow_);
        } else {
            wide_ = new CWideGamutControls(stack_);
            stack_->addWidget(wide_);
        }
        sharpening_ = new CSharpeningControls(stack_);
        stack_->addWidget(sharpening_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(stack_);
    }
    setWindowTitle(tr("Toolset"));
    adjustSize();
    // Placed once shown, when its pages have taken their sizes.
    show();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    move(ToolsetPlace(screenWidth, frameGeometry().width()));
}

void CCorrectionsControls::ActivateTab(int inTab)
{
    // An index outside the stack keeps the present page, yet the window is still shown.
    if (stack_ && inTab >= 0 && inTab < stack_->count())
        stack_->setCurrentIndex(inTab);
    if (closedAt_)
        move(*closedAt_);
    show();
}

void CCorrectionsControls::closeEvent(QCloseEvent* event)
{
    // Read before the base class handles the close and hides the window.
    closedAt_ = pos();
    QDialog::closeEvent(event);
}

} // namespace ov::app

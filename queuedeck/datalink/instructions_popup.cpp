/*
 * Shows the steps to take at the cutter's panel as fixed rich text in a framed dialog. Everything
 * is built in the constructor, and the caller only places and runs it.
 */
#include "queuedeck/datalink/instructions_popup.h"

#include "qt/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ov::queuedeck {

CInstructionsPopup::CInstructionsPopup(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Cutter Instructions"));
    auto* group = new QGroupBox;
    QLabel* text = qt::paragraph(
        tr("<p><b>Load Page to be cut, barcode should be on the right when facing the front of the  cutter.</b></p>"
           "<p>When Cutter displays Ready on the front panel, select the <b>Menu</b> button.</p><p>Select the "
           "<b>Right</b> Arrow for DataLink.</p><p>Select <b>3</b> for Barcode Cut.</p><p>Select <b>1</b> for "
           "Standard Barcode.</p><p>When the menu appears to position the head, just select the Enter button on the "
           "cutter and the process will be initiated.</p><p>Repeat above for each sheet to be cut. When finished "
           "cutting all jobs you can choose <b>Done</b> in the Spooler to end the Datalink process.</p>"));
    text->setTextFormat(Qt::RichText);
    // The width is that of 60 average characters and so follows the font: at 7 pixels each, the
    // label is at least 420 pixels wide.
    text->setMinimumWidth(30 * text->fontMetrics().averageCharWidth() * 2);
    (new QVBoxLayout(group))->addWidget(text);
    (new QVBoxLayout(this))->addWidget(group);
}

} // namespace ov::queuedeck

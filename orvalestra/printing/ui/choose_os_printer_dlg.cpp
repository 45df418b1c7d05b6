/*
 * Lets the user pick a print queue and its options, then turns the answer into a printer context
 * that is saved to the settings. The dialog lists the system queues once, and each change of queue
 * re-reads that queue's capabilities and refills the paper, media, tray, resolution and quality
 * boxes. The widgets hold the state: Choice() reads them afresh at each call, while the
 * capabilities kept from the last refill go with it into the new context.
 */
#include "printing/ui/choose_os_printer_dlg.h"

#include "formats/utf16.h"
#include "platform/cups/queues.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace ov::app {
namespace {

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

constexpr int kMostCopies = 999;
constexpr int kDraft = 3;
constexpr int kNormal = 4;
constexpr int kHigh = 5;

} // namespace

CChooseOSPrinterDlg::CChooseOSPrinterDlg(const CPrinterContext* current, QWidget* parent)
    : QDialog(parent), queues_(list_system_printers()), queue_(new QComboBox(this)), paper_(new QComboBox(this)),
      media_type_(new QComboBox(this)), tray_(new QComboBox(this)), resolution_(new QComboBox(this)),
      quality_(new QComboBox(this)), copies_(new QSpinBox(this)), orientation_(new QComboBox(this))
{
    setWindowTitle(tr("Printer Setup"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Printer:"), queue_);
    form->addRow(tr("Paper:"), paper_);
    form->addRow(tr("Media type:"), media_type_);
    form->addRow(tr("Tray:"), tray_);
    form->addRow(tr("Resolution:"), resolution_);
    form->addRow(tr("Quality:"), quality_);
    form->addRow(tr("Copies:"), copies_);
    form->addRow(tr("Orientation:"), orientation_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // QSpinBox clamps to this range, so a stored count of 0 set further down would show as 1.
    copies_->setRange(1, kMostCopies);
    // Portrait must stay at index 0 and Landscape at 1, because the stored orientation is restored
    // by index, while Choice() reads the bool held as item data.
    orientation_->addItem(tr("Portrait"), false);
    orientation_->addItem(tr("Landscape"), true);
    for (const SystemPrinter& queue : queues_)
        queue_->addItem(text_of(queue.name));
    // Connected after the queue names are added, since the first item added to an empty box
    // changes its index and would trigger a capability read.
    connect(queue_, &QComboBox::currentIndexChanged, this, &CChooseOSPrinterDlg::QueueChanged);
    if (current)
        Select(queue_, QString::fromStdU16String(current->printer_name()));
    // Selecting the queue emits no signal if the index stays the same, as when the stored printer
    // is first in the list or there is no stored one, so the first fill is requested explicitly.
    QueueChanged();
    // Stored options are applied only if they were recorded for the context's own printer. This
    // has to follow QueueChanged(), which clears the boxes and selects the queue's defaults.
    if (current && current->capabilities.printer_name == current->printer_name()) {
        const PrinterCapabilities& caps = current->capabilities;
        Select(paper_, PaperNameById(*current, static_cast<std::uint16_t>(caps.paper_size_id)));
        Select(media_type_, MediaTypeName(*current));
        copies_->setValue(caps.copies);
        orientation_->setCurrentIndex(caps.landscape ? 1 : 0);
    }
}

void CChooseOSPrinterDlg::Select(QComboBox* box, const QString& text)
{
    // findText() gives -1 when nothing matches, and the box then keeps its present entry.
    if (const int index = box->findText(text); index >= 0)
        box->setCurrentIndex(index);
}

void CChooseOSPrinterDlg::QueueChanged()
{
    // Reset first, so that a failed read leaves empty lists, and thus cleared and disabled boxes,
    // instead of the previous queue's options.
    capabilities_ = {};
    if (queue_->currentIndex() >= 0) {
        try {
            capabilities_ = read_queue_capabilities(queue_->currentText().toStdString());
        } catch (const std::system_error&) {
            // A queue that does not answer offers nothing to choose.
        }
    }
    const auto fill = [this](QComboBox* box, const std::vector<std::string>& names, const std::string& chosen) {
        box->clear();
        for (const std::string& name : names)
            box->addItem(text_of(name));
        // The first item added is already current, so a default that is not in the list leaves
        // that one selected.
        Select(box, text_of(chosen));
        box->setEnabled(!names.empty());
    };
    std::vector<std::string> papers;
    for (const QueuePaper& paper : capabilities_.papers)
        papers.push_back(paper.name);
    fill(paper_, papers, capabilities_.default_paper);
    fill(media_type_, capabilities_.media_types, capabilities_.default_media_type);
    fill(tray_, capabilities_.sources, capabilities_.default_source);
    resolution_->clear();
    for (const QueueResolution& resolution : capabilities_.resolutions) {
        const QString text = resolution.across_dpi == resolution.down_dpi
                                 ? tr("%1 dpi").arg(resolution.across_dpi)
                                 : tr("%1 × %2 dpi").arg(resolution.across_dpi).arg(resolution.down_dpi);
        // The label is translated text, so the numbers travel as item data for Choice() to read.
        // 600 by 600 shows as "600 dpi", 1200 by 600 as "1200 × 600 dpi".
        resolution_->addItem(text, QList<QVariant>{resolution.across_dpi, resolution.down_dpi});
        if (resolution == capabilities_.default_resolution)
            resolution_->setCurrentIndex(resolution_->count() - 1);
    }
    resolution_->setEnabled(resolution_->count() > 0);
    quality_->clear();
    for (const int quality : capabilities_.qualities) {
        // A value without a name is still offered, shown as its number: 4 reads "Normal", 7 reads
        // "7".
        const QString text = quality == kDraft    ? tr("Draft")
                             : quality == kNormal ? tr("Normal")
                             : quality == kHigh   ? tr("High")
                                                  : QString::number(quality);
        quality_->addItem(text, quality);
        if (quality == capabilities_.default_quality)
            quality_->setCurrentIndex(quality_->count() - 1);
    }
    quality_->setEnabled(quality_->count() > 0);
}

ContextChoice CChooseOSPrinterDlg::Choice() const
{
    ContextChoice choice;
    choice.queue = queue_->currentText().toStdString();
    // The box holds only names, so the device URI is looked up again by name in the list taken at
    // construction.
    for (const SystemPrinter& queue : queues_)
        if (queue.name == choice.queue)
            choice.port = queue.device_uri;
    choice.paper = paper_->currentText().toStdString();
    choice.media_type = media_type_->currentText().toStdString();
    choice.source = tray_->currentText().toStdString();
    // With no resolution selected the data converts to an empty list, and the choice keeps its
    // initial resolution.
    if (const QList<QVariant> dpi = resolution_->currentData().toList(); dpi.size() == 2)
        choice.resolution = {dpi[0].toInt(), dpi[1].toInt()};
    choice.quality = quality_->currentData().toInt();
    choice.copies = copies_->value();
    choice.landscape = orientation_->currentData().toBool();
    return choice;
}

std::unique_ptr<CPrinterContext> ChooseOSPrinter(QWidget* parent, CGlobalSettings& settings)
{
    const std::unique_ptr<CPrinterContext> current = GetPrinterContext(settings);
    if (!current)
        return nullptr;
    CChooseOSPrinterDlg dialog(current.get(), parent);
    // Cancelling and accepting with no queue selected both return null before anything is saved.
    if (dialog.exec() != QDialog::Accepted || dialog.Choice().queue.empty())
        return nullptr;
    std::unique_ptr<CPrinterContext> chosen = BuildPrinterContext(dialog.Choice(), dialog.Capabilities());
    // Saving comes before ReadDriverSettings(), so what is stored is the context as built from the
    // dialog's choice.
    SavePrinterContext(*chosen, &settings);
    ReadDriverSettings(*chosen, dialog.Capabilities());
    return chosen;
}

} // namespace ov::app

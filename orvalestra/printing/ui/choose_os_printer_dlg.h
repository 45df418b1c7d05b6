// The set-up of a system printer: which CUPS queue, and its paper, media type, tray, resolution, quality, copies and
// orientation, as the queue offers them. Accepting it makes the choice the context in use.
#pragma once

#include "platform/cups/queues.h"
#include "printing/model/printer_contexts.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace ov::app {

class CGlobalSettings;

class CChooseOSPrinterDlg : public QDialog {
    Q_OBJECT

public:
    /// Starts from `current`'s queue and choices where it names a queue of the list.
    CChooseOSPrinterDlg(const CPrinterContext* current, QWidget* parent);

    /// What the controls say.
    ContextChoice Choice() const;
    const QueueCapabilities& Capabilities() const { return capabilities_; }

private:
    void QueueChanged();
    void Select(QComboBox* box, const QString& text);

    std::vector<SystemPrinter> queues_;
    QueueCapabilities capabilities_;
    QComboBox* queue_;
    QComboBox* paper_;
    QComboBox* media_type_;
    QComboBox* tray_;
    QComboBox* resolution_;
    QComboBox* quality_;
    QSpinBox* copies_;
    QComboBox* orientation_;
};

/// Shows the set-up over `parent`; on OK the choice is saved and becomes the store's system printer in use, and its
/// context comes back with what the queue reports. Nothing when the user cancels or no queue answers.
std::unique_ptr<CPrinterContext> ChooseOSPrinter(QWidget* parent, CGlobalSettings& settings);

} // namespace ov::app

// Printer contexts of the printers that print through a system printer: which CUPS queue, with which of its papers,
// media types, trays and resolutions. A context is kept in a file per queue in the data root's "Contexts" folder, the
// queue in use is the store's "VokCurrentPrinter", and each job carries the context to the gateway.
#pragma once

#include "formats/printer_context.h"
#include "platform/cups/capabilities.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

namespace ov::app {

class CGlobalSettings;

/// The data root's folder of context files.
std::filesystem::path ContextsFolder();
/// False for a queue name that cannot name a file of the folder: empty, with "/", or starting with ".".
bool IsContextFileName(const QString& printer);

/// The context file of `printer`; nothing when there is none or it is refused.
std::unique_ptr<CPrinterContext> LoadPrinterContext(const QString& printer);
/// Replaces the context file whole. With `make_current`, the queue becomes the store's system printer in use. False
/// when the file cannot be written.
bool SavePrinterContext(const CPrinterContext& context, CGlobalSettings* make_current);
/// The queues that have a context file, in name order.
QStringList ListSavedPrinterContexts();

/// What the user chooses of a queue. Texts are the queue's own names; empty ones leave the queue's default.
struct ContextChoice {
    std::string queue;
    /// The queue's device, which stands for the port.
    std::string port;
    std::string paper;
    std::string media_type;
    std::string source;
    QueueResolution resolution;
    /// IPP's print-quality: 3 draft, 4 normal, 5 high; 0 for the queue's default.
    int quality = 0;
    int copies = 1;
    bool landscape = false;
};

/// The queue's defaults.
ContextChoice DefaultContextChoice(const std::string& queue, const std::string& port, const QueueCapabilities& caps);
/// Driver settings for the choice, with the choices as CUPS options behind them. Paper, tray and media-type
/// identifiers are positions in the queue's lists from 1.
std::unique_ptr<CPrinterContext> BuildPrinterContext(const ContextChoice& choice, const QueueCapabilities& caps);
/// The device of a queue; empty when the scheduler does not list it.
std::string QueuePort(const std::string& queue);
/// Fills what the queue reports, for the context's choices: lists, extents, device values and margins.
void ReadDriverSettings(CPrinterContext& context, const QueueCapabilities& capabilities);
/// The context in use: the saved one of the store's system printer, else one composed and saved for the scheduler's
/// default queue. Nothing without either.
std::unique_ptr<CPrinterContext> GetPrinterContext(CGlobalSettings& settings);

/// The queue's name of the context's media type; empty when it has none.
QString MediaTypeName(const CPrinterContext& context);
/// "Not defined" for an identifier that no paper has.
QString PaperNameById(const CPrinterContext& context, std::uint16_t id);
/// The media index of a printer model whose system driver the program knows; empty for others.
QString MediaIndexName(const QString& make_and_model);

} // namespace ov::app

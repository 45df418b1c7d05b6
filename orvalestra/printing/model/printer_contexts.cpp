#include "printing/model/printer_contexts.h"

#include "formats/utf16.h"
#include "platform/cups/queues.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/records/global_settings.h"

#include <QDebug>
#include <QDir>
#include <algorithm>

namespace ov::app {
namespace {

constexpr int kHmmPerTenthMm = 10;
constexpr std::int16_t kPortrait = 1;
constexpr std::int16_t kLandscape = 2;
/// The driver's named qualities, for negative values of dmPrintQuality.
constexpr const char* kNamedQualities[] = {"Draft", "Low", "Medium", "High"};
/// The most characters of a quality name.
constexpr qsizetype kQualityNameChars = 24;

std::u16string u16(const std::string& text)
{
    return utf16_from_utf8(text);
}

std::filesystem::path context_file(const QString& printer)
{
    return ContextsFolder() / (printer.toStdString() + ".context");
}

} // namespace

std::filesystem::path ContextsFolder()
{
    return data_root() / "Contexts";
}

bool IsContextFileName(const QString& printer)
{
    return !printer.isEmpty() && !printer.contains('/') && !printer.startsWith('.');
}

std::unique_ptr<CPrinterContext> LoadPrinterContext(const QString& printer)
{
    if (!IsContextFileName(printer))
        return nullptr;
    try {
        const std::string file = read_file(context_file(printer));
        const PrinterContextBlock read = decode_context_file(bytes_of(file));
        return std::make_unique<CPrinterContext>(read.printer_name, read.output_port, read.driver_settings);
    } catch (const std::exception& error) {
        qDebug() << "No context for" << printer << error.what();
        return nullptr;
    }
}

bool SavePrinterContext(const CPrinterContext& context, CGlobalSettings* make_current)
{
    const QString printer = QString::fromStdU16String(context.printer_name());
    if (!IsContextFileName(printer))
        return false;
    try {
        std::filesystem::create_directories(ContextsFolder());
        const Bytes file = encode_context_file(context);
        replace_file(context_file(printer), text_of(file));
    } catch (const std::exception& error) {
        qDebug() << "Could not save the context of" << printer << error.what();
        return false;
    }
    if (make_current)
        make_current->SetVokCurrentPrinter(printer);
    return true;
}

QStringList ListSavedPrinterContexts()
{
    QDir folder(QString::fromStdString(ContextsFolder().string()));
    QStringList printers;
    for (const QString& file :
         folder.entryList({"*.context", "*.Context", "*.CONTEXT"}, QDir::Files | QDir::NoSymLinks, QDir::Name))
        printers.append(file.left(file.size() - static_cast<qsizetype>(std::string_view(".context").size())));
    return printers;
}

ContextChoice DefaultContextChoice(const std::string& queue, const std::string& port, const QueueCapabilities& caps)
{
    return {.queue = queue,
            .port = port,
            .paper = caps.default_paper,
            .media_type = caps.default_media_type,
            .source = caps.default_source,
            .resolution = caps.default_resolution,
            .quality = caps.default_quality};
}

std::unique_ptr<CPrinterContext> BuildPrinterContext(const ContextChoice& choice, const QueueCapabilities& caps)
{
    DriverSettings settings;
    settings.dmDeviceName = u16(choice.queue);
    settings.dmOrientation = choice.landscape ? kLandscape : kPortrait;
    settings.dmCopies = static_cast<std::int16_t>(std::max(choice.copies, 1));
    std::vector<CupsOption> options;
    if (const int paper = paper_position(caps, choice.paper); paper > 0) {
        const QueuePaper& chosen = caps.papers[static_cast<std::size_t>(paper - 1)];
        settings.dmPaperSize = static_cast<std::int16_t>(paper);
        settings.dmPaperWidth = static_cast<std::int16_t>(chosen.width_hmm / kHmmPerTenthMm);
        settings.dmPaperLength = static_cast<std::int16_t>(chosen.length_hmm / kHmmPerTenthMm);
        options.push_back({"media", chosen.name});
    }
    settings.dmMediaType = static_cast<std::uint32_t>(position_from_one(caps.media_types, choice.media_type));
    settings.dmDefaultSource = static_cast<std::int16_t>(position_from_one(caps.sources, choice.source));
    settings.dmPrintQuality = static_cast<std::int16_t>(choice.resolution.across_dpi);
    settings.dmYResolution = static_cast<std::int16_t>(choice.resolution.down_dpi);
    settings.dmFields = DriverSettings::kOrientationField | DriverSettings::kPaperSizeField |
                        DriverSettings::kPaperLengthField | DriverSettings::kPaperWidthField;
    if (settings.dmMediaType > 0)
        options.push_back({"media-type", choice.media_type});
    if (settings.dmDefaultSource > 0)
        options.push_back({"media-source", choice.source});
    if (choice.resolution.across_dpi > 0)
        options.push_back({"printer-resolution", std::to_string(choice.resolution.across_dpi) + "x" +
                                                     std::to_string(choice.resolution.down_dpi) + "dpi"});
    if (choice.quality > 0)
        options.push_back({"print-quality", std::to_string(choice.quality)});
    if (choice.landscape)
        options.push_back({"orientation-requested", "4"});
    const Bytes block = encode_driver_settings(settings, encode_cups_options(options));
    return std::make_unique<CPrinterContext>(u16(choice.queue), u16(choice.port), block);
}

void ReadDriverSettings(CPrinterContext& context, const QueueCapabilities& caps)
{
    const DriverSettings settings = decode_driver_settings(context.driver_settings());
    PrinterCapabilities& out = context.capabilities;
    out = PrinterCapabilities();
    out.printer_name = context.printer_name();
    out.output_port = context.output_port();
    for (std::size_t i = 0; i < caps.papers.size(); ++i) {
        const QueuePaper& paper = caps.papers[i];
        out.paper_names.push_back(u16(paper.name));
        out.paper_ids.push_back(static_cast<std::uint16_t>(i + 1));
        out.paper_sizes.push_back({paper.width_hmm / kHmmPerTenthMm, paper.length_hmm / kHmmPerTenthMm});
        out.max_paper_width = std::max(out.max_paper_width, static_cast<std::uint32_t>(paper.width_hmm / 10));
        out.max_paper_length = std::max(out.max_paper_length, static_cast<std::uint32_t>(paper.length_hmm / 10));
        const auto width = static_cast<std::uint32_t>(paper.width_hmm / 10);
        const auto length = static_cast<std::uint32_t>(paper.length_hmm / 10);
        out.min_paper_width = i == 0 ? width : std::min(out.min_paper_width, width);
        out.min_paper_length = i == 0 ? length : std::min(out.min_paper_length, length);
    }
    for (std::size_t i = 0; i < caps.media_types.size(); ++i) {
        out.media_type_names.push_back(u16(caps.media_types[i]));
        out.media_type_ids.push_back(static_cast<std::uint32_t>(i + 1));
    }
    for (std::size_t i = 0; i < caps.sources.size(); ++i) {
        out.bin_names.push_back(u16(caps.sources[i]));
        out.bin_ids.push_back(static_cast<std::uint16_t>(i + 1));
    }
    for (const QueueResolution& resolution : caps.resolutions)
        out.resolutions.push_back({resolution.across_dpi, resolution.down_dpi});
    out.landscape_rotation_deg = 90;

    out.paper_size_id = settings.dmPaperSize;
    out.paper_width = settings.dmPaperWidth;
    out.paper_length = settings.dmPaperLength;
    out.landscape = settings.dmOrientation == kLandscape;
    out.colour_management_method = static_cast<std::int32_t>(settings.dmICMMethod);
    out.colour_management_intent = static_cast<std::int32_t>(settings.dmICMIntent);
    out.print_quality = settings.dmPrintQuality;

    // The chosen paper with the queue's margins; a custom size takes the first paper's margins. The gateway that
    // prints the context chooses the same way.
    const QueuePaper paper = chosen_paper(caps, settings.dmPaperSize, settings.dmPaperWidth, settings.dmPaperLength);
    const QueueResolution resolution = chosen_resolution(caps, settings.dmPrintQuality, settings.dmYResolution);
    const DeviceValues values = device_values(paper, resolution);
    std::ranges::copy(values, out.device_capabilities.begin());
    const DeviceMargins margins = margins_from_device_values(values, out.landscape);
    out.margins = {margins.left_in, margins.right_in, margins.top_in, margins.bottom_in};
    out.margin_copies.fill(out.margins);

    // CUPS names no colour profile for its queues.
    out.colour_profile_path = u16((data_root() / "color/OrvalestraDefault.icm").string());
    if (settings.dmPrintQuality < 0 && settings.dmPrintQuality >= -4)
        out.quality_text = u16(kNamedQualities[-settings.dmPrintQuality - 1]);
    else
        out.quality_text = u16(std::to_string(settings.dmPrintQuality));
    out.quality_text.resize(std::min<std::size_t>(out.quality_text.size(), kQualityNameChars));
    if (settings.dmCopies > 0)
        out.copies = settings.dmCopies;
    context.make_and_model = caps.make_and_model;
}

std::unique_ptr<CPrinterContext> GetPrinterContext(CGlobalSettings& settings)
{
    std::unique_ptr<CPrinterContext> context;
    if (const QString current = settings.GetVokCurrentPrinter(); !current.isEmpty()) {
        qDebug() << "Trying to restore context for " << current;
        context = LoadPrinterContext(current);
    }
    if (!context) {
        qDebug() << "Composing context for default printer";
        const std::optional<std::string> queue = default_system_printer();
        if (!queue)
            return nullptr;
        try {
            const QueueCapabilities caps = read_queue_capabilities(*queue);
            context = BuildPrinterContext(DefaultContextChoice(*queue, QueuePort(*queue), caps), caps);
        } catch (const std::system_error&) {
            return nullptr;
        }
        SavePrinterContext(*context, &settings);
    }
    try {
        ReadDriverSettings(*context, read_queue_capabilities(utf8_from_utf16(context->printer_name())));
    } catch (const std::system_error& error) {
        qDebug() << "The queue does not answer:" << error.what();
    }
    return context;
}

std::string QueuePort(const std::string& queue)
{
    for (const SystemPrinter& printer : list_system_printers())
        if (printer.name == queue)
            return printer.device_uri;
    return {};
}

QString MediaTypeName(const CPrinterContext& context)
{
    const PrinterCapabilities& caps = context.capabilities;
    if (caps.media_type_ids.empty() || caps.media_type_ids.size() != caps.media_type_names.size())
        return {};
    const std::uint32_t type = decode_driver_settings(context.driver_settings()).dmMediaType;
    const auto found = std::ranges::find(caps.media_type_ids, type);
    return found == caps.media_type_ids.end()
               ? QString()
               : QString::fromStdU16String(
                     caps.media_type_names[static_cast<std::size_t>(found - caps.media_type_ids.begin())]);
}

QString PaperNameById(const CPrinterContext& context, std::uint16_t id)
{
    const PrinterCapabilities& caps = context.capabilities;
    const auto found = std::ranges::find(caps.paper_ids, id);
    if (found == caps.paper_ids.end() || caps.paper_names.size() != caps.paper_ids.size())
        return "Not defined";
    return QString::fromStdU16String(caps.paper_names[static_cast<std::size_t>(found - caps.paper_ids.begin())]);
}

QString MediaIndexName(const QString& make_and_model)
{
    struct Known {
        const char* make_and_model;
        const char* index;
    };
    static constexpr Known kKnown[] = {
        {"Canon PRO-1000 series", "IPF1000_vok"}, {"Canon Pro-2000", "IPF2000_vok"},
        {"Canon Pro-4000", "IPF4000_vok"},        {"Canon Pro-6000", "IPF6000_vok"},
        {"EPSON SC-P5000 Series", "P5000_vok"},   {"EPSON SC-P7000 Series", "P7000_vok"},
        {"EPSON SC-P9000 Series", "P9000_vok"},   {"EPSON SC-P800 Series", "P800_vok"},
        {"EPSON SC-P600 Series", "P600_vok"},
    };
    qDebug() << "Looking for media index for " << make_and_model;
    for (const Known& known : kKnown)
        if (make_and_model.compare(known.make_and_model, Qt::CaseInsensitive) == 0)
            return known.index;
    qDebug() << "No known media index for " << make_and_model;
    return {};
}

} // namespace ov::app

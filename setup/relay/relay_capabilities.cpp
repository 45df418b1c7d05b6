#include "setup/relay/relay_capabilities.h"

#include "formats/byte_io.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "qt/core/plist.h"
#include "setup/install/setup_error.h"

#include <QBuffer>
#include <fmt/core.h>

namespace ov::setup {
namespace {

/// The widest page size of kind 7 stands this much past the printer's widest print.
constexpr float kKindSevenSlack_in = 0.1f;

Captured run_gateway(const std::string& printer, const std::string& gateway, const char* option, Wait wait)
{
    try {
        return run_captured({.program = GetDriversFolder() / gateway,
                             .arguments = {"-p", printer, option},
                             .input = Redirect::Null,
                             .group = Command::OwnGroup},
                            {}, wait);
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("The gateway {} of {} could not be asked with {}: {}", gateway, printer, option,
                                     error.code().message()));
    }
}

std::string text_of(const QVariant& value)
{
    return value.toString().toStdString();
}

std::vector<std::string> texts_of(const QVariant& list)
{
    std::vector<std::string> texts;
    for (const QVariant& element : list.toList())
        texts.push_back(text_of(element));
    return texts;
}

} // namespace

std::vector<std::string> MediaNamesSupporting(const PListDescription& description, MediaChoice choice)
{
    std::vector<std::string> names;
    for (const DescriptionMedia& media : description.media)
        if (choice == MediaChoice::Photo ? media.supports_photo : media.supports_matte)
            names.push_back(media.name);
    return names;
}

PListDescription read_plist_description(ByteView text, DescriptionKind kind, float max_width_in)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.data()), static_cast<int>(text.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QVariantMap root = qt::PListParser::Parse(buffer).toMap();
    // The sum is taken in single precision, as the printer's width is.
    const double widest = static_cast<double>(max_width_in + kKindSevenSlack_in);
    PListDescription description;
    for (const QVariant& entry : root.value("PageSizes").toList()) {
        const QVariantMap page = entry.toMap();
        if (!page.contains("Name") || !page.contains("Width") || !page.contains("Height"))
            continue;
        const DescriptionPageSize size{text_of(page.value("Name")), page.value("Width").toDouble(),
                                       page.value("Height").toDouble()};
        if (kind == DescriptionKind::PropertyListEx || size.width < widest)
            description.page_sizes.push_back(size);
    }
    description.ink_sets = texts_of(root.value("Inksets"));
    for (const QVariant& entry : root.value("Media").toList()) {
        const QVariantMap media = entry.toMap();
        description.media.push_back({text_of(media.value("Name")), media.value("SupportsPhoto").toBool(),
                                     media.value("SupportsMatte").toBool()});
    }
    description.paper_sources = texts_of(root.value("PaperSources"));
    return description;
}

RelayCapabilities QueryPrinterCapabilities(const std::string& printer, const std::string& gateway, Wait wait)
{
    const Captured status = run_gateway(printer, gateway, "-q", wait);
    if (status.output.size() < PrinterQueryReply::kSize)
        throw SetupError(fmt::format("The gateway {} of {} answered -q with {} bytes instead of {}.", gateway, printer,
                                     status.output.size(), PrinterQueryReply::kSize));
    RelayCapabilities capabilities{.reply = decode_query_reply(bytes_of(status.output))};
    if (!capabilities.reply.has_description())
        return capabilities;

    const Captured answer = run_gateway(printer, gateway, "-Q", wait);
    const ByteView bytes = bytes_of(answer.output);
    if (bytes.size() < kExtendedQueryHeaderSize)
        throw SetupError(fmt::format("The gateway {} of {} answered -Q with {} bytes, too few for a description.",
                                     gateway, printer, bytes.size()));
    ByteReader header(bytes, std::endian::little);
    const std::uint32_t size = header.u32();
    const auto kind = static_cast<DescriptionKind>(header.u32());
    const ByteView rest = bytes.subspan(kExtendedQueryHeaderSize);
    const std::size_t announced = size < kExtendedQueryHeaderSize ? 0 : size - kExtendedQueryHeaderSize;
    switch (kind) {
    case DescriptionKind::PropertyList:
    case DescriptionKind::PropertyListEx: {
        // A short list is left out; the queue can do without it.
        if (rest.size() < announced)
            break;
        PListDescription description =
            read_plist_description(rest.first(announced), kind, capabilities.reply.max_width_in);
        (kind == DescriptionKind::PropertyList ? capabilities.plist : capabilities.plist_ex) = std::move(description);
        break;
    }
    default: {
        const DescriptionBlock block{kind, Bytes(rest.begin(), rest.begin() + std::min(rest.size(), announced))};
        if (!block.is_binary() || static_cast<std::uint32_t>(kind) > 6)
            break;
        try {
            if (rest.size() < announced)
                throw StreamError("the block is shorter than its header says");
            capabilities.binary = decode_printer_description(block);
        } catch (const StreamError& error) {
            throw SetupError(fmt::format("The description that the gateway {} of {} sent cannot be read: {}.", gateway,
                                         printer, error.what()));
        }
    }
    }
    return capabilities;
}

} // namespace ov::setup

/*
 * Runs a printer's gateway program up to twice to learn what the printer can do. The first run
 * fetches a reply of fixed size; if that announces a description, a second run fetches one block,
 * whose kind decides which optional record is filled. Property lists go through the Qt reader and
 * are copied into plain standard types, while the binary kinds are decoded directly. Gateway
 * failures leave as SetupError with the gateway and the printer named, except that an unreadable
 * property list merely leaves the records empty.
 */
#include "setup/relay/relay_capabilities.h"

#include "formats/gateway_query.h"
#include "platform/paths.h"
#include "qt/core/printer_plist.h"
#include "setup/install/setup_error.h"

#include <fmt/core.h>

namespace ov::setup {
namespace {

/// The widest page size of kind 7 stands this much past the printer's widest print.
constexpr float kKindSevenSlack_in = 0.1f;

/// The kinds whose first block the relay reads; the others are left unread.
constexpr DescriptionKind kReadKinds[] = {
    DescriptionKind::Binary1, DescriptionKind::Binary2, DescriptionKind::Binary3,      DescriptionKind::Binary4,
    DescriptionKind::Binary5, DescriptionKind::Binary6, DescriptionKind::PropertyList, DescriptionKind::PropertyListEx};

// Builds the error without throwing it, so that both runs of the gateway share one wording and
// differ in the option named.
SetupError not_asked(const std::string& printer, const std::string& gateway, const char* option,
                     const GatewayQueryError& error)
{
    return SetupError(fmt::format("The gateway {} of {} could not be asked with {}: {}", gateway, printer, option,
                                  error.error.message()));
}

std::vector<std::string> texts_of(const QStringList& list)
{
    std::vector<std::string> texts;
    for (const QString& text : list)
        texts.push_back(text.toStdString());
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

// The single-precision sum can fall just below the decimal one: a width of 44 gives a limit of
// about 44.0999985, so a page 44.1 inches wide is already beyond it.
PListDescription read_plist_description(ByteView text, DescriptionKind kind, float max_width_in)
{
    // The sum is taken in single precision, as the printer's width is; kind 8 keeps every page size.
    const std::optional<double> width_limit =
        kind == DescriptionKind::PropertyListEx ? std::nullopt
                                                : std::optional(static_cast<double>(max_width_in + kKindSevenSlack_in));
    // QByteArray takes the length along with the pointer, so the text needs no terminating null.
    const qt::PListPrinterDescription read = qt::ReadPListPrinterDescription(
        QByteArray(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size())), width_limit);
    PListDescription description;
    for (const qt::PListPageSize& page : read.PageSizes)
        description.page_sizes.push_back({page.Name.toStdString(), page.Width, page.Height});
    description.ink_sets = texts_of(read.Inksets);
    for (const qt::PrinterMediaEntry& media : read.Media)
        description.media.push_back({media.Name.toStdString(), media.SupportsPhoto, media.SupportsMatte});
    description.paper_sources = texts_of(read.PaperSources);
    return description;
}

RelayCapabilities QueryPrinterCapabilities(const std::string& printer, const std::string& gateway, Wait wait)
{
    const std::filesystem::path program = GetDriversFolder() / gateway;
    RelayCapabilities capabilities;
    try {
        capabilities.reply = query_gateway(program, type_query_arguments(printer), wait);
    } catch (const GatewayQueryError& error) {
        if (error.kind == GatewayQueryError::NotStarted)
            throw not_asked(printer, gateway, "-q", error);
        // Any other failure of this run is reported as an answer of the wrong length.
        throw SetupError(fmt::format("The gateway {} of {} answered -q with {} bytes instead of {}.", gateway, printer,
                                     error.received, PrinterQueryReply::kSize));
    }
    // The printer's sizes and resolutions are in the reply, so a result without a description is
    // complete in itself.
    if (!capabilities.reply.has_description())
        return capabilities;

    std::optional<DescriptionBlock> block;
    try {
        block = describe_gateway(program, description_query_arguments(printer, std::nullopt), kReadKinds, wait);
    } catch (const GatewayQueryError& error) {
        // The reply is already stored, so a return from here still hands it on. A bad block is
        // forgiven just for the two property-list kinds; a binary one ends the query, as do a
        // failed start and a short answer.
        switch (error.kind) {
        case GatewayQueryError::NotStarted:
            throw not_asked(printer, gateway, "-Q", error);
        case GatewayQueryError::BadBlock:
            // A short list is left out; the queue can do without it.
            if (error.block_kind == DescriptionKind::PropertyList ||
                error.block_kind == DescriptionKind::PropertyListEx)
                return capabilities;
            throw SetupError(fmt::format("The description that the gateway {} of {} sent cannot be read: {}.", gateway,
                                         printer, "the block is shorter than its header says"));
        default:
            throw SetupError(fmt::format("The gateway {} of {} answered -Q with {} bytes, too few for a description.",
                                         gateway, printer, error.received));
        }
    }
    // No block is no failure: the caller gets the reply alone, as when none was announced.
    if (!block)
        return capabilities;
    if (block->kind == DescriptionKind::PropertyList || block->kind == DescriptionKind::PropertyListEx) {
        PListDescription description =
            read_plist_description(block->body, block->kind, capabilities.reply.max_width_in);
        (block->kind == DescriptionKind::PropertyList ? capabilities.plist : capabilities.plist_ex) =
            std::move(description);
        return capabilities;
    }
    // A block that arrived can still hold less than it announces, which shows only while it is
    // decoded.
    try {
        capabilities.binary = decode_printer_description(*block);
    } catch (const StreamError& error) {
        throw SetupError(fmt::format("The description that the gateway {} of {} sent cannot be read: {}.", gateway,
                                     printer, error.what()));
    }
    return capabilities;
}

} // namespace ov::setup

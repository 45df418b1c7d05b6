/*
 * Asks a printer's gateway for its description and turns the answer into the catalogue type that
 * fits its kind. FetchPrinterDescription passes describe_gateway the kinds in kReadKinds, and
 * parse picks the reader. Gateway and stream errors are caught and come back as texts: trouble in
 * getting an answer goes into result, a block that cannot be decoded into reader_error.
 */
#include "printing/model/description_fetch.h"

#include "formats/gateway_query.h"

#include <QCoreApplication>

namespace ov::app {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CQueryWorker)
};

/// The kinds that have a reader here; the gateway's answer of any other kind is left unread.
constexpr DescriptionKind kReadKinds[] = {
    DescriptionKind::Binary2,   DescriptionKind::Binary5,      DescriptionKind::Binary6,
    DescriptionKind::Binary664, DescriptionKind::PropertyList, DescriptionKind::PropertyListEx,
    DescriptionKind::CanonXml,  DescriptionKind::MediaXml,
};

/// A list of the property list may be no wider than the printer prints, with a tenth of an inch to spare.
constexpr double kWidthAllowance = 0.1;

ParsedDescription parse(const DescriptionBlock& block, float max_width_in)
{
    // Copies the bytes with an explicit length, so a zero byte inside the block does not cut it
    // short.
    const QByteArray body(reinterpret_cast<const char*>(block.body.data()), static_cast<qsizetype>(block.body.size()));
    switch (block.kind) {
    case DescriptionKind::PropertyList: {
        CPListMediaCatalog catalogue;
        // The width becomes a double before the tenth is added: a 44 inch printer gives a limit of
        // 44.1.
        catalogue.Fill(qt::ReadPListPrinterDescription(body, double(max_width_in) + kWidthAllowance));
        return catalogue;
    }
    case DescriptionKind::PropertyListEx: {
        CPListMediaCatalogEx catalogue;
        catalogue.Fill(qt::ReadPListPrinterDescription(body, double(max_width_in) + kWidthAllowance));
        return catalogue;
    }
    case DescriptionKind::CanonXml: {
        CCanonMediaCatalog catalogue;
        catalogue.Read(body.constData(), static_cast<std::size_t>(body.size()));
        return catalogue;
    }
    case DescriptionKind::MediaXml: {
        CLatexMediaCatalog catalogue;
        catalogue.Read(body.constData(), static_cast<std::size_t>(body.size()));
        return catalogue;
    }
    default:
        // The four binary kinds end up here. The decoder gets the whole block, since it needs the
        // kind as well as the bytes.
        return decode_printer_description(block);
    }
}

} // namespace

FetchedDescription FetchPrinterDescription(const DescriptionQuery& query)
{
    FetchedDescription fetched{.result = Texts::tr("Done")};
    try {
        // An empty answer is no error: description stays unset and result still reads "Done".
        if (const std::optional<DescriptionBlock> block = describe_gateway(query.gateway, query.arguments, kReadKinds))
            fetched.description = parse(*block, query.max_printable_width_in);
    } catch (const GatewayQueryError& error) {
        switch (error.kind) {
        case GatewayQueryError::NotStarted:
            fetched.result = Texts::tr("Error: couldn't contact printer driver, %1")
                                 .arg(QString::fromStdString(error.error.message()));
            break;
        // Both kinds mean that the answer broke off, so they share one text.
        case GatewayQueryError::NoHeader:
        case GatewayQueryError::ShortReply:
            fetched.result = Texts::tr("Error: can't get data from the printer driver, %1")
                                 .arg(Texts::tr("it ended without writing an answer"));
            break;
        case GatewayQueryError::BadBlock:
            // Leaves result at "Done", so a caller has to look at reader_error too before it
            // relies on the description.
            fetched.reader_error = Texts::tr("Error: can't query printer driver.");
            break;
        }
    } catch (const StreamError&) {
        // A binary block whose counts or names run past its end.
        fetched.reader_error = Texts::tr("Error: can't query printer driver.");
    }
    return fetched;
}

} // namespace ov::app

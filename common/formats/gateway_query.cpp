#include "formats/gateway_query.h"

#include "formats/byte_io.h"
#include "platform/process.h"

#include "platform/stream.h"
#include <algorithm>

namespace ov {
namespace {

Child start_gateway(const std::filesystem::path& gateway, const std::vector<std::string>& arguments)
{
    try {
        return Child({.program = gateway,
                      .arguments = arguments,
                      .input = Redirect::Null,
                      .output = Redirect::Piped,
                      .group = Command::OwnGroup});
    } catch (const std::system_error& error) {
        throw GatewayQueryError(GatewayQueryError::NotStarted, error.code(), 0);
    }
}

/// Waits for the gateway's end; one that outlasts the wait is ended first.
int end_gateway(Child& child, Wait wait)
{
    child.output = Fd();
    try {
        if (const std::optional<int> code = child.wait_for(wait))
            return *code;
    } catch (const std::system_error&) {
        // Broken off: the gateway is ended like one that outlasts the wait.
    }
    child.kill();
    return child.wait();
}

} // namespace

GatewayQueryError::GatewayQueryError(Kind kind, std::error_code error, int exit_code, std::size_t received,
                                     std::optional<DescriptionKind> block_kind)
    : std::runtime_error(error ? error.message() : "the printer's gateway gave no full answer"), kind(kind),
      error(error), exit_code(exit_code), received(received), block_kind(block_kind)
{
}

std::vector<std::string> type_query_arguments(const std::string& printer)
{
    return {"-p", printer, "-q"};
}

std::vector<std::string> description_query_arguments(const std::string& printer, std::optional<int> resolution_dpi)
{
    std::vector<std::string> arguments{"-p", printer};
    if (resolution_dpi)
        arguments.insert(arguments.end(), {"-R", std::to_string(*resolution_dpi)});
    arguments.emplace_back("-Q");
    return arguments;
}

PrinterQueryReply query_gateway(const std::filesystem::path& gateway, const std::vector<std::string>& arguments,
                                Wait wait)
{
    Child child = start_gateway(gateway, arguments);
    Bytes reply(PrinterQueryReply::kSize);
    std::size_t count = 0;
    try {
        count = read_fully(child.output.get(), reply, wait);
    } catch (const std::system_error&) {
        // A gateway that stalls counts as one that answers short.
    }
    const int exit_code = end_gateway(child, wait);
    if (count < reply.size())
        throw GatewayQueryError(GatewayQueryError::ShortReply, {}, exit_code, count);
    return decode_query_reply(reply);
}

std::optional<DescriptionBlock> describe_gateway(const std::filesystem::path& gateway,
                                                 const std::vector<std::string>& arguments,
                                                 std::span<const DescriptionKind> wanted, Wait wait)
{
    Child child = start_gateway(gateway, arguments);
    InputStream in(child.output.get(), wait);
    std::optional<DescriptionBlock> block;
    Bytes header(kExtendedQueryHeaderSize);
    std::size_t received = 0;
    std::optional<DescriptionKind> kind;
    try {
        received = in.read(header);
        if (received == header.size()) {
            ByteReader words(header, std::endian::little);
            words.skip(4);
            kind = static_cast<DescriptionKind>(words.u32());
            if (wanted.empty() || std::ranges::find(wanted, *kind) != wanted.end())
                block = read_description_block(header, in);
        }
    } catch (const std::exception&) {
        end_gateway(child, wait);
        throw GatewayQueryError(kind ? GatewayQueryError::BadBlock : GatewayQueryError::NoHeader, {}, 0, received,
                                kind);
    }
    if (!kind) {
        const int exit_code = end_gateway(child, wait);
        throw GatewayQueryError(GatewayQueryError::NoHeader, {}, exit_code, received);
    }
    end_gateway(child, wait);
    return block;
}

} // namespace ov

// Asking a printer's gateway what the printer offers: `-q` answers with the 500-byte query reply, `-Q` with one
// description block. Every program that asks goes through these, and words the failures in its own messages.
#pragma once

#include "formats/printer_description.h"
#include "formats/query_reply.h"
#include "platform/fd.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov {

/// Why a query gave no answer.
class GatewayQueryError : public std::runtime_error {
public:
    enum Kind {
        NotStarted, ///< the program could not be started; `error` says why
        ShortReply, ///< fewer bytes than the answer needs; `exit_code` is the gateway's
        NoHeader,   ///< `-Q` wrote fewer than the 8 bytes of a block's header
        BadBlock,   ///< a block that ends early or whose lists run past its end
    };

    GatewayQueryError(Kind kind, std::error_code error, int exit_code, std::size_t received = 0,
                      std::optional<DescriptionKind> block_kind = std::nullopt);

    Kind kind;
    std::error_code error;
    int exit_code = 0;
    /// For a short reply or header: the bytes that did arrive.
    std::size_t received = 0;
    /// For a bad block: the kind that its header named.
    std::optional<DescriptionKind> block_kind;
};

/// The arguments of the type query.
std::vector<std::string> type_query_arguments(const std::string& printer);
/// The arguments of the description query; without a resolution the gateway takes its default.
std::vector<std::string> description_query_arguments(const std::string& printer, std::optional<int> resolution_dpi);

/// Runs `gateway` with `arguments` and reads the query reply. A gateway that outlasts `wait` is ended. Throws
/// GatewayQueryError.
PrinterQueryReply query_gateway(const std::filesystem::path& gateway, const std::vector<std::string>& arguments,
                                Wait wait = {});

/// Runs `gateway` with `arguments` and reads the one block it answers with; nothing for a kind that no reader knows
/// or that is not among `wanted` (when that is not empty), whose body is then left unread, as is whatever follows
/// the block. Throws GatewayQueryError.
std::optional<DescriptionBlock> describe_gateway(const std::filesystem::path& gateway,
                                                 const std::vector<std::string>& arguments,
                                                 std::span<const DescriptionKind> wanted = {}, Wait wait = {});

} // namespace ov

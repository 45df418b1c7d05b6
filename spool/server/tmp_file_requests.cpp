// The requests that put a file into the spool folder's "tmp" and get one from it.
#include "formats/text.h"
#include "platform/socket.h"
#include "spool/server/failure.h"
#include "spool/server/file_transfer.h"
#include "spool/server/handlers.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

using spool::DialogueLetter;

constexpr const char* kNoPutLine = "PrintServer: couldn't get file line in do_put_file().";
constexpr DialogueLine kSpaceLine{DialogueLetter::Space, kNoPutLine,
                                  "PrintServer: C command missing in do_put_file()."};
constexpr DialogueLine kFileLine{DialogueLetter::File, kNoPutLine, "PrintServer: F command missing in do_put_file()."};
constexpr const char* kNoSecondConnection = "PrintServer: couldn't get fp_out do_get_file().";

/// The body is a header with the length of the name that follows it.
std::string read_file_name(Request& request, std::endian length_order, const char* cut_short)
{
    constexpr std::size_t kLengthOffset = 12;
    const Bytes header = request.body();
    const std::int32_t length = ByteReader(header, length_order).slice(kLengthOffset, 4).i32();
    request.announce(length);
    try {
        const Bytes name = request.take(length);
        ByteReader in = spool::wire_reader(name);
        return spool::read_name(in, name.size());
    } catch (const InputEnded&) {
        throw RequestError(cut_short);
    }
}

/// Where `name` leads with all links resolved, which must be inside "tmp". A relative name starts there.
fs::path confined(const std::string& name)
{
    ensure_folder(spool_tmp_folder());
    const fs::path tmp = fs::canonical(spool_tmp_folder());
    const fs::path named = tmp / name;
    const fs::path path =
        fs::exists(named) ? fs::canonical(named) : fs::canonical(named.parent_path()) / named.filename();
    if (!path.native().starts_with((tmp / "").native()) || !is_plain_file_name(named.filename().native()))
        throw std::system_error(std::make_error_code(std::errc::permission_denied));
    return path;
}

/// A listener on an IPv6 address sees its IPv4 clients in this disguise.
std::string without_ipv6_prefix(const std::string& address)
{
    constexpr std::string_view kPrefix = "::ffff:";
    return address.starts_with(kPrefix) ? address.substr(kPrefix.size()) : address;
}

/// Address and port go out as the numbers that their network-order bytes make when read little-endian.
std::string second_connection_line(const Endpoint& listener)
{
    ByteWriter bytes = spool::wire_writer();
    for (const std::string_view part : split(listener.address, '.'))
        bytes.u8(static_cast<std::uint8_t>(parse_number<unsigned>(part).value_or(0)));
    if (bytes.size() != 4)
        throw RequestError(kNoSecondConnection); // the line has no room for an IPv6 address
    ByteReader numbers(bytes.u16(listener.port).data(), std::endian::little);
    const std::uint32_t address = numbers.u32();
    return fmt::format("C: {} {}\n", address, numbers.u16());
}

/// Offers the address that the client is known to reach, and turns away everybody but the client.
Fd open_second_connection(ClientState& client)
{
    using Clock = std::chrono::steady_clock;
    const Fd listener = tcp_listen(without_ipv6_prefix(client.settings.own_address), 0);
    client.connection.write(second_connection_line(local_endpoint(listener.get())));
    client.connection.flush();
    for (const auto deadline = Clock::now() + client.settings.second_connection_wait; Clock::now() < deadline;) {
        Fd socket = tcp_accept(listener.get(), {std::chrono::ceil<Duration>(deadline - Clock::now())});
        if (peer_endpoint(socket.get()).address == without_ipv6_prefix(client.settings.client_address))
            return socket;
    }
    throw RequestError(kNoSecondConnection);
}

/// Gives the number of bytes sent.
std::uint64_t copy_to_socket(const Fd& file, Fd socket, Wait wait)
{
    Bytes chunk(kCopyChunk);
    for (std::uint64_t sent = 0;;) {
        std::size_t count = 0;
        try {
            count = read_some(file.get(), chunk);
        } catch (const std::system_error& error) {
            throw RequestError(
                fmt::format("PrintServer: error reading file in do_get_file(): {}.", error.code().message()));
        }
        if (count == 0)
            return sent;
        or_explain("PrintServer: error sending file data in do_get_file(): ",
                   [&] { write_all(socket.get(), ByteView(chunk).first(count), wait); });
        sent += count;
    }
}

} // namespace

void do_put_file(ClientState& client, Request& request)
{
    request.expect(kSpaceLine);
    const std::string name =
        read_file_name(request, std::endian::big, "PrintServer: couldn't get filename in do_put_file().");
    const SpaceWanted wanted = parse_space_wanted(request.next_line());
    if (wanted.files != 1)
        throw RequestError("PrintServer: only one file transfer per invocation allowed in do_put_file().");
    or_fail(fmt::format("PrintServer: couldn't open file {} in do_put_file().", name), [&] {
        const fs::path path = confined(name);
        answer_space_wanted(client.connection, wanted, path.parent_path());
        request.expect(kFileLine);
        request.next_line();
        receive_file(request, path);
    });
    client.connection.reply(spool::Letter::PutFile);
}

void do_get_file(ClientState& client, Request& request)
{
    const std::string name =
        read_file_name(request, std::endian::little, "PrintServer: couldn't get filename in do_get_file().");
    const Fd file = or_explain(fmt::format("PrintServer: couldn't open file {}: ", name),
                               [&] { return open_regular_file(confined(name)); });
    client.connection.write(fmt::format("F:0 {} 0\n", size_of_file(file.get())));
    Fd socket = or_fail(kNoSecondConnection, [&] { return open_second_connection(client); });
    const std::uint64_t sent = copy_to_socket(file, std::move(socket), {client.settings.second_connection_wait});
    client.connection.write(fmt::format("F:0 {} 0\n", sent));
}

} // namespace ov::print_server

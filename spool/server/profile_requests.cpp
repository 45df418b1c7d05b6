// The requests that ask for a colour profile and bring one.
#include "formats/text.h"
#include "platform/paths.h"
#include "spool/server/failure.h"
#include "spool/server/file_transfer.h"
#include "spool/server/handlers.h"

#include <fmt/core.h>

namespace ov::print_server {
namespace {

constexpr DialogueLine kProfileLine{spool::DialogueLetter::File, "couldn't get file line in do_add_profile().",
                                    "Option F is missing in do_add_profile(). {}"};

// The name fills the whole body, so the body's length is passed on as its size.
std::string read_profile_name(Request& request)
{
    const Bytes body = request.body();
    ByteReader in = spool::wire_reader(body);
    return spool::read_name(in, body.size());
}

// A name that is not plain, a file that cannot be measured and an empty file all get the same
// answer: missing.
std::string presence_text(const std::string& name)
{
    std::error_code missing;
    // A refused name yields 0 without the disk being asked, so such a name is never joined to the
    // colour folder here.
    const std::uintmax_t size =
        is_plain_file_name(name) ? std::filesystem::file_size(GetColorFolder() / name, missing) : 0;
    if (missing || size == 0)
        return std::string(spool::kProfileMissingText);
    return fmt::format("profile is present, size is {} bytes", size);
}

} // namespace

void do_check_for_profile(ClientState& client, Request& request)
{
    client.connection.reply(spool::Letter::CheckProfile, presence_text(read_profile_name(request)));
}

void do_add_profile(ClientState& client, Request& request)
{
    const std::string name = read_profile_name(request);
    client.connection.reply(spool::Letter::AddProfile, presence_text(name));
    // The first reply must not sit in a buffer while the server waits for the client's file line.
    client.connection.flush();

    request.expect(kProfileLine);
    request.next_line();
    const std::filesystem::path path = GetColorFolder() / name;
    // The name is checked only after the file line has been read. By then its byte count is noted,
    // so skip_rest() can pass over the contents of a refused profile.
    or_explain(fmt::format("Couldn't open {} in do_add_profile(). ", shown(path)), [&] {
        if (!is_plain_file_name(name))
            throw_missing_file();
        receive_file(request, path);
    });
    client.connection.reply(spool::Letter::AddProfile, "profile was transferred");
}

} // namespace ov::print_server

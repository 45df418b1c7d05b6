// Prints the profile that the display holds for the monitor named on the command line (0 when none is named): its
// bytes in hexadecimal, or "none". `set MONITOR FORMAT FILE` puts the file's bytes into the root window's property of
// that monitor as items of FORMAT bits, as a desktop does; the display must keep properties between clients.
#include "platform/display/display_profile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

int set_property(int monitor, int format, const char* file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::string name = monitor == 0 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(monitor);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    // In pieces that fit a request; the first replaces what was there.
    const std::size_t item = static_cast<std::size_t>(format / 8);
    constexpr std::size_t kPiece = 64 * 1024;
    std::size_t at = 0;
    do {
        const std::size_t size = std::min(kPiece, bytes.size() - at);
        const xcb_void_cookie_t cookie = xcb_change_property_checked(
            connection, at == 0 ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND, root, atom->atom, XCB_ATOM_CARDINAL,
            static_cast<std::uint8_t>(format), static_cast<std::uint32_t>(size / item), bytes.data() + at);
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            std::fprintf(stderr, "X error %d\n", error->error_code);
            std::free(error);
            return 1;
        }
        at += size;
    } while (at < bytes.size());
    std::free(atom);
    xcb_disconnect(connection);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "set") == 0)
        return set_property(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    const auto profile = ov::display_icc_profile(argc > 1 ? std::atoi(argv[1]) : 0);
    if (!profile) {
        std::printf("none\n");
        return 0;
    }
    for (const unsigned char byte : *profile)
        std::printf("%02x", byte);
    std::printf("\n");
    return 0;
}

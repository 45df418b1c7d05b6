/*
 * Fetches a monitor's ICC profile from the X server: it connects, finds the root window of the
 * default screen, looks up the property's atom and collects its bytes read by read. Each step
 * needs the result of the one before, and a step that fails ends the call with nullopt, not with
 * part of a profile. Owning pointers release the connection and the replies on those early
 * returns.
 */
#include "platform/display/display_profile.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace ov {
namespace {

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

/// Replies are malloc'ed by xcb.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

/// A profile is a few kilobytes; larger ones come in several reads of this many 32-bit units.
constexpr std::uint32_t kChunkUnits = 64 * 1024;

} // namespace

std::optional<Bytes> display_icc_profile(int monitor)
{
    int default_screen = 0;
    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, &default_screen));
    // xcb_connect returns an object even when it fails, so the error must be asked for; the failed
    // connection still needs the disconnect that its owner does.
    if (xcb_connection_has_error(connection.get()) || monitor < 0)
        return std::nullopt;

    // The desktop keeps every monitor's profile on the root window of the screen that spans them.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // For a display such as :0.1 default_screen is 1 and the iterator steps once.
    for (int i = 0; i < default_screen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return std::nullopt;
    const xcb_window_t root = screens.data->root;

    const std::string name = monitor == 0 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(monitor);
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 1 /* only if it exists */,
                                              static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;

    Bytes profile;
    std::uint32_t offset_units = 0;
    for (;;) {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection.get(),
                                   xcb_get_property(connection.get(), 0, root, atom->atom, XCB_GET_PROPERTY_TYPE_ANY,
                                                    offset_units, kChunkUnits),
                                   nullptr),
            &std::free);
        // A property that is not set on this window answers with format 0, so it ends here too.
        if (!reply || reply->format != 8)
            return std::nullopt;
        const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        profile.insert(profile.end(), bytes, bytes + length);
        if (reply->bytes_after == 0)
            break;
        // Offsets count units of 4 bytes. Of 300000 bytes the first read brings 262144 and leaves
        // 37856, which the second fetches from unit 65536.
        offset_units += static_cast<std::uint32_t>(length) / 4;
    }
    if (profile.empty())
        return std::nullopt;
    return profile;
}

} // namespace ov

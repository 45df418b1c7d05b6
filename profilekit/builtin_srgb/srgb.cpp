/*
 * Gives a view of profile bytes compiled into the program, valid throughout its run.
 */
#include "profilekit/builtin_srgb/srgb.h"

namespace ov {

std::span<const std::uint8_t> builtin_srgb_profile()
{
    static constexpr std::uint8_t kBytes[] = {
#include "srgb_bytes.inc"
    };
    return kBytes;
}

} // namespace ov

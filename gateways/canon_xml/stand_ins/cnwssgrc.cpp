// A stand-in of the raster compressor for the tests, which they can undo: a tag byte, then the row as it is (0) or
// its exclusive or with the seed row (1). With $OV_STAND_IN_OVERSTATES set it claims more bytes than it may write.
// The maker's library is not known to bear calls from two threads at once, so a call that overlaps another in the same
// loaded copy fails.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> calls_running{0};

} // namespace

extern "C" {

__attribute__((visibility("default"))) extern const char ov_stand_in_marker[];
const char ov_stand_in_marker[] = "ov-test-stand-in-of-a-maker-library";

__attribute__((visibility("default"))) int SGRC_Compress(std::uint8_t* out, const std::uint8_t* seed,
                                                         const std::uint8_t* row, int count)
{
    if (calls_running.fetch_add(1) != 0) {
        calls_running.fetch_sub(1);
        return -1;
    }
    out[0] = seed ? 1 : 0;
    for (int at = 0; at < count; ++at)
        out[1 + at] = seed ? static_cast<std::uint8_t>(row[at] ^ seed[at]) : row[at];
    calls_running.fetch_sub(1);
    return std::getenv("OV_STAND_IN_OVERSTATES") ? 2 * count + 33 : count + 1;
}
}

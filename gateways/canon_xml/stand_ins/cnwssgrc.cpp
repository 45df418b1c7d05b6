// A stand-in of the raster compressor for the tests, which they can undo: a tag byte, then the row as it is (0) or
// its exclusive or with the seed row (1). With $OV_STAND_IN_OVERSTATES set it claims more bytes than it may write.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {

__attribute__((visibility("default"))) extern const char ov_stand_in_marker[];
const char ov_stand_in_marker[] = "ov-test-stand-in-of-a-maker-library";

__attribute__((visibility("default"))) int SGRC_Compress(std::uint8_t* out, const std::uint8_t* seed,
                                                         const std::uint8_t* row, int count)
{
    out[0] = seed ? 1 : 0;
    for (int at = 0; at < count; ++at)
        out[1 + at] = seed ? static_cast<std::uint8_t>(row[at] ^ seed[at]) : row[at];
    return std::getenv("OV_STAND_IN_OVERSTATES") ? 2 * count + 33 : count + 1;
}
}

// Takes any bytes for the PDF converter's separated planes and reads them as the separations view does, asking for
// the planes by name or not and with a small memory limit. Whatever the stream claims, the read ends in planes of the
// size it states or in a StreamError.
#include "formats/separation_stream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ov;
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    try {
        InputStream in(Bytes(data, data + size));
        const SeparationStream stream =
            read_separation_stream(in, {.named = (choice & 1) != 0, .names = (choice & 2) != 0, .byte_limit = 1 << 20});
        for (const Bytes& plane : stream.planes)
            if (plane.size() != static_cast<std::size_t>(stream.columns) * stream.rows)
                std::abort();
        if ((choice & 2) && stream.names.size() != stream.planes.size())
            std::abort();
    } catch (const StreamError&) {
    }
    return 0;
}

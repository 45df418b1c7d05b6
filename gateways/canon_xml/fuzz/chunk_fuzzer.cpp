// Feeds the decoder of chunked replies in pieces of every size, as a printer might send them.
#include "gateways/canon_xml/chmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 17;
    ov::canon::ChunkedBody body;
    for (ov::ByteView rest(data + 1, size - 1); !rest.empty();) {
        const std::size_t taken = std::min(piece, rest.size());
        if (!body.feed(rest.first(taken)))
            break;
        rest = rest.subspan(taken);
    }
    if (body.complete())
        (void)body.take();
    return 0;
}

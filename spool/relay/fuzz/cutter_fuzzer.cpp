// Feeds relay print data in pieces to the page cutter. The first byte picks the pieces' size; the rest is the data,
// behind a valid header when the second byte is odd, so that the rows are reached as well as the header.
//
//     TMPDIR=/dev/shm cutter_fuzzer CORPUS
#include "formats/relay_port.h"
#include "spool/relay/cutter.h"
#include "tests/support/support.h"

#include <fmt/core.h>

namespace {

using namespace ov;
using namespace ov::relay;

class CountingSink : public PageSink {
public:
    explicit CountingSink(const std::filesystem::path& folder) : folder_(folder) {}

    std::filesystem::path start_page(const RelayPortHeader&, int page) override
    {
        return folder_ / fmt::format("{}.tif", page % 4);
    }
    void finish_page() override {}
    void abandon_page() noexcept override {}

private:
    std::filesystem::path folder_;
};

Bytes small_header()
{
    return encode_relay_header({.page_size = 3 * 7 * 5,
                                .row_stride = 3 * 7,
                                .width = 7,
                                .height = 5,
                                .media_width_in = 1,
                                .media_height_in = 1,
                                .page_width_in = 1,
                                .page_height_in = 1,
                                .image_resolution = 72,
                                .print_resolution = 72});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempDir folder;
    if (size < 2)
        return 0;
    const std::size_t piece = data[0] + 1;
    Bytes input = data[1] % 2 ? small_header() : Bytes{};
    input.insert(input.end(), data + 2, data + size);
    try {
        (void)decode_relay_header(input);
    } catch (const RelayHeaderError&) {
    }
    CountingSink sink(folder.path());
    PageCutter cutter(sink);
    try {
        for (std::size_t at = 0; at < input.size(); at += piece)
            cutter.write(ByteView(input).subspan(at, std::min(piece, input.size() - at)));
        cutter.finish();
    } catch (const RelayError&) {
    }
    return 0;
}

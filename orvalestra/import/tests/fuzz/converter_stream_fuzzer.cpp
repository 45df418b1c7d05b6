// Takes any bytes for a converter's stream and reads them as a preview, as a turned picture and as full-resolution
// pixels into a small record. Whatever the stream claims, the reads end in a picture or a StreamError.
#include "import/core/converter_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ov;
    using namespace ov::app;
    const Bytes bytes(data, data + size);
    const int rotation = size > 0 ? data[size - 1] % 4 : 0;
    try {
        InputStream in(bytes);
        const ConverterPicture preview = ReadRasterPreview(in, {.limit = 64, .spot_names = rotation == 1});
        if (preview.pixels.size() !=
            std::size_t(preview.columns) * preview.rows * preview.channels * preview.bytes_per_sample)
            std::abort();
    } catch (const StreamError&) {
    }
    try {
        InputStream in(bytes);
        ReadTurnedRaster(in, rotation);
    } catch (const StreamError&) {
    }
    HiResDataRecord record;
    record.width = 3;
    record.height = 2;
    record.channels = 3;
    record.bytesPerSample = 1;
    record.rotation = rotation;
    record.HoldInMemory();
    InputStream in(bytes);
    ReadHiResData(in, record, {}, 4);
    return 0;
}

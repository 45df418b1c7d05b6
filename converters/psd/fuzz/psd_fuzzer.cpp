// Feeds the Photoshop reader arbitrary bytes and asks it for everything that it can give.
#include "converters/psd/reader.h"
#include "platform/files.h"

using namespace ov;
using namespace ov::converters;

// The reader works on a descriptor, so the input goes into a work file first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Fd file = open_work_file(std::filesystem::temp_directory_path());
    write_at(file.get(), 0, {data, size});
    try {
        // Opened without transparency, because a reader that found some returns no thumbnail.
        CPSDReaderModule::Open(file.get(), false).ReadThumbnail();
        CPSDReaderModule reader = CPSDReaderModule::Open(file.get(), true);
        reader.resolution();
        reader.GetICCProfile();
        reader.contours();
        const auto& layer = reader.transparency_bounds();
        // Room for one alpha sample before the colour: 100 columns of 16-bit RGB need 800 bytes.
        Bytes row(std::size_t(reader.header().columns) * (reader.GetSamplesPerPixel() + 1) *
                  reader.GetBytesPerSample());
        for (std::int32_t y = 0; y < reader.header().rows; ++y) {
            reader.ReadRow(row, y, 1);
            if (layer)
                reader.read_alpha(row, y);
        }
        // The layer may reach below the canvas, so its last row is requested separately, at one
        // byte a pixel.
        if (layer && layer->height() > 0) {
            row.resize(layer->width());
            reader.ReadTransparencyRow(row, layer->height() - 1);
        }
    } catch (const ForeignFile&) {
    } catch (const UnsupportedPicture&) {
    } catch (const StreamError&) {
    }
    // The three exceptions caught above are normal answers to damaged input; others escape and
    // count as a finding.
    return 0;
}

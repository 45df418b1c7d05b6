/*
 * Presents a Photoshop document as the Picture that the shared converter reads. The constructor
 * opens the file, lets the reader parse it and settles the format once; the other methods mostly
 * pass calls on to the reader. Rows come out strictly in sequence, counted by a private position.
 */
#include "converters/psdraster/psd_picture.h"

#include "converters/psd/reader.h"
#include "platform/files.h"

namespace ov::converters {
namespace {

class PsdDocument : public Picture {
public:
    explicit PsdDocument(const ConverterOptions& options)
        : file_(open_file(options.input)), reader_(file_.get(), options.alpha)
    {
        const PsdHeader& header = reader_.header();
        const auto [x_resolution, y_resolution] = reader_.resolution();
        format_ = {.rows = header.rows,
                   .columns = header.columns,
                   .colour_samples = reader_.GetSamplesPerPixel(),
                   .bytes_per_sample = reader_.GetBytesPerSample(),
                   .alpha = reader_.transparency_bounds().has_value(),
                   .lab = header.colour_mode == PsdHeader::kLab,
                   .x_resolution = x_resolution,
                   .y_resolution = y_resolution};
    }

    const PictureFormat& format() const override { return format_; }
    void check_supported() const override { reader_.check_supported(); }
    // The unsigned factor makes the multiplication unsigned. Four channels of 8 bits give 32,
    // counting the channels of the header, not the samples delivered.
    int depth() const override { return static_cast<int>(1u * reader_.header().channels * reader_.header().depth); }
    Bytes profile() override { return reader_.GetICCProfile(); }
    Contours contours() override { return reader_.contours(); }

    void read_row(ByteSpan row) override
    {
        // Both calls fill parts of the same row, so the position may advance only in the second.
        if (format_.alpha)
            reader_.read_alpha(row, next_row_);
        reader_.ReadRow(row, next_row_++, format_.alpha);
    }

private:
    // Declared before the reader, which is built from its descriptor and must be destroyed first.
    Fd file_;
    CPSDReaderModule reader_;
    PictureFormat format_;
    std::int32_t next_row_ = 0;
};

} // namespace

std::unique_ptr<Picture> open_psd(const ConverterOptions& options)
{
    return std::make_unique<PsdDocument>(options);
}

} // namespace ov::converters

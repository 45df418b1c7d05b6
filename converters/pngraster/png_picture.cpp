#include "converters/pngraster/png_picture.h"

#include "platform/files.h"

#include <png.h>

namespace ov::converters {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

/// Owns the library's state, also when the picture's constructor fails.
struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

class PngPicture : public Picture, private Decoder {
public:
    explicit PngPicture(Fd file) : file_(std::move(file)), input_(file_.get())
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, [](png_structp, png_const_charp) {});
        info = png_create_info_struct(png);
        if (!info)
            throw std::bad_alloc();
        guarded([&] {
            png_set_read_fn(png, this, on_read);
            png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
            png_read_info(png, info);
            png_set_expand(png);
            png_set_swap_alpha(png);
            png_set_swap(png);
            passes_ = png_set_interlace_handling(png);
            png_read_update_info(png, info);
        });
        const int type = png_get_color_type(png, info);
        const double inches_per_metre = 100 / kCentimetresPerInch;
        format_ = {.rows = static_cast<std::int32_t>(png_get_image_height(png, info)),
                   .columns = static_cast<std::int32_t>(png_get_image_width(png, info)),
                   .colour_samples = type & PNG_COLOR_MASK_COLOR ? 3 : 1,
                   .bytes_per_sample = png_get_bit_depth(png, info) / 8,
                   .alpha = (type & PNG_COLOR_MASK_ALPHA) != 0,
                   .x_resolution = png_get_x_pixels_per_meter(png, info) / inches_per_metre,
                   .y_resolution = png_get_y_pixels_per_meter(png, info) / inches_per_metre};
    }

    const PictureFormat& format() const override { return format_; }

    Bytes profile() override
    {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep data = nullptr;
        png_uint_32 size = 0;
        png_get_iCCP(png, info, &name, &compression, &data, &size);
        return {data, data + size};
    }

    void read_row(ByteSpan row) override
    {
        if (passes_ == 1)
            return decode(row.data());
        if (!assembled_)
            assemble_passes(row);
        read_at(assembled_.get(), next_row_++ * row.size(), row);
    }

private:
    /// The library reports errors by a long jump, so `calls` must own nothing that needs destroying.
    template <class Calls>
    void guarded(Calls calls)
    {
        if (setjmp(png_jmpbuf(png)) != 0)
            throw StreamError(error_);
        calls();
    }

    void decode(png_bytep row)
    {
        guarded([&] { png_read_row(png, row, nullptr); });
    }

    /// No row of an interlaced picture is whole before the last pass, so it is put together on the disk.
    void assemble_passes(ByteSpan row)
    {
        assembled_ = open_work_file(std::filesystem::temp_directory_path());
        for (int pass = 0; pass < passes_; ++pass) {
            for (std::int32_t y = 0; y < format_.rows; ++y) {
                if (!PNG_ROW_IN_INTERLACE_PASS(y, pass)) {
                    decode(nullptr);
                    continue;
                }
                read_at(assembled_.get(), y * row.size(), row);
                decode(row.data());
                write_at(assembled_.get(), y * row.size(), row);
            }
        }
    }

    bool fill(ByteSpan data)
    {
        try {
            return input_.read(data) == data.size();
        } catch (const std::system_error&) {
            return false;
        }
    }

    static void on_read(png_structp png, png_bytep data, std::size_t size)
    {
        if (!static_cast<PngPicture*>(png_get_io_ptr(png))->fill({data, size}))
            png_error(png, "Premature end of input file");
    }

    static void on_error(png_structp png, png_const_charp text)
    {
        static_cast<PngPicture*>(png_get_error_ptr(png))->error_ = text;
        png_longjmp(png, 1);
    }

    Fd file_;
    InputStream input_;
    std::string error_;
    PictureFormat format_;
    int passes_ = 1;
    Fd assembled_;
    std::uint64_t next_row_ = 0;
};

} // namespace

std::unique_ptr<Picture> open_png(const ConverterOptions& options)
{
    Fd file = open_file(options.input);
    if (!has_signature(file.get(), kSignature))
        throw ForeignFile();
    return std::make_unique<PngPicture>(std::move(file));
}

} // namespace ov::converters

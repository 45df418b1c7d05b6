/*
 * Decodes a PNG through libpng and hands it out row by row from the top, with alpha first and
 * 16-bit samples low byte first. open_png checks the signature, then the constructor reads up to
 * the pixels and settles the format that read_row keeps to. A picture of one pass is decoded
 * straight into place, while an interlaced one is first assembled in a work file. Palette pictures
 * go through a row of indexes that is checked and then looked up here. Calls that read the file
 * run inside guarded, which turns the library's long jump into an exception.
 */
#include "converters/pngraster/png_picture.h"

#include "platform/files.h"

#include <algorithm>
#include <png.h>

namespace ov::converters {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

/// Owns the library's state, also when the picture's constructor fails.
struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Decoder() = default;
    // A copy would destroy the same structures a second time.
    Decoder(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

class PngPicture : public Picture, private Decoder {
public:
    explicit PngPicture(Fd file) : file_(std::move(file)), input_(file_.get())
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, [](png_structp, png_const_charp) {});
        // For a null png this returns null as well, so the one check below covers both
        // allocations.
        info = png_create_info_struct(png);
        if (!info)
            throw std::bad_alloc();
        guarded([&] {
            png_set_read_fn(png, this, on_read);
            // Has to be set before png_read_info, which is where an embedded profile is parsed.
            png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
            png_read_info(png, info);
            // Palette indexes are looked up here: the library would paint those beyond the palette black.
            if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE)
                png_set_packing(png);
            else
                png_set_expand(png);
            // Alpha goes before the colour, which is also how read_palette lays out its entries.
            png_set_swap_alpha(png);
            png_set_swap(png);
            // Seven for an interlaced picture and otherwise one. It must be asked for before
            // png_read_update_info fixes the transformations.
            passes_ = png_set_interlace_handling(png);
            png_read_update_info(png, info);
        });
        // From here on the getters describe the transformed rows, not the stored ones: a grey
        // picture of 1 bit now reports 8.
        const int type = png_get_color_type(png, info);
        if (type == PNG_COLOR_TYPE_PALETTE)
            read_palette();
        // About 39.37, so 11811 pixels per metre become about 300 per inch. A picture without a
        // physical resolution yields 0.
        const double inches_per_metre = 100 / kCentimetresPerInch;
        format_ = {.rows = static_cast<std::int32_t>(png_get_image_height(png, info)),
                   .columns = static_cast<std::int32_t>(png_get_image_width(png, info)),
                   .colour_samples = type & PNG_COLOR_MASK_COLOR ? 3 : 1,
                   .bytes_per_sample = palette_.empty() ? png_get_bit_depth(png, info) / 8 : 1,
                   .alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || palette_alpha_,
                   .x_resolution = png_get_x_pixels_per_meter(png, info) / inches_per_metre,
                   .y_resolution = png_get_y_pixels_per_meter(png, info) / inches_per_metre};
    }

    const PictureFormat& format() const override { return format_; }

    // Without a profile the pointer stays null and the size 0, which makes the result empty.
    Bytes profile() override
    {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep data = nullptr;
        png_uint_32 size = 0;
        png_get_iCCP(png, info, &name, &compression, &data, &size);
        return {data, data + size};
    }

    // Rows come strictly in sequence, one per call; there is no way back to an earlier one.
    void read_row(ByteSpan row) override
    {
        ByteSpan stored = palette_.empty() ? row : ByteSpan(indexes_);
        if (passes_ == 1) {
            decode(stored.data());
        } else {
            // The first call runs all passes and uses the row buffer as scratch space; the read
            // below then replaces what they left in it.
            if (!assembled_)
                assemble_passes(stored);
            read_at(assembled_.get(), next_row_++ * stored.size(), stored);
        }
        if (!palette_.empty())
            look_up(row);
    }

private:
    /// The library reports errors by a long jump, so `calls` must own nothing that needs destroying.
    template <class Calls>
    void guarded(Calls calls)
    {
        // The jump lands here with error_ already filled by on_error, so the exception starts in
        // this frame and never has to cross the library's C frames.
        if (setjmp(png_jmpbuf(png)) != 0)
            throw StreamError(error_);
        calls();
    }

    void decode(png_bytep row)
    {
        // A null row makes the library advance by one row without delivering pixels.
        guarded([&] { png_read_row(png, row, nullptr); });
        // look_up does not check its indexes and relies on this test: with 16 entries, index 16 is
        // refused.
        if (row && !palette_.empty() &&
            std::any_of(indexes_.begin(), indexes_.end(), [&](std::uint8_t index) { return index >= entries_; }))
            throw UnsupportedPicture("Read palette index exceeding num_palette: the picture uses colours that its "
                                     "palette lacks.\n");
    }

    /// Colours, and the transparency of the first entries when the picture gives them.
    void read_palette()
    {
        png_colorp colours = nullptr;
        int entries = 0;
        png_get_PLTE(png, info, &colours, &entries);
        png_bytep alphas = nullptr;
        int alpha_entries = 0;
        if (png_get_valid(png, info, PNG_INFO_tRNS))
            png_get_tRNS(png, info, &alphas, &alpha_entries, nullptr);
        palette_alpha_ = alpha_entries > 0;
        entries_ = entries;
        for (int index = 0; index < entries; ++index) {
            // With one stored alpha and three entries, entry 0 takes that alpha and the other two
            // become opaque.
            if (palette_alpha_)
                palette_.push_back(index < alpha_entries ? alphas[index] : 0xFF);
            palette_.insert(palette_.end(), {colours[index].red, colours[index].green, colours[index].blue});
        }
        // Packing was requested for palettes, so each index fills a whole byte whatever the stored
        // depth.
        indexes_.resize(png_get_image_width(png, info));
    }

    void look_up(ByteSpan row) const
    {
        // With alpha, index 5 stands for bytes 20 to 23 of palette_.
        const std::size_t pixel_bytes = palette_alpha_ ? 4 : 3;
        for (std::size_t x = 0; x < indexes_.size(); ++x)
            std::copy_n(&palette_[indexes_[x] * pixel_bytes], pixel_bytes, &row[x * pixel_bytes]);
    }

    /// No row of an interlaced picture is whole before the last pass, so it is put together on the disk.
    void assemble_passes(ByteSpan row)
    {
        assembled_ = open_work_file(std::filesystem::temp_directory_path());
        for (int pass = 0; pass < passes_; ++pass) {
            for (std::int32_t y = 0; y < format_.rows; ++y) {
                // The first pass, for instance, touches rows 0, 8, 16 and so on. The others must
                // still be passed to the library, which counts them.
                if (!PNG_ROW_IN_INTERLACE_PASS(y, pass)) {
                    decode(nullptr);
                    continue;
                }
                // A pass sets its own pixels and leaves the rest, so what earlier passes wrote is
                // fetched first and stored again afterwards.
                read_at(assembled_.get(), y * row.size(), row);
                decode(row.data());
                write_at(assembled_.get(), y * row.size(), row);
            }
        }
    }

    bool fill(ByteSpan data)
    {
        // The caller is a C library, so a failed read becomes a false result here and the
        // exception ends before png_error jumps.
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
        // The text is copied before the jump, because it need not outlive the library's frames.
        static_cast<PngPicture*>(png_get_error_ptr(png))->error_ = text;
        png_longjmp(png, 1);
    }

    // Declared before input_, which is initialised from its descriptor.
    Fd file_;
    InputStream input_;
    std::string error_;
    PictureFormat format_;
    int passes_ = 1;
    /// Of a picture of palette indexes: the entries as pixels, how many there are, and the row's indexes.
    Bytes palette_;
    bool palette_alpha_ = false;
    int entries_ = 0;
    Bytes indexes_;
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

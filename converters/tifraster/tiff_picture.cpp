/*
 * Reads a TIFF's tags into a pixel layout and an output format, refuses what is damaged or
 * unsupported before any row is asked for, and then converts one row for each read_row(). The
 * constructor's steps build on one another: the size check guards the strip arithmetic, the colour
 * model decides which depths are allowed, and alpha and palette need both samples and depth.
 * directory_ serves for tags and strip positions only; pixels come from StoredRows objects with
 * handles of their own. These are opened at the first read_row(), except for the RGBA reader,
 * which the constructor opens.
 */
#include "converters/tifraster/tiff_picture.h"

#include "converters/tifraster/pixel_layout.h"
#include "converters/tifraster/stored_rows.h"
#include "converters/tifraster/tiff_file.h"
#include "platform/files.h"

#include <algorithm>
#include <climits>
#include <fmt/core.h>

using namespace std::string_view_literals;

namespace ov::converters {
namespace {

using Colour = PixelLayout::Colour;

// Classic TIFF and BigTIFF, each in both byte orders. The sv suffix keeps the zero bytes, at which
// a plain C string would end.
constexpr std::string_view kSignatures[] = {"II*\0"sv, "MM\0*"sv, "II+\0"sv, "MM\0+"sv};

struct Photometric {
    int code;
    // The least number of samples that a pixel must have for this colour model; any beyond it are
    // extra samples.
    int stored_samples;
    Colour colour = Colour::AsStored;
};

// A code that is not listed here is refused by read_colour_model(), apart from those that go to
// the RGBA reader before it is called.
constexpr Photometric kPhotometrics[] = {
    {PHOTOMETRIC_MINISWHITE, 1, Colour::WhiteIsZero},
    {PHOTOMETRIC_MINISBLACK, 1},
    {PHOTOMETRIC_PALETTE, 1, Colour::Palette},
    {PHOTOMETRIC_RGB, 3},
    {PHOTOMETRIC_YCBCR, 3}, // only as JPEG, whose decoder delivers RGB
    {PHOTOMETRIC_CIELAB, 3, Colour::SignedLab},
    {PHOTOMETRIC_ICCLAB, 3, Colour::IccLab},
    {PHOTOMETRIC_SEPARATED, 4},
};

class TiffPicture : public Picture {
public:
    explicit TiffPicture(const std::filesystem::path& path) : path_(path), directory_(path)
    {
        read_size();
        check_data_is_present();
        if (!TIFFIsCODECConfigured(word(TIFFTAG_COMPRESSION)))
            throw UnsupportedPicture(fmt::format("Can't handle compression {}\n", word(TIFFTAG_COMPRESSION)));
        // The RGBA reader delivers four samples in one plane whatever the file stores, so the
        // steps that describe the stored samples are passed over. The entry in planes_ also keeps
        // read_row() from opening the stored planes.
        if (needs_rgba_reader()) {
            layout_.samples = 4;
            format_.colour_samples = 3;
            planes_.push_back(open_rgba_rows(path_));
        } else {
            read_colour_model();
            read_depth();
            read_alpha();
            read_palette();
        }
    }

    const PictureFormat& format() const override { return format_; }

    // Without a profile in the file, size stays zero and the result is empty.
    Bytes profile() override
    {
        std::uint32_t size = 0;
        const std::uint8_t* data = nullptr;
        TIFFGetField(directory_.get(), TIFFTAG_ICCPROFILE, &size, &data);
        return {data, data + size};
    }

    void read_row(ByteSpan row) override
    {
        if (planes_.empty())
            open_planes();
        // 100 columns of interleaved 8-bit RGB need 2400 bits, while each separate plane needs
        // 800. Comparing bits instead of bytes avoids rounding: 9 columns of 1 bit do not fit into
        // one byte.
        const std::uint64_t bits_needed =
            std::uint64_t(format_.columns) * layout_.bits * (layout_.planar ? 1 : layout_.samples);
        stored_.resize(planes_.size());
        // Planes that are not needed are null, and their views stay empty. The views last only
        // until the next call of next(), so the row is converted before this method returns.
        for (std::size_t plane = 0; plane < planes_.size(); ++plane)
            if (planes_[plane] && (stored_[plane] = planes_[plane]->next()).size() * 8 < bits_needed)
                throw StreamError("the picture's rows are too short for its samples");
        convert_pixels(layout_, format_, stored_, row);
    }

private:
    std::uint16_t word(std::uint32_t tag) const { return directory_.field<std::uint16_t>(tag); }

    void read_size()
    {
        const auto rows = directory_.field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
        const auto columns = directory_.field<std::uint32_t>(TIFFTAG_IMAGEWIDTH);
        // The upper limit makes the casts to 32-bit signed integers below exact, and no later step
        // has to deal with zero rows.
        if (rows == 0 || columns == 0 || rows > INT_MAX || columns > INT_MAX)
            throw StreamError(fmt::format("a picture cannot be {} by {} pixels", columns, rows));
        const int unit = word(TIFFTAG_RESOLUTIONUNIT);
        // Resolutions are brought to pixels per inch, so 100 per centimetre become 254. Without an
        // absolute unit the scale is 0, and so is the resolution.
        const double scale = unit == RESUNIT_INCH ? 1 : unit == RESUNIT_CENTIMETER ? kCentimetresPerInch : 0;
        format_ = {.rows = static_cast<std::int32_t>(rows),
                   .columns = static_cast<std::int32_t>(columns),
                   .x_resolution = directory_.field<float>(TIFFTAG_XRESOLUTION) * scale,
                   .y_resolution = directory_.field<float>(TIFFTAG_YRESOLUTION) * scale};
    }

    /// A file that was cut short then fails a header-only run too, before any paper moves.
    void check_data_is_present() const
    {
        TIFF* tiff = directory_.get();
        const std::uint32_t chunks = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
        for (std::uint32_t chunk = 0; chunk < chunks; ++chunk) {
            const std::uint64_t offset = TIFFGetStrileOffset(tiff, chunk);
            // Some writers state a full strip's size for the last, shorter one.
            const bool may_overstate = chunk + 1 == chunks && word(TIFFTAG_COMPRESSION) == COMPRESSION_NONE;
            // Only the first byte of that last strip has to lie in the file. In a file of 1000
            // bytes, an uncompressed last strip at 900 that claims 200 bytes passes, while a
            // compressed one is refused.
            const std::uint64_t size = may_overstate ? 1 : TIFFGetStrileByteCount(tiff, chunk);
            if (offset > directory_.size() || size > directory_.size() - offset)
                throw StreamError("the file ends before the picture does");
        }
        // The length of compressed data does not tell how many rows it holds, so only raw strips
        // can be compared with their rows.
        if (!TIFFIsTiled(tiff) && word(TIFFTAG_COMPRESSION) == COMPRESSION_NONE)
            check_strips_hold_their_rows();
    }

    /// The rows per strip say where each row lies; stored strips that are shorter than that would be read across each
    /// other, so that rows of one plane or strip turn up in another.
    void check_strips_hold_their_rows() const
    {
        TIFF* tiff = directory_.get();
        const std::uint64_t rows = format_.rows;
        // A missing tag becomes one strip for the whole height, and a zero becomes 1, which keeps
        // the division below defined. The bounds are in order because read_size() has refused
        // pictures without rows.
        const std::uint64_t rows_per_strip =
            std::clamp<std::uint64_t>(directory_.field<std::uint32_t>(TIFFTAG_ROWSPERSTRIP, UINT32_MAX), 1, rows);
        const std::uint64_t strips_per_plane = (rows + rows_per_strip - 1) / rows_per_strip;
        const std::uint64_t planes =
            word(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE ? word(TIFFTAG_SAMPLESPERPIXEL) : 1;
        const std::uint32_t strips = TIFFNumberOfStrips(tiff);
        // 100 rows in strips of 32 make 4 strips, and three separate planes make 12.
        if (strips != strips_per_plane * planes)
            throw StreamError("the picture's strips do not agree with its rows per strip");
        for (std::uint32_t strip = 0; strip < strips; ++strip) {
            // Strips are numbered plane after plane. With 4 strips of 32 rows to a plane, strip 7
            // is the second plane's last; it starts at row 96 and holds the remaining 4 of 100
            // rows.
            const std::uint64_t first_row = strip % strips_per_plane * rows_per_strip;
            const auto strip_rows = static_cast<std::uint32_t>(std::min(rows_per_strip, rows - first_row));
            if (TIFFGetStrileByteCount(tiff, strip) < TIFFVStripSize64(tiff, strip_rows))
                throw StreamError("the picture's strips do not agree with its rows per strip");
        }
    }

    int photometric() const
    {
        // Stands in when the file does not state its colour model: three or more samples are taken
        // for RGB, fewer for grey with black as zero.
        const int likely = word(TIFFTAG_SAMPLESPERPIXEL) >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
        return directory_.field<std::uint16_t>(TIFFTAG_PHOTOMETRIC, static_cast<std::uint16_t>(likely));
    }

    bool needs_rgba_reader() const
    {
        // Only with interleaved samples does the JPEG decoder see all three components together
        // and can turn them into RGB.
        const bool plain_jpeg =
            word(TIFFTAG_COMPRESSION) == COMPRESSION_JPEG && word(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_CONTIG;
        return (photometric() == PHOTOMETRIC_YCBCR && !plain_jpeg) || photometric() == PHOTOMETRIC_LOGL ||
               photometric() == PHOTOMETRIC_LOGLUV;
    }

    void read_colour_model()
    {
        const auto model = std::find_if(std::begin(kPhotometrics), std::end(kPhotometrics),
                                        [&](const Photometric& entry) { return entry.code == photometric(); });
        layout_.samples = word(TIFFTAG_SAMPLESPERPIXEL);
        // The test for an unknown model comes first, as the others read the entry that was found.
        // More samples than the model needs are allowed, fewer are not.
        if (model == std::end(kPhotometrics) || layout_.samples < model->stored_samples ||
            (model->code == PHOTOMETRIC_SEPARATED && word(TIFFTAG_INKSET) != INKSET_CMYK))
            throw UnsupportedPicture(fmt::format("Can't handle image with Photometric = {} and {} samples\n",
                                                 photometric(), layout_.samples));
        stored_colour_samples_ = model->stored_samples;
        layout_.colour = model->colour;
        // With a single sample both arrangements are the same, so that case is treated as
        // interleaved.
        layout_.planar = word(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE && layout_.samples > 1;
        // A palette picture stores one index for each pixel but yields three colours.
        format_.colour_samples = model->colour == Colour::Palette ? 3 : model->stored_samples;
        format_.lab = model->colour == Colour::SignedLab || model->colour == Colour::IccLab;
    }

    void read_depth()
    {
        const int bits = layout_.bits = word(TIFFTAG_BITSPERSAMPLE);
        const int kind = word(TIFFTAG_SAMPLEFORMAT);
        layout_.floating = kind == SAMPLEFORMAT_IEEEFP;
        // A 12-bit sample is given two bytes in the output, a 1-bit sample one.
        format_.bytes_per_sample = bits > 8 ? 2 : 1;

        const bool is_unsigned = kind == SAMPLEFORMAT_UINT || kind == SAMPLEFORMAT_VOID;
        bool supported = is_unsigned && bits >= 1 && bits <= 32;
        // Lab replaces the general rule instead of narrowing it, so signed samples are accepted
        // there, but only with 8 or 16 bits. The palette's limit of 16 bits also bounds the table
        // that read_palette() copies.
        if (format_.lab)
            supported = !layout_.floating && (bits == 8 || bits == 16);
        else if (layout_.colour == Colour::Palette)
            supported = supported && bits <= 16;
        else if (layout_.floating)
            supported = bits == 16 || bits == 32 || bits == 64;
        if (!supported)
            throw UnsupportedPicture(fmt::format("Can't handle {}-bit/sample image of sample format {}\n", bits, kind));
    }

    /// Extra samples of unstated meaning are masks or spot colours, and are left out.
    void read_alpha()
    {
        std::uint16_t count = 0;
        const std::uint16_t* kinds = nullptr;
        TIFFGetField(directory_.get(), TIFFTAG_EXTRASAMPLES, &count, &kinds);
        // Without the tag, count stays zero and there is no alpha. The search ends at the first
        // extra sample that qualifies.
        for (int extra = 0; extra < count && !format_.alpha; ++extra) {
            // Extra samples come last: with 5 samples of which 1 is extra, the extra one has index
            // 4.
            layout_.alpha_sample = layout_.samples - count + extra;
            layout_.premultiplied = kinds[extra] == EXTRASAMPLE_ASSOCALPHA;
            // A file may claim more extra samples than it has room for. With 3 samples in RGB and
            // 1 said to be extra, the index would be 2, which is a colour and is not taken for
            // alpha.
            format_.alpha = layout_.alpha_sample >= stored_colour_samples_ &&
                            (layout_.premultiplied || kinds[extra] == EXTRASAMPLE_UNASSALPHA);
        }
        // A sample that was turned down above may have left the flag set.
        layout_.premultiplied &= format_.alpha;
    }

    void read_palette()
    {
        if (layout_.colour != Colour::Palette)
            return;
        const std::uint16_t* tables[3] = {};
        if (!TIFFGetField(directory_.get(), TIFFTAG_COLORMAP, &tables[0], &tables[1], &tables[2]))
            throw StreamError("Palette image w/o \"Colormap\".");
        std::vector<std::uint16_t>& palette = layout_.palette;
        // The tables are joined one after another, so with 8 bits there are 768 values, and entry
        // 5 has its red at 5, its green at 261 and its blue at 517.
        for (const std::uint16_t* table : tables)
            palette.insert(palette.end(), table, table + (1 << layout_.bits));
        // Early writers stored 8-bit values.
        if (format_.bytes_per_sample == 1 && *std::max_element(palette.begin(), palette.end()) > 255)
            for (std::uint16_t& value : palette)
                value >>= 8;
    }

    void open_planes()
    {
        // A separate picture gets a slot for each sample, so that indices match sample numbers,
        // but only colour and alpha are opened. With RGB, alpha as sample 3 and two more samples,
        // slots 4 and 5 stay null and are not decoded.
        planes_.resize(layout_.planar ? layout_.samples : 1);
        for (int plane = 0; plane < std::ssize(planes_); ++plane)
            if (plane < stored_colour_samples_ || (format_.alpha && plane == layout_.alpha_sample))
                planes_[plane] = open_stored_rows(path_, directory_, plane);
    }

    std::filesystem::path path_;
    TiffFile directory_;
    PictureFormat format_;
    PixelLayout layout_;
    int stored_colour_samples_ = 0;
    // Empty until the rows are opened, which is how read_row() recognises its first call.
    std::vector<std::unique_ptr<StoredRows>> planes_;
    std::vector<ByteView> stored_;
};

} // namespace

std::unique_ptr<Picture> open_tiff(const ConverterOptions& options)
{
    // This handle serves for the signature only; TiffPicture opens the file again by its path.
    const Fd file = open_file(options.input);
    if (std::none_of(std::begin(kSignatures), std::end(kSignatures),
                     [&](std::string_view signature) { return has_signature(file.get(), signature); }))
        throw ForeignFile();
    return std::make_unique<TiffPicture>(options.input);
}

} // namespace ov::converters

/*
 * Decodes JPEG pictures row by row with libjpeg. The constructor reads the header and settles
 * size, resolution and profile; read_row() starts the decompression at its first call and then
 * delivers one row a call. The library calls back into the object through client_data for input,
 * progress and errors. An error returns by a long jump to guarded(), which throws it as an
 * exception, so library calls that can fail must run inside guarded().
 */
#include "converters/jpeg/jpeg_picture.h"

#include "converters/jpeg/exif.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <jerror.h>

namespace ov::converters {
namespace {

constexpr std::string_view kSignature = "\xFF\xD8\xFF";
constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr int kProfileMarker = JPEG_APP0 + 2;
constexpr std::array<JOCTET, 2> kEndMarker{0xFF, JPEG_EOI};

/// A picture in several scans is held whole, at two bytes a sample. These bound what a damaged one can claim.
constexpr long kMostMemory = 4000L << 20;
// Each scan can cost a pass over the whole picture, however few bytes it has, so their number
// needs a bound as well.
constexpr int kMostScans = 500;

/// Owns the library's state, also when the picture's constructor fails.
struct Decompressor : jpeg_decompress_struct {
    // Zeroed, so that the destructor finds no memory manager and does nothing if the library's
    // state was never created.
    Decompressor() : jpeg_decompress_struct{} {}
    Decompressor(const Decompressor&) = delete;
    ~Decompressor() { jpeg_destroy_decompress(this); }
};

class JpegPicture : public Picture {
public:
    JpegPicture(Fd file, InputStream input, const PreviewSides& wanted = {})
        : file_(std::move(file)), input_(std::move(input))
    {
        // jpeg_std_error() fills in the whole table, so our own handlers go in after it. All this
        // comes before jpeg_create_decompress(), which can already report an error.
        jpeg_.err = jpeg_std_error(&errors_);
        errors_.error_exit = on_error;
        errors_.emit_message = on_message;
        jpeg_.client_data = this;
        guarded([&] {
            jpeg_create_decompress(&jpeg_);
            // Set only now, because jpeg_create_decompress() clears the structure except for `err`
            // and `client_data`.
            jpeg_.src = &source_;
            jpeg_.progress = &progress_;
            jpeg_.mem->max_memory_to_use = kMostMemory;
            // Markers are kept only if asked for before the header is read; 0xFFFF keeps them at
            // full length.
            jpeg_save_markers(&jpeg_, kExifMarker, 0xFFFF);
            jpeg_save_markers(&jpeg_, kProfileMarker, 0xFFFF);
            jpeg_read_header(&jpeg_, TRUE);
            // Until this line the flag is false, so input that ends within the header is an error.
            end_shows_in_data_ = !jpeg_has_multiple_scans(&jpeg_) && !jpeg_.arith_code;
        });
        if (jpeg_.out_color_space == JCS_UNKNOWN)
            throw UnsupportedPicture("Can't handle image with " + std::to_string(jpeg_.num_components) + " channels\n");
        const bool reduced = bool(wanted);
        if (reduced) {
            const auto [least_columns, least_rows] = wanted(int(jpeg_.image_width), int(jpeg_.image_height));
            reduce(least_columns, least_rows);
        }
        const Resolution resolution = read_resolution();
        // The output size is known here only if reduce() has worked it out; otherwise the size
        // from the header is the one to use.
        format_ = {.rows = static_cast<std::int32_t>(reduced ? jpeg_.output_height : jpeg_.image_height),
                   .columns = static_cast<std::int32_t>(reduced ? jpeg_.output_width : jpeg_.image_width),
                   .colour_samples = jpeg_.num_components,
                   .x_resolution = resolution.x,
                   .y_resolution = resolution.y};
        profile_ = read_profile();
    }

    Bytes exif() const
    {
        constexpr std::string_view kExifMark{"Exif\0\0", 6};
        // Other data, such as XMP, also comes in APP1 markers, so the signature decides and the
        // first match is taken.
        for (auto marker = jpeg_.marker_list; marker; marker = marker->next)
            if (marker->marker == kExifMarker && marker->data_length > kExifMark.size() &&
                std::string_view(reinterpret_cast<const char*>(marker->data), kExifMark.size()) == kExifMark)
                return {marker->data + kExifMark.size(), marker->data + marker->data_length};
        return {};
    }

    const PictureFormat& format() const override { return format_; }
    Bytes profile() override { return profile_; }

    void read_row(ByteSpan row) override
    {
        guarded([&] {
            // Starting is left to the first row because with several scans it reads all of them.
            // The flag is set before the call, so a failed start is not tried again.
            if (!std::exchange(started_, true))
                jpeg_start_decompress(&jpeg_);
            JSAMPROW rows[] = {row.data()};
            jpeg_read_scanlines(&jpeg_, rows, 1);
        });
        // Files with an Adobe marker store CMYK inverted.
        if (jpeg_.out_color_space == JCS_CMYK && jpeg_.saw_Adobe_marker)
            for (std::uint8_t& sample : row)
                sample = ~sample;
    }

private:
    /// The library decodes at eighths of the size for the cost of that size.
    void reduce(int least_columns, int least_rows)
    {
        guarded([&] {
            // Tries 1/8, 2/8 and so on until both sides suffice. For 4000 x 3000 and at least 900
            // x 600, 1/8 gives 500 x 375, too small, and 2/8 gives 1000 x 750, which is taken.
            jpeg_.scale_denom = 8;
            for (jpeg_.scale_num = 1; jpeg_.scale_num < 8; ++jpeg_.scale_num) {
                jpeg_calc_output_dimensions(&jpeg_);
                if (int(jpeg_.output_width) >= least_columns && int(jpeg_.output_height) >= least_rows)
                    break;
            }
            // If no smaller size suffices, the loop ends at 8/8, and the dimensions must be worked
            // out once more for that full size.
            jpeg_calc_output_dimensions(&jpeg_);
        });
    }

    /// The library reports errors by a long jump, so `calls` must own nothing that needs destroying.
    template <class Calls>
    void guarded(Calls calls)
    {
        // setjmp() returns 0 when it sets the target and 1 when on_error() jumps back to it. The
        // target is good only while this function runs.
        if (setjmp(on_failure_) != 0)
            throw_last_error();
        calls();
    }

    [[noreturn]] void throw_last_error()
    {
        std::array<char, JMSG_LENGTH_MAX> text{};
        errors_.format_message(reinterpret_cast<j_common_ptr>(&jpeg_), text.data());
        // These codes mean a picture beyond this decoder, the last of them one that needs more
        // than kMostMemory; the rest count as damaged data.
        switch (errors_.msg_code) {
        case JERR_BAD_PRECISION:
        case JERR_SOF_UNSUPPORTED:
        case JERR_NO_BACKING_STORE:
            throw UnsupportedPicture(std::string(text.data()) + "\n");
        default:
            throw StreamError(text.data());
        }
    }

    template <class Jpeg>
    static JpegPicture& owner(Jpeg* jpeg)
    {
        return *static_cast<JpegPicture*>(jpeg->client_data);
    }

    // The library requires that this handler does not return.
    static void on_error(j_common_ptr jpeg) { std::longjmp(owner(jpeg).on_failure_, 1); }

    /// The library would go on after damaged data with gray pixels, which must never be printed.
    static void on_message(j_common_ptr jpeg, int)
    {
        // Warnings not listed here, and the library's trace messages, pass without a word.
        switch (jpeg->err->msg_code) {
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION:
            on_error(jpeg);
        }
    }

    static void on_progress(j_common_ptr jpeg)
    {
        // 500 scans pass and the 501st is an error, which reaches on_error() like the library's
        // own.
        if (owner(jpeg).jpeg_.input_scan_number > kMostScans)
            ERREXIT1(jpeg, JERR_BAD_SCAN_SCRIPT, kMostScans);
    }

    static boolean fill_buffer(j_decompress_ptr jpeg)
    {
        JpegPicture& self = owner(jpeg);
        ByteView data = self.next_bytes();
        if (data.empty()) {
            // A file may lack only its end marker; that is harmless where missing pixels would be noticed.
            if (!self.end_shows_in_data_)
                ERREXIT(jpeg, JERR_INPUT_EOF);
            // With this marker the library finishes the picture as if the file had ended properly.
            data = kEndMarker;
        }
        self.source_.next_input_byte = data.data();
        self.source_.bytes_in_buffer = data.size();
        return TRUE;
    }

    ByteView next_bytes()
    {
        // An exception must not pass through the library's C code, so a failed read is reported as
        // the end of the data.
        try {
            return ByteView(buffer_).first(input_.read(buffer_));
        } catch (const std::system_error&) {
            return {};
        }
    }

    static void skip_bytes(j_decompress_ptr jpeg, long count)
    {
        jpeg_source_mgr& source = *jpeg->src;
        // To skip 1000 bytes with 300 in the buffer, 300 are counted off, the buffer is refilled
        // and the other 700 come out of the new data.
        for (; count > static_cast<long>(source.bytes_in_buffer); fill_buffer(jpeg))
            count -= static_cast<long>(source.bytes_in_buffer);
        if (count > 0) {
            source.next_input_byte += count;
            source.bytes_in_buffer -= count;
        }
    }

    Resolution read_resolution() const
    {
        enum JfifUnit { kPerInch = 1, kPerCentimetre = 2 };
        // Without a unit, JFIF's densities give only the shape of a pixel, so the Exif data is
        // asked instead.
        if (jpeg_.density_unit == kPerInch || jpeg_.density_unit == kPerCentimetre) {
            const double scale = jpeg_.density_unit == kPerInch ? 1 : kCentimetresPerInch;
            if (jpeg_.X_density > 0 && jpeg_.Y_density > 0)
                return {jpeg_.X_density * scale, jpeg_.Y_density * scale};
        }
        for (auto marker = jpeg_.marker_list; marker; marker = marker->next)
            if (const auto resolution = exif_resolution({marker->data, marker->data_length}))
                return *resolution;
        return {};
    }

    Bytes read_profile()
    {
        JOCTET* data = nullptr;
        unsigned size = 0;
        guarded([&] { jpeg_read_icc_profile(&jpeg_, &data, &size); });
        // The library allocates the profile with malloc(); this frees it even if the copy below
        // throws. Without a profile the pointer is null and the size 0, which gives empty bytes.
        const std::unique_ptr<JOCTET, void (*)(void*)> owned(data, std::free);
        return {data, data + size};
    }

    // Keeps the descriptor open that input_ reads from; empty for a picture in memory.
    Fd file_;
    InputStream input_;
    Bytes buffer_ = Bytes(128 * 1024);
    jpeg_error_mgr errors_{};
    jpeg_source_mgr source_{.init_source = [](j_decompress_ptr) {},
                            .fill_input_buffer = fill_buffer,
                            .skip_input_data = skip_bytes,
                            .resync_to_restart = jpeg_resync_to_restart,
                            .term_source = [](j_decompress_ptr) {}};
    jpeg_progress_mgr progress_{.progress_monitor = on_progress};
    std::jmp_buf on_failure_;
    // Declared after the error, source and progress structures it points to, so it is destroyed
    // before them.
    Decompressor jpeg_;
    bool started_ = false;
    bool end_shows_in_data_ = false;
    PictureFormat format_;
    Bytes profile_;
};

} // namespace

std::unique_ptr<Picture> open_jpeg(Fd file)
{
    if (!has_signature(file.get(), kSignature))
        throw ForeignFile();
    // Made in a statement of its own, because `file` is moved away in the next one.
    InputStream input(file.get());
    return std::make_unique<JpegPicture>(std::move(file), std::move(input));
}

JpegPreview open_jpeg_preview(Fd file, const PreviewSides& wanted)
{
    if (!has_signature(file.get(), kSignature))
        throw ForeignFile();
    InputStream input(file.get());
    auto picture = std::make_unique<JpegPicture>(std::move(file), std::move(input), wanted);
    // Copied out before the picture itself is moved into the result.
    Bytes exif = picture->exif();
    return {std::move(picture), std::move(exif)};
}

std::unique_ptr<Picture> open_jpeg(Bytes content)
{
    // No signature check here: content that is no JPEG fails in the constructor, when the header
    // is read.
    return std::make_unique<JpegPicture>(Fd(), InputStream(std::move(content)));
}

} // namespace ov::converters

/*
 * Carries out one run of a raster converter, from the command line to the last byte of the stream.
 * parse_options fills the options, and a Conversion opens the output and then the picture, checks
 * it and sends header, extras and rows. Two formats exist side by side: the picture's own and that
 * of the stream, which differ when gray is widened. Errors end as a ProgramError with an exit
 * code, and if the output is open but no header was started, a failure header is sent first so
 * that the receiver gets an answer.
 */
#include "converters/raster/converter.h"

#include "formats/text.h"
#include "platform/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::converters {
namespace {

enum class ExitCode { Usage = -1, Failure = 1, Unsupported = 2 };

/// Rows go out in batches of about this size, which stay in the processor's cache.
constexpr std::size_t kBatchBytes = 256 * 1024;
/// No picture has longer rows; a damaged header must not take the machine's memory.
constexpr std::size_t kLongestRow = 64 << 20;

// Options without a value, each with the member it sets. A new switch needs only a member and a
// line here.
constexpr std::pair<std::string_view, bool ConverterOptions::*> kSwitches[] = {
    {"-dump", &ConverterOptions::dump},       {"-gray", &ConverterOptions::gray_as_rgb},
    {"-profile", &ConverterOptions::profile}, {"-hdronly", &ConverterOptions::header_only},
    {"-alpha", &ConverterOptions::alpha},     {"-contours", &ConverterOptions::contours},
};

ConverterOptions parse_options(const Converter& converter, const Arguments& arguments)
{
    // Prepared once because a wrong option and a missing input both throw it.
    const ProgramError usage(ExitCode::Usage,
                             fmt::format("usage: {} [options] input output\nwhere options are:\n", converter.name));
    ConverterOptions options;
    std::size_t next = 1;
    // The last argument is the input even when it begins with a dash.
    while (next + 1 < arguments.size() && arguments[next].starts_with('-')) {
        // The loop condition leaves at least one argument after the option, so taking a value
        // below stays in range. If that value was the last argument, no input remains and the
        // check after the loop throws.
        const std::string& option = arguments[next++];
        const auto known = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                        [&](const auto& entry) { return entry.first == option; });
        if (known != std::end(kSwitches))
            options.*known->second = true;
        else if (option == "-outfile")
            options.outfile = arguments[next++];
        else if (option == "-dpi" && converter.scalable)
            options.dpi = parse_number<double>(arguments[next++]).value_or(0);
        else
            throw usage;
    }
    // A -dpi that is no number has become 0 and is caught here together with zero and negative
    // values. The default of 360 passes.
    if (next >= arguments.size() || options.dpi <= 0)
        throw usage;
    options.input = arguments[next];
    return options;
}

/// Repeats each gray sample three times.
void widen_gray(const PictureFormat& format, ByteView gray, ByteSpan rgb)
{
    // One-byte samples A G become A G G G, so rgb needs room for four samples where gray has two.
    // Without alpha, G becomes G G G.
    const int size = format.bytes_per_sample;
    auto to = rgb.begin();
    for (auto from = gray.begin(); from != gray.end(); from += size) {
        // Alpha leads each pixel and is copied once, not widened.
        if (format.alpha) {
            to = std::copy_n(from, size, to);
            from += size;
        }
        for (int copy = 0; copy < 3; ++copy)
            to = std::copy_n(from, size, to);
    }
}

/// One run of a converter.
class Conversion {
public:
    Conversion(const Converter& converter, ConverterOptions options)
        : converter_(converter), options_(std::move(options))
    {
    }

    void run()
    {
        // Outside the try block: without an output there is nowhere to send a failure header.
        open_output();
        try {
            convert();
        } catch (const ProgramError&) {
            // Code and message are already settled, so the error must not pass through fail and be
            // worded again.
            throw;
        } catch (const ForeignFile&) {
            // A foreign file ends without a message, only with the failure header and the exit
            // code.
            fail(ExitCode::Failure, "");
        } catch (const UnsupportedPicture& error) {
            fail(ExitCode::Unsupported, said(error.what()));
        } catch (const std::bad_alloc&) {
            fail(ExitCode::Failure, said("out of memory"));
        } catch (const std::exception& error) {
            fail(ExitCode::Failure, said(error.what()) + "\n");
        }
    }

private:
    std::string said(std::string_view text) const { return fmt::format("{}: {}", converter_.name, text); }
    int output() const { return outfile_ ? outfile_.get() : kStandardOutput; }

    void open_output()
    {
        try {
            if (options_.outfile)
                outfile_ = open_file(*options_.outfile, Open::Truncate);
        } catch (const std::system_error&) {
            throw ProgramError(ExitCode::Failure, said("can't open output file " + options_.outfile->string() + "\n"));
        }
        widen_pipe(output());
    }

    // Sends the failure header unless a real one was begun, since a second header would be taken
    // for picture data. If that write fails too, the message grows but the original exit code
    // stays.
    [[noreturn]] void fail(ExitCode code, std::string message)
    {
        try {
            if (!header_written_) {
                OutputStream out(output());
                write_converter_header(out, ConverterRasterHeader::failure());
                out.flush();
            }
        } catch (const std::system_error&) {
            message +=
                said(code == ExitCode::Unsupported ? "couldn't write data in atifraster.\n" : "couldn't write data.\n");
        }
        throw ProgramError(code, message);
    }

    void convert()
    {
        // A FIFO or a device under a picture's name would hold the converter, and the program that waits for its
        // rows, for good. What is missing or unreadable each converter reports in its own words.
        std::error_code error;
        // When the status cannot be read, the check is skipped and opening the picture reports the
        // problem.
        if (const auto status = std::filesystem::status(options_.input, error);
            !error && status.type() != std::filesystem::file_type::regular)
            throw std::runtime_error(options_.input.string() + " is not a regular file");
        picture_ = converter_.open(options_);
        format_ = picture_->format();
        // Comes before check_supported, so that a picture that cannot be converted can still be
        // described.
        if (options_.dump)
            return dump();
        picture_->check_supported();
        // Tested before the row buffers are allocated from this size.
        if (format_.row_bytes() > kLongestRow)
            throw UnsupportedPicture("the picture is too wide.\n");
        if (options_.gray_as_rgb && format_.colour_samples == 1) {
            // The buffer takes the size of the picture's gray row, so it must be made before the
            // format changes to three samples.
            gray_row_.resize(format_.row_bytes());
            format_.colour_samples = 3;
        }
        if (options_.header_only)
            return write_header();

        const std::size_t row_bytes = format_.row_bytes();
        // Holds whole rows, at least one. Rows of 3000 bytes give 262144 / 3000 = 87 rows, or
        // 261000 bytes; a row larger than the batch size travels alone.
        Bytes batch(std::max<std::size_t>(kBatchBytes / row_bytes, 1) * row_bytes);
        std::size_t filled = 0;
        for (std::int32_t row = 0; row < format_.rows; ++row) {
            read_row(ByteSpan(batch).subspan(filled, row_bytes));
            filled += row_bytes;
            // The header waits for the first row: a picture that has none gets the failure header.
            if (row == 0)
                write_header();
            // The exchange passes on the filled length and resets it to 0 for the next batch. The
            // last batch may be shorter than the buffer.
            if (filled == batch.size() || row + 1 == format_.rows)
                write_data(ByteView(batch).first(std::exchange(filled, 0)));
        }
        outfile_.close();
    }

    void read_row(ByteSpan row)
    {
        // An empty gray buffer means that the stream has the picture's own form, and the row is
        // read straight into the batch.
        if (gray_row_.empty())
            return picture_->read_row(row);
        picture_->read_row(gray_row_);
        // Needs the picture's format, because format_ already counts three colour samples.
        widen_gray(picture_->format(), gray_row_, row);
    }

    void dump()
    {
        // The description goes to standard output even when -outfile is given.
        OutputStream out(kStandardOutput);
        write_converter_dump(out, {.rows = format_.rows, .columns = format_.columns}, picture_->depth());
        out.flush();
    }

    ConverterRasterHeader header_for(const Contours& contours, const Bytes& profile) const
    {
        using Header = ConverterRasterHeader;
        // 600 pixels at 300 per inch give 2 inches. An unknown resolution of 0 gives 0 instead of
        // a division by zero.
        const auto inches = [](int pixels, double resolution) {
            return resolution > 0 ? static_cast<float>(pixels / resolution) : 0.0f;
        };
        // With -hdronly the block length tells the size of the contour document, if there is one;
        // otherwise it is that of the profile.
        const bool announces_document = options_.header_only && !contours.document.empty();
        return {.rows = format_.rows,
                .columns = format_.columns,
                .samples_per_pixel = format_.samples(),
                .bytes_per_sample = format_.bytes_per_sample,
                .alpha = format_.alpha,
                .flags = (format_.lab ? Header::kLab : 0u) | (contours.paths.empty() ? 0u : Header::kCutPaths) |
                         (contours.document.empty() ? 0u : Header::kContourDocument),
                .block_length = static_cast<std::int32_t>((announces_document ? contours.document : profile).size()),
                .data_rows = format_.rows,
                .data_columns = format_.columns,
                .width_in = inches(format_.columns, format_.x_resolution),
                .height_in = inches(format_.rows, format_.y_resolution)};
    }

    /// Everything that comes before the rows.
    void write_header()
    {
        // Both are fetched before the header counts as written, so an exception here still leads
        // to the failure header.
        const Contours contours = options_.contours ? picture_->contours() : Contours{};
        const Bytes profile = options_.profile ? picture_->profile() : Bytes{};
        // Set before the attempt: part of the header may be out when writing fails, and fail must
        // not add another.
        header_written_ = true;
        try {
            OutputStream out(output());
            write_converter_header(out, header_for(contours, profile));
            if (!contours.paths.empty())
                write_cut_paths(out, contours.paths);
            // write_data bypasses this stream and writes to the descriptor, so buffered bytes have
            // to leave first to keep the order.
            out.flush();
        } catch (const std::system_error&) {
            throw ProgramError(ExitCode::Failure, said("couldn't write header.\n"));
        }
        write_data(contours.document);
        if (!options_.header_only)
            write_data(profile);
    }

    void write_data(ByteView bytes)
    {
        // Lives outside the try block so that the message can tell how far the writing got.
        std::size_t sent = 0;
        try {
            // One call may take only part of the bytes, so the rest is offered again. Empty input
            // writes nothing.
            while (sent < bytes.size())
                sent += write_some(output(), bytes.subspan(sent));
        } catch (const std::system_error& error) {
            throw ProgramError(ExitCode::Failure,
                               fmt::format("{}:fwrite:sent {} of {}: {}\n{}", converter_.name, sent, bytes.size(),
                                           error.code().message(), said("couldn't write data.\n")));
        }
    }

    const Converter& converter_;
    const ConverterOptions options_;
    Fd outfile_;
    std::unique_ptr<Picture> picture_;
    /// Of the stream, which `-gray` makes differ from the picture's.
    PictureFormat format_;
    Bytes gray_row_;
    bool header_written_ = false;
};

} // namespace

int run_converter(const Converter& converter, const Arguments& arguments)
{
    return run_program([&] {
        // Parsing happens inside the callback too, so that run_program also receives usage errors.
        Conversion(converter, parse_options(converter, arguments)).run();
        return 0;
    });
}

} // namespace ov::converters

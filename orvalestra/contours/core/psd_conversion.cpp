/*
 * Runs a converter process and passes its picture row by row into a Photoshop document, then
 * reports success or a message for the user. The stream is read in its own order, header, profile
 * block, rows, while the writer gets its resources first, then the header, then the rows. The
 * outcome's code stays at failure until the converter has ended with 0 and the writer has
 * finished. Two helpers build the file names to save under.
 */
#include "contours/core/psd_conversion.h"

#include "converters/psd/writer.h"

#include <fmt/format.h>

#include <cctype>

namespace ov::app {

PsdConversionOutcome ConvertToPsd(const ConverterCall& call, ByteView contour_document,
                                  const std::filesystem::path& target, const std::function<void(int)>& progress,
                                  const Interrupter* stop)
{
    PsdConversionOutcome outcome;
    // Declared outside both try blocks: a failed start is reported separately, and the last
    // handler below can still ask the process what it said.
    std::optional<ConverterProcess> process;
    try {
        process.emplace(call, Wait{.interrupter = stop});
    } catch (const std::system_error& error) {
        outcome.message = fmt::format("Error: couldn't convert to PSD, {}", error.code().message());
        outcome.debug_line = outcome.message;
        return outcome;
    }
    try {
        ConverterStreamReader reader(process->stream());
        const ConverterRasterHeader header = reader.ReadHeader();
        converters::CPSDWriter writer(target);
        // The block lies ahead of the rows in the stream, so it has to be consumed before the
        // first ReadRow.
        if (header.block_length > 0) {
            const Bytes profile = reader.ReadBlock();
            writer.AddICCProfileResource(profile);
        }
        writer.AddContourResource(contour_document);
        // Without a width in inches there is nothing to divide by, and the resource is left out.
        // 3000 columns over 10 inches give 300.
        if (header.width_in > 0)
            writer.AddResolutionResource(static_cast<float>(header.columns) / header.width_in);
        // The document has no transparency: pixels lie over the paper, white or, for CMYK, no ink.
        ConverterRasterHeader flat = header;
        // The header must describe the rows as written, after the alpha samples are gone.
        flat.alpha = false;
        flat.samples_per_pixel = header.colour_samples();
        writer.WriteHeader(flat);
        const int sample_bytes = header.bytes_per_sample == 2 ? 2 : 1;
        Bytes row(reader.RowBytes());
        // Used only for flattening: 100 columns of three 16-bit samples need 600 bytes.
        Bytes colours(
            header.alpha ? static_cast<std::size_t>(header.data_columns) * flat.samples_per_pixel * sample_bytes : 0);
        int reported = 0;
        for (std::int32_t r = 0; r < header.data_rows; ++r) {
            reader.ReadRow(row);
            if (header.alpha) {
                FlattenAlphaOverWhite(row, colours, flat.samples_per_pixel, sample_bytes, PaperOf(header));
                writer.WriteRows(r, colours);
            } else {
                writer.WriteRows(r, row);
            }
            // Widened because row times 100 can overflow 32 bits. Many rows share a percent, so
            // `reported` holds back repeats; starting it at 0 silences 0 as well. A picture of 3
            // rows gives 0, 33 and 66 and reports nothing.
            const int percent = static_cast<int>(static_cast<std::int64_t>(r) * 100 / header.data_rows);
            if (percent % 5 == 0 && percent != reported && progress)
                progress(reported = percent);
        }
        // A converter that fails after its rows may have delivered rows that it knew to be wrong.
        const std::optional<int> status = process->close(Wait{.interrupter = stop});
        // An empty status differs from 0 too, so a stopped wait also leaves here, before Finish.
        if (status != 0) {
            outcome.message = status ? fmt::format("the converter ended with {}: {}", *status, process->said())
                                     : "the conversion was stopped";
            return outcome;
        }
        writer.Finish();
    } catch (const std::system_error& error) {
        // This handler must precede the one for std::exception, the base class, which would
        // otherwise take cancellations as well.
        outcome.message = error.code() == std::errc::operation_canceled
                              ? "the conversion was stopped"
                              : fmt::format("{}: {}", target.string(), error.code().message());
        return outcome;
    } catch (const std::exception& error) {
        // The converter's own words, if any, are preferred to the exception's text.
        const std::string said = process->said();
        outcome.message = said.empty() ? error.what() : said;
        return outcome;
    }
    outcome.code = 0;
    return outcome;
}

} // namespace ov::app

namespace ov::app {
namespace {

bool ends_with_any_case(const std::string& text, std::string_view end)
{
    // Keeps the unsigned subtraction below from wrapping. `end` must be in lower case.
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

} // namespace

std::string ProposedContourName(const std::string& folder, const std::string& base_name, bool photoshop)
{
    constexpr std::string_view kSuffix = "_withContour";
    // The folder is joined as it stands, so it has to bring its own separator.
    std::string name = folder + base_name;
    if (photoshop && !base_name.ends_with(kSuffix))
        name += kSuffix;
    return name;
}

std::string WithContourExtension(const std::string& name, bool photoshop)
{
    const std::string_view extension = photoshop ? ".psd" : ".ovcontour";
    // "a.PSD" stays as it is for a Photoshop document, but becomes "a.PSD.ovcontour" for a contour
    // file.
    return ends_with_any_case(name, extension) ? name : name + std::string(extension);
}

} // namespace ov::app

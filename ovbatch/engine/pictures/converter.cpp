/*
 * Starts converter programs and reads the raster stream that they write to their output.
 * Converters answers questions while a page is planned, with short runs that end once the header
 * or profile is read; ConverterRun also delivers the rows later. Reading follows the order of the
 * stream: header, profile, number of planes for separations, then rows. Reads go through
 * reading(), which turns a broken stream into a message that names the file and the converter.
 */
#include "ovbatch/engine/pictures/converter.h"

#include "ovbatch/engine/failure.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include <charconv>
#include <cstring>

namespace ov::engine {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;
constexpr std::uint64_t kDefaultAddressSpaceMiB = 4096;

// A sanitizer's shadow memory takes terabytes of address space, so a build with one cannot hold a converter to any
// limit that a picture would need.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCanLimitAddressSpace = false;
#else
constexpr bool kCanLimitAddressSpace = true;
#endif

// The file goes last, after all options. A limit of zero means that none is set.
Child start(const ConverterCall& call)
{
    Command command{.program = call.program,
                    .arguments = call.options,
                    .input = Redirect::Null,
                    .output = Redirect::Piped,
                    .address_space_bytes = call.address_space_bytes && kCanLimitAddressSpace
                                               ? std::optional(call.address_space_bytes)
                                               : std::nullopt};
    command.arguments.push_back(call.file);
    try {
        return Child(command);
    } catch (const std::system_error& error) {
        fail("couldn't start {} for {} ({}).", call.program.string(), call.file.string(), error.code().message());
    }
}

} // namespace

// The whole text must be a number: "2048" gives 2 GiB, while "2048 MB", "-1" and an empty text
// give the default. The bound of 2^40 keeps the product with 2^20 within 64 bits.
std::uint64_t converter_address_space_bytes()
{
    const std::string text = machine_settings().get("Engine", "ConverterAddressSpaceMiB").value_or("");
    std::uint64_t mib = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mib);
    const bool usable = error == std::errc() && end == text.data() + text.size() && mib > 0 && mib < (1ull << 40);
    return (usable ? mib : kDefaultAddressSpaceMiB) * kMiB;
}

imaging::RasterFormat Decoding::format() const
{
    return {header.data_columns, header.data_rows, plane ? 1 : header.samples_per_pixel, header.bytes_per_sample};
}

imaging::ColourSpace Decoding::space() const
{
    using imaging::ColourSpace;
    // A single plane of a separated stream is treated as gray, whatever the header says of the
    // whole. Three samples are Lab or RGB by the header's flag.
    switch (plane ? 1 : header.colour_samples()) {
    case 1:
        return ColourSpace::Gray;
    case 3:
        return header.flags & ConverterRasterHeader::kLab ? ColourSpace::Lab : ColourSpace::Rgb;
    case 4:
        return ColourSpace::Cmyk;
    default:
        fail("{} has {} colour samples in a pixel.", call.file.string(), header.colour_samples());
    }
}

ConverterCall Converters::call(FileKind kind, std::vector<std::string> options, const std::filesystem::path& file) const
{
    const FilterEntry* filter = config_.filter_for_type(static_cast<int>(kind));
    if (!filter)
        fail("no converter is listed for {}, of file type {}.", file.string(), static_cast<int>(kind));
    return {GetFiltersFolder() / filter->command, std::move(options), file, address_space_bytes_};
}

// The answer is stored under the call without "-hdronly", so a later question about the same call
// starts no converter. A failed run stores nothing. The reference stays valid as more headers are
// added, since a map doesn't move its entries.
const ConverterRasterHeader& Converters::header_of(const ConverterCall& call)
{
    if (!headers_.contains(call)) {
        ConverterCall question = call;
        question.options.insert(question.options.begin(), "-hdronly");
        headers_.emplace(call, ConverterRun(question, wait_).header());
    }
    return headers_.at(call);
}

// Needs a run without "-hdronly", and only when the header announces a profile. The result isn't
// stored, so each question starts another run.
Bytes Converters::profile_of(const ConverterCall& call)
{
    return header_of(call).block_length > 0 ? ConverterRun(call, wait_).read_profile() : Bytes();
}

template <class Read>
auto ConverterRun::reading(Read read)
{
    try {
        return read();
    } catch (const StreamError&) {
        // The converter says why as it ends, and that belongs in the log before our own line.
        constexpr Duration kTimeToExplain(500);
        // The wait comes before the question about a signal, which can be answered only once the
        // converter has ended. It is limited, so a converter that hangs can't hold up the job.
        const std::optional<int> ending = child_.wait_for({kTimeToExplain});
        const std::string converter = call_.program.filename().string();
        if (const std::optional<int> signal = child_.ending_signal())
            fail("couldn't read the picture {} through {}: it was killed by signal {} ({}).", call_.file.string(),
                 converter, *signal, ::strsignal(*signal));
        // An exit code alone doesn't prove that memory ran out, hence "may". It is said only when
        // a limit was really set.
        if (ending && *ending != 0 && call_.address_space_bytes > 0 && kCanLimitAddressSpace)
            fail("couldn't read the picture {} through {}: it ended with code {}, and may have reached its limit of "
                 "{} MiB of address space.",
                 call_.file.string(), converter, *ending, call_.address_space_bytes / kMiB);
        fail("couldn't read the picture {} through {}.", call_.file.string(), converter);
    }
}

// The members are set up in the order of their declaration: the child must run before the stream
// can take its output. The header is read in the body, when all that reading() uses is in place.
ConverterRun::ConverterRun(const ConverterCall& call, Wait wait)
    : call_(call), child_(start(call)), in_(child_.output.get(), wait)
{
    header_ = reading([&] { return read_converter_header(in_); });
}

// The profile follows the header directly, so this works once, before any rows. begin_rows() calls
// it itself to get past the profile; don't call both on one run.
Bytes ConverterRun::read_profile()
{
    return reading([&] { return in_.read_bytes(static_cast<std::size_t>(header_.block_length)); });
}

void ConverterRun::begin_rows(const Decoding& planned)
{
    read_profile();
    plane_ = planned.plane.value_or(Decoding::Plane());
    const int planes = planned.plane ? reading([&] { return read_converter_count(in_); }) : 1;
    // The caller's plans, such as the length of a row, rest on the header seen earlier. A file
    // replaced since then would give rows of another shape.
    if (header_ != planned.header || planes != plane_.count)
        fail("the picture {} changed while the job was being printed.", call_.file.string());
    row_bytes_ = planned.format().row_bytes();
}

void ConverterRun::read_row(ByteSpan row)
{
    // In a separated stream the planes' rows follow one another. For plane 1 of 4, one row is
    // skipped, one read and two skipped, which leaves the stream at the next line. Without a plane
    // both skips are zero.
    reading([&] {
        in_.skip(row_bytes_ * plane_.index);
        in_.read_exact(row);
        in_.skip(row_bytes_ * (plane_.count - 1 - plane_.index));
    });
}

void ConverterRun::skip_rows(int count)
{
    // A line takes one row for each plane, so all of them are passed over.
    reading([&] { in_.skip(row_bytes_ * plane_.count * count); });
}

} // namespace ov::engine

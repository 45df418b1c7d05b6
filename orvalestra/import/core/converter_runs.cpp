#include "import/core/converter_runs.h"

#include "formats/ov_config.h"
#include "platform/files.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fmt/core.h>
#include <system_error>

namespace ov::app {
namespace {

constexpr std::string_view kPhotoshopConverter = "psdraster";
constexpr const char* kShortRowsLine = "Error: couldn't read image data in get_file_row.";

std::string program_name(const ConverterCall& call)
{
    return call.program.filename().string();
}

/// Starts a run; a failed start is logged as the caller's.
std::optional<ConverterProcess> start(const ConverterCall& call, std::string_view caller, const DebugLog& log,
                                      Wait wait)
{
    try {
        return std::optional<ConverterProcess>(std::in_place, call, wait);
    } catch (const std::system_error& error) {
        if (log)
            log(fmt::format("Error: couldn't establish connection with {} in {}(), {}", program_name(call), caller,
                            error.code().message()));
        return std::nullopt;
    }
}

/// Reads a stream to its picture; a damaged one is logged and gives nothing. The converter is waited for either way.
template <class Read>
auto read_run(ConverterProcess& run, const ConverterCall& call, const DebugLog& log, Read read)
    -> std::optional<decltype(read(run.stream()))>
{
    std::optional<decltype(read(run.stream()))> result;
    try {
        result = read(run.stream());
    } catch (const ShortRowsError&) {
        if (log)
            log(kShortRowsLine);
    } catch (const StreamError& error) {
        if (log)
            log(fmt::format("Error: couldn't read image data from {}: {}.", program_name(call), error.what()));
    }
    run.close();
    return result;
}

/// As far into a file as the signatures of `SignatureConverter` reach.
constexpr std::size_t kSignatureBytes = 4096;

std::string read_head(const std::string& path)
{
    try {
        const Fd file = open_file(path);
        std::string head(kSignatureBytes, '\0');
        head.resize(read_at(file.get(), 0, writable_bytes_of(head)));
        return head;
    } catch (const std::system_error&) {
        // The converters meet the same fault and say what it is.
        return {};
    }
}

} // namespace

std::string_view SignatureConverter(std::string_view head)
{
    using namespace std::string_view_literals;
    struct Magic {
        std::string_view bytes;
        std::string_view converter;
    };
    static constexpr Magic kMagic[] = {
        {"II*\0"sv, "tifraster"}, {"MM\0*"sv, "tifraster"},        {"II+\0"sv, "tifraster"},
        {"MM\0+"sv, "tifraster"}, {"\xFF\xD8\xFF"sv, "jpgraster"}, {"\x89PNG\r\n\x1A\n"sv, "pngraster"},
        {"8BPS"sv, "psdraster"},
    };
    for (const Magic& magic : kMagic)
        if (head.starts_with(magic.bytes))
            return magic.converter;
    // The PDF mark may follow some other bytes, as readers of the format allow in the first kilobyte; a drawing's
    // root element may follow a prologue and comments.
    constexpr std::size_t kPdfMarkWithin = 1024;
    if (head.substr(0, kPdfMarkWithin).find("%PDF-") != std::string_view::npos)
        return "pdfraster";
    if (head.find("<svg") != std::string_view::npos)
        return "svgraster";
    return {};
}

std::vector<std::size_t> ConverterOrder(const ConverterList& list, const std::string& path)
{
    std::vector<std::size_t> order;
    order.reserve(list.size());
    const std::string_view own = SignatureConverter(read_head(path));
    if (!own.empty())
        for (std::size_t index = 1; index < list.size() && order.empty(); ++index)
            if (list.names[index] == own)
                order.push_back(index);
    for (std::size_t index = 1; index < list.size(); ++index)
        if (order.empty() || index != order.front())
            order.push_back(index);
    return order;
}

ConverterList ConverterList::FromConfig(const Config& config, std::filesystem::path folder)
{
    ConverterList list{std::move(folder), {""}};
    for (const FilterEntry& filter : config.filters)
        list.names.push_back(filter.command);
    return list;
}

ConverterCall ImageConverterCall(const ConverterList& list, std::size_t index, const std::string& path, bool use_alpha,
                                 bool header_only)
{
    const std::string& name = list.names.at(index);
    ConverterCall call{list.folder / name, {"-profile"}};
    if (use_alpha && name == kPhotoshopConverter)
        call.arguments.push_back("-alpha");
    if (header_only)
        call.arguments.push_back("-hdronly");
    call.arguments.push_back(path);
    return call;
}

ConverterCall BorderConverterCall(const std::filesystem::path& folder, const std::string& path)
{
    return {folder / kBorderConverter, {"-profile", "-alpha", path}};
}

ConverterCall HiResConverterCall(const ConverterList& list, std::size_t index, const std::string& path)
{
    return {list.folder / list.names.at(index), {"-profile", path}};
}

namespace {

Fd memory_file()
{
    const int fd = ::memfd_create("converter-said", MFD_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "memfd_create");
    return Fd(fd);
}

} // namespace

ConverterProcess::ConverterProcess(const ConverterCall& call, Wait wait)
    : said_(memory_file()), child_(Command{.program = call.program,
                                           .arguments = call.arguments,
                                           .input = Redirect::Null,
                                           .output = Redirect::Piped,
                                           .error = Redirect::to(said_.get()),
                                           // A converter may be a script: what it starts goes with it when it is
                                           // killed, rather than running on and holding the pipe.
                                           .group = Command::OwnGroup}),
      in_(child_.output.get(), wait)
{
}

std::optional<int> ConverterProcess::close(Wait wait)
{
    child_.output = {};
    return child_.wait_for(wait);
}

std::string ConverterProcess::said() const
{
    std::string text(1024, '\0');
    const ssize_t read = ::pread(said_.get(), text.data(), text.size(), 0);
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    text = text.substr(0, text.find('\n'));
    // The converter names itself first: "jpgraster: what is wrong".
    if (const std::size_t colon = text.find(": "); colon != std::string::npos && colon < 40)
        text.erase(0, colon + 2);
    return text;
}

std::optional<ConvertedPicture> ReadThroughConverters(const ConverterList& list, const std::string& path,
                                                      bool use_alpha, const PreviewOptions& options,
                                                      const ProgressReport& progress, const DebugLog& log, Wait wait)
{
    std::string failure;
    return ReadThroughConverters(list, path, use_alpha, options, progress, log, wait, failure);
}

std::optional<ConvertedPicture> ReadThroughConverters(const ConverterList& list, const std::string& path,
                                                      bool use_alpha, const PreviewOptions& options,
                                                      const ProgressReport& progress, const DebugLog& log, Wait wait,
                                                      std::string& failure)
{
    failure.clear();
    // A FIFO or a device under a picture's name would hold whichever converter opened it, and this thread with it.
    std::error_code error;
    if (const auto status = std::filesystem::status(path, error);
        !error && status.type() != std::filesystem::file_type::regular) {
        if (log)
            log(path + " is not a regular file: no converter is asked to read it.");
        failure = "it is not a regular file";
        return std::nullopt;
    }
    if (const auto size = std::filesystem::file_size(path, error); !error && size == 0) {
        failure = "the file is empty";
        return std::nullopt;
    }
    for (const std::size_t index : ConverterOrder(list, path)) {
        if (wait.interrupter && wait.interrupter->raised())
            return std::nullopt;
        const ConverterCall call = ImageConverterCall(list, index, path, use_alpha, options.header_only);
        std::optional<ConverterProcess> run = start(call, "read_file", log, wait);
        if (!run)
            continue;
        // A converter that cannot read the file says so with a failure header, which is no fault worth a line.
        std::optional<ConverterPicture> picture;
        try {
            picture = ReadRasterPreview(run->stream(), options, progress);
        } catch (const ShortRowsError&) {
            if (log)
                log(kShortRowsLine);
        } catch (const StreamError&) {
        }
        run->close();
        if (picture)
            return ConvertedPicture{static_cast<int>(index), std::move(*picture)};
        // A converter that does not know the file says nothing; one that knows it says what is wrong with it.
        if (failure.empty())
            failure = run->said();
    }
    return std::nullopt;
}

std::optional<ConvertedPicture> ReadBorder(const std::filesystem::path& folder, const std::string& path,
                                           const PreviewOptions& options, const ProgressReport& progress,
                                           const DebugLog& log, Wait wait)
{
    PreviewOptions whole = options;
    whole.header_only = false;
    const ConverterCall call = BorderConverterCall(folder, path);
    std::optional<ConverterProcess> run = start(call, "read_border", log, wait);
    if (!run)
        return std::nullopt;
    auto picture = read_run(*run, call, log, [&](InputStream& in) { return ReadRasterPreview(in, whole, progress); });
    if (!picture)
        return std::nullopt;
    return ConvertedPicture{kBorderSourceKind, std::move(*picture)};
}

std::optional<ConvertedPicture> ReadPdfPage(const ConverterCall& call, PreviewOptions options,
                                            const ProgressReport& progress, const DebugLog& log, Wait wait)
{
    if (call.program.empty())
        return std::nullopt;
    options.header_only = std::ranges::find(call.arguments, "-hdronly") != call.arguments.end();
    options.spot_names =
        !options.header_only && std::ranges::find(call.arguments, "-sendSpots") != call.arguments.end();
    std::optional<ConverterProcess> run = start(call, "read_file", log, wait);
    if (!run)
        return std::nullopt;
    auto picture = read_run(*run, call, log, [&](InputStream& in) { return ReadRasterPreview(in, options, progress); });
    if (!picture)
        return std::nullopt;
    return ConvertedPicture{kPdfPageSourceKind, std::move(*picture)};
}

std::optional<ConverterPicture> ReadTurnedPicture(const ConverterCall& call, int rotation, const DebugLog& log,
                                                  Wait wait)
{
    std::optional<ConverterProcess> run = start(call, "ReadConverterRaster", log, wait);
    if (!run)
        return std::nullopt;
    return read_run(*run, call, log, [&](InputStream& in) { return ReadTurnedRaster(in, rotation); });
}

HiResOutcome ReadHiRes(const ConverterCall& call, HiResDataRecord& record, const ProgressReport& progress, Wait wait)
{
    std::string failure;
    std::optional<ConverterProcess> run = start(
        call, "read_hires", [&](const std::string& line) { failure = line; }, wait);
    if (!run)
        return {.failure = failure};
    HiResOutcome outcome = ReadHiResData(run->stream(), record, progress);
    // A cancelled read lets the converter go, which kills it: waiting for its end would hold the cancel for as long as
    // the converter takes, or for ever when it says nothing more.
    if (record.cancel.load() || (wait.interrupter && wait.interrupter->raised()))
        return outcome;
    run->close();
    return outcome;
}

} // namespace ov::app

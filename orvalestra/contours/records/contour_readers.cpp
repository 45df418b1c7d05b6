/*
 * Runs a converter on a picture file and turns what its output stream carries into a contour set.
 * The public functions only build the command line; one shared routine starts the process, reads
 * the header, takes either cut paths or a kept document, waits for the process to end and only
 * then hands the set over.
 */
#include "contours/records/contour_readers.h"

#include "contours/core/embedded_contours.h"
#include "contours/records/contour_files.h"
#include "import/core/converter_runs.h"

#include <QBuffer>

#include <system_error>

namespace ov::app {
namespace {

/// A contour document as a picture file keeps it: the contents of a contour file, or the bare document.
bool ParseKeptDocument(CContourSet& set, const QByteArray& bytes)
{
    QByteArray inner = bytes;
    QBuffer buffer(&inner);
    // The wrapped form counts only if its inner bytes also decipher, since a bare document may
    // happen to begin with what reads as a length.
    if (buffer.open(QIODevice::ReadOnly)) {
        const QByteArray unwrapped = ByteArrayFromDataStream(buffer);
        if (!unwrapped.isEmpty() && ReadContourDocument(set, unwrapped, true))
            return true;
    }
    // Each further attempt starts from a fresh set, because reading expects one without entries
    // and a failed attempt may have left some.
    set = CContourSet{};
    return ReadContourDocument(set, bytes, true) || (set = CContourSet{}, ReadContourDocument(set, bytes, false));
}

ContourReadResult ReadThrough(const ConverterCall& call, std::int32_t width, std::int32_t height, CContourSet& set,
                              std::size_t max_count, const Interrupter* stop)
{
    if (width <= 0 || height <= 0)
        return ContourReadResult::Failed;
    // Starting is kept apart from reading so that a converter that cannot start is told from a
    // broken stream.
    std::optional<ConverterProcess> process;
    try {
        process.emplace(call, Wait{.interrupter = stop});
    } catch (const std::system_error&) {
        return ContourReadResult::NoConverter;
    }
    CContourSet read;
    bool found = false;
    try {
        InputStream& in = process->stream();
        const ConverterRasterHeader header = read_converter_header(in);
        // Cut paths win when both flags are set; with neither, the result is NoContours, provided
        // the converter ends well.
        if (header.flags & ConverterRasterHeader::kCutPaths) {
            read = ContoursFromCutPaths(read_cut_paths(in), width, height, max_count);
            found = read.count() > 0;
        } else if (header.flags & ConverterRasterHeader::kContourDocument) {
            const Bytes bytes = in.read_bytes(static_cast<std::size_t>(header.block_length));
            if (bytes.size() != static_cast<std::size_t>(header.block_length))
                return ContourReadResult::Failed;
            const QByteArray document(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size()));
            if (!ParseKeptDocument(read, document))
                return ContourReadResult::Failed;
            AdoptFileContours(read, width, height, max_count);
            found = read.count() > 0;
        }
    } catch (const StreamError&) {
        return ContourReadResult::Failed;
    } catch (const std::system_error&) {
        return ContourReadResult::Failed;
    }
    // A converter that hangs after its block is ended with the reading.
    const std::optional<int> status = process->close(Wait{.interrupter = stop});
    // A missing status compares unequal to 0 and so fails as well. This check comes before the one
    // for contours, so a converter that breaks off is not reported as a file without any.
    if (status != 0)
        return ContourReadResult::Failed;
    if (!found)
        return ContourReadResult::NoContours;
    // The caller's set is touched only here, once nothing can turn the result into a failure.
    set = std::move(read);
    return ContourReadResult::Read;
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

ContourReadResult ReadContoursViaPdfraster(const std::filesystem::path& filters_folder, const QString& path, int page,
                                           std::int32_t width, std::int32_t height, CContourSet& set,
                                           std::size_t max_count, const Interrupter* stop)
{
    ConverterCall call{filters_folder / "pdfraster", {}};
    // Page 0 is passed on like any other; for page 2 the arguments become -page 2 -tn 0 -contours
    // -hdronly and the path.
    if (page >= 0)
        call.arguments = {"-page", std::to_string(page)};
    call.arguments.insert(call.arguments.end(), {"-tn", "0", "-contours", "-hdronly", Utf8(path)});
    return ReadThrough(call, width, height, set, max_count, stop);
}

ContourReadResult ReadContoursViaPsdraster(const std::filesystem::path& filters_folder, const QString& path,
                                           std::int32_t width, std::int32_t height, CContourSet& set,
                                           std::size_t max_count, const Interrupter* stop)
{
    const ConverterCall call{filters_folder / std::string(kBorderConverter), {"-contours", "-hdronly", Utf8(path)}};
    return ReadThrough(call, width, height, set, max_count, stop);
}

} // namespace ov::app

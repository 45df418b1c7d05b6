// Running the converter programs on a picture file: which converter, with which arguments, and the picture that its
// stream gives. Every run is a program and a list of arguments, so a path reaches the converter as it stands.
#pragma once

#include "import/core/converter_reader.h"
#include "platform/process.h"

#include <filesystem>
#include <optional>

namespace ov {
struct Config;
}

namespace ov::app {

/// The converters in the order of the configuration's "FILTER" lines. Position 0 holds no converter, so that a
/// converter's position is the source kind of what it reads.
struct ConverterList {
    std::filesystem::path folder;
    std::vector<std::string> names;

    /// From the filters folder of the product.
    static ConverterList FromConfig(const Config& config, std::filesystem::path folder);
    std::size_t size() const { return names.size(); }
};

/// The source kind of a border read through the PSD converter, and its name.
inline constexpr int kBorderSourceKind = 5;
inline constexpr std::string_view kBorderConverter = "psdraster";
/// PDF pages read through the PDF converter.
inline constexpr int kPdfPageSourceKind = 3;

/// One run: the program, then its arguments with the file last.
struct ConverterCall {
    std::filesystem::path program;
    std::vector<std::string> arguments;

    bool operator==(const ConverterCall&) const = default;
};

/// `NAME -profile [-hdronly] PATH`; the PSD converter with `use_alpha` takes `-profile -alpha PATH`.
ConverterCall ImageConverterCall(const ConverterList& list, std::size_t index, const std::string& path, bool use_alpha,
                                 bool header_only);
/// `psdraster -profile -alpha PATH`.
ConverterCall BorderConverterCall(const std::filesystem::path& folder, const std::string& path);
/// `NAME -profile PATH`, the whole picture at full resolution.
ConverterCall HiResConverterCall(const ConverterList& list, std::size_t index, const std::string& path);

/// A started converter, in a process group of its own. Closing waits for it; one that is let go unread is killed with
/// all that it started.
class ConverterProcess {
public:
    /// Throws std::system_error when the program cannot be started.
    ConverterProcess(const ConverterCall& call, Wait wait = {});

    InputStream& stream() { return in_; }
    /// Closes the pipe and waits for the converter's end.
    int close() { return child_.close(); }
    /// Likewise, but nothing when `wait` runs out or is broken off first; the converter is then killed with this.
    std::optional<int> close(Wait wait);
    /// What the converter said on its error output, its first line, once it has ended; empty when it said nothing.
    std::string said() const;

private:
    /// Kept in memory, so that a converter never waits for a reader of its complaints.
    Fd said_;
    Child child_;
    InputStream in_;
};

/// Where the debug log's lines go.
using DebugLog = std::function<void(const std::string& line)>;

/// What a converter made of a file.
struct ConvertedPicture {
    int source_kind = 0;
    ConverterPicture picture;
};

/// The converter whose signature a file's first bytes carry, or an empty name for a file that carries none.
std::string_view SignatureConverter(std::string_view head);
/// The positions of the list in the order to try them on a file: the converter of the file's signature first, then
/// the others in the configuration's order.
std::vector<std::size_t> ConverterOrder(const ConverterList& list, const std::string& path);

/// Tries the converters in the order of `ConverterOrder` until one delivers a picture. Nothing when none could;
/// `failure` then holds what the first converter that knew the file said of it, empty when none did.
std::optional<ConvertedPicture> ReadThroughConverters(const ConverterList& list, const std::string& path,
                                                      bool use_alpha, const PreviewOptions& options,
                                                      const ProgressReport& progress, const DebugLog& log, Wait wait,
                                                      std::string& failure);
std::optional<ConvertedPicture> ReadThroughConverters(const ConverterList& list, const std::string& path,
                                                      bool use_alpha, const PreviewOptions& options,
                                                      const ProgressReport& progress, const DebugLog& log,
                                                      Wait wait = {});
/// Through the PSD converter with alpha, whole; `log_name` names the caller in the debug log.
std::optional<ConvertedPicture> ReadBorder(const std::filesystem::path& folder, const std::string& path,
                                           const PreviewOptions& options, const ProgressReport& progress,
                                           const DebugLog& log, Wait wait = {});
/// One PDF page through the call that a CPDFRasterRequest made; spot names follow the rows when it asks for them.
std::optional<ConvertedPicture> ReadPdfPage(const ConverterCall& call, PreviewOptions options,
                                            const ProgressReport& progress, const DebugLog& log, Wait wait = {});
/// The whole picture turned by a quarter-turn code, through the converter at `index`.
std::optional<ConverterPicture> ReadTurnedPicture(const ConverterCall& call, int rotation, const DebugLog& log,
                                                  Wait wait = {});
/// Fills a full-resolution record through `call`.
HiResOutcome ReadHiRes(const ConverterCall& call, HiResDataRecord& record, const ProgressReport& progress,
                       Wait wait = {});

} // namespace ov::app

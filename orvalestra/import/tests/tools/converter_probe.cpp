// What the layout program's converter runs make of a file, for tests that judge it with other tools. The converters
// are those of the built-in configuration, in the given filters folder.
//
//   converter_probe preview <filters> <file> <limit> <out>     prints "kind K columns C rows R channels N bytes B
//                                                             alpha A" and writes the preview's pixels, then alpha
//   converter_probe turned <filters> <kind> <file> <code> <out>   the same for the whole picture, turned
//   converter_probe hires <filters> <kind> <file> <columns> <rows> <channels> <bytes> <code> <memory|file> <out>
//                                                             prints "complete" or the failure, and writes what the
//                                                             record holds; the exit code is 1 on a failure
#include "formats/ov_config.h"
#include "import/core/converter_runs.h"
#include "platform/files.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

using namespace ov;
using namespace ov::app;

int number(const char* text)
{
    int value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

ConverterList converters(const char* folder)
{
    return ConverterList::FromConfig(
        parse_config(read_file(std::filesystem::path(folder).parent_path() / "tmpl" / "ov_config.tmpl")), folder);
}

void write_picture(const ConverterPicture& picture, int kind, const char* out)
{
    std::printf("kind %d columns %d rows %d channels %d bytes %d alpha %d\n", kind, picture.columns, picture.rows,
                picture.channels, picture.bytes_per_sample, picture.has_alpha ? 1 : 0);
    Bytes bytes = picture.pixels;
    bytes.insert(bytes.end(), picture.alpha.begin(), picture.alpha.end());
    replace_file(out, text_of(bytes));
}

void log_line(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "preview" && argc == 6) {
        const auto read =
            ReadThroughConverters(converters(argv[2]), argv[3], true, {.limit = number(argv[4])}, {}, log_line);
        if (!read)
            return 1;
        write_picture(read->picture, read->source_kind, argv[5]);
        return 0;
    }
    if (command == "turned" && argc == 7) {
        const int kind = number(argv[3]);
        const auto picture = ReadTurnedPicture(ImageConverterCall(converters(argv[2]), kind, argv[4], false, false),
                                               number(argv[5]), log_line);
        if (!picture)
            return 1;
        write_picture(*picture, kind, argv[6]);
        return 0;
    }
    if (command == "hires" && argc == 12) {
        HiResDataRecord record;
        record.channels = number(argv[7]);
        record.bytesPerSample = number(argv[8]);
        record.rotation = number(argv[9]);
        // The file's own size, laid as the region lies.
        const bool quarter = record.rotation % 2 != 0;
        record.width = number(argv[quarter ? 6 : 5]);
        record.height = number(argv[quarter ? 5 : 6]);
        if (std::string_view(argv[10]) == "file")
            record.HoldInWorkFile(std::filesystem::path(argv[11]).parent_path());
        else
            record.HoldInMemory();
        const HiResOutcome outcome =
            ReadHiRes(HiResConverterCall(converters(argv[2]), number(argv[3]), argv[4]), record, {});
        std::printf("%s\n", outcome.complete ? "complete" : outcome.failure.c_str());
        Bytes held(record.ByteSize());
        record.Read(0, held);
        replace_file(argv[11], text_of(held));
        return outcome.complete ? 0 : 1;
    }
    std::fprintf(stderr, "usage: converter_probe preview|turned|hires ...\n");
    return 2;
}

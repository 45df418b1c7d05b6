#include "setup/install/scripts.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "setup/install/setup_error.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

std::string shell_word(const std::string& text)
{
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? "'\\''" : std::string(1, c);
    return word + '\'';
}

std::string script_head()
{
    return fmt::format("#!/bin/sh\nexport {}={}\n", kDataRootVariable, shell_word(data_root()));
}

std::string path_line()
{
    return fmt::format("export PATH={}:{}:\"$PATH\"\n", shell_word(data_root()), shell_word(spool_folder()));
}

fs::path engine_script(const std::string& printer)
{
    return GetPrinterFolder(printer) / "ovbatch.bat";
}

void write_script(const fs::path& path, const std::string& text, std::string_view writer)
{
    try {
        ensure_folder(path.parent_path());
        replace_file(path, text, kSharedScriptMode);
    } catch (const std::system_error& error) {
        throw SetupError(
            fmt::format("Error: couldn't open {} in {}. {}", path.string(), writer, error.code().message()));
    }
}

} // namespace

void make_ov_script(const std::string& printer)
{
    const std::string temporary = fmt::format("export PRINT_TMP={}\n", shell_word(spool_tmp_folder()));
    const std::string engine =
        fmt::format("exec {} -c {} \"$@\"\n", shell_word(GetProgramsFolder() / "ovbatch"), shell_word(printer));
    write_script(engine_script(printer), script_head() + temporary + path_line() + engine, "make_ov_script()");
}

void make_interface_file(const QueueFolder& queue)
{
    const std::string engine = fmt::format("exec {} \"$@\"\n", shell_word(engine_script(queue.printer())));
    write_script(queue.interface_script(), script_head() + path_line() + engine, "make_interface_file");
}

} // namespace ov::setup

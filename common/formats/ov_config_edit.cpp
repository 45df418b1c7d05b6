/*
 * Edits the printer entries of ov_config while leaving the text around them in place. ConfigEditor
 * reads the file, or a template when there is none, and splits it into head, entries and tail; a
 * change works on the entries in memory, and save() joins the three parts and swaps the file.
 * entry_line() checks and builds a line before it gets into the entries, so a refused value throws
 * before save() is reached. get_conf() is the reading side and creates a missing file from the
 * built-in default.
 */
#include "formats/ov_config_edit.h"

#include "formats/text.h"
#include "ov_config_default.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov {
namespace {

/// Entries are kept in the run of printer lines directly below this comment.
constexpr std::string_view kAnchor = "#PRINTER:";
// Counted without the line end, which save() adds: a line of 1023 bytes passes, one of 1024 is
// refused.
constexpr std::size_t kLongestLine = 1023;

// These are also the tail of the remote options, so a search for them hits inside a remote command
// too; batch_command_on_host() depends on its order of steps for that reason.
constexpr std::string_view kLocalOptions = " -o";
constexpr std::string_view kRemoteOptions = " -c -o -t -o";
constexpr std::string_view kArgumentType = ":compress";

bool is_printer_line(std::string_view line)
{
    const auto fields = config_fields(line);
    return !fields.empty() && fields.front() == "PRINTER";
}

// Host and name are compared byte for byte. Together they are the key of an entry, so a line with
// fewer than three fields never matches.
bool match_printer_entry(std::string_view host, std::string_view name, std::string_view line)
{
    const auto fields = config_fields(line);
    return fields.size() > 2 && fields[0] == "PRINTER" && fields[1] == host && fields[2] == name;
}

/// The format has no quoting: anything but one plain field would shift the fields behind it.
void check_field(std::string_view what, std::string_view value)
{
    // The parameter is unsigned so that bytes from 128 up, as in UTF-8 names, do not count as
    // negative and fall below the blank. Tabs and other control characters are refused as well.
    const auto breaks_line = [](unsigned char c) { return c == ':' || c < ' '; };
    if (trim(value).empty())
        throw ConfigError(fmt::format("The {} must not be empty.", what));
    if (std::ranges::any_of(value, breaks_line))
        throw ConfigError(fmt::format("The {} must not contain a colon or a line end.", what));
}

std::string entry_line(const PrinterEntry& printer)
{
    std::string_view command = printer.batch_command;
    // The argument type brings its own colon, which check_field() would refuse. It is cut from the
    // checked view alone; the line below still gets the whole command.
    if (command.ends_with(kArgumentType))
        command.remove_suffix(kArgumentType.size());
    check_field("host", printer.host);
    check_field("printer name", printer.name);
    check_field("connection", printer.device);
    check_field("gateway", printer.gateway);
    check_field("batch command", command);

    // The name fills two fields, as {1} stands twice. Host a, name b, device d, gateway g and
    // command c give "PRINTER:a:b:b:d:g:c:NONE".
    std::string line = fmt::format("PRINTER:{0}:{1}:{1}:{2}:{3}:{4}:NONE", printer.host, printer.name, printer.device,
                                   printer.gateway, printer.batch_command);
    if (line.size() > kLongestLine)
        throw ConfigError("The host or the connection is too long.");
    return line;
}

std::string read_template()
{
    // The data root comes first, so a template there hides one in the programs folder.
    for (const fs::path& folder : {data_root(), GetProgramsFolder()})
        if (const fs::path path = folder / "tmpl/ov_config.tmpl"; fs::exists(path))
            return read_file(path);
    throw ConfigError("Couldn't open ov_config.tmpl in modify_config_file().");
}

/// The file's lines, with the run of entries open to change.
class ConfigEditor {
public:
    // A missing file leaves original_ unset, by which save() knows that there is no former content
    // to keep. ConfigError is no system_error, so those thrown within pass the handler unchanged.
    ConfigEditor()
    {
        try {
            if (fs::exists(config_path()))
                original_ = read_file(config_path());
            take_apart(original_ ? *original_ : read_template());
        } catch (const std::system_error& error) {
            throw unwritable(error);
        }
    }

    // find() and line_of() hand out pointers and references into this vector; adding or erasing
    // entries makes them invalid.
    std::vector<std::string> entries;

    /// The line of this printer, or null.
    std::string* find(std::string_view host, std::string_view name)
    {
        const auto found =
            std::ranges::find_if(entries, [&](const auto& line) { return match_printer_entry(host, name, line); });
        return found == entries.end() ? nullptr : &*found;
    }

    // Throws for an unknown printer, before the caller gets to save(), so the file stays as it
    // was.
    std::string& line_of(const PrinterEntry& printer)
    {
        if (std::string* line = find(printer.host, printer.name))
            return *line;
        throw ConfigError(fmt::format("ov_config has no entry for {} on {}.", printer.name, printer.host));
    }

    void save() const
    {
        // The anchor line is the last of head_, so the first entry lands directly below it.
        std::string text = head_;
        for (const std::string& entry : entries)
            text += entry + '\n';
        text += tail_;
        try {
            ReplacementFile next(config_path());
            write_all(next.fd(), text);
            // The former content is stored after the new text was written in full and before
            // commit(): a failure in either step leaves by exception with the commit not done.
            if (original_)
                replace_file(config_path() += ".orig", *original_);
            next.commit();
        } catch (const std::system_error& error) {
            throw unwritable(error);
        }
    }

private:
    static ConfigError unwritable(const std::system_error& error)
    {
        return ConfigError(fmt::format("Couldn't open ov_config in modify_config_file(). {}", error.code().message()));
    }

    // The lines are views into `text`, which may be a temporary, so the parts are copied into
    // strings before this returns.
    void take_apart(std::string_view text)
    {
        const std::vector<std::string_view> lines = split_lines(text);
        const auto anchor = std::ranges::find_if(lines, [](auto line) { return line.starts_with(kAnchor); });
        if (anchor == lines.end())
            throw ConfigError(fmt::format("ov_config lacks the comment line that begins with \"{}\".", kAnchor));
        // The run ends at the first line that is no printer line, even a blank one. Printer lines
        // further down go to tail_, where find() does not see them.
        const auto run_end = std::find_if_not(anchor + 1, lines.end(), is_printer_line);
        entries.assign(anchor + 1, run_end);
        std::for_each(lines.begin(), anchor + 1, [&](auto line) { (head_ += line) += '\n'; });
        std::for_each(run_end, lines.end(), [&](auto line) { (tail_ += line) += '\n'; });
    }

    std::optional<std::string> original_;
    std::string head_;
    std::string tail_;
};

/// Replaces whole words only, so that a host or printer whose name contains them stays as it is.
void replace_words(std::string& command, std::string_view from, std::string_view to)
{
    // The blank added to both sides lets a match at the very end count: in "-p b -o" the options
    // are found although nothing follows them. The first match alone is replaced, and the blank
    // behind it stays.
    const std::size_t at = (command + ' ').find(fmt::format("{} ", from));
    if (at != std::string::npos)
        command.replace(at, from.size(), to);
}

std::string batch_command_on_host(const PrinterEntry& printer, std::string_view host)
{
    std::string command = printer.batch_command;
    // Going back to the local form first keeps the next step from matching inside remote options.
    // Without it " -c -o -t -o" would have its first " -o" widened and become " -c -c -o -t -o -t
    // -o".
    replace_words(command, kRemoteOptions, kLocalOptions);
    if (host != kLocalPrinterHost)
        replace_words(command, kLocalOptions, kRemoteOptions);
    // Looks for the old host, so `printer` must still be the unchanged entry. With host a, "-h a "
    // matches and "-h ab " does not.
    replace_words(command, fmt::format("-h {}", printer.host), fmt::format("-h {}", host));
    return command;
}

} // namespace

Config get_conf()
{
    try {
        // Reading can therefore write: the first call on a system without the file creates it.
        if (!fs::exists(config_path()))
            replace_file(config_path(), kDefaultConfig);
        return parse_config(read_file(config_path()));
    } catch (const std::system_error&) {
        throw ConfigError(fmt::format("Couldn't open {} file in get_conf().", config_path().string()));
    }
}

void add_config_entry(const PrinterEntry& printer)
{
    // Built before the editor opens the file, so a bad field is reported without touching it.
    const std::string line = entry_line(printer);
    ConfigEditor editor;
    if (std::string* present = editor.find(printer.host, printer.name))
        *present = line;
    else
        editor.entries.push_back(line);
    editor.save();
}

bool remove_config_entry(std::string_view host, std::string_view name)
{
    ConfigEditor editor;
    // All duplicates go at once. When nothing matched, the return skips save(), and the file and
    // its .orig copy keep their content.
    if (std::erase_if(editor.entries, [&](const auto& line) { return match_printer_entry(host, name, line); }) == 0)
        return false;
    editor.save();
    return true;
}

void change_config_device(const PrinterEntry& printer, std::string_view device)
{
    PrinterEntry changed = printer;
    changed.device = device;
    ConfigEditor editor;
    // The line is rebuilt whole from `printer`, so its gateway and batch command also replace what
    // the file held.
    editor.line_of(printer) = entry_line(changed);
    editor.save();
}

void change_config_host(const PrinterEntry& printer, std::string_view host)
{
    PrinterEntry changed = printer;
    changed.host = host;
    changed.batch_command = batch_command_on_host(printer, host);
    ConfigEditor editor;
    // A move onto an existing entry would leave two lines with the same key. Keeping the same host
    // is allowed, since the entry found would be the printer's own.
    if (host != printer.host && editor.find(host, printer.name))
        throw ConfigError(fmt::format("{} is already installed on {}.", printer.name, host));
    // The entry is looked up by the old host, which its line still carries.
    editor.line_of(printer) = entry_line(changed);
    editor.save();
}

std::string batch_command_for(std::string_view host, std::string_view name, bool served_here)
{
    // Host a and name b, served here, give "spool/jobclient -h a -p b -o:compress".
    return fmt::format("spool/jobclient -h {} -p {}{}{}", host, name, served_here ? kLocalOptions : kRemoteOptions,
                       kArgumentType);
}

} // namespace ov

/*
 * Keeps lists of colour profiles and media that arrive as zipped XML documents, and answers
 * queries on them. ReadProfileIndexFiles and ReadMediaIndexFiles compare archive and document in a
 * folder, have refresh_document unpack through ExtractIndexArchive when the document is missing or
 * older, then parse the text into entries. Profile entries get class bits as they are added, and
 * the lookups filter by those bits and by names. Unpacked files carry the archive's time, on which
 * both the decision to unpack and the one to skip a repeated parse rest.
 */
#include "colour/core/profile_index.h"

#include "formats/text.h"
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace ov::app {
namespace {

// The ink bits lie within the first group and the colour bits within the second, so
// MatchesClassMask can test each group separately.
constexpr std::uint32_t kInkGroup = 0xF0;
constexpr std::uint32_t kColourGroup = 0xF00;
constexpr std::uint32_t kPhoto = 0x10;
constexpr std::uint32_t kMatte = 0x20;
constexpr std::uint32_t kHybrid = 0x40;
constexpr std::uint32_t kColour = 0x100;
constexpr std::uint32_t kGray = 0x200;

std::string lower(std::string_view text)
{
    std::string out(text);
    // The character goes in as unsigned, since tolower is undefined for negative values such as
    // bytes of UTF-8 text.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void add_unique(std::vector<std::string>& list, const std::string& text)
{
    // The search keeps the order of first appearance, which the lists of names below rely on.
    if (std::ranges::find(list, text) == list.end())
        list.push_back(text);
}

std::string text_of(const tinyxml2::XMLElement& element)
{
    // GetText returns null for an element without leading text, which becomes an empty string
    // here.
    const char* text = element.GetText();
    return text ? text : "";
}

/// The value that a "key" element names: its next sibling element when that is a string element, whatever the
/// letter case of its tag.
const tinyxml2::XMLElement* string_value_after(const tinyxml2::XMLElement& key)
{
    const tinyxml2::XMLElement* value = key.NextSiblingElement();
    if (!value || lower(value->Name()) != "string")
        return nullptr;
    return value;
}

// Throws IndexXmlError with the parser's message and line number. The two functions that read
// index files catch it and log it.
void parse_document(tinyxml2::XMLDocument& document, std::string_view xml)
{
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        const char* complaint = document.ErrorStr();
        throw IndexXmlError(fmt::format("{} @ line {}", complaint ? complaint : "not XML", document.ErrorLineNum()));
    }
}

/// The profile index keeps one value of each name for the whole document: a key sets it, and every profile takes
/// the values that were set last, at whatever level.
class ProfileIndexReader {
public:
    // Each child of the root is walked from level 1. Manufacturers are gathered from the finished
    // entries, so one without a profile isn't listed. The result is moved out, so a reader serves
    // for one document.
    ProfileIndex read(const tinyxml2::XMLElement& root)
    {
        for (const auto* entry = root.FirstChildElement(); entry; entry = entry->NextSiblingElement())
            visit(*entry, 1);
        for (const CProfileIndexEntry& entry : index_.entries)
            add_unique(index_.manufacturers, entry.MANUFACTURER);
        return std::move(index_);
    }

private:
    // Goes down through nested dict elements to kProfileLevel and no deeper. Elements are taken in
    // document order: a key that follows a nested dict comes too late for the profiles inside it.
    void visit(const tinyxml2::XMLElement& parent, int level)
    {
        for (const auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::string_view tag = child->Name();
            if (tag == "key") {
                // Three things must hold before a value is stored: the key is known at this level,
                // a string element follows it directly, and nothing else stands between. Otherwise
                // the field keeps its earlier value.
                if (std::string* field = field_at(level, text_of(*child)))
                    if (const auto* value = string_value_after(*child))
                        *field = text_of(*value);
            } else if (tag == "dict" && level < kProfileLevel) {
                visit(*child, level + 1);
                // The profile is added once its own dict has been read to the end, so the order of
                // its keys doesn't matter.
                if (level + 1 == kProfileLevel)
                    add_profile();
            }
        }
    }

    // A name counts only at its own depth: PATH at level 5 fills the field, while PATH at level 3
    // gives null and is ignored.
    std::string* field_at(int level, const std::string& key)
    {
        CProfileIndexEntry& c = current_;
        switch (level) {
        case 1:
            return key == "MANUFACTURER" ? &c.MANUFACTURER : nullptr;
        case 2:
            return key == "PAPER_NAME" ? &c.PAPER_NAME : key == "THICKNESS" ? &c.THICKNESS : nullptr;
        case 3:
            return key == "INK_TYPE" ? &c.INK_TYPE : nullptr;
        case 4:
            return key == "VIEWING_TYPE" ? &c.VIEWING_TYPE : nullptr;
        case kProfileLevel:
            return key == "QUALITY" ? &c.QUALITY : key == "ATC" ? &c.ATC : key == "PATH" ? &c.PATH : nullptr;
        default:
            return nullptr;
        }
    }

    // Takes a copy of the running values, which stay in place for the next profile. If that one
    // sets only QUALITY and PATH, it keeps the ATC of this one.
    void add_profile()
    {
        CProfileIndexEntry entry = current_;
        entry.flag = 0;
        // The bits start from zero, because SetMediaClassFlags only adds to them.
        entry.classBits = 0;
        entry.SetMediaClassFlags();
        index_.entries.push_back(std::move(entry));
    }

    // Number of dict levels from a child of the root down to a profile.
    static constexpr int kProfileLevel = 5;
    CProfileIndexEntry current_;
    ProfileIndex index_;
};

struct FileState {
    bool exists = false;
    std::uintmax_t size = 0;
    fs::file_time_type time{};
};

// Errors are not thrown: a path that is missing, can't be examined or isn't a regular file counts
// as not existing, with size 0 and the default time.
FileState state_of(const fs::path& path)
{
    std::error_code error;
    FileState state;
    state.exists = fs::is_regular_file(path, error);
    if (state.exists) {
        state.size = fs::file_size(path, error);
        state.time = fs::last_write_time(path, error);
    }
    return state;
}

std::string time_text(fs::file_time_type time)
{
    // The default time is what state_of leaves for a missing file, so it is not printed as a date.
    if (time == fs::file_time_type{})
        return "(none)";
    return fmt::format("{:%F %T}", std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(time)));
}

/// Unpacks when the document is missing or older than the archive; an unpacked document has its archive's time,
/// which is the server's. False, with the log line, when that fails.
bool refresh_document(const fs::path& archive, const FileState& archive_state, const FileState& xml_state,
                      const fs::path& folder, const std::string& name, bool refuse_empty, std::vector<std::string>& log)
{
    // Equal times count as fresh, because unpacking gives the document exactly the archive's time.
    // Without an archive a document already present is used as it is.
    if (!archive_state.exists || (xml_state.exists && xml_state.time >= archive_state.time))
        return true;
    ExtractResult result;
    // With refuse_empty an archive of 0 bytes is not opened at all.
    if (!(refuse_empty && archive_state.size == 0))
        result = ExtractIndexArchive(archive, folder);
    // Refused entries are logged but don't fail the unpacking; only result.ok decides that.
    for (const std::string& refused : result.refused)
        log.push_back(fmt::format("Refused archive entry {} of {}", refused, name));
    if (!result.ok) {
        log.push_back("Couldn't decompress zip for " + name);
        return false;
    }
    return true;
}

// Turns a failure to read into an empty optional, so that callers need no handler for it.
std::optional<std::string> read_text(const fs::path& path)
{
    try {
        return read_file(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A name of an archive entry that stays inside the folder: relative, without "." or ".." parts or backslashes.
std::optional<fs::path> safe_entry_path(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::nullopt;
    fs::path relative;
    std::size_t start = 0;
    // Empty parts are dropped, so "a//b.xml" becomes a/b.xml, while "a/../b.xml" is refused as a
    // whole. The last part ends at name.size(), which moves start past the end and finishes the
    // loop.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part == "." || part == "..")
            return std::nullopt;
        if (!part.empty())
            relative /= std::string(part);
        start = slash + 1;
    }
    if (relative.empty())
        return std::nullopt;
    return relative;
}

// Tells plain files from links and other special entries by the Unix mode in the upper 16 bits of
// the attributes. Attributes of 0xA1FF0000 give mode 0xA1FF, a symbolic link, and are turned down.
bool is_regular_entry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Entries made on other systems carry no Unix mode to judge by and pass as files.
    if (system != ZIP_OPSYS_UNIX)
        return true;
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    // Some archives leave the type bits at zero; such an entry counts as a file.
    return (mode & S_IFMT) == 0 || S_ISREG(mode);
}

struct ZipCloser {
    // Discarding closes the archive without writing anything back to it.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// Follows no link on the way: every folder on the path inside `folder` is made here or already a real folder.
bool make_real_folders(const fs::path& folder, const fs::path& relative_parent)
{
    // The path is built up one folder at a time, so that each step is checked before the next is
    // made inside it. An entry without a parent folder skips the loop and gives true.
    fs::path at = folder;
    for (const fs::path& part : relative_parent) {
        at /= part;
        std::error_code error;
        // symlink_status reports a link as a link, even when it points to a folder, so it falls to
        // the refusal below.
        const fs::file_status status = fs::symlink_status(at, error);
        if (status.type() == fs::file_type::not_found) {
            // create_directory also returns false, without an error, when the folder has appeared
            // in the meantime; only a real error fails.
            if (!fs::create_directory(at, error) && error)
                return false;
        } else if (status.type() != fs::file_type::directory) {
            return false;
        }
    }
    return true;
}

} // namespace

// Matte ink, gray viewing and an ATC of "0" give 0x20 | 0x200 = 0x220. An unknown ink sets no ink
// bit, so MatchesClassMask never accepts that entry. Any viewing type other than gray counts as
// colour, and any ATC other than "0", even an empty one, sets the ATC bit.
void CProfileIndexEntry::SetMediaClassFlags()
{
    const std::string ink = lower(INK_TYPE);
    if (ink == "photo")
        classBits |= kPhoto;
    else if (ink == "matte")
        classBits |= kMatte;
    else if (ink == "hybrid")
        classBits |= kHybrid;
    classBits |= lower(VIEWING_TYPE) == "gray" ? kGray : kColour;
    if (ATC != "0")
        classBits |= kIndexClassAtc;
}

// A PATH of "a/b.icc" gives "b.icc"; without a slash the whole PATH is the name.
std::string CProfileIndexEntry::PathFileName() const
{
    const std::size_t slash = PATH.rfind('/');
    return slash == std::string::npos ? PATH : PATH.substr(slash + 1);
}

std::string CProfileIndexEntry::Summary() const
{
    return fmt::format("{}, {}, {}, {}", PAPER_NAME, INK_TYPE, QUALITY, VIEWING_TYPE);
}

ProfileIndex ParseProfileIndexXml(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    parse_document(document, xml);
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root)
        return {};
    return ProfileIndexReader().read(*root);
}

// Media are a flat list: each child of the root that has children of its own gives one entry, even
// when none of its keys is known. Keys that don't occur leave their fields empty, since every
// entry starts afresh and nothing is carried over as in the profile index.
std::vector<CMediaIndexEntry> ParseMediaIndexXml(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    parse_document(document, xml);
    std::vector<CMediaIndexEntry> entries;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root)
        return entries;
    for (const auto* top = root->FirstChildElement(); top; top = top->NextSiblingElement()) {
        if (!top->FirstChildElement())
            continue;
        CMediaIndexEntry entry;
        // The table points into this entry, so it is built anew for each one and must not be used
        // after the entry is moved away below.
        const std::array<std::pair<std::string_view, std::string*>, 7> fields = {{
            {"MANUFACTURER", &entry.MANUFACTURER},
            {"NAME", &entry.NAME},
            {"PATH", &entry.PATH},
            {"MEDIA", &entry.MEDIA},
            {"OEM PROFILE", &entry.OEM_PROFILE},
            {"INK_TYPE", &entry.INK_TYPE},
            {"DESCRIPTION", &entry.DESCRIPTION},
        }};
        for (const auto* child = top->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (std::string_view(child->Name()) != "key")
                continue;
            const std::string key = text_of(*child);
            const auto field = std::ranges::find(fields, key, [](const auto& pair) { return pair.first; });
            if (field == fields.end())
                continue;
            if (const auto* value = string_value_after(*child))
                *field->second = text_of(*value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// An entry must share at least one ink bit and one colour bit with the mask and agree with it on
// the ATC bit. With equal ATC bits, 0x110 matches a mask of 0x130, but not 0x120, which has no ink
// in common.
bool MatchesClassMask(std::uint32_t bits, std::uint32_t mask)
{
    return (bits & mask & kInkGroup) != 0 && (bits & mask & kColourGroup) != 0 && ((bits ^ mask) & kIndexClassAtc) == 0;
}

// First of a series of narrowing queries. Papers, qualities and viewing types each add one more
// chosen name, compared exactly, and each list keeps the order of first appearance in the index.
std::vector<std::string> GetIndexedManufacturers(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask)
{
    std::vector<std::string> out;
    for (const CProfileIndexEntry& entry : index)
        if (MatchesClassMask(entry.classBits, mask))
            add_unique(out, entry.MANUFACTURER);
    return out;
}

std::vector<std::string> GetIndexedPapers(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                          std::string_view manufacturer)
{
    std::vector<std::string> out;
    for (const CProfileIndexEntry& entry : index)
        if (MatchesClassMask(entry.classBits, mask) && entry.MANUFACTURER == manufacturer)
            add_unique(out, entry.PAPER_NAME);
    return out;
}

std::vector<std::string> GetIndexedQualities(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                             std::string_view manufacturer, std::string_view paper)
{
    std::vector<std::string> out;
    for (const CProfileIndexEntry& entry : index)
        if (MatchesClassMask(entry.classBits, mask) && entry.MANUFACTURER == manufacturer && entry.PAPER_NAME == paper)
            add_unique(out, entry.QUALITY);
    return out;
}

// Gray viewing is left out of the choices, so an index with nothing else gives an empty list.
std::vector<std::string> GetIndexedViewingTypes(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                                std::string_view manufacturer, std::string_view paper,
                                                std::string_view quality)
{
    std::vector<std::string> out;
    for (const CProfileIndexEntry& entry : index)
        if (MatchesClassMask(entry.classBits, mask) && entry.MANUFACTURER == manufacturer &&
            entry.PAPER_NAME == paper && entry.QUALITY == quality && entry.VIEWING_TYPE != "gray")
            add_unique(out, entry.VIEWING_TYPE);
    // Moves "day" to the front and keeps the order of the rest: a, b, day becomes day, a, b.
    if (const auto day = std::ranges::find(out, "day"); day != out.end())
        std::rotate(out.begin(), day, day + 1);
    return out;
}

// Returns the first match, or null. The pointer leads into the caller's vector and lasts only
// until that vector is changed or destroyed, as with the two lookups below.
const CProfileIndexEntry* FindIndexedProfile(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                             std::string_view manufacturer, std::string_view paper,
                                             std::string_view quality, std::string_view viewing)
{
    const auto found = std::ranges::find_if(index, [&](const CProfileIndexEntry& entry) {
        return MatchesClassMask(entry.classBits, mask) && entry.MANUFACTURER == manufacturer &&
               entry.PAPER_NAME == paper && entry.QUALITY == quality && entry.VIEWING_TYPE == viewing;
    });
    return found == index.end() ? nullptr : &*found;
}

// Compares only the last part of PATH, in any letter case, so equal file names in different
// folders give the first one listed.
const CProfileIndexEntry* FindIndexEntryByFileName(const std::vector<CProfileIndexEntry>& index,
                                                   std::string_view file_name)
{
    const auto found = std::ranges::find_if(
        index, [&](const CProfileIndexEntry& entry) { return equals_ignoring_case(entry.PathFileName(), file_name); });
    return found == index.end() ? nullptr : &*found;
}

const CMediaIndexEntry* FindMediaIndexEntry(const std::vector<CMediaIndexEntry>& index, std::string_view file_name)
{
    const auto found = std::ranges::find_if(
        index, [&](const CMediaIndexEntry& entry) { return equals_ignoring_case(entry.NAME, file_name); });
    return found == index.end() ? nullptr : &*found;
}

// An entry that is refused is noted and passed over, while an error in reading or writing ends the
// work at once. Files written before such an error stay, and ok is set only after the last entry.
ExtractResult ExtractIndexArchive(const fs::path& archive_path, const fs::path& folder)
{
    ExtractResult result;
    int code = 0;
    // ZIP_CHECKCONS adds a consistency check on opening, so a damaged archive tends to fail here,
    // before any file is written.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archive_path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        result.error = zip_error_strerror(&error);
        zip_error_fini(&error);
        return result;
    }
    std::error_code no_time;
    // Read once before the loop, so that all files from the archive get the same time.
    const fs::file_time_type archive_time = fs::last_write_time(archive_path, no_time);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw_name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        // A missing name becomes an empty one, which safe_entry_path refuses.
        const std::string name = raw_name ? raw_name : "";
        if (!name.empty() && name.back() == '/')
            continue; // a folder entry: folders come with the files in them
        const std::optional<fs::path> relative = safe_entry_path(name);
        // The order matters: folders are created only for an entry whose name and kind have
        // already passed.
        if (!relative || !is_regular_entry(archive.get(), index) ||
            !make_real_folders(folder, relative->parent_path())) {
            result.refused.push_back(name);
            continue;
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), index, 0));
        if (!file) {
            result.error = zip_strerror(archive.get());
            return result;
        }
        // The whole entry is gathered in memory first, so a read error halfway leaves a file
        // already in the folder untouched.
        std::string content;
        std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
            if (got < 0) {
                result.error = zip_file_strerror(file.get());
                return result;
            }
            if (got == 0)
                break;
            content.append(buffer.data(), static_cast<std::size_t>(got));
        }
        try {
            // Written beside and renamed over: a link of that name is replaced, never followed.
            replace_file(folder / *relative, content);
            // Its archive's time marks a document as unpacked from that archive.
            if (!no_time) {
                // A failure to set the time is let pass; the file then keeps its time of writing
                // and still counts as extracted.
                std::error_code ignored;
                fs::last_write_time(folder / *relative, archive_time, ignored);
            }
        } catch (const std::exception& failure) {
            result.error = failure.what();
            return result;
        }
        result.extracted.push_back(name);
    }
    result.ok = true;
    return result;
}

ProfileIndexParse ReadProfileIndexFiles(const fs::path& folder, const std::string& name, int printer_type,
                                        const IndexParseMark& last)
{
    using Outcome = ProfileIndexParse::Outcome;
    ProfileIndexParse parse;
    const fs::path archive = folder / (name + ".zip");
    const fs::path xml = folder / (name + ".xml");
    const FileState archive_state = state_of(archive);
    const FileState xml_state = state_of(xml);

    // A missing archive is only logged as long as a document is there to parse; with neither the
    // outcome is NoFile.
    if (!archive_state.exists) {
        parse.log.push_back("No zipped index file for " + name);
        if (!xml_state.exists) {
            parse.log.push_back("No xml file to parse for " + name);
            parse.outcome = Outcome::NoFile;
            return parse;
        }
    }
    if (!refresh_document(archive, archive_state, xml_state, folder, name, true, parse.log)) {
        parse.outcome = Outcome::Undecompressed;
        return parse;
    }
    // Looked at again, because unpacking may have replaced the document and changed its time.
    const FileState document = state_of(xml);
    // A printer type of -1 in the last mark means that no earlier time is worth printing.
    parse.log.push_back(fmt::format("Index file modified on {} vs. {}", time_text(document.time),
                                    last.printer_type == -1 ? "(none)" : time_text(last.xml_time)));
    // The mark joins printer type and document time, so the same file is parsed again for another
    // printer type.
    const IndexParseMark mark{printer_type, document.time};
    if (document.exists && mark == last) {
        parse.log.push_back("No need to run second time on exactly the same index file..");
        parse.outcome = Outcome::Unchanged;
        return parse;
    }
    // Set in advance for both failures below, text that can't be read and XML that can't be
    // parsed.
    parse.outcome = Outcome::Unreadable;
    const std::optional<std::string> text = document.exists ? read_text(xml) : std::nullopt;
    if (!text)
        return parse;
    try {
        parse.index = ParseProfileIndexXml(*text);
    } catch (const IndexXmlError& error) {
        parse.log.push_back(error.what());
        return parse;
    }
    parse.outcome = Outcome::Parsed;
    // The mark is handed back only after a successful parse; the other outcomes leave it as it was
    // created.
    parse.mark = mark;
    return parse;
}

// Works like ReadProfileIndexFiles but keeps no mark, so the document is parsed on every call. It
// reports no outcome either: an empty name or any failure shows as an empty list, with the log
// telling of a missing file, a failed unpacking or broken XML.
MediaIndexParse ReadMediaIndexFiles(const fs::path& folder, const std::string& name)
{
    MediaIndexParse parse;
    if (name.empty())
        return parse;
    const fs::path archive = folder / (name + ".zip");
    const fs::path xml = folder / (name + ".xml");
    const FileState archive_state = state_of(archive);
    const FileState xml_state = state_of(xml);
    if (!archive_state.exists) {
        parse.log.push_back("No zipped index file for " + name);
        if (!xml_state.exists) {
            parse.log.push_back("No xml file to parse for " + name);
            return parse;
        }
    }
    // An archive of 0 bytes is not singled out here, so it goes to the extraction like any other.
    if (!refresh_document(archive, archive_state, xml_state, folder, name, false, parse.log))
        return parse;
    const std::optional<std::string> text = read_text(xml);
    if (!text)
        return parse;
    try {
        parse.entries = ParseMediaIndexXml(*text);
    } catch (const IndexXmlError& error) {
        parse.log.push_back(error.what());
    }
    return parse;
}

} // namespace ov::app

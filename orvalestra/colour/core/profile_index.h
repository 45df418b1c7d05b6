// The profile index and the media index that the content server publishes: the entries they list, how their XML
// documents are read, the lookups that the profile choosers and the job writer make, and the unpacking of their
// archives into the data root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ov::app {

/// The class bit of an index entry that a profile record does not have: the profile was made with the maker's ATC.
inline constexpr std::uint32_t kIndexClassAtc = 0x1000;

/// One profile of a printer model's profile index.
struct CProfileIndexEntry {
    std::string MANUFACTURER;
    std::string PAPER_NAME;
    std::string THICKNESS;
    std::string INK_TYPE;
    std::string VIEWING_TYPE;
    std::string ATC;
    std::string QUALITY;
    /// In the content store, '/'-separated; its last part is the profile's file name.
    std::string PATH;
    std::uint8_t flag = 0;
    std::uint32_t classBits = 0;

    /// Adds the ink class, colour or gray and ATC bits that the texts give.
    void SetMediaClassFlags();
    std::string PathFileName() const;
    /// "paper, ink, quality, viewing".
    std::string Summary() const;

    bool operator==(const CProfileIndexEntry&) const = default;
};

/// One profile of a media index, with the driver's media type to print it on.
struct CMediaIndexEntry {
    std::string MANUFACTURER;
    /// The file name of the program's profile.
    std::string NAME;
    std::string PATH;
    std::string MEDIA;
    /// The file name of the profile that the printer maker's driver uses for `MEDIA`.
    std::string OEM_PROFILE;
    std::string INK_TYPE;
    std::string DESCRIPTION;

    bool operator==(const CMediaIndexEntry&) const = default;
};

struct ProfileIndex {
    std::vector<CProfileIndexEntry> entries;
    /// Each manufacturer once, in index order.
    std::vector<std::string> manufacturers;
};

/// A document that is not well-formed XML; the text names the parser's complaint, its line and column.
class IndexXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ProfileIndex ParseProfileIndexXml(std::string_view xml);
std::vector<CMediaIndexEntry> ParseMediaIndexXml(std::string_view xml);

/// An entry matches a class mask when they share an ink class and colour or gray, and agree on ATC.
bool MatchesClassMask(std::uint32_t bits, std::uint32_t mask);

std::vector<std::string> GetIndexedManufacturers(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask);
std::vector<std::string> GetIndexedPapers(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                          std::string_view manufacturer);
std::vector<std::string> GetIndexedQualities(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                             std::string_view manufacturer, std::string_view paper);
/// Without "gray"; "day" first.
std::vector<std::string> GetIndexedViewingTypes(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                                std::string_view manufacturer, std::string_view paper,
                                                std::string_view quality);
const CProfileIndexEntry* FindIndexedProfile(const std::vector<CProfileIndexEntry>& index, std::uint32_t mask,
                                             std::string_view manufacturer, std::string_view paper,
                                             std::string_view quality, std::string_view viewing);
/// The first entry whose profile has this file name, ignoring case.
const CProfileIndexEntry* FindIndexEntryByFileName(const std::vector<CProfileIndexEntry>& index,
                                                   std::string_view file_name);
/// The first media entry whose `NAME` is this file name, ignoring case.
const CMediaIndexEntry* FindMediaIndexEntry(const std::vector<CMediaIndexEntry>& index, std::string_view file_name);

/// What unpacking an archive did. Entries that are no regular file, or whose name would place them outside the
/// folder, are left out and named in `refused`.
struct ExtractResult {
    bool ok = false;
    std::vector<std::string> extracted;
    std::vector<std::string> refused;
    /// Why the archive could not be read.
    std::string error;
};

/// Each file it writes takes the archive's time.
ExtractResult ExtractIndexArchive(const std::filesystem::path& archive, const std::filesystem::path& folder);

/// The index document that was read last for a printer type, so that an unchanged one is read once.
struct IndexParseMark {
    int printer_type = -1;
    std::filesystem::file_time_type xml_time{};

    bool operator==(const IndexParseMark&) const = default;
};

/// How reading a printer model's profile index ended. `log` holds the diagnostics in order.
struct ProfileIndexParse {
    enum class Outcome {
        /// Neither archive nor document: the lists are emptied and the users told.
        NoFile,
        /// The archive would not unpack: the lists are emptied, nobody is told.
        Undecompressed,
        /// The document was read for this printer as it stands: nothing changes.
        Unchanged,
        /// The document could not be opened or is not XML: the lists are emptied, nobody is told, and the next
        /// request tries again.
        Unreadable,
        Parsed,
    };
    Outcome outcome = Outcome::NoFile;
    ProfileIndex index;
    /// Set for `Parsed`.
    IndexParseMark mark;
    std::vector<std::string> log;

    /// The users of the lists are told that the parse ended with a result.
    bool Announced() const { return outcome == Outcome::NoFile || outcome == Outcome::Parsed; }
    /// The lists are replaced by `index`.
    bool ReplacesLists() const { return outcome != Outcome::Unchanged; }
};

/// Reads the index `name` of the folder, unpacking its archive first when the document is missing or older. `last`
/// is the mark of the previous successful parse.
ProfileIndexParse ReadProfileIndexFiles(const std::filesystem::path& folder, const std::string& name, int printer_type,
                                        const IndexParseMark& last);

/// The same for a media index, which is read every time.
struct MediaIndexParse {
    std::vector<CMediaIndexEntry> entries;
    std::vector<std::string> log;
};
MediaIndexParse ReadMediaIndexFiles(const std::filesystem::path& folder, const std::string& name);

} // namespace ov::app

// The printer's own description of itself, kept in its folder: the capability document, the media list, and a name
// file and an info file per medium. Read once a run into media and page sizes.
#pragma once

#include "gateways/canon_xml/models.h"
#include "gateways/canon_xml/xml_path.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ov::canon {

struct CanonMedium {
    std::string name;
    std::string ink_type;
    std::string unsupported_sizes;
    std::string recommended_25mm_margins;
    std::string printable_area;
    std::string borderless;
    std::string id;
    std::string checksum;
    std::filesystem::path info_file;
    std::vector<std::string> icc_names;
    std::vector<std::string> qualities;
    std::vector<std::string> trays;
    std::vector<std::string> input_bin_ids;
};

struct CanonPageSize {
    std::string name;
    bool borderless = false;
    double width_in = 0;
    double height_in = 0;
    /// Top, left, bottom, right; then the same for borderless printing where the size allows it.
    std::vector<double> margins;
};

/// One entry of the printer's media list.
struct PapertypeInfo {
    std::string id;
    std::string checksum;
    bool operator==(const PapertypeInfo&) const = default;
};

/// The files of one printer's folder.
struct PrinterFolder {
    std::filesystem::path folder;

    std::filesystem::path capability() const { return folder / "res_GetCapability.xml"; }
    std::filesystem::path status() const { return folder / "res_GetStatus_print.xml"; }
    std::filesystem::path usb_status() const { return folder / "status.xml"; }
    std::filesystem::path media_list() const { return folder / "PopHeader.xml"; }
    /// Where a new media list waits until all its media have arrived.
    std::filesystem::path new_media_list() const { return folder / "PopHeader_new.xml"; }
    std::filesystem::path start_resource_reply() const { return folder / "res_StartResource.xml"; }
    std::filesystem::path end_resource_reply() const { return folder / "res_EndResource.xml"; }
    std::filesystem::path name_file(const PapertypeInfo& entry) const;
    std::filesystem::path info_file(const PapertypeInfo& entry) const;
};

/// The paths under which the capability document holds what the gateway reads.
inline constexpr std::string_view kParamSet = "cmd/ivec:contents/ivec:param_set";
inline constexpr std::string_view kPrintPurpose = "medium/printcolormode/borderlessprint/print_purpose";

/// A text from the printer that may serve as part of a file name: no folders, no dots alone, nothing hidden.
bool is_plain_file_name(std::string_view text);

/// The entries of a media list; nothing when it cannot be read. An entry without an id is named after its place.
std::optional<std::vector<PapertypeInfo>> parse_papertype_list(XmlFiles& files, const std::filesystem::path& list);

/// The per-model settings that decide which lists of the capability document count.
std::string_view model_setting(const Model& model, std::string_view key);

class MediaDatabase {
public:
    MediaDatabase(const Model& model, PrinterFolder folder, XmlFiles& files)
        : model_(model), folder_(std::move(folder)), files_(files)
    {
    }

    /// Reads the media and page sizes of the folder.
    void load();

    const std::vector<CanonMedium>& media() const { return media_; }
    const std::vector<CanonPageSize>& page_sizes() const { return page_sizes_; }

    /// The trays of a medium's info file; false when a step fails, with what was found so far kept.
    bool collect_trays(CanonMedium& medium, bool borderless) const;

private:
    void load_media();
    void build_page_size_table();
    std::vector<std::string> page_size_names(std::string_view list, std::string_view template_path) const;
    bool read_size_and_margins(const std::string& name, bool borderless, std::string& size, std::string& margins) const;

    const Model& model_;
    PrinterFolder folder_;
    XmlFiles& files_;
    std::vector<CanonMedium> media_;
    std::vector<CanonPageSize> page_sizes_;
};

/// Comma-separated items; a text without a comma is one item.
std::vector<std::string> split_list(std::string_view text);

} // namespace ov::canon

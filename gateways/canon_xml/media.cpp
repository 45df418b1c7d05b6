/*
 * Reads a printer's folder of XML files into a list of media and a table of page sizes. Loading
 * first pairs each medium's name file with its info file and resolves its trays through the
 * capability document, then builds the page sizes from that document alone. The model decides
 * which lists and margin entries count. Missing values mostly leave fields empty or drop an entry
 * rather than stop the load.
 */
#include "gateways/canon_xml/media.h"

#include "formats/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::canon {
namespace {

namespace fs = std::filesystem;

// The printer's lengths are in hundredths of a millimetre: 21000 / 2540 gives 8.27 inches.
constexpr double kHundredthsPerInch = 2540;
constexpr std::string_view kNameSuffix = "_HMN.xml";
constexpr std::string_view kUserSize = "UserDefinitionSize";
constexpr std::string_view kMediaListPath = "cmd/ivec:contents/ivec:param_set/ivec:papertype_info_list";

std::string param(std::string_view rest)
{
    return fmt::format("{}/{}", kParamSet, rest);
}

// Items that are not numbers are dropped, so the result can be shorter than the list and later
// values move up.
std::vector<double> inches_of(std::string_view text)
{
    std::vector<double> values;
    for (const std::string& item : split_list(text))
        if (const auto value = parse_number<double>(item))
            values.push_back(*value / kHundredthsPerInch);
    return values;
}

} // namespace

std::vector<std::string> split_list(std::string_view text)
{
    std::vector<std::string> items;
    for (const std::string_view item : split(text, ','))
        items.emplace_back(item);
    return items;
}

bool is_plain_file_name(std::string_view text)
{
    // The length 3 is spelled out so that the zero byte counts as one of the forbidden characters;
    // without it the literal would end there.
    return !text.empty() && text != "." && text != ".." && !text.starts_with('.') &&
           text.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path PrinterFolder::name_file(const PapertypeInfo& entry) const
{
    return folder / fmt::format("{}_{}_HMN.xml", entry.id, entry.checksum);
}

fs::path PrinterFolder::info_file(const PapertypeInfo& entry) const
{
    return folder / fmt::format("{}_{}_HMI.xml", entry.id, entry.checksum);
}

std::optional<std::vector<PapertypeInfo>> parse_papertype_list(XmlFiles& files, const fs::path& list)
{
    // A list that cannot be counted gives nothing, whereas a readable list without entries gives
    // an empty vector.
    const std::optional<int> count = files.count_children(list, kMediaListPath, "papertype_info");
    if (!count)
        return std::nullopt;
    std::vector<PapertypeInfo> entries;
    // XPath positions start at 1, as in the other loops over this kind of path.
    for (int i = 1; i <= *count; ++i) {
        const std::string entry = fmt::format("{}/ivec:papertype_info[{}]", kMediaListPath, i);
        PapertypeInfo info;
        info.id = files.read_text(list, entry + "/@id").value_or(fmt::format("No{} miss", i));
        info.checksum = files.read_text(list, entry + "/ivec:checksum").value_or("");
        entries.push_back(std::move(info));
    }
    return entries;
}

// The views point to string literals, so they stay valid. An unknown key gives an empty view.
std::string_view model_setting(const Model& model, std::string_view key)
{
    const bool desktop = model.is_desktop();
    if (key == "papersize_list")
        return desktop ? "border_info" : "papersize_size";
    if (key == "margin_border_info")
        return desktop ? "papersize" : "inputbin";
    if (key == "cutsheet_borderless_filter")
        return desktop ? "OFF" : "ON";
    if (key == "colormode_disp")
        return "RGB,CMYK_4DLUT";
    if (key == "colormode_setting")
        return "rgb:HMI2,cmyk_4DLUT:HMI2";
    return "";
}

void MediaDatabase::load()
{
    // Both lists are emptied first, so loading again replaces the entries instead of doubling
    // them.
    media_.clear();
    page_sizes_.clear();
    load_media();
    build_page_size_table();
}

void MediaDatabase::load_media()
{
    // Each base is a path without its suffix, from which both file names of a medium are formed. A
    // folder that cannot be opened leaves the list empty.
    std::vector<fs::path> bases;
    std::error_code problem;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.folder, problem)) {
        const std::string name = entry.path().filename().string();
        if (const std::size_t at = name.find(kNameSuffix); at != std::string::npos)
            bases.push_back(folder_.folder / name.substr(0, at));
    }
    // Directory order is unspecified; sorting keeps the media in the same order from run to run.
    std::sort(bases.begin(), bases.end());

    for (const fs::path& base : bases) {
        const fs::path name_file = base.string() + std::string(kNameSuffix);
        const fs::path info_file = base.string() + "_HMI.xml";
        CanonMedium medium;
        // The checksum follows the last "_", so an id may hold one.
        const std::string stem = base.filename().string();
        // "plain_2_ab12" gives the id "plain_2" and the checksum "ab12".
        if (const std::size_t cut = stem.rfind('_'); cut != std::string::npos) {
            medium.id = stem.substr(0, cut);
            medium.checksum = stem.substr(cut + 1);
        }
        medium.name = files_.read_text(name_file, "medianame/medianame_item[@language='EN']").value_or("");
        // A medium whose info file is missing or cannot be counted is left out.
        const std::optional<int> count = files_.count_children(info_file, kPrintPurpose, "printquality_rgb");
        if (!count)
            continue;
        // Must be set before collect_trays, which reads this file.
        medium.info_file = info_file;
        for (int i = 1; i <= *count; ++i) {
            const std::string quality = fmt::format("{}/printquality_rgb[{}]", kPrintPurpose, i);
            // A quality may lack either value, so `qualities` and `icc_names` can differ in length
            // and must not be matched by index.
            if (auto position = files_.read_text(info_file, quality + "/@threeposition"))
                medium.qualities.push_back(std::move(*position));
            if (auto icc = files_.read_text(info_file, quality + "/output_icc"))
                medium.icc_names.push_back(std::move(*icc));
        }
        medium.ink_type = files_.read_text(info_file, "medium/bk_ink_type").value_or("");
        medium.unsupported_sizes = files_.read_text(info_file, "medium/unsupported_papersize").value_or("");
        medium.recommended_25mm_margins =
            files_.read_text(info_file, "medium/recommended_papersize_25mmmargin").value_or("");
        medium.printable_area = files_.read_text(info_file, "medium/printarea").value_or("");
        medium.borderless = files_.read_text(info_file, "medium/printcolormode/availableborderlessprint").value_or("");
        // The result is ignored: a medium stays in the list even when its trays are incomplete.
        collect_trays(medium, false);
        if (!medium.name.empty() && !medium.ink_type.empty())
            media_.push_back(std::move(medium));
    }
}

// Appends to the medium's lists without clearing them, so a second call on the same medium adds
// the trays again.
bool MediaDatabase::collect_trays(CanonMedium& medium, bool borderless) const
{
    const std::optional<std::string> available = files_.read_text(medium.info_file, "medium/availableinputbinid");
    const std::optional<std::string> bins = files_.read_text(folder_.capability(), param("ivec:inputbin"));
    if (!available || !bins)
        return false;
    const std::vector<std::string> printer_bins = split_list(*bins);
    if (std::find(printer_bins.begin(), printer_bins.end(), "auto") != printer_bins.end()) {
        medium.trays.emplace_back("auto");
        medium.input_bin_ids.emplace_back("auto");
    }
    // The filter takes effect only for borderless printing on models that are not desktop ones.
    const bool filter = borderless && model_setting(model_, "cutsheet_borderless_filter") == "ON";
    for (const std::string& id : split_list(*available)) {
        if (filter && id == "CUT_SHEET")
            continue;
        // Three lookups lead from id to tray: the position of the id in the capability document,
        // the bin named at that position, and the logical name of that bin.
        const std::optional<int> index = files_.find_index(folder_.capability(), param("ivec:inputbinid"), id);
        if (!index)
            return false;
        const std::optional<std::string> bin =
            files_.read_text(folder_.capability(), param(fmt::format("ivec:inputbinid[{}]/@inputbin", *index)));
        if (!bin)
            return false;
        const std::optional<std::string> logical = files_.read_text(
            folder_.capability(), param(fmt::format("ivec:inputbin_logical_name[@inputbin='{}']", *bin)));
        if (!logical)
            return false;
        // Both lists grow together and only after all lookups succeed, so equal indexes describe
        // the same tray.
        medium.input_bin_ids.push_back(*bin);
        medium.trays.push_back(*logical);
    }
    return true;
}

std::vector<std::string> MediaDatabase::page_size_names(std::string_view list, std::string_view template_path) const
{
    std::string element(list);
    std::string path(template_path);
    // For models that are not desktop ones, both arguments are replaced, so the bordered and the
    // borderless call return the same names.
    if (model_setting(model_, "papersize_list") == "papersize_size") {
        element = "papersize_size";
        path = param("ivec:papersize_size[{}]/@papersize");
    }
    std::vector<std::string> names;
    const std::optional<int> count = files_.count_children(folder_.capability(), kParamSet, element);
    for (int i = 1; count && i <= *count; ++i) {
        // The path is chosen at run time, so its placeholder cannot be checked at compile time; it
        // must hold exactly one "{}" for the position.
        const std::optional<std::string> name =
            files_.read_text(folder_.capability(), fmt::format(fmt::runtime(path), i));
        // An entry without a name ends the list, and the names before it are kept.
        if (!name)
            break;
        if (*name != kUserSize)
            names.push_back(*name);
    }
    return names;
}

bool MediaDatabase::read_size_and_margins(const std::string& name, bool borderless, std::string& size,
                                          std::string& margins) const
{
    const std::string_view key = model_setting(model_, "margin_border_info");
    // Desktop models look margins up by paper size, others by input bin, where the entry for
    // "auto" serves every page.
    const bool by_bin = key == "inputbin";
    std::optional<std::string> size_text;
    std::string margin_path;
    // This size has no lookup of its own: 210 mm x 220 mm is written directly as 21000,22000. Its
    // margins come from the bordered entry even when borderless ones are asked for.
    if (name == "User Definition Size(210mm x 220mm)") {
        size_text = "21000,22000";
        margin_path = param(fmt::format("ivec:margin_border[@{}='{}']", key, by_bin ? "auto" : kUserSize));
    } else {
        size_text =
            files_.read_text(folder_.capability(), param(fmt::format("ivec:papersize_size[@papersize='{}']", name)));
        margin_path = param(fmt::format("{}[@{}='{}']", borderless ? "ivec:margin_borderless" : "ivec:margin_border",
                                        key, by_bin ? "auto" : name));
    }
    const std::optional<std::string> margin_text = files_.read_text(folder_.capability(), margin_path);
    // The outputs are written only when both texts were found, so a failed call leaves the
    // caller's strings as they were.
    if (!size_text || !margin_text)
        return false;
    size = *size_text;
    margins = *margin_text;
    return true;
}

void MediaDatabase::build_page_size_table()
{
    const std::vector<std::string> bordered =
        page_size_names("printarea_border", param("ivec:printarea_border[{}]/@papersize"));
    const std::vector<std::string> borderless =
        page_size_names("printarea_borderless", param("ivec:printarea_borderless[{}]/@papersize"));
    // The bordered list decides which pages exist; a name found only in the borderless list gets
    // no entry.
    for (const std::string& name : bordered) {
        CanonPageSize page{.name = name};
        page.borderless = std::find(borderless.begin(), borderless.end(), name) != borderless.end();
        std::string size, margins;
        // When this fails the page is still listed, with zero sides and no margins.
        if (read_size_and_margins(name, false, size, margins)) {
            // Counting the items as well as the numbers rejects a text such as "21000,x,29700",
            // which would otherwise pass as two sides.
            if (const std::vector<double> sides = inches_of(size); sides.size() == 2 && split_list(size).size() == 2) {
                page.width_in = sides[0];
                page.height_in = sides[1];
            }
            page.margins = inches_of(margins);
            // The borderless margins follow the bordered ones, so with four of each they stand at
            // indexes 4 to 7. `size` is overwritten too, but the sides were already taken from it.
            if (page.borderless && read_size_and_margins(name, true, size, margins)) {
                const std::vector<double> more = inches_of(margins);
                page.margins.insert(page.margins.end(), more.begin(), more.end());
            }
        }
        page_sizes_.push_back(std::move(page));
    }
}

} // namespace ov::canon

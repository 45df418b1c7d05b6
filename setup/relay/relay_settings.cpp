/*
 * Chooses what a relay queue is told about its printer and stores it as an ini file.
 * relay_settings_of works only on the capabilities it is given and on this system's folders: it
 * takes each value from the description that counts for it and leaves the others empty.
 * write_relay_settings then sets a key for each value that is there. An empty name list is
 * skipped, whereas margins or pads that are present but empty are written as empty text. The
 * file's path comes from the printer's name inside the settings, so the name must be filled in
 * before writing.
 */
#include "setup/relay/relay_settings.h"

#include "formats/media_names.h"
#include "formats/spool_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "setup/install/setup_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace ov::setup {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSection = "OV_Printer";

/// The kinds whose lists of a sort count, in the order in which they are asked.
struct NameSource {
    DescriptionKind kind;
    // A pointer to the member, so that one search serves qualities, ink sets and paper sources
    // alike.
    std::vector<std::string> PrinterDescription::*names;
};

// A binary description of a listed kind ends the search even when its list is empty; the property
// lists are asked only when there is no such description. Ink sets with a Binary4 description, for
// example, come from the property lists, as Binary4 is not among their kinds.
std::vector<std::string> first_names(const RelayCapabilities& capabilities, std::initializer_list<NameSource> binary,
                                     std::vector<std::string> PListDescription::*plist_names)
{
    for (const NameSource& source : binary)
        if (capabilities.binary && capabilities.binary->kind == source.kind)
            return (*capabilities.binary).*source.names;
    // plist goes before plist_ex, and one with an empty list is passed over. A null plist_names
    // keeps both out, as for qualities.
    for (const auto* plist : {&capabilities.plist, &capabilities.plist_ex})
        if (plist_names && *plist && !((**plist).*plist_names).empty())
            return (**plist).*plist_names;
    return {};
}

// Goes by the kind alone, not by whether there are any margins, so a Binary6 description with none
// still rules out the default margins.
bool has_margins(const RelayCapabilities& capabilities)
{
    return capabilities.binary && (capabilities.binary->kind == DescriptionKind::Binary5 ||
                                   capabilities.binary->kind == DescriptionKind::Binary6);
}

std::vector<std::string> media_of(const RelayCapabilities& capabilities)
{
    // The model code decides the source: the codes in kCanonNetworkModelCodes take their media
    // from a property list, the others from the table for their code. Neither falls back on the
    // other.
    const int code = capabilities.reply.model_code();
    if (std::ranges::find(kCanonNetworkModelCodes, code) != std::end(kCanonNetworkModelCodes)) {
        for (const auto* plist : {&capabilities.plist, &capabilities.plist_ex}) {
            if (!*plist || (*plist)->media.empty())
                continue;
            // The photo media come first and the matte media after them, so a medium that supports
            // both is in the result twice.
            std::vector<std::string> names = MediaNamesSupporting(**plist, MediaChoice::Photo);
            const std::vector<std::string> matte = MediaNamesSupporting(**plist, MediaChoice::Matte);
            names.insert(names.end(), matte.begin(), matte.end());
            return names;
        }
        return {};
    }
    // A code without a table gives no media, and OV_Media_Array is then left as it is.
    const auto table = relay_media_names(code);
    return table ? std::vector<std::string>(table->begin(), table->end()) : std::vector<std::string>{};
}

// Each name is closed by a semicolon, the last one too: "Photo" and "Matte" become "Photo;Matte;".
std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + ';';
    return text;
}

// Puts one space between the values and none at the ends: 360 and 720 become "360 720". No values
// give an empty text.
template <class Numbers>
std::string numbers(const Numbers& values)
{
    return fmt::format("{}", fmt::join(values, " "));
}

} // namespace

RelaySettings relay_settings_of(const RelayCapabilities& capabilities, const std::string& printer,
                                const std::string& host, bool served_here)
{
    using D = PrinterDescription;
    using K = DescriptionKind;
    RelaySettings settings{.printer_type = capabilities.reply.type_word,
                           .resolutions = capabilities.reply.resolutions,
                           .host = host,
                           .name = printer};
    settings.ink_sets = first_names(capabilities,
                                    {{K::Binary2, &D::ink_sets},
                                     {K::Binary3, &D::ink_sets},
                                     {K::Binary5, &D::ink_sets},
                                     {K::Binary6, &D::ink_sets}},
                                    &PListDescription::ink_sets);
    settings.qualities = first_names(capabilities,
                                     {{K::Binary1, &D::qualities},
                                      {K::Binary2, &D::qualities},
                                      {K::Binary3, &D::qualities},
                                      {K::Binary5, &D::qualities},
                                      {K::Binary6, &D::qualities}},
                                     nullptr);
    settings.paper_sources =
        first_names(capabilities, {{K::Binary3, &D::paper_sources}, {K::Binary6, &D::paper_sources}},
                    &PListDescription::paper_sources);
    if (has_margins(capabilities)) {
        std::vector<float> margins = capabilities.binary->margins_in;
        // Cuts a longer list to kRelayMargins values, so 20 become 16. The minimum keeps a shorter
        // list from being filled up with zeros.
        margins.resize(std::min(margins.size(), kRelayMargins));
        settings.margins_in = std::move(margins);
        settings.pads = capabilities.binary->borderless_widths;
    } else if ((capabilities.plist && !capabilities.plist->page_sizes.empty()) ||
               (capabilities.plist_ex && !capabilities.plist_ex->page_sizes.empty())) {
        // Page sizes in either property list are enough for the default, 0.1 in each of the 16
        // places. Without them margins_in stays unset, which is not the same as empty.
        settings.margins_in = std::vector<float>(kRelayMargins, kDefaultRelayMargin_in);
    }
    const fs::path root = data_root();
    // A printer served here gets its own folder, such as spool/printers/Studio for "Studio"; for
    // one served elsewhere the path stops at the spool folder itself.
    settings.path_to_spool = served_here ? root / "spool/printers" / printer : root / "spool";
    settings.path_to_color = GetColorFolder();
    settings.path_to_app = GetProgramsFolder();
    settings.save_jobs_in_folder = spool_tmp_folder();
    settings.media = media_of(capabilities);
    return settings;
}

fs::path relay_settings_path(const std::string& printer)
{
    return data_root() / "relay" / (printer + ".ini");
}

void write_relay_settings(const RelaySettings& settings)
{
    // Worked out before the try block so that the error text can name the file.
    const fs::path path = relay_settings_path(settings.name);
    try {
        // Both folders are made before the file is opened, and inside the try block, so that a
        // failure here also reaches the caller as a SetupError.
        ensure_folder(path.parent_path());
        ensure_folder(settings.save_jobs_in_folder);
        IniFile file(path);
        const auto set = [&](std::string_view key, const std::string& value) { file.set(kSection, key, value); };
        const auto set_names = [&](std::string_view key, const std::vector<std::string>& names) {
            if (!names.empty())
                set(key, joined(names));
        };
        set("OV_Printer_Type", std::to_string(settings.printer_type));
        if (!settings.resolutions.empty())
            set("OV_DPI_Array", numbers(settings.resolutions));
        set_names("OV_Inkset_Array", settings.ink_sets);
        set_names("OV_Quality_Array", settings.qualities);
        set_names("OV_PaperSrc_Array", settings.paper_sources);
        // Tests whether there is a value, not whether it holds numbers: an empty list replaces
        // earlier margins with an empty text, while an unset one leaves them.
        if (settings.margins_in)
            set("OV_Margins_Array", numbers(*settings.margins_in));
        if (settings.pads) {
            // The ranges are laid out flat as pairs of minimum and maximum, so one range from 8 to
            // 44 inches is written as "8 44".
            std::vector<float> pads;
            for (const WidthRange& range : *settings.pads)
                pads.insert(pads.end(), {range.min_in, range.max_in});
            set("OV_Pads_Array", numbers(pads));
        }
        set("OV_Path_to_Spool", settings.path_to_spool.string());
        set("OV_Path_to_Color", settings.path_to_color.string());
        set("OV_Path_to_App", settings.path_to_app.string());
        set("OV_SaveJobsInFolder", settings.save_jobs_in_folder.string());
        set("OV_Printer_Host", settings.host);
        set("OV_Printer_Name", settings.name);
        set_names("OV_Media_Array", settings.media);
        file.save();
    } catch (const std::exception& error) {
        throw SetupError(fmt::format("The relay settings {} could not be written: {}", path.string(), error.what()));
    }
}

} // namespace ov::setup

#include "gateways/kit_osdriver/kit/htm_config.h"

#include "gateways/runtime/ports/port.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/settings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace ov::kit {
namespace {

/// What a profile file gives for a key that it lacks, on the system that the files come from.
constexpr std::string_view kUnset = "c:\\";
/// The longest text of a profile file.
constexpr std::size_t kLongestText = 259;
/// The resource list's room: nine names of fewer than 500 characters.
constexpr std::size_t kMostResources = 9;
constexpr std::size_t kLongestResource = 499;

enum StructLinks : std::uint32_t {
    kLinkCut = 0x1,
    kLinkMedia = 0x2,
    kLinkJob = 0x4,
    kLinkInkSets = 0x8,
    kLinkMono = 0x10,
    kLinkBands = 0x40,
};

class Profile {
public:
    explicit Profile(const std::filesystem::path& path) : ini_(path) {}

    /// A whole number as the other system reads one: its leading digits, 0 for none, the default when missing.
    std::int64_t number(std::string_view section, std::string_view key, std::int64_t fallback) const
    {
        const std::optional<std::string> text = ini_.find(section, key);
        if (!text)
            return fallback;
        std::string_view rest = *text;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '+')
            rest.remove_prefix(1);
        std::int64_t value = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), value);
        return value;
    }
    std::uint32_t u32(std::string_view section, std::string_view key, std::int64_t fallback) const
    {
        return static_cast<std::uint32_t>(number(section, key, fallback));
    }
    std::uint16_t u16(std::string_view section, std::string_view key, std::int64_t fallback) const
    {
        return static_cast<std::uint16_t>(number(section, key, fallback));
    }
    std::string text(std::string_view section, std::string_view key, std::string_view fallback = {}) const
    {
        std::string value = whole_text(section, key, fallback);
        if (value.size() > kLongestText)
            value.resize(kLongestText);
        return value;
    }
    /// The same without the profile's limit, for the values that are checked against the kit's own.
    std::string whole_text(std::string_view section, std::string_view key, std::string_view fallback) const
    {
        return ini_.find(section, key).value_or(std::string(fallback));
    }

private:
    IniFile ini_;
};

/// A module named in htm.ini, in the model's folder.
std::string module_path(const std::filesystem::path& model_folder, std::string_view name)
{
    // The files come from the other system, whose paths part at backslashes.
    const std::size_t last = name.find_last_of("\\/");
    const std::string_view file = last == std::string_view::npos ? name : name.substr(last + 1);
    if (file.empty())
        return (model_folder / "").string();
    return (model_folder / kit_module_name(file)).string();
}

const char* text_or_null(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

void read_print_record(const Profile& ini, PRTSTRUCT3& print)
{
    constexpr std::string_view s = "PRTSTRUCT3";
    print.version = ini.u16(s, "version", 0);
    print.src_format = ini.u32(s, "src_format", -1);
    print.prt_format = ini.u32(s, "prt_format", -1);
    const auto pair = [&](IntPair& member, std::string_view name) {
        member.x = static_cast<std::int32_t>(ini.number(s, fmt::format("{}_x", name), -1));
        member.y = static_cast<std::int32_t>(ini.number(s, fmt::format("{}_y", name), -1));
    };
    pair(print.src_resolution, "src_resolution");
    pair(print.prt_resolution, "prt_resolution");
    pair(print.src_paper_size, "src_paper_size");
    pair(print.src_print_area, "src_print_area");
    pair(print.src_print_area_ex, "src_print_area_ex");
    pair(print.src_margin, "src_margin");
    print.media_type = ini.u32(s, "media_type", -1);
    print.bit_p_color = ini.u32(s, "bit_p_color", -1);
    print.num_copy = ini.u32(s, "num_copy", 0);
    print.mw_type = ini.u32(s, "mw_type", 0);
    print.ex_option = ini.u32(s, "ex_option", 0);
    print.ex_option2 = ini.u32(s, "ex_option2", 0);
    print.printer_ID = ini.u32(s, "printer_ID", 0);
    print.bin_ID = ini.u32(s, "bin_ID", -1);
    print.paper_ID = ini.u32(s, "paper_ID", -1);
    print.head_ID = ini.u16(s, "head_ID", -1);
    print.lut_format = ini.u32(s, "lut_format", -1);
    print.trim_left_margin = ini.u32(s, "trim_left_margin", 0);
}

void read_halftone_record(const Profile& ini, HTSTRUCT3& halftone)
{
    constexpr std::string_view s = "HTSTRUCT3";
    halftone.version = ini.u16(s, "version", 1);
    halftone.color_correction = ini.u32(s, "color_correction", 4);
    halftone.doRotation = ini.u32(s, "doRotation", 0);
    halftone.halftone_type = ini.u32(s, "halftone_type", -1);
    for (auto [member, name] : {std::pair{&halftone.brightness, "brightness"},
                                {&halftone.contrast, "contrast"},
                                {&halftone.saturation, "saturation"},
                                {&halftone.r_strength, "r_strength"},
                                {&halftone.g_strength, "g_strength"},
                                {&halftone.b_strength, "b_strength"}})
        *member = static_cast<std::int32_t>(ini.number(s, name, 0));
    halftone.gamma = static_cast<std::int32_t>(ini.number(s, "gamma", 180));
    halftone.OsCMM = static_cast<std::int32_t>(ini.number(s, "OsCMM", 0));
}

void read_media_record(const Profile& ini, MEDIAOPT& media)
{
    constexpr std::string_view s = "MEDIAOPT";
    media.version = ini.u16(s, "version", 1);
    media.field = ini.u32(s, "field", 0);
    media.duty = ini.u32(s, "duty", 1024);
    media.feeding_offset = static_cast<std::int16_t>(ini.number(s, "feeding_offset", 0));
    media.path_delay_time = ini.u16(s, "path_delay_time", 0);
    media.paper_thickness = ini.u16(s, "paper_thickness", 0);
    media.vacuum_intensity = ini.u16(s, "vacuum_intensity", 0);
    media.cutting_adjustment = ini.u32(s, "cutting_adjustment", 0);
    media.page_delay_time = ini.u16(s, "page_delay_time", 0);
    if (media.version >= 2) {
        media.platen_gap_mode = ini.u16(s, "platen_gap_mode", 0);
        media.feed_roller_type = ini.u16(s, "feed_roller_type", 0);
        media.auto_dp_delay_time = ini.u16(s, "auto_dp_delay_time", 0);
    }
    if (media.version >= 3)
        media.roll_tension_mode = ini.u16(s, "roll_tension_mode", 0);
    if (media.version >= 4)
        media.num_overprint = ini.u16(s, "num_overprint", 0);
}

void read_job_record(const Profile& ini, HtmConfig& config)
{
    constexpr std::string_view s = "JOBDATA";
    JOBDATA& job = config.job;
    job.version = ini.u16(s, "version", 1);
    job.NumInkSetData = ini.u32(s, "NumInkSetData", 0);
    for (std::size_t i = 0; i < config.ink_set_data.size(); ++i)
        config.ink_set_data[i] = static_cast<std::uint8_t>(ini.number(s, fmt::format("lpInkSetData{}", i), 0));
    constexpr std::array<std::string_view, 6> kTexts = {"OwnerName",  "DocName",   "HostName",
                                                        "VenderInfo", "OsVerInfo", "MediaInfo"};
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        config.job_texts[i] = ini.text(s, kTexts[i]);
    job.OwnerNameSize = ini.u32(s, "OwnerNameSize", 0);
    job.DocNameSize = ini.u32(s, "DocNameSize", 0);
    job.HostNameSize = ini.u32(s, "HostNameSize", 0);
    job.HostNameType = ini.u32(s, "HostNameType", 0);
    job.dwJobID = ini.u32(s, "dwJobID", 0);
    job.VenderInfoSize = ini.u32(s, "VenderInfoSize", 0);
    job.OsVerInfoSize = ini.u32(s, "OsVerInfoSize", 0);
    job.MediaInfoSize = ini.u32(s, "MediaInfoSize", 0);
    job.NumHDDOption = ini.u32(s, "NumHDDOption", 0);
    for (std::size_t i = 0; i < config.hdd_options.size(); ++i)
        config.hdd_options[i] = static_cast<std::uint8_t>(ini.number(s, fmt::format("lpHDDOption{}", i), 0));
}

void read_mono_record(const Profile& ini, ABWP_PARAMS& mono)
{
    constexpr std::string_view s = "ABWP_PARAMS";
    mono.version = ini.u32(s, "version", 1) & 0xFFFF;
    mono.circle_x = ini.u32(s, "circle_x", 0);
    mono.circle_y = ini.u32(s, "circle_y", 0);
    mono.mono_gamma = ini.u32(s, "mono_gamma", 220);
    mono.mono_brightness = ini.u32(s, "mono_brightness", 0);
    mono.mono_contrast = ini.u32(s, "mono_contrast", 0);
    mono.shadow_tonality = ini.u32(s, "shadow_tonality", 0);
    mono.highlight_tonality = ini.u32(s, "highlight_tonality", 0);
    mono.max_od = ini.u32(s, "max_od", 0);
    mono.highlight_point = ini.u32(s, "highlight_point", 0);
}

/// Sizes beyond their texts are cut to them; texts that the record's version does not know go empty.
void clean_up_job_record(HtmConfig& config)
{
    JOBDATA& job = config.job;
    auto& [owner, document, host, vendor, system, media] = config.job_texts;
    const auto fit = [](std::uint32_t& size, const std::string& text) {
        if (static_cast<std::int32_t>(size) < 0)
            size = 0;
        else if (size > text.size())
            size = static_cast<std::uint32_t>(text.size());
    };
    fit(job.OwnerNameSize, owner);
    fit(job.DocNameSize, document);
    fit(job.HostNameSize, host);
    fit(job.VenderInfoSize, vendor);
    fit(job.OsVerInfoSize, system);
    if (job.version == 1) {
        host.clear();
        job.HostNameSize = job.HostNameType = job.dwJobID = 0;
    }
    if (job.version < 3) {
        vendor.clear();
        system.clear();
        job.VenderInfoSize = job.OsVerInfoSize = 0;
    }
    if (job.version < 4) {
        media.clear();
        job.MediaInfoSize = 0;
    }
    config.hdd_options[0] = 0;
    config.hdd_options[1] = 1;
    config.hdd_options[2] = 0;
    config.hdd_options[3] = 1;
    job.NumHDDOption = 4;
}

void split_resources(HtmConfig& config, const std::string& text, const std::filesystem::path& model_folder,
                     const std::filesystem::path& ini)
{
    std::string_view rest = text;
    std::vector<std::string_view> names;
    while (true) {
        const std::size_t comma = rest.find(',');
        names.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (names.size() > kMostResources)
        throw ProgramError(
            kKitFailure, fmt::format("Error: {} names more than {} resource modules.\n", ini.string(), kMostResources));
    for (const std::string_view name : names) {
        if (name.size() > kLongestResource)
            throw ProgramError(kKitFailure, fmt::format("Error: {} names a resource module of {} characters.\n",
                                                        ini.string(), name.size()));
        config.resource_modules.push_back(module_path(model_folder, name));
    }
}

/// Points the records at each other and at their texts, as StructConfig links them.
void link(HtmConfig& config)
{
    const std::uint32_t links = config.struct_config;
    PRTSTRUCT3& print = config.print;
    print.lpCutCmdData = links & kLinkCut ? &config.cut : nullptr;
    print.lpMediaOpt = links & kLinkMedia ? &config.media : nullptr;
    print.lpJobData = links & kLinkJob ? &config.job : nullptr;
    print.lpBRSData = links & kLinkBands ? &config.bands : nullptr;
    print.lpSBString = print.lpTrimInfo = print.lpHeadInfo = print.lpRemoteCmd = print.lpIsv = nullptr;
    print.lpszHMM_File = nullptr;
    print.out_tray_ID = 0;
    config.halftone.lpABWP_params = links & kLinkMono ? &config.mono : nullptr;

    JOBDATA& job = config.job;
    job.lpInkSetData = links & kLinkInkSets ? config.ink_set_data.data() : nullptr;
    job.lpszOwnerName = config.job_texts[0].c_str();
    job.lpszDocName = config.job_texts[1].c_str();
    job.lpszHostName = config.job_texts[2].c_str();
    job.lpszVenderInfo = config.job_texts[3].c_str();
    job.lpszOsVerInfo = config.job_texts[4].c_str();
    job.lpszMediaInfo = config.job_texts[5].c_str();
    job.lpHDDOption = config.hdd_options.data();

    config.resource_list.clear();
    for (const std::string& name : config.resource_modules)
        config.resource_list.push_back(name.c_str());
    config.resource_list.push_back(nullptr);
    config.modules.lpszHT_File = config.halftone_module.c_str();
    config.modules.lpszMW_File = config.microweave_module.c_str();
    config.modules.lppszRsc_File = config.resource_list.data();

    config.bands.lpszBRS_File = text_or_null(config.brs_file);
    config.bands.lpszCDG_File = text_or_null(config.cdg_file);
    config.bands.lpszPrinterName = text_or_null(config.printer_address);
    config.bands.lpszDirectoryPath = text_or_null(config.printer_folder);
}

int whole(double value)
{
    return static_cast<int>(value);
}

} // namespace

std::filesystem::path htm_ini_path(const KitModel& model)
{
    const std::filesystem::path ini = data_root() / "HTM" / model.folder / "htm.ini";
    std::error_code missing;
    if (!std::filesystem::is_regular_file(ini, missing))
        throw ProgramError(kKitFailure,
                           fmt::format("Error: the print-engine kit {} is not installed.\n", ini.string()));
    return ini;
}

std::unique_ptr<HtmConfig> read_htm_ini(const std::filesystem::path& ini_path,
                                        const std::filesystem::path& model_folder)
{
    auto config = std::make_unique<HtmConfig>();
    std::optional<Profile> read;
    try {
        read.emplace(ini_path);
    } catch (const std::exception& error) {
        throw ProgramError(kKitFailure, fmt::format("Error: {} cannot be read: {}\n", ini_path.string(), error.what()));
    }
    const Profile& ini = *read;
    config->config = ini.u32("CONFIGRATION", "Config", 0);
    config->ex_option_config = ini.u32("CONFIGRATION", "ExOptionConfig", 0);
    config->struct_config = ini.u32("CONFIGRATION", "StructConfig", 0);

    constexpr std::string_view f = "FILESETTING";
    config->files.input_data = ini.u32(f, "InputData", 0);
    const std::string core = ini.text(f, "core_module", kUnset);
    config->files.core_module = module_path(model_folder, core);
    config->files.smb_index = ini.text(f, "smbidx_file");
    config->files.smb_calibration = ini.text(f, "smbcalib_file");
    config->files.raster_calibration = ini.text(f, "raster_calib_file");
    config->files.ims_calibration = ini.text(f, "ims_calib_file");

    read_print_record(ini, config->print);
    config->brs_file = ini.text("BRSDATA", "brs_file");
    config->cdg_file = ini.text("BRSDATA", "cdg_file");
    config->tool_module = ini.text("BRSDATA", "tool_module");
    config->bands.version = ini.u32("BRSDATA", "version", 1);
    config->cut.version = ini.u16("CUTCMD", "version", 1);
    config->cut.cut_option = ini.u16("CUTCMD", "cut_option", -1);
    config->cut.top = static_cast<std::int32_t>(ini.number("CUTCMD", "top", -1));
    config->cut.bottom = static_cast<std::int32_t>(ini.number("CUTCMD", "bottom", -1));

    config->halftone_module = module_path(model_folder, ini.text("OPTION", "ht_module", kUnset));
    config->microweave_module = module_path(model_folder, ini.text("OPTION", "mw_module", kUnset));
    split_resources(*config, ini.whole_text("OPTION", "rsc_modules", kUnset), model_folder, ini_path);
    config->modules.NumRsc = ini.u32("OPTION", "num_rsc", 0);

    read_halftone_record(ini, config->halftone);
    read_media_record(ini, config->media);
    read_job_record(ini, *config);
    read_mono_record(ini, config->mono);
    clean_up_job_record(*config);
    link(*config);
    return config;
}

std::uint32_t paper_source_code(const KitSettings& settings)
{
    const bool borderless = settings.borderless;
    if (!settings.sheet) {
        if (settings.printer_sets_roll_margins)
            return borderless ? 0x101 : 0x100;
        return borderless ? 0x213 : 0x212;
    }
    const KitModel& model = *settings.model;
    const int source = settings.paper_source;
    if (model.table_group == 1) {
        if (source == 0)
            return borderless ? 0x102 : 7;
        if (source == 1)
            return borderless ? 0x108 : 4;
    } else if (model.table_group == 2) {
        if (source == 0)
            return borderless ? 0x108 : 4;
    } else {
        if (source == 0)
            return borderless ? 0x108 : 4;
        if (source == 1)
            return 0x117;
    }
    return 0;
}

void complete_htm_config(HtmConfig& c, const KitSettings& settings, const GatewayRasterHeader& header,
                         const std::string& port_name, const KitCore& core)
{
    const KitModel& model = *settings.model;
    const std::filesystem::path model_folder = data_root() / "HTM" / model.folder;

    // The ink duty, the feed and the drying time of the job.
    MEDIAOPT& media = c.media;
    media.field = 0;
    media.feeding_offset = static_cast<std::int16_t>(settings.feed_adjustment);
    if (settings.feed_adjustment != 0)
        media.field = 2;
    if (settings.paper_thickness != 0) {
        media.field |= 8;
        media.paper_thickness = static_cast<std::uint16_t>(settings.paper_thickness);
    }
    media.field |= 1;
    media.duty = static_cast<std::uint32_t>((settings.ink_duty_percent * 1024 + 50) / 100);
    if (settings.drying_time > 0) {
        media.field |= 5;
        media.path_delay_time = static_cast<std::uint16_t>(settings.drying_time);
    }

    // The printer's calibration, which the kit fetches once into the printer's folder.
    const bool tcp = gateway::is_dotted_address(port_name);
    c.printer_address = tcp ? port_name.substr(0, port_name.find('/')) : port_name;
    c.printer_folder = (data_root() / "printers" / settings.printer).string();
    const std::filesystem::path calibration = std::filesystem::path(c.printer_folder) / (c.printer_address + ".HC1");
    std::error_code missing;
    bool calibrated = std::filesystem::exists(calibration, missing);
    if (!calibrated) {
        const std::string tool = module_path(model_folder, c.tool_module);
        const CalibrationRequest request{.tool_module = tool.c_str(),
                                         .over_tcp = tcp ? 1u : 0u,
                                         .address = c.printer_address.c_str(),
                                         .printer_folder = c.printer_folder.c_str()};
        calibrated = core.GetCalibData(&request) == 0;
    }
    std::string cdg_read = c.cdg_file;
    std::string brs_read = c.brs_file;
    if (calibrated) {
        if (!cdg_read.empty()) {
            c.cdg_file = (model_folder / cdg_read).string();
            c.print.mw_type |= 0x100;
        }
        if (!brs_read.empty())
            c.brs_file = (model_folder / brs_read).string();
    } else {
        c.printer_address.clear();
        c.printer_folder.clear();
    }
    link(c);

    // The page, as the raster, the medium and the paper make it.
    PRTSTRUCT3& print = c.print;
    const double res_x = header.x_resolution;
    const double res_y = header.y_resolution;
    c.x_offset = header.x_offset;
    c.y_offset = header.y_offset;
    double paper_width = settings.paper_width_in;
    double printable_width = settings.printable_width_in;
    const double paper_length = settings.paper_length_in;
    const double printable_length = settings.printable_length_in;
    print.src_format = header.bytes_per_sample == 2 ? 0x87 : 7;
    print.src_resolution = {header.x_resolution, header.y_resolution};
    const bool borderless = settings.borderless;
    if (borderless && (model.folder == "P10000" || model.folder == "P7500")) {
        paper_width += 0.23;
        printable_width = paper_width;
        c.x_offset += whole(res_x * 0.115);
    }
    if (settings.no_bottom_margin)
        c.y_offset = 0;
    print.src_margin = {c.x_offset, c.y_offset};
    if (!borderless && !settings.no_bottom_margin && !settings.printer_sets_roll_margins)
        print.src_margin.y +=
            whole((settings.end_margin_mm / 25.4 + static_cast<double>(settings.margins[2])) * res_y + 0.5);
    print.src_paper_size = {whole(res_x * paper_width), whole(res_y * paper_length)};
    print.src_print_area.x = print.src_print_area_ex.x = whole(res_x * printable_width);
    print.src_print_area_ex.y = whole(res_y * printable_length);
    print.src_print_area.y = borderless ? print.src_paper_size.y : print.src_print_area_ex.y;
    print.prt_resolution = {static_cast<std::int32_t>(settings.x_dpi), static_cast<std::int32_t>(settings.y_dpi)};
    print.bit_p_color = settings.bits_per_colour;
    print.media_type = settings.media_type;
    print.paper_ID = settings.page_code;
    print.bin_ID = paper_source_code(settings);
    print.mw_type = (print.mw_type & ~7u) | (settings.microweave_1 ? 1u : 0u) | (settings.microweave_2 ? 2u : 0u) |
                    (settings.high_speed ? 4u : 0u);

    std::uint32_t& ex = print.ex_option;
    if (settings.auto_cut) {
        ex |= 0x20;
        if (borderless) {
            c.cut.cut_option = static_cast<std::uint16_t>(model.folder == "P10000" ? 1 : settings.cut_method);
            print.lpCutCmdData = &c.cut;
        } else {
            print.lpCutCmdData = nullptr;
        }
    } else {
        ex &= ~0x20u;
    }
    ex |= 0x80000000u;
    if (borderless) {
        ex |= 0x410;
        if (model.max_width_in != 17.25f) {
            c.trim.version = 1;
            c.trim.src_t4base_parea = c.trim.src_t4base_parea_ex = print.src_print_area;
            print.trim_left_margin = 42;
            print.lpTrimInfo = &c.trim;
        }
    } else {
        ex &= ~0x410u;
    }
    ex = settings.printer_sets_roll_margins ? ex | 1u : ex & ~1u;
    if (settings.no_bottom_margin)
        ex |= 0x801;
    else
        ex &= ~0x800u;

    print.ex_option2 = settings.edge_quality == 1 ? 0x40 : settings.edge_quality == 2 ? 0x10 : 0;
    if (settings.overcoat && settings.ink_set == 0) {
        print.lut_format = print.prt_format = 50;
        print.ex_option2 = settings.edge_quality == 1 ? 0x40 : 0;
        if (settings.override_safe_margins) {
            media.safe_margin_override = 1;
            media.field |= 0x400000;
        }
    }
    constexpr std::uint16_t kPlatenGaps[] = {4, 3, 7, 2, 8};
    if (settings.platen_gap < 1) {
        media.field &= ~0x80u;
    } else if (settings.platen_gap <= 5) {
        media.platen_gap_mode = kPlatenGaps[settings.platen_gap - 1];
        media.field |= 0x80;
    }
    c.halftone.color_correction = 4;
}

} // namespace ov::kit

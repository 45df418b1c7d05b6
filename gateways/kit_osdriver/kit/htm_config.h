// The kit's settings for one run of the first kit gateway: the model's htm.ini, completed by the job.
#pragma once

#include "formats/gateway_stream.h"
#include "gateways/kit_osdriver/kit/kit_interface.h"
#include "gateways/kit_osdriver/kit/settings.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ov::kit {

/// The files of the run that the kit reads besides its records; empty where htm.ini names none.
struct KitFiles {
    std::uint32_t input_data = 0;
    std::filesystem::path core_module;
    std::string smb_index;
    std::string smb_calibration;
    std::string raster_calibration;
    std::string ims_calibration;
};

/// Where the record's text members point into; it neither moves nor copies, so the pointers stay good.
struct HtmConfig {
    HtmConfig() = default;
    HtmConfig(const HtmConfig&) = delete;
    HtmConfig& operator=(const HtmConfig&) = delete;

    std::uint32_t config = 0;
    std::uint32_t ex_option_config = 0;
    std::uint32_t struct_config = 0;
    KitFiles files;

    PRTSTRUCT3 print;
    CUTCMD cut;
    TRIMINFO trim;
    HTSTRUCT3 halftone;
    MEDIAOPT media;
    JOBDATA job;
    ABWP_PARAMS mono;
    BRSDATA bands;
    /// The module part of SALLYOPT; the gateway adds the callback.
    SALLYOPT modules;

    std::string halftone_module;
    std::string microweave_module;
    std::vector<std::string> resource_modules;
    std::vector<const char*> resource_list;
    std::array<std::uint8_t, 7> ink_set_data{};
    std::array<std::uint8_t, 8> hdd_options{};
    /// Owner, document, host, vendor, operating system and media.
    std::array<std::string, 6> job_texts;
    std::string brs_file;
    std::string cdg_file;
    std::string tool_module;
    std::string printer_address;
    std::string printer_folder;

    /// Where the rows go on the kit's page, after the job's corrections.
    std::int32_t x_offset = 0;
    std::int32_t y_offset = 0;
};

/// The model's htm.ini as read, with the defaults of a missing file or key. Throws ProgramError (16) for a resource
/// list that the kit has no room for, and for a file that cannot be read.
std::unique_ptr<HtmConfig> read_htm_ini(const std::filesystem::path& ini, const std::filesystem::path& model_folder);

/// The path of the model's htm.ini; throws ProgramError (16) when the file is missing: the kit is not installed.
std::filesystem::path htm_ini_path(const KitModel& model);

/// Completes htm.ini's records for the run: the printer's calibration (fetched through `core` when missing), and
/// the job's raster, options, medium and page.
void complete_htm_config(HtmConfig& config, const KitSettings& settings, const GatewayRasterHeader& header,
                         const std::string& port_name, const KitCore& core);

/// The paper source that the kit is told: by roll or sheet, the source and the model.
std::uint32_t paper_source_code(const KitSettings& settings);

} // namespace ov::kit

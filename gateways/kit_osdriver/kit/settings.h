// What one run of the first kit gateway knows of its job: the model, the options and the page and media they choose.
#pragma once

#include "gateways/kit_osdriver/kit/models.h"
#include "platform/program.h"

#include <string>

namespace ov::kit {

/// A page size of the model's list, in inches.
struct PageEntry {
    std::string_view name;
    std::uint32_t code;
    float width_in;
    float length_in;
};

/// The page sizes of the model's table that are no wider than the model.
std::vector<PageEntry> list_page_sizes(const KitModel& model);

struct KitSettings {
    const KitModel* model = nullptr;
    std::string program;
    std::string printer;     ///< -p
    std::string job_name;    ///< -j
    std::string output_file; ///< -o
    std::string profile;     ///< -P
    std::string media_name;  ///< -M
    bool query = false;      ///< -q
    bool describe = false;   ///< -Q
    bool status = false;     ///< -S

    int feed_adjustment = 0;            ///< -A
    bool offset_correction = false;     ///< -C
    bool no_bottom_margin = false;      ///< -D
    int edge_quality = 0;               ///< -H
    int ink_set = 0;                    ///< -I, 0 Photo or 1 Matte
    bool gray = false;                  ///< -I 2 or 3
    int paper_thickness = 0;            ///< -K
    int platen_gap = 0;                 ///< -L
    bool overcoat = false;              ///< -O
    int drying_time = 0;                ///< -T
    bool auto_cut = false;              ///< -a
    bool borderless_asked = false;      ///< -b
    bool sheet = false;                 ///< -c
    int quality = 0;                    ///< -d, 0 to 2
    bool high_speed = false;            ///< -d 3 to 5
    float requested_length_in = 0;      ///< -h
    int cut_method = 0;                 ///< -k
    int ink_duty_percent = 100;         ///< -l
    int page_size = 0;                  ///< -s
    int paper_source = 0;               ///< -t
    bool override_safe_margins = false; ///< -v
    float requested_width_in = 0;       ///< -w

    // What the medium and the page make of them.
    std::uint32_t x_dpi = 0;
    std::uint32_t y_dpi = 0;
    std::uint8_t bits_per_colour = 0;
    std::uint8_t microweave_1 = 0;
    std::uint8_t microweave_2 = 0;
    std::uint32_t media_type = 0;
    std::uint8_t end_margin_mm = 0;
    bool printer_sets_roll_margins = false;
    MarginTable margins{};
    float paper_width_in = 0;
    float paper_length_in = 0;
    std::uint32_t page_code = 0;
    float printable_width_in = 0;
    float printable_length_in = 0;
    bool borderless = false;
};

/// Throws ProgramError (2) for a name of no model and for a quality above 5.
KitSettings read_kit_settings(const Arguments& arguments);

/// The medium's print resolution, microweave, media type code and thickness; in table group 3 also the margins.
void look_up_media(KitSettings& settings);
/// The paper, its page-size code and the printable area.
void set_page_geometry(KitSettings& settings);

/// Left, right, top and bottom of the set that the job prints with.
std::array<float, 4> margin_set(const KitSettings& settings);

} // namespace ov::kit

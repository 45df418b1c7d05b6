// What one run of a system-printer gateway knows of its job: the model, the options in effect and the page.
#pragma once

#include "gateways/kit_osdriver/osdriver/models.h"
#include "platform/program.h"

#include <filesystem>

namespace ov::osdriver {

/// What the command line asks for besides printing.
enum class Mode { Print, Query, Describe, Status, File };

struct JobSettings {
    const Model* model = nullptr;
    std::string program;
    std::string printer; ///< -p
    Mode mode = Mode::Print;

    int page_size = -2; ///< -s; -2 is a size of -w and -h
    int ink_set = 0;    ///< -I
    int resolution = 0; ///< -R, among the model's
    float width_in = 0; ///< in effect
    float length_in = 0;
    float requested_width_in = 0;      ///< -w
    float requested_length_in = 0;     ///< -h
    std::string media_name;            ///< -M
    int quality = 0;                   ///< -d
    bool manual_feed = false;          ///< -t
    bool borderless = false;           ///< -b
    bool sheet = false;                ///< -c
    bool auto_cut = false;             ///< -a
    int cut_mode = 0;                  ///< -k
    bool roll_without_margins = false; ///< -D
    bool monochrome = false;           ///< -B
    bool clear_coat = false;           ///< -L
    int driver_adjustment = 0;         ///< -A, -70 to 70
    std::string output_file;           ///< -o
    std::string profile;               ///< -P, as given
    std::string job_name;              ///< -j
    bool context_follows = false;      ///< -z: a printer context comes before the raster of `-q`
    std::string printer_option;        ///< -x

    MarginSet margins;
    /// Where the printer context gives its own; empty for the model's.
    std::vector<std::uint32_t> resolutions;
    std::vector<PageSize> page_sizes;
    /// The model's, unless the printer context names a wider paper.
    WidthClass width_class = WidthClass::Inch24;

    const FamilyTables& tables() const { return tables_of(*model); }
    bool is_canon() const { return model->family == Family::Canon; }
};

/// The letters of a family's command line, and those of them that have an effect.
struct CommandLine {
    std::string_view letters;
    std::string_view effective;
    /// `-q` answers once all options are read, where others answer at once.
    bool query_after_options = false;
};

/// The model from the program's name, then the options in order. An option after `-q`, `-Q` or `-S` has no effect.
/// Throws ProgramError (2) for a name of no model.
JobSettings read_settings(const Arguments& arguments);
/// The same for a model chosen otherwise.
JobSettings read_settings(const Arguments& arguments, const Model& model, const CommandLine& line);

/// The raster's size replaces the page's when the job gave one of its own.
void take_requested_size(JobSettings& settings);
/// The margins of the paper and options in effect. A roll without top and bottom margins grows by them.
void compute_margins(JobSettings& settings);

/// The Epson driver's paper is only borderless where the roll or sheet is one of the widths it knows.
bool can_print_borderless(const JobSettings& settings);

} // namespace ov::osdriver

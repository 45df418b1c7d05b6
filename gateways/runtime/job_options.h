// The command line that all gateways have in common. A gateway's own letters say which of these it accepts.
#pragma once

#include "platform/options.h"

#include <filesystem>

namespace ov::gateway {

struct JobOptions {
    std::string program; ///< as it was started, for messages
    std::string printer; ///< -p

    bool query = false;                     ///< -q
    bool describe = false;                  ///< -Q
    bool status = false;                    ///< -S
    std::optional<std::string> send_file;   ///< -T
    std::optional<std::string> file_output; ///< -o

    int quality = 0;                      ///< -d
    int ink_set = 0;                      ///< -I
    int ink_limit_percent = 100;          ///< -l
    bool linear = false;                  ///< -L
    std::string media_name;               ///< -M
    std::filesystem::path profile;        ///< -P, resolved by `make_color_path`
    std::filesystem::path second_profile; ///< -N, likewise

    std::optional<int> page_size;    ///< -s, kept within 0 to 9
    float width_in = 0;              ///< -w; 0 when not given
    float length_in = 0;             ///< -h; 0 when not given
    std::optional<int> paper_source; ///< -t
    bool sheet = false;              ///< -c
    bool auto_cut = false;           ///< -a
    bool borderless = false;         ///< -b
    bool centre_margins = false;     ///< -C
    bool trim_to_image = false;      ///< -D
};

/// Takes in an option of the above, and checks `-n`. Other letters are ignored.
void apply_option(JobOptions& options, const Option& option);

/// Only digits and points; the empty text counts.
bool is_numeric(std::string_view text);
/// The value of a numeric argument; nothing for any other, which leaves its option without effect.
std::optional<double> numeric_value(std::string_view text);
/// The same, with one leading minus sign allowed.
std::optional<double> signed_numeric_value(std::string_view text);
/// Drops the fraction, and stays within the type's range.
int to_int(double value);

/// A relative profile name stands for a file in the data root's colour folder. An empty one stays empty.
std::filesystem::path make_color_path(std::string_view name);

/// The file name under which the gateway was started. Its beginning selects the model.
std::string ProgramBaseName(std::string_view program);

} // namespace ov::gateway

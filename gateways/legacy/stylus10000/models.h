// The printers of the Stylus Pro 10000 class, their qualities and their ink sets, in the newer and the older build.
#pragma once

#include "gateways/ink/stylus10000.h"
#include "gateways/runtime/page.h"

#include <span>

namespace ov::stylus10000 {

using Build = ink::Stylus10000Inks::Build;
using Printer = ink::Stylus10000Inks::Model;
using InkSet = ink::Stylus10000Inks::InkSet;

struct Quality {
    std::string_view name;
    ink::Resolution resolution;
    int passes = 4; ///< over each row, where the gateway weaves
    bool variable_dots = true;
    /// The 5500 counts positions in this unit at some qualities; 0 keeps the model's.
    int position_unit = 0;
    /// For the 5500, which weaves itself.
    std::uint8_t microweave = 1;
};

/// The paper that `-s` chooses. In the newer build the printable size is the paper's less the margins; in the older
/// build it is given here.
struct PaperEntry {
    std::string_view name;
    gateway::Inches paper;
    gateway::Inches printable;
};

struct Model {
    std::string_view key;
    Printer printer;
    /// 0 to 4; what the commands and the answers are chosen by.
    int number;
    int position_unit;
    gateway::Inches largest;
    std::span<const std::string_view> ink_sets;
    std::uint32_t type_word;

    bool wide() const { return number == 2 || number == 4; }
    /// The 5500 weaves its pages itself.
    bool weaves_itself() const { return number == 1; }
    int oneway_qualities() const;
    /// In the order of `-d`: the one-way ones first.
    std::span<const Quality> qualities(Build build) const;
    std::string_view high_speed_suffix() const;
};

/// The model whose key the name begins with, in any letter case; for any other name, one of 12.75 inches without ink
/// sets.
const Model& find_model(std::string_view program_name, Build build);

/// The eight pages of `-s`, "Undefined" first.
std::span<const PaperEntry> paper_table(Build build);

/// Left, right, top and bottom of a sheet, then of the roll, then two sets that only the printer description carries.
inline constexpr float kMargins[16] = {
    0.13333334f,  0.13333334f,  0.22777778f, 0.54444444f, 0.13333334f,  0.13333334f,  0.7f,          0.59166664f,
    -0.11388889f, -0.11388889f, 0.11666667f, 0.55f,       -0.11388889f, -0.11388889f, -0.041666668f, -0.041666668f};
gateway::Margins margin_set(bool sheet);

/// `-I` as the model and the build understand it.
InkSet choose_ink_set(const Model& model, Build build, int option);

} // namespace ov::stylus10000

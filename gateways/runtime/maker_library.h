// Closed libraries of a printer's maker, which the gateways load at run time where they are installed.
//
// Tests put stand-ins in their place. A stand-in carries a marker; a gateway loads one only while
// $OV_TEST_STAND_INS is set, and says so. Outside the tests a marked file counts as missing.
#pragma once

#include "platform/library.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace ov::gateway {

inline constexpr const char* kStandInsVariable = "OV_TEST_STAND_INS";
/// The text that every stand-in carries.
inline constexpr std::string_view kStandInMarker = "ov-test-stand-in-of-a-maker-library";

/// The folder of the tests' stand-ins, while the tests name one.
std::optional<std::filesystem::path> stand_ins_folder();

/// Nothing when the file is missing, does not load, or is a stand-in outside the tests. A stand-in is announced on
/// standard error.
std::optional<SharedLibrary> load_maker_library(const std::filesystem::path& path);

} // namespace ov::gateway

// Printer profiles for tests, all of the one printer model.
#pragma once

#include "platform/bytes.h"

#include <filesystem>

namespace ov::profile_generator {

/// As the kind byte of a 'qmgd' tag has it.
enum class GrayChartKind { Graded = 0, Centred = 1, Fixed = 2 };

/// A 'qmgd' tag whose rows and columns run evenly through the model's tint drives.
Bytes gray_chart_tag(GrayChartKind kind);

/// rgb_printer.icm, rgb_printer_qmdt.icm, cmyk_printer.icm, coarse_cmyk_printer.icm, gray_printer_qmgd.icm,
/// gray_lab_printer.icm, matrix_printer.icm and the other printers of the gateways' tests.
void write_test_profiles(const std::filesystem::path& folder);

} // namespace ov::profile_generator

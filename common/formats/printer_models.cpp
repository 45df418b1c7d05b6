/*
 * Holds a fixed table that ties a printer's display name to its model name, gateway, connection
 * kind, size variant and model code, and hands it out read-only. PrinterModelTable gives a view of
 * all rows and VokDesktopModelIndex a position in those same rows, so the index can be used
 * directly on the view. Nothing changes at run time and neither function depends on the other
 * having been called. Model codes do not identify a row: 55 stands for the Stylus 4800, 7800 and
 * 9800 alike, and four rows carry kNoFamily.
 */
#include "formats/printer_models.h"

#include <algorithm>

namespace ov {
namespace {

using enum ConnectionKind;

/// What a gateway reports for a model that it drives with its general settings.
constexpr int kNoFamily = 0;

// Display name, model name, gateway, connection, size variant, model code.
constexpr PrinterModel kModels[] = {
    // Each name means one printer in both builds of their gateway: the older build is the 10000's.
    {"Epson Stylus 10000", "gw_stylus10000", "gw_stylus10000", AddressOrPort, 3, 37},
    {"Epson Stylus 10600", "gw_stylus10600", "gw_stylus10600", AddressOrPort, 3, 53},
    {"Epson Stylus 11880", "Epson11880", "epson11880", AddressOrPort, 3, 59},
    {"Epson Stylus 2200", "Epson2200", "epson2200", AddressOrPort, 3, kNoFamily},
    {"Epson Stylus 2400", "Epson2400", "epson2400", AddressOrPort, 3, 56},
    {"Epson Stylus 2880", "Epson2880", "epson2880", AddressOrPort, 3, 60},
    {"Epson Stylus 3800", "Epson3800", "epson3800", AddressOrPort, 3, 57},
    {"Epson Stylus 3880", "Epson3880", "epson3880", AddressOrPort, 3, 62},
    {"Epson Stylus 4000", "Epson4000", "epson4000", AddressOrPort, 3, kNoFamily},
    {"Epson Stylus 4800", "Epson4800", "epson4800", AddressOrPort, 3, 55},
    {"Epson Stylus 4880", "Epson4880", "epson4880", AddressOrPort, 3, 58},
    {"Epson Stylus 4900", "Epson4900", "epson4900", AddressOrPort, 3, 61},
    {"Epson Stylus 7600", "gw_stylus7600", "gw_stylus7600", AddressOrPort, 3, kNoFamily},
    {"Epson Stylus 7800", "Epson7800", "epson7800", AddressOrPort, 3, 55},
    {"Epson Stylus 7880", "Epson7880", "epson7880", AddressOrPort, 3, 58},
    {"Epson Stylus Pro 7890", "Epson7890", "epson7890", SystemPrinter, 3, 64},
    {"Epson Stylus 7900", "Epson7900", "epson7900", AddressOrPort, 3, 61},
    {"Epson SureColor P600", "EpsonP600", "epsonP600", AddressOrPort, 1, 63},
    {"Epson SureColor P800", "EpsonP800", "epsonP800", AddressOrPort, 3, 63},
    {"Epson SureColor P5000", "EpsonP5000", "epsonP5000", SystemPrinter, 2, 69},
    {"Epson SureColor P5000 Violet", "EpsonP5000Violet", "epsonP5000vt", SystemPrinter, 2, 74},
    {"Epson SureColor P7000", "gw_osdriver", "gw_osdriver", SystemPrinter, 2, 65},
    {"Epson SureColor P9000", "EpsonP9000", "epsonP9000", SystemPrinter, 3, 65},
    {"Epson SureColor P7000 Violet", "gw_osdriverViolet", "gw_osdrivervt", SystemPrinter, 2, 66},
    {"Epson SureColor P9000 Violet", "EpsonP9000Violet", "epsonP9000vt", SystemPrinter, 3, 66},
    {"Epson SureColor P6000", "EpsonP6000", "epsonP6000", SystemPrinter, 2, 67},
    {"Epson SureColor P8000", "EpsonP8000", "epsonP8000", SystemPrinter, 3, 67},
    {"Epson SureColor P10000", "EpsonSCP10000", "epsonSCP10000", SystemPrinter, 3, 68},
    {"Epson SureColor P20000", "EpsonSCP20000", "epsonSCP20000", SystemPrinter, 8, 68},
    {"Epson SureColor P7500", "gw_surecolor_htm", "gw_surecolor_htm", SystemPrinter, 2, 90},
    {"Epson SureColor P9500", "EpsonSCP9500", "epsonSCP9500", SystemPrinter, 3, 90},
    {"Epson SureColor P700", "EpsonSCP700", "epsonscp700", SystemPrinter, 1, 91},
    {"Epson SureColor P900", "gw_surecolor_p900", "gw_surecolor_p900", SystemPrinter, 5, 91},
    {"Epson Stylus 9600", "Epson9600", "epson9600", AddressOrPort, 3, kNoFamily},
    {"Epson Stylus 9800", "Epson9800", "epson9800", AddressOrPort, 3, 55},
    {"Epson Stylus 9880", "Epson9880", "epson9880", AddressOrPort, 3, 58},
    {"Epson Stylus Pro 9890", "Epson9890", "epson9890", SystemPrinter, 3, 64},
    {"Epson Stylus 9900", "Epson9900", "epson9900", AddressOrPort, 3, 61},
    {"HP 130", "HP130", "HP130", AddressOrPort, 3, 70},
    {"HP 90", "HP90", "HP90", AddressOrPort, 3, 71},
    {"HP 30", "HP30", "HP30", AddressOrPort, 3, 72},
    {"Canon Pro-1000", "CanonIPG1000", "CanonIPG1000", Detectable, 5, 80},
    {"Canon Pro-2000", "CanonIPG2000", "CanonIPG2000", Detectable, 2, 81},
    {"Canon Pro-4000", "CanonIPG4000", "CanonIPG4000", Detectable, 3, 81},
    {"Canon Pro-6000", "CanonIPG6000", "CanonIPG6000", Detectable, 8, 81},
    {"Canon Pro-2100", "CanonIPG2100", "CanonIPG2100", Detectable, 2, 82},
    {"Canon Pro-4100", "CanonIPG4100", "CanonIPG4100", Detectable, 3, 82},
    {"Canon Pro-6100", "CanonIPG6100", "CanonIPG6100", Detectable, 8, 82},
    {"VokDesktop", "VokDesktop", "vokdesktop", SystemPrinter, 6, kVokModelCode},
    {"VokLarge", "VokLarge", "voklarge", SystemPrinter, 7, kVokModelCode},
};

} // namespace

// The view points into the constant array, which lives as long as the program, so callers may keep
// it and need not copy the rows. Its order is the order of the initialiser above: a row inserted
// in the middle moves up the position of each row behind it, which matters to any code that holds
// on to an index.
std::span<const PrinterModel> PrinterModelTable()
{
    return kModels;
}

int VokDesktopModelIndex()
{
    // Searches by display name on each call instead of relying on a fixed number, so the result
    // follows the table when rows are added or moved. Subtracting the start of the array turns the
    // found pointer into a position counted from 0: with 48 rows ahead of it, VokDesktop gives 48.
    // The row must stay in the table under exactly this display name; without it the search would
    // stop at the end and the result would be the number of rows, one past the last valid
    // position.
    return static_cast<int>(std::ranges::find(kModels, "VokDesktop", &PrinterModel::display_name) - kModels);
}

} // namespace ov

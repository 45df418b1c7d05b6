/*
 * Builds the text that tells the user which system printer to choose for a model and where to get
 * its driver. The connection page shows it as its prompt and handles clicks on the link. Models
 * are looked up by code and size in a table read from top to bottom.
 */
#include "setup/ovsetup/wizard/system_printer_hint.h"

#include "setup/ovsetup/wizard/connection_page.h"

namespace ov::setup {
namespace {

// A single arg() call replaces both occurrences of %1, so the driver's name is given once.
constexpr const char* kEpsonHint =
    "<p>Choose system Epson %1 Series printer. If there is no <i>%1</i> printer currently installed,</p>"
    "<p>download its driver from <a href=\"https://epson.com/support\">Epson's web site</a> and install it before you "
    "proceed.</p>";
constexpr const char* kCanonHint =
    "<p>Choose your <b>%1 XPS</b> system printer. If there is no <b>%1 XPS</b> printer currently installed,</p>"
    "<p>install it from <a href=\"https://ij.start.canon\">Canon's set-up page</a> before you proceed.</p>";

constexpr int kStylusPro7890Code = 64;
// In a table row this fits whatever size is asked for, so such a row must stand below the rows for
// particular sizes of the same model.
constexpr int kAnySize = 0;

struct Hint {
    int model_code;
    int size_variant;
    const char* text;
    const char* driver;
};

/// The first row that fits counts.
constexpr Hint kHints[] = {
    {65, 2, kEpsonHint, "SC-P7000"},
    {65, kAnySize, kEpsonHint, "SC-P9000"},
    {66, 2, kEpsonHint, "SC-P7000 Violet"},
    {66, kAnySize, kEpsonHint, "SC-P9000 Violet"},
    {67, 2, kEpsonHint, "SC-P6000"},
    {67, kAnySize, kEpsonHint, "SC-P8000"},
    {68, 3, kEpsonHint, "SC-P10000"},
    {68, kAnySize, kEpsonHint, "SC-P20000"},
    {69, kAnySize, kEpsonHint, "SC-P5000"},
    {74, kAnySize, kEpsonHint, "SC-P5000 Violet"},
    {80, kAnySize, kCanonHint, "Canon PRO-1000 series"},
    {81, kAnySize, kCanonHint, "Canon PRO"},
    {82, kAnySize, kCanonHint, "Canon PRO"},
};

} // namespace

QString SystemPrinterHint(int model_code, int size_variant)
{
    if (model_code == kStylusPro7890Code)
        return CAddPrinterWizardPage5::tr("Choose system Epson SPro 7890 printer.");
    // Code 65 with size 2 stops at "SC-P7000", while any other size of code 65 goes on to
    // "SC-P9000".
    for (const Hint& hint : kHints)
        if (hint.model_code == model_code && (hint.size_variant == size_variant || hint.size_variant == kAnySize))
            return QString(hint.text).arg(hint.driver);
    return "No Label";
}

} // namespace ov::setup

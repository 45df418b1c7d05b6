// The description of one run of the PDF converter, and the argument lists made from it: a page to place, a
// separation preview, or the full-resolution pixels of a page.
#pragma once

#include "import/core/converter_runs.h"

#include <optional>

namespace ov::app {

struct PdfProfile {
    std::string path;
    int intent = 0;
};

/// The source and proofing profiles that a run uses; each is left out when absent.
struct PdfSourceProfiles {
    std::optional<PdfProfile> rgb;
    std::optional<PdfProfile> cmyk;
    std::optional<PdfProfile> gray;
    std::optional<PdfProfile> proofer;
};

/// What the profile catalogue, the preferences and the printer give every run.
struct PdfRasterSettings {
    std::filesystem::path filters_folder;
    /// The catalogue's PDF source profiles that are valid, and its proofer with the catalogue's proofer intent.
    PdfSourceProfiles catalogue;
    int catalogue_proofer_intent = 0;
    /// Empty when no printer profile is selected.
    std::string printer_profile;
    /// The catalogue's output-intent action is Apply.
    bool apply_output_intent = false;
    /// The preference "PreviewBitmapSize".
    int preview_bitmap_size = 1536;
    int printer_dpi = 360;
};

/// The colour settings of the region whose page is rendered again.
struct PdfRegionColours {
    PdfSourceProfiles profiles;
    bool apply_output_intent = false;
    int output_intent_intent = 0;
    /// The larger of the region's preview width and height.
    int preview_side = 0;
};

/// The arguments of `call` that choose the page's colours: its source and proofer profiles and intents, the printer
/// profile and the output-intent action, in the order the call gives them. Two runs with the same give the same
/// colours.
std::vector<std::string> PdfColourArguments(const ConverterCall& call);

class CPDFRasterRequest {
public:
    /// `file_and_pages` is a path, or a path and ";"-separated page numbers.
    CPDFRasterRequest(std::string_view file_and_pages, int default_page, PdfRasterSettings settings,
                      std::optional<PdfRegionColours> region = std::nullopt);

    void SetSeparations(std::vector<std::string> names, int resolution);
    void SetWhiteUnderlay(std::vector<std::string> names, double white_uc, int white_ink_index,
                          std::vector<int> values);
    /// The layout turns the other way than the converter: quarter turns are exchanged.
    void SetRotation(int code);
    void SetPreviewMode(bool on) { previewMode_ = on; }
    void SetSendSpots(bool on) { sendSpots_ = on; }

    /// Each call that names a page moves on to the next page.
    ConverterCall MakeCommandLine();
    ConverterCall MakeSeparationPreviewCommandLine(const std::string& proofer_path, int resolution);
    ConverterCall MakeHiResCommandLine(int resolution);

    const std::string& path() const { return path_; }
    const std::vector<int>& pages() const { return pages_; }
    int rotation() const { return rotation_; }

private:
    ConverterCall start();
    void add_page(ConverterCall& call);
    void add_profiles(ConverterCall& call, const PdfSourceProfiles& profiles) const;
    void add_proofer(ConverterCall& call, const std::optional<PdfProfile>& proofer) const;
    void add_printer_profile(ConverterCall& call) const;
    void add_output_intent(ConverterCall& call) const;
    void add_rotation(ConverterCall& call) const;
    int thumbnail_side() const;
    const PdfSourceProfiles& profiles() const { return region_ ? region_->profiles : settings_.catalogue; }

    std::string path_;
    std::vector<int> pages_;
    std::size_t nextPage_ = 0;
    PdfRasterSettings settings_;
    std::optional<PdfRegionColours> region_;
    bool previewMode_ = false;
    bool separationMode_ = false;
    int resolution_ = 90;
    bool sendSpots_ = true;
    std::vector<std::string> separationNames_;
    bool whiteUnderlay_ = false;
    std::vector<std::string> whiteUnderlayNames_;
    std::vector<int> whiteUnderlayValues_;
    double whiteUC_ = 0.0;
    int whiteInkIndex_ = -1;
    int rotation_ = 0;
};

} // namespace ov::app

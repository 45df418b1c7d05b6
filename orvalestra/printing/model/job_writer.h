// The job of one page: the layout's regions, read and never changed, and what the print setup, the printer and the
// preferences say, turned into the job description's records, its cut block, the pictures that travel with it and the
// side files of what the program draws itself.
#pragma once

#include "colour/model/job_colour_record.h"
#include "formats/job_cut_block.h"
#include "formats/job_description.h"
#include "formats/printer_context.h"
#include "layout/records/region/region_records.h"
#include "printing/model/page_size.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ov::app {

/// One region of the layout as the page's job sees it. The region itself stays as it is.
struct JobRegionSource {
    const RegionState* state = nullptr;
    /// The region covers the page that is written.
    bool onPage = false;
    /// The offset of the region's own page from the written page, in scene units.
    QPointF pageOffset;
    /// In page-spanning mode, the part of the region that the page prints; none when it prints whole.
    std::optional<SpreadPart> spread;
    /// A template background whose frames are all empty, or a boundary that encloses no region: nothing to print.
    bool emptyTemplate = false;
    bool emptyBoundary = false;
    /// A boundary encloses the region.
    bool inBoundary = false;
    /// The drawn content of a text region, template background or boundary, and of a frame or solid background, as
    /// the PDF that goes with the job; empty for none.
    QByteArray overlayPdf;
    QByteArray backgroundPdf;
    /// The label printed under the picture, and its size in inches.
    QByteArray annotationPdf;
    QSizeF annotationSize;
};

/// The cutter settings of the preferences.
struct JobCutterSettings {
    int model = 0;
    std::string connection;
    int cutOutShape = 0;
    double cutOutRadius = 0;
    double spaceBetweenCutAndImage = 0;
    double hangerSpacing = 0;
    double hangerSize = 0;
    bool imageProtection = false;
    bool blindMode = false;
    bool boundariesAndContours = false;
    bool noSorting = false;
};

/// Everything besides the regions that the page's job is made of. Lengths in inches.
struct PrintContext {
    static constexpr std::string_view kDefaultMediaName = "Default_Media_Name";

    // The job settings of the print action.
    std::string jobName;
    int copies = 1;
    int mediaType = 0;
    int inkSet = 0;
    int paperSource = 0;
    bool autoCut = false;
    bool inkedArea = false;

    // The printer.
    std::string hostName;
    int printerType = 0;
    int dpi = 360;
    bool systemDriverPrinter = false;
    bool printerBorderless = false;
    /// The printer trims the roll to the printed area for the job's inked-area flag.
    bool useInkedAreaLength = false;

    // The page and its media.
    double mediaWidth = 8.5;
    double mediaHeight = 11;
    JobPageMargins mediaMargins;
    double pageWidth = 8.5;
    double pageHeight = 11;
    /// The top and bottom margins as adjusted for the page.
    double adjustedTopMargin = 0;
    double adjustedBottomMargin = 0;
    /// The highest top and lowest bottom of the page's content, page-relative; a top below 0 or a bottom not below the
    /// top means no content.
    double contentTop = -1;
    double contentBottom = 0;

    // The print setup.
    bool sheetPaper = false;
    bool borderless = false;
    bool centerMargins = false;
    bool saveRollPaper = false;
    std::string mediaName = std::string(kDefaultMediaName);
    /// Printing to a folder, when on and set.
    std::optional<std::string> printToFolder;
    int paperSizeSelected = -1;
    double customWidth = 0;
    double customHeight = 0;
    std::string extraParameters;
    std::string extraXml;
    /// The system driver's printer context of the print setup's system printer. The job's copy gets the trimmed
    /// paper length when the roll is trimmed.
    std::optional<CPrinterContext> printerContext;
    bool useGlobalCompensation = false;
    double compensationX = 0;
    double compensationY = 0;

    // The preferences.
    std::optional<JobCropMarks> cropMarks;
    std::optional<JobCutterSettings> cutter;

    /// How the colour lines name profiles and limit ink.
    JobColourContext colour;
};

/// A block of the page's job, top of the stacking order first: which region writes it and as what.
struct PageBlock {
    std::size_t region = 0;
    JobBlock kind = JobBlock::Image;
};

/// The blocks of a page, from `regions` in stacking order (the last is the topmost): one region for each separation
/// group, and nothing for regions off the page, empty template backgrounds and empty boundaries. Each region writes
/// its border, its picture, its background (not a gallery wrap) and its annotation.
std::vector<PageBlock> PageBlocks(std::span<const JobRegionSource> regions);

struct PageJob {
    JobDescription description;
    /// The cut block's lines, empty when the cutter is not engaged.
    std::string cutBlock;
    /// The job description as it is queued.
    std::string text;
    /// The pictures a remote server is sent, the last block's first.
    std::vector<std::string> imageFiles;
    /// One for each block named "TextRegion" or "MetaRegion", in block order.
    std::vector<QByteArray> sideFiles;
    /// Why the job cannot be printed; nothing is to be queued when it is not empty.
    std::string failure;
};

/// The job of one page; a description without blocks when the page has nothing to print.
PageJob WritePageJob(std::span<const JobRegionSource> regions, const PrintContext& context);

/// The panel's job name as the print action takes it: blanks removed, "." and "-" made "_".
std::string CleanJobName(const std::string& name);
/// The job name of one page: at most 255 bytes; with `page_suffix` "_pg" and the page number, the name cut to 239 bytes
/// first when it is longer than 240; blanks, quotes, number signs, apostrophes, hyphens and control characters become
/// underscores.
std::string PageJobName(const std::string& cleaned, int page_index, bool page_suffix);
/// A media or plane name on one line: each line end becomes a blank.
std::string OneLineName(const std::string& name);
/// The message that stops a job whose description names a path with a line end in it; empty when there is none.
std::string PathWithLineEndFailure(const JobDescription& job);

} // namespace ov::app

namespace ov::app {

struct SAppPreferences;
struct CPrintSetup;
class CICCEntity;
class PrinterState;

/// Takes the print setup's part of the context: paper, borders, media name, folder, sizes, options, XML, compensation
/// and the ink limit.
void ApplyPrintSetup(const CPrintSetup& setup, PrintContext& context);
/// Takes the preferences' crop marks, and their cutter settings when the cutter is engaged.
void ApplyPreferences(const SAppPreferences& preferences, PrintContext& context);
/// Takes the printer's part: its type word, resolution, driver and borders, whether it trims the roll for the
/// context's inked-area flag, and whether its media catalogue lists media, which names printer profiles by their
/// paths.
void ApplyPrinter(const PrinterState& printer, PrintContext& context);
/// Takes the page: the medium's size and reported margins, the page's size and the top and bottom margins that the
/// layout uses.
void ApplyPageSize(const LayoutPageSize& size, PrintContext& context);
/// Takes the profile catalogue's part: the well-known RGB profile that proofs drawn content for a printer profile
/// with gray data, and the sRGB profile in which labels are drawn.
void ApplyProfileCatalogue(const CICCEntity& profiles, PrintContext& context);

} // namespace ov::app

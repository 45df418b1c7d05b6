// The print jobs of the layout, written from a snapshot of it: its pages and regions, the printer state, the print
// setup and preferences, and the labels that the canvas draws under the pictures. The print action and the hot
// folder take their jobs from here, cut-out jobs for the cutter as well, and the hot folder the pages that are ready;
// nothing here needs the canvas.
#pragma once

#include "canvas/model/print_pages.h"
#include "canvas/records/marks_space.h"
#include "import/model/opening_operations.h"
#include "printing/model/job_writer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov::app {

class Cv10Region;
class LayoutPages;
struct JobEntrySource;
struct ProgramContext;

/// The label that the canvas draws under a picture: its drawing, and its size in scene units.
struct RegionLabel {
    QByteArray svg;
    double width = 0;
    double height = 0;
};

/// What a page's job reads of the layout and the program. The pages, the context and the regions must outlive it.
struct LayoutJobSnapshot {
    /// The page size, the frames, the book mode and the regions in stacking order.
    const LayoutPages& pages;
    /// The printer table, the printer state, the print setup, the preferences and the profile catalogue.
    const ProgramContext& context;
    /// The labels printed under the pictures, when the preferences print labels; a region without one prints none.
    std::unordered_map<const Cv10Region*, RegionLabel> labels;
    /// The room that marks and labels take around each region.
    MarksSpace marks;
};

/// The page's job as written for `job_name`; an empty job for a page outside the grid.
PageJob WriteLayoutPageJob(const LayoutJobSnapshot& layout, int page_index, const std::string& job_name,
                           const PrintJobSettings& settings);

/// The jobs of a print of `pages`, in order, each with the preview that `preview` draws of its page. `settings`
/// become the ones the print used: a profile with its own printer data chooses the media type and ink set, and the
/// job name is cleaned. `stop` is set when a page's job cannot be written, and the pages after it are not looked at.
std::vector<SSubmitJobRequest> LayoutPrintJobs(const LayoutJobSnapshot& layout, PrintJobSettings& settings, bool listen,
                                               std::span<const int> pages, bool page_suffix, QString* stop,
                                               const std::function<QImage(int page)>& preview);

/// What each region on the page contributes to its print job.
std::vector<JobEntrySource> JobEntrySources(const LayoutPages& pages, int page_index);
/// What a print of the page carries; 0 is nothing to print.
int CountJobEntriesOnPage(const LayoutPages& pages, int page_index);
/// Only boundaries and template backgrounds on the page.
bool PageHasNoPrintableRegion(const LayoutPages& pages, int page_index);
/// The pages, in order, that the hot folder's images or coverage threshold finds ready and that it has not taken
/// before; each is marked taken.
std::vector<int> TakeCompletedPages(LayoutPages& pages, const HotFolderSettings& thresholds);
/// The lowest bottom and highest top of the page's content with its marks, page-relative inches.
double ContentBottomOnPage(const LayoutPages& pages, const MarksSpace& marks, int page_index);
double ContentTopOnPage(const LayoutPages& pages, const MarksSpace& marks, int page_index);

} // namespace ov::app

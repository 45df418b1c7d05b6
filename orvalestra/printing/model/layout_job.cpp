/*
 * Turns a layout snapshot into print jobs. For a page it gathers the settings, printer state, page
 * size, setup and preferences into one context, turns the regions into job sources and hands both
 * to the job writer. Before a page is written, its blocks are counted through the same source and
 * block steps, so a page with nothing to print gets no job. LayoutPrintJobs first settles media
 * type, ink set and job name in the caller's settings, and the pages are then written from a copy.
 * For the hot folder, it measures how full the pages are and marks the ready ones as taken.
 */
#include "printing/model/layout_job.h"

#include "canvas/model/layout_pages.h"
#include "canvas/model/page_rules.h"
#include "colour/model/icc_entity.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "platform/host.h"
#include "printing/model/job_regions.h"
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/records/program_context.h"

#include <QDebug>
#include <QSysInfo>

#include <algorithm>

namespace ov::app {
namespace {

std::string Local8Bit(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

/// Each region's extent in inches, widened by its background.
QRectF extent_with_background(const Cv10Region& region)
{
    // GetExtent sets all four values and AddBackgroundExtents then widens the same variables, so
    // the two calls cannot change places.
    double x, y, w, h;
    region.GetExtent(x, y, w, h);
    region.AddBackgroundExtents(x, y, w, h);
    return {x, y, w, h};
}

// Both content edges are measured from this list, so they agree on which rectangles count; a page
// without regions gives an empty list.
std::vector<QRectF> extents_on_page(const LayoutPages& pages, int page_index)
{
    std::vector<QRectF> extents;
    for (const Cv10Region* region : pages.RegionsOnPage(page_index))
        extents.push_back(extent_with_background(*region));
    return extents;
}

} // namespace

PageJob WriteLayoutPageJob(const LayoutJobSnapshot& layout, int page_index, const std::string& job_name,
                           const PrintJobSettings& settings)
{
    const LayoutPages& pages = layout.pages;
    const ProgramContext& program = layout.context;
    // A null frame means the page is outside the grid. The empty job returned for it has no text,
    // which LayoutPrintJobs treats as a failure that ends the print.
    const PageFrame* frame = pages.PageFrameAt(page_index);
    if (!frame)
        return {};
    const SAppPreferences& prefs = program.settings.Preferences;
    const CPrintSetup& setup = program.settings.PrintSetup;
    const PrinterState* printer = program.printer_state;

    PrintContext c;
    c.jobName = job_name;
    c.copies = settings.copies;
    c.mediaType = settings.mediaType;
    c.inkSet = settings.inkSet;
    c.paperSource = settings.paperSource;
    c.autoCut = settings.autoCut;
    c.inkedArea = settings.inkedArea;
    // The printer table may be absent or name no host. This machine's own name then fills the gap,
    // so the local or remote decision further down has a host name to judge.
    c.hostName = program.printers ? Local8Bit(program.printers->CurrentPrinterHost()) : std::string();
    if (c.hostName.empty())
        c.hostName = Local8Bit(QSysInfo::machineHostName());
    // Without a printer state the context keeps what it has so far, and the page is still written.
    if (printer)
        ApplyPrinter(*printer, c);
    ApplyPageSize(pages.PageSize(), c);
    c.contentTop = ContentTopOnPage(pages, layout.marks, page_index);
    c.contentBottom = ContentBottomOnPage(pages, layout.marks, page_index);
    ApplyPrintSetup(setup, c);
    ApplyPreferences(prefs, c);
    // Has to come after the host name has taken its final value, the fallback to this machine
    // included.
    c.colour.remotePrinter = !is_local_host(c.hostName);
    // The system printer's driver settings go with the job, for the gateway that prints through it.
    if (c.systemDriverPrinter)
        if (const std::unique_ptr<CPrinterContext> driver = GetPrinterContext(program.settings))
            c.printerContext = *driver;
    // Only a valid profile decides this; otherwise the value stays as the steps above left it.
    if (settings.printerProfile && settings.printerProfile->valid)
        c.colour.printerHasGrayData = settings.printerProfile->hasGrayData;
    if (const CICCEntity* profiles = program.profiles)
        ApplyProfileCatalogue(*profiles, c);

    // The regions of the whole layout go in here, not just those of RegionsOnPage; the frame
    // passed along with them ties the call to this page.
    const std::vector<const Cv10Region*> regions(pages.Regions().begin(), pages.Regions().end());
    const bool labels = prefs.PrintAnnotation;
    // Called back while the sources are built, with a region and the source to fill. The drawn
    // content goes in whether or not labels are printed; the label is an addition to it.
    const auto drawn = [&layout, labels](const Cv10Region& region, JobRegionSource& source) {
        FillDrawnContent(region, source);
        // The label under the picture, as the canvas shows it.
        if (!labels)
            return;
        // Labels are looked up by the region's address, so the snapshot's map has to be keyed by
        // these same region objects. A label without width or height is treated like a missing
        // one.
        const auto label = layout.labels.find(&region);
        if (label == layout.labels.end() || label->second.width <= 0 || label->second.height <= 0)
            return;
        // The size is set only when the label gave a PDF, so a failed drawing leaves no reserved
        // size behind. Scene units are divided by 1000: a label of 2500 by 300 becomes 2.5 by 0.3.
        source.annotationPdf = region.AnnotationPdf(label->second.svg);
        if (!source.annotationPdf.isEmpty())
            source.annotationSize = QSizeF(label->second.width / 1000.0, label->second.height / 1000.0);
    };
    const std::vector<JobRegionSource> sources = PageRegionSources(regions, *frame, pages.BookMode(), drawn);
    return WritePageJob(sources, c);
}

std::vector<SSubmitJobRequest> LayoutPrintJobs(const LayoutJobSnapshot& layout, PrintJobSettings& settings, bool listen,
                                               std::span<const int> pages, bool page_suffix, QString* stop,
                                               const std::function<QImage(int page)>& preview)
{
    std::vector<SSubmitJobRequest> jobs;
    // Leaves before the settings are touched, so printing an empty layout does not change the kept
    // job name, media type or ink set.
    if (layout.pages.Regions().isEmpty())
        return jobs;
    const ProgramContext& program = layout.context;

    // A profile with the maker's printer data brings its own media type and ink set.
    QString profile_path;
    std::string profile_name;
    // The settings outlive one print, so the flag is reset first; otherwise it would stay set from
    // an earlier profile when the present one has no private data.
    settings.privateProfile = false;
    if (settings.printerProfile && settings.printerProfile->valid) {
        const CProfileInfo& profile = *settings.printerProfile;
        if (profile.hasPrivateData) {
            const int profile_media = static_cast<int>(profile.privateValues[kPrivateSecondIndex]);
            settings.privateProfile = true;
            settings.inkSet = static_cast<int>(profile.privateValues[kPrivateInkSet]);
            // The ink set is taken from the profile outright, but the media type is a choice
            // between the profile's and the panel's. Without a panel value, the media type already
            // in the settings stands in for it.
            settings.mediaType = ChooseMediaType(settings.panelMediaType.value_or(settings.mediaType), profile_media,
                                                 settings.mediaNames, profile.MatchesModelSet());
        }
        // The path travels with the job even when the profile has no private data. The name stays
        // empty when CopyFileName gives none.
        profile_path = QString::fromStdString(profile.path);
        if (const std::optional<std::string> file = profile.CopyFileName())
            profile_name = *file;
    }

    const std::string cleaned = CleanJobName(Local8Bit(settings.jobName));
    // Copied after the profile has made its choices, so every page is written with the same media
    // type and ink set. The copy still holds the uncleaned job name; page names are built from
    // `cleaned` instead.
    const PrintJobSettings used = settings;
    // Kept as the last print's: its name, the quality and ink set it used, and its pages.
    settings.jobName = QString::fromLocal8Bit(cleaned.c_str());
    const std::string printer = Local8Bit(used.printer);
    const std::string host = program.printers ? program.printers->CurrentPrinterHost().toStdString() : "localhost";
    // Listen jobs keep the plain name even when the preferences engage the cutter.
    const bool cut_out = !listen && program.settings.Preferences.EngageCutter;
    for (const int page : pages) {
        // A page with nothing to print is passed over and does not end the print: for pages 0, 1
        // and 2 with only page 1 empty, jobs for 0 and 2 result.
        if (CountJobEntriesOnPage(layout.pages, page) == 0 || PageHasNoPrintableRegion(layout.pages, page))
            continue;
        const std::string name = PageJobName(cleaned, page, page_suffix);
        const PageJob written = WriteLayoutPageJob(layout, page, name, used);
        // Missing text and a reported failure both end the loop. Jobs of earlier pages are still
        // returned, so a caller has to look at `stop`, not at an empty result, to learn that the
        // print is incomplete.
        if (written.text.empty() || !written.failure.empty()) {
            if (stop)
                *stop = written.failure.empty() ? QStringLiteral("Error in spooling job. No data from stream.")
                                                : QString::fromStdString(written.failure);
            break;
        }
        SSubmitJobRequest request;
        spool::PrintJobRequest& job = request.job;
        job.job_name = cut_out ? KerfaneJobName(name) : name;
        job.printer = printer;
        // A missing printer table and an empty host name both end up as "localhost" here, whereas
        // the page's context uses the machine's own name.
        job.printer_host = host.empty() ? "localhost" : host;
        job.description = written.text;
        // `preview` may be an empty function, and calling that would throw, so the encoder is
        // given a null image instead.
        const QByteArray encoded =
            EncodePreview(preview ? preview(page) : QImage(), [](const char* line) { qDebug().noquote() << line; });
        job.preview.assign(encoded.begin(), encoded.end());
        for (const QByteArray& side : written.sideFiles)
            job.texts.emplace_back(side.begin(), side.end());
        for (const std::string& image : written.imageFiles)
            job.images.emplace_back(image);
        job.profile_name = profile_name;
        request.profilePath = profile_path;
        request.listenJob = listen;
        // `job` refers into `request`, so the move has to follow its last use.
        jobs.push_back(std::move(request));
    }
    return jobs;
}

std::vector<JobEntrySource> JobEntrySources(const LayoutPages& pages, int page_index)
{
    std::vector<JobEntrySource> sources;
    QList<QUuid> groups;
    for (const Cv10Region* region : pages.RegionsOnPage(page_index)) {
        const RegionState& state = region->State();
        JobEntrySource source;
        const QUuid group = state.separation.separationGroup;
        if (state.flags.has(RegionFlag::SeparationPlane) && !group.isNull()) {
            // Groups are numbered by first appearance on the page: regions of groups A, B, A get
            // 0, 1, 0. The numbers mean nothing across pages. A region without the flag, or with a
            // null group, keeps the default.
            if (!groups.contains(group))
                groups << group;
            source.separationGroup = static_cast<int>(groups.indexOf(group));
        }
        source.templateBackground = state.flags.has(RegionFlag::TemplateBackground);
        const CTemplateData* data = region->TemplateFrames();
        // A template background without template data counts as empty; a region that is no
        // template background never gets this flag.
        source.allFramesEmpty = source.templateBackground && (!data || AllFramesEmpty(data->frames));
        source.boundary = state.flags.has(RegionFlag::Boundary);
        source.enclosesRegions = !region->EnclosedRegions().isEmpty();
        source.hasBorder = state.flags.has(RegionFlag::Border);
        source.hasBackground = state.flags.has(RegionFlag::Background);
        source.backgroundType = state.framing.background.type;
        sources.push_back(source);
    }
    return sources;
}

int CountJobEntriesOnPage(const LayoutPages& pages, int page_index)
{
    // The blocks that the page's job writes, by the job writer's own walk.
    const PageFrame* frame = pages.PageFrameAt(page_index);
    if (!frame)
        return 0;
    const QList<Cv10Region*> on_page = pages.RegionsOnPage(page_index);
    const std::vector<const Cv10Region*> regions(on_page.begin(), on_page.end());
    // No drawing callback is passed, since only the number of blocks matters and content or labels
    // need not be drawn for it.
    return static_cast<int>(PageBlocks(PageRegionSources(regions, *frame, false)).size());
}

bool PageHasNoPrintableRegion(const LayoutPages& pages, int page_index)
{
    return HasNoPrintableRegion(JobEntrySources(pages, page_index));
}

std::vector<int> TakeCompletedPages(LayoutPages& pages, const HotFolderSettings& thresholds)
{
    // One fill per page, in the order of Pages(). A fill carries no page number, yet the numbers
    // that come back go straight to SetTaken, so a fill's position must match its page's index.
    std::vector<PageFill> fills;
    for (const LayoutPage& page : pages.Pages()) {
        PageFill fill;
        fill.taken = page.taken;
        // A page already taken skips the block count, which would be wasted work.
        fill.jobEntries = fill.taken ? 0 : CountJobEntriesOnPage(pages, page.index);
        // Areas are simply summed, so overlapping regions count more than once: two 4 by 5
        // pictures on top of each other cover 40, not 20.
        for (const Cv10Region* region : pages.RegionsOnPage(page.index))
            fill.coveredArea += region->CroppedWidth() * region->CroppedHeight();
        fill.pageArea = static_cast<double>(pages.PageSize().page.width) * pages.PageSize().page.length;
        fills.push_back(fill);
    }
    std::vector<int> ready = CompletedPages(fills, thresholds);
    // Marked only once all pages are judged; the mark becomes `fill.taken` on the next call.
    for (const int page : ready)
        pages.SetTaken(page, true);
    return ready;
}

double ContentBottomOnPage(const LayoutPages& pages, const MarksSpace& marks, int page_index)
{
    // MapToPage changes its point in place, so the callback takes a copy and returns it mapped.
    return ContentBottom(extents_on_page(pages, page_index), marks, [&pages](QPointF point) {
        pages.MapToPage(point);
        return point;
    });
}

// Uses the same extents, marks and mapping as ContentBottomOnPage, so the two edges bound the same
// content; a change to one belongs in the other.
double ContentTopOnPage(const LayoutPages& pages, const MarksSpace& marks, int page_index)
{
    return ContentTop(extents_on_page(pages, page_index), marks, [&pages](QPointF point) {
        pages.MapToPage(point);
        return point;
    });
}

} // namespace ov::app

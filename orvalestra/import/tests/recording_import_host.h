// A host of the opening thread for tests: letter pages, and a record of every call.
#pragma once

#include "formats/ov_config.h"
#include "import/model/opening_thread.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace ov::app::import_testing {

/// A host with letter pages whose printable rectangle starts a quarter inch in; every new region takes its footprint.
struct RecordingHost : ImportHost {
    // The host's only model of the pages. `AddRegion` and `AddPage` change it, so each later
    // snapshot reflects what has been placed so far.
    PlacementSnapshot layout;
    // Every image that reached `AddRegion`, readable or not, including those from deployed
    // templates and separation planes.
    std::vector<CImageDescription> regions;
    std::vector<bool> disables;
    std::vector<QString> errors;
    std::vector<int> endedJobs;
    std::vector<int> failedJobs;
    // Filled by the test; `CompletedPageJobs` empties it.
    std::vector<SSubmitJobRequest> readyJobs;
    int completedPageChecks = 0;
    int pagesAdded = 0;
    int snapshots = 0;
    int jobsSubmitted = 0;
    std::optional<QPointF> pasted;
    std::vector<CImageDescription> backgrounds;
    std::vector<CImageDescription> deployed;
    std::vector<bool> visible;
    std::vector<int> planes;
    int detached = 0;
    int finished = 0;
    /// Runs inside the first AddRegion.
    std::function<void()> onFirstRegion;
    /// Runs inside AddRegion with an unreadable file, as the window's message box does until it is answered.
    std::function<void(const CImageDescription&)> onUnreadable;

    RecordingHost()
    {
        layout.preferences.layoutMode = 0;
        AddPage();
        // The first page belongs to the setup, so the count starts again and covers only pages
        // asked for later.
        pagesAdded = 0;
    }

    PlacementSnapshot TakePlacementSnapshot() override
    {
        ++snapshots;
        return layout;
    }
    void AddRegion(const CImageDescription& image) override
    {
        // Recorded before the callbacks run, so they already find the image in `regions`.
        regions.push_back(image);
        if (image.valid) {
            // From inches to the layout's thousandths: a 2 by 2 picture at 0.25, 0.25 covers 250,
            // 250, 2000, 2000. An unreadable image takes no room.
            const QRectF footprint(image.posX * 1000, image.posY * 1000, image.placedWidthInches * 1000,
                                   image.placedHeightInches * 1000);
            // A footprint that reaches into two pages counts on both, and one outside every page
            // leaves no trace in the layout.
            for (PlacementPage& page : layout.pages)
                if (page.printable.intersects(footprint)) {
                    page.footprints.push_back(footprint);
                    ++page.jobEntries;
                }
        }
        // The image has just been added, so a size of 1 means the first region, even an unreadable
        // one; in that case both callbacks run.
        if (regions.size() == 1 && onFirstRegion)
            onFirstRegion();
        if (!image.valid && onUnreadable)
            onUnreadable(image);
    }
    void AddPage() override
    {
        ++pagesAdded;
        // Pages are stacked 12000 apart, which leaves 1000 between printable areas: the third has
        // its top at 24000 and prints from 24250. The size read here is still that of before the
        // page is added.
        const double top = static_cast<double>(layout.pages.size()) * 12000;
        layout.pages.push_back({.index = static_cast<int>(layout.pages.size()),
                                .printable = QRectF(250, top + 250, 8500, 11000),
                                .margins = QRectF(250, top + 250, 8500, 11000)});
    }
    void AssignBorder(Cv10Region*, const CImageDescription&, bool) override {}
    void PasteRegionAt(QPointF position_in) override { pasted = position_in; }
    void RegionAcceptBackground(const ThreadData_AddBackground&, const CImageDescription& image) override
    {
        // Region and template window backgrounds share this list, so a test sees their order but
        // not which call brought them.
        backgrounds.push_back(image);
    }
    void AddTemplateWndBackground(const CImageDescription& image) override { backgrounds.push_back(image); }
    void DeployTemplate(CTemplateData*, const CImageDescription& image, bool, bool ensureVisible) override
    {
        deployed.push_back(image);
        visible.push_back(ensureVisible);
        // A deployed template also counts as a region and takes up room, and may set off the
        // callbacks.
        AddRegion(image);
    }
    void DetachRegion(Cv10Region*) override { ++detached; }
    void SpawnSeparation(Cv10Region*, const CImageDescription& image, int index, const QString&, const QByteArray&,
                         const SSeparationParams&, const SWhiteUCParams&) override
    {
        // The index is stored before the region is added, so a callback run by `AddRegion` already
        // sees it.
        planes.push_back(index);
        AddRegion(image);
    }
    void FinishSeparations(Cv10Region*, bool) override { ++finished; }
    void DisableUI(bool disable) override { disables.push_back(disable); }
    void ReportProgress(int) override {}
    void ReportError(const QString& text) override { errors.push_back(text); }
    void ReportPrintingProgress(int, int) override {}
    void ReportPrintingMessage(int, const QString&) override {}
    void PrintJobEnded(int job) override { endedJobs.push_back(job); }
    void ReportPrintingError(int job, const QString& text) override
    {
        failedJobs.push_back(job);
        // A printing error therefore appears twice: its job in `failedJobs` and its text in
        // `errors`.
        ReportError(text);
    }
    /// Hands out the scripted jobs, each once.
    std::vector<SSubmitJobRequest> CompletedPageJobs() override
    {
        // Counts every check, also those that find no job ready.
        ++completedPageChecks;
        // The exchange leaves the list empty, so a thread that asks again does not submit the same
        // jobs twice.
        return std::exchange(readyJobs, {});
    }
    void JobsSubmitted() override { ++jobsSubmitted; }
    void OpenFile(const QString&) override {}
    void AddRecentFile(const QString&) override {}
    PdfRasterSettings PdfSettings() const override { return {.filters_folder = "/filters", .printer_dpi = 360}; }
    std::optional<PdfRegionColours> PdfPageColours() const override { return pdfPageColours; }
    int PdfPageCount(const QString&) override { return 0; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }

    // Empty unless a test sets it, in which case `PdfPageColours` hands it out as it is.
    std::optional<PdfRegionColours> pdfPageColours;
};

inline ConverterList product_converters()
{
    // Reads the product's own configuration template, so tests run with the converters listed
    // there and not with a made-up list.
    return ConverterList::FromConfig(parse_config(read_file(test::product_dir() / "tmpl/ov_config.tmpl")),
                                     test::product_dir() / "filters");
}

/// Lets the user-interface side run until `condition` holds.
inline bool pump_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // handling any event, even with a limit of zero.
    while (!condition()) {
        if (timer.elapsed() > limit.count())
            return false;
        // Handles what is pending for about 10 milliseconds at most, so a steady stream of events
        // cannot keep the condition and the limit from being tested again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace ov::app::import_testing

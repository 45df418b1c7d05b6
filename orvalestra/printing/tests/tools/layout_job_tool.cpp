// Writes the print jobs of a layout with no canvas and no window, under a core application alone: the store and
// printer table of the data root of its environment, the current printer queried through its gateway, its print
// setup given to the printer state, layout pages that follow that state, the request's pictures laid out on them and
// the jobs of a print of every page written from a snapshot of the pages. The request and what is written are those
// of layout_request.h. Ends with 1 when the printer gave no reply or a picture was not laid out.
#include "canvas/model/layout_pages.h"
#include "canvas/model/print_pages.h"
#include "canvas/records/marks_space.h"
#include "colour/model/icc_entity.h"
#include "colour/model/profile_choice_source.h"
#include "colour/model/region_colour_defaults.h"
#include "layout_request.h"
#include "platform/paths.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "qt/application.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QUndoCommand>

#include <memory>

namespace ov::app {
namespace {

/// The printer's messages go to standard error; a description query runs at once, with no progress window.
class CorePrinterHost : public PrinterStateHost {
public:
    void ShowCritical(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    FetchedDescription RunDescriptionQuery(const DescriptionQuery& query) override
    {
        return FetchPrinterDescription(query);
    }
};

/// The colour choices as the print setup stores them, by the profiles' descriptions, in place of the settings
/// panel's profile pages.
class StoredChoices : public ProfileChoiceSource {
public:
    StoredChoices(const CICCEntity& profiles, const CPrintSetup& setup) : profiles_(profiles), setup_(setup) {}

    CProfileInfo CurrentPrinterProfile() const override { return named(setup_.PrinterProfile); }
    CProfileInfo DefaultProoferProfile() const override { return named(setup_.ProoferProfile); }
    CProfileInfo DefaultColorizeProfile() const override { return named(setup_.ColorizeProfile); }
    CProfileInfo DefaultRgbProfile() const override { return named(setup_.RGBProfile); }
    CProfileInfo DefaultCmykProfile() const override { return named(setup_.CMYKProfile); }
    CProfileInfo DefaultGrayProfile() const override { return named(setup_.GrayProfile); }
    CProfileInfo DefaultPdfRgbProfile() const override { return named(setup_.PDFRGBProfile); }
    CProfileInfo DefaultPdfCmykProfile() const override { return named(setup_.PDFCMYKProfile); }
    CProfileInfo DefaultPdfGrayProfile() const override { return named(setup_.PDFGrayProfile); }
    int ProoferIntent() const override { return setup_.ProoferIntent; }
    int EmbeddedProfileAction() const override { return setup_.EmbeddedProfileAction; }
    int PdfOutputIntentAction() const override { return setup_.PDFEmbeddedAction; }
    int ShadowPoint() const override { return setup_.BlackPoint; }
    SourceIntents Intents() const override
    {
        return {setup_.RGBIntent, setup_.CMYKIntent, setup_.GrayIntent, setup_.LabIntent};
    }
    void RestoreIntents() override {}
    void SelectPrinterProfileByPath(const QString&) override {}
    void ApplyPrintSettings(const SavedJobColourSettings&) override {}

private:
    CProfileInfo named(const QString& description) const
    {
        return description.isEmpty() ? CProfileInfo() : profiles_.FindProfileByName(description);
    }

    const CICCEntity& profiles_;
    const CPrintSetup& setup_;
};

/// What a region asks of the layout, answered by the layout pages and the context alone.
class PagesRegionHost : public RegionHost {
public:
    PagesRegionHost(ProgramContext& context, LayoutPages& pages) : context_(context), pages_(pages) {}

    const SAppPreferences& Preferences() const override { return context_.settings.Preferences; }
    const CPrintSetup& PrintSetup() const override { return context_.settings.PrintSetup; }
    PrinterState* Printer() const override { return context_.printer_state; }
    std::vector<PageFrame> PageFrames() const override { return pages_.Frames(); }
    const PageFrame* PageRightOf(const PageFrame& page) const override { return pages_.PageRightOf(page); }
    const PageFrame* PageBelow(const PageFrame& page) const override { return pages_.PageBelow(page); }
    QPointF PageOrigin(int page_index) const override { return pages_.PageOrigin(page_index); }
    bool BookMode() const override { return pages_.BookMode(); }
    double BindingGap() const override { return pages_.BindingGap(); }
    PageMargins Margins() const override { return pages_.Margins(); }
    void ShowMessage(RegionMessage, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    Cv10Region* ActiveRegion() const override { return active_; }
    void SetActiveRegion(Cv10Region* region) override { active_ = region; }
    void PushUndo(std::unique_ptr<QUndoCommand>) override {}
    void Refresh(Cv10Region& region, RegionChanges changes) override
    {
        if (changes & RegionChange::Pages)
            pages_.UpdateRegionPages(region);
    }
    void Forget(Cv10Region& region) override
    {
        if (active_ == &region)
            active_ = nullptr;
    }
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return {}; }
    RegionPainter* Painter() const override { return nullptr; }
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override
    {
        return context_.profiles ? context_.profiles->ColourChains() : nullptr;
    }
    RegionColourDefaults ColourDefaults() const override { return ColourDefaultsOf(context_.profiles); }
    const imaging::CCorrectionParams& DefaultCorrections() const override { return context_.default_corrections; }
    QThreadPool& Workers() const override { return *context_.workers; }

private:
    ProgramContext& context_;
    LayoutPages& pages_;
    Cv10Region* active_ = nullptr;
};

int Run()
{
    namespace request_of = layout_request;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return request_of::Fail(QStringLiteral("more than a core application runs"));
    const QJsonObject request = request_of::Read();

    CScreenInfo screens;
    CGlobalSettings settings;
    PrinterTable printers;
    if (!printers.get_conf().isEmpty())
        return request_of::Fail(QStringLiteral("the printer table cannot be read"));
    LayoutStores stores;
    ProgramContext context{.settings = settings, .screens = screens, .printers = &printers, .layout_stores = &stores};
    CorePrinterHost printer_host;
    PrinterState state(printers, settings.PrintSetup, GetDriversFolder(), printer_host);
    context.printer_state = &state;
    CICCEntity profiles(context, ProfileFolders::ForDataRoot());
    context.profiles = &profiles;
    profiles.ScanProfiles();
    profiles.WaitUntilGathered();

    LayoutPages pages(context);
    // The stored printer, or the first, with its own print setup, as the program starts.
    printers.SelectPrinterByName(settings.settings().value(QStringLiteral("CurrentPrinter")).toString());
    if (printers.CurrentPrinterIndex() < 0 || printers.CurrentPrinterIndex() >= printers.PrinterCount())
        return request_of::Fail(QStringLiteral("there is no printer"));
    const QString printer = printers.GetPrinterNames().at(printers.CurrentPrinterIndex());
    settings.SetCurrentPrinter(printer);
    if (!state.QueryCurrentPrinter(printer))
        return request_of::Fail(QStringLiteral("%1 gave no reply").arg(printer));
    state.TakePrintSetup(settings.PrintSetup);
    StoredChoices choices(profiles, settings.PrintSetup);
    profiles.SetChoiceSource(&choices);
    profiles.PrinterChanged();
    // The pages follow the printer state.
    state.NotifyPageSetupChanged();

    PagesRegionHost host(context, pages);
    std::vector<std::unique_ptr<Cv10Region>> regions;
    for (const QJsonValue value : request["pictures"].toArray()) {
        const QJsonObject picture = value.toObject();
        regions.push_back(std::make_unique<Cv10Region>(host, request_of::Picture(picture)));
        Cv10Region& region = *regions.back();
        pages.Order().append(&region);
        region.FinishPlacement();
        pages.UpdateRegionPages(region);
        region.MakeVectorContourRegion();
        if (!request_of::Arrange(region, picture))
            return request_of::Fail(QStringLiteral("%1 was not laid out").arg(picture["path"].toString()));
        pages.UpdateRegionPages(region);
    }

    const SAppPreferences& prefs = settings.Preferences;
    const LayoutJobSnapshot snapshot{pages, context, {}, MarksSpaceFor(prefs, 0, prefs.SpaceBetweenCutAndImage)};
    PrintJobSettings given = request_of::JobSettings(request, printer, settings.PrintSetup, state);
    const PagesToPrint printed = PrintPages(given.pageList, pages.PageCount());
    QString stop;
    const std::vector<SSubmitJobRequest> jobs =
        LayoutPrintJobs(snapshot, given, false, printed.pages, printed.pageSuffix, &stop, {});
    const int written = request_of::WriteJobs(request, jobs, stop);
    // The regions' tasks end before the regions go.
    context.workers->waitForDone();
    regions.clear();
    return written;
}

} // namespace
} // namespace ov::app

int main(int argc, char** argv)
{
    ov::InitDataRoot();
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(ov::qt::kOrganisation);
    QCoreApplication::setOrganizationDomain(QStringLiteral("quillmere.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvalestra 12.0"));
    return ov::app::Run();
}

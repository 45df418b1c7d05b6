#include "corrections/model/separations/separation_calls.h"

#include "colour/model/job_colour_record.h"
#include "import/core/pdf_raster_request.h"
#include "jobcolour/film_options.h"

#include <fmt/format.h>

namespace ov::app {

namespace {

constexpr const char* kProcessInks[] = {"Cyan", "Magenta", "Yellow", "Black"};

/// The converter's page, size and reports; the film's options go between these and the file.
ConverterCall StartCall(const RegionState& region, const SeparationRunSettings& settings)
{
    const CImageDescription& page = region.source.description;
    const CPDFRasterRequest request(page.filePath.toStdString(), page.pageNumber, {});
    ConverterCall call{settings.filtersFolder / "pdfraster", {}};
    if (!request.pages().empty() && request.pages().front() != -1)
        call.arguments.insert(call.arguments.end(), {"-page", std::to_string(request.pages().front())});
    call.arguments.insert(call.arguments.end(),
                          {"-tn", "0", "-dpi", std::to_string(settings.resolution), "-contoursOff"});
    // The converter turns the other way round.
    if (const int turns = region.placement.rotation % 4; turns != 0)
        call.arguments.insert(call.arguments.end(), {"-rot", std::to_string((4 - turns) % 4)});
    return call;
}

void Finish(ConverterCall& call, const RegionState& region)
{
    call.arguments.push_back(CPDFRasterRequest(region.source.description.filePath.toStdString(), 0, {}).path());
}

/// The profiles as the job names them for the engine, read from their paths.
struct FilmPlan {
    JobRegionRecord block;
    JobDescription job;

    explicit FilmPlan(const RegionState& region) : block(PreviewRecordOf(region, JobBlock::Image))
    {
        job.regions.push_back(block);
    }
};

} // namespace

QStringList SeparationInks(const QStringList& spots)
{
    QStringList inks = spots;
    for (int i = 0; i < 4; ++i)
        if (!inks.contains(QLatin1String(kProcessInks[i])))
            inks.insert(std::min<qsizetype>(i, inks.size()), QLatin1String(kProcessInks[i]));
    return inks;
}

ConverterCall SeparationFetchCall(const RegionState& region, const QStringList& spots, const SWhiteUCParams& white,
                                  const SeparationRunSettings& settings)
{
    // The same addendum as the job gives every plane of a group; its words come back whole, quotes and all.
    std::string addendum;
    for (const QString& ink : SeparationInks(spots))
        addendum += " -sc " + jobcolour::addendum_word(ink.toStdString());
    if (!white.names.isEmpty()) {
        for (int i = 0; i < white.names.size(); ++i)
            addendum += fmt::format(" -wuc {} {}", jobcolour::addendum_word(white.names[i].toStdString()),
                                    i < white.modes.size() ? white.modes[i] : 0);
        if (white.whitePlane != -1)
            addendum += fmt::format(" -wi {}", white.whitePlane);
        addendum += fmt::format(" -whiteUC {:g}", white.spread);
    }
    JobSeparation plane;
    plane.name = kProcessInks[0];
    plane.addendum = addendum;

    FilmPlan plan(region);
    jobcolour::JobColours colours(plan.job, settings.chains);
    const jobcolour::FilmOptions film = jobcolour::film_options(plan.block, plane, colours);
    ConverterCall call = StartCall(region, settings);
    call.arguments.insert(call.arguments.end(), film.options.begin(), film.options.end());
    // Besides the planes: their names, the page's screens for its inks and the inks' colours.
    call.arguments.insert(call.arguments.end(), {"-sendSpots", "-sid", "-ssl"});
    Finish(call, region);
    return call;
}

ConverterCall DotGainCall(const RegionState& region, const std::string& gray_profile,
                          const SeparationRunSettings& settings)
{
    FilmPlan plan(region);
    // The chosen profile proofs the page, as the grayscale film's block names it.
    plan.block.profiles.proofer.name = gray_profile;
    plan.job.regions.front() = plan.block;
    JobSeparation plane;
    plane.name = jobcolour::kGrayscalePlane;
    jobcolour::JobColours colours(plan.job, settings.chains);
    const jobcolour::FilmOptions film = jobcolour::film_options(plan.block, plane, colours);
    ConverterCall call = StartCall(region, settings);
    call.arguments.insert(call.arguments.end(), film.options.begin(), film.options.end());
    Finish(call, region);
    return call;
}

} // namespace ov::app

// A layout to rebuild saved jobs into: a scene over a private data root with one printer folder, the product's
// converters, pictures and PDF documents made for the test, and the failures the rebuild reported.
#pragma once

#include "../../canvas/tests/scene_fixture.h"
#include "colour/model/icc_entity.h"
#include "formats/job_description.h"
#include "formats/spool_folder.h"
#include "layout/records/region/region_tiling.h"
#include "printing/model/job_rebuild_run.h"
#include "printing/ui/scene_rebuild_target.h"
#include "tests/support/support.h"

#include <QColor>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <fstream>

namespace ov::app::testing {

// The fixture's queue folder has this name, and the tests list, submit and open the dialog under
// it, so all of them look at the same jobs.
inline constexpr const char* kRebuildPrinter = "Studio";

inline ConverterList ProductConverters()
{
    return {ov::test::product_dir() / "filters",
            {"", "tifraster", "svgraster", "pdfraster", "jpgraster", "psdraster", "pngraster"}};
}

/// A PNG of one colour, at 100 pixels an inch.
inline std::filesystem::path WritePicture(const std::filesystem::path& path, int width, int height, QColor colour)
{
    // QImage does not create missing folders when it saves.
    std::filesystem::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // 100 pixels an inch divided by 0.0254 metres is 3937 pixels a metre, so a 300 x 200 picture
    // measures 3 x 2 inches.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}

/// A PDF of 3 x 2 inch pages, each filled with its colour.
inline std::filesystem::path WritePdf(const std::filesystem::path& path, const std::vector<QColor>& pages)
{
    std::filesystem::create_directories(path.parent_path());
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setPageSize(QPageSize(QSizeF(3, 2), QPageSize::Inch));
    writer.setPageMargins({0, 0, 0, 0});
    // At 72 dots an inch the 3 x 2 inch page is 216 x 144 units, which is the rectangle filled
    // below. Another resolution would need another rectangle.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The writer starts on its first page, so a new one is begun only from the second colour
        // on; otherwise the PDF would open with a blank page.
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, 216, 144), pages[i]);
    }
    // Ending the painter finishes the PDF before the path goes to callers that read its bytes.
    painter.end();
    return path;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string and no error, so callers have to check
    // the contents.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// An image block at `box` dots.
inline JobRegionRecord ImageBlock(int number, const std::filesystem::path& file, JobBox box,
                                  FileKind kind = FileKind::Png)
{
    JobRegionRecord record;
    record.number = number;
    record.file_name = file.string();
    record.file_kind = kind;
    // The box is left, top, width and height in dots of the job's resolution: {360, 360, 720, 480}
    // at 360 dpi starts 1 inch in and 1 inch down and is 2 x 1.33 inches.
    record.placement.position = box;
    record.placement.across.copies = 1;
    record.placement.down.copies = 1;
    return record;
}

inline JobRegionRecord TextBlock(int number, JobBox box)
{
    // The file name is a marker and not a path; the PDF of a text block travels with the job as a
    // side file.
    JobRegionRecord record = ImageBlock(number, std::string(JobRegionRecord::kTextRegion), box, FileKind::Pdf);
    record.deny_crop_marks = true;
    return record;
}

inline JobDescription Job(std::vector<JobRegionRecord> regions, float dpi = 360)
{
    JobDescription job;
    job.header.job_name = "harbour";
    job.header.dpi = dpi;
    // Counts text blocks as well as pictures, and must be read before the vector is moved away on
    // the next line.
    job.header.images = static_cast<int>(regions.size());
    job.regions = std::move(regions);
    return job;
}

/// What a rebuilt region shows, for comparing rebuilds.
struct RebuiltShape {
    std::string file;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    int rotation = 0;
    double crop_left = 0;
    double crop_width = 1;
    bool drawn = false;

    // Compares the doubles exactly, which works because ShapeOf rounds them first.
    bool operator==(const RebuiltShape&) const = default;
};

// GoogleTest prints shapes with this when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const RebuiltShape& s)
{
    return out << s.file << " at " << s.x << "," << s.y << " size " << s.width << "x" << s.height << " turn "
               << s.rotation << " crop " << s.crop_left << "+" << s.crop_width << (s.drawn ? " drawn" : "");
}

// Without the file, a region rebuilt from the original picture and one rebuilt from the server's
// copy can compare equal though their paths differ.
inline RebuiltShape ShapeOf(const Cv10Region& region, bool with_file = true)
{
    const RegionPlacement& p = region.State().placement;
    const SizeIn size = cropped_size(p);
    // Rounds to thousandths, so that 1.33333 and 1.33334 both become 1.333 and small float
    // differences do not count.
    const auto round = [](double value) { return std::round(value * 1000) / 1000; };
    return {with_file ? region.State().source.description.filePath.toStdString() : std::string(),
            round(p.positionX),
            round(p.positionY),
            round(size.width),
            round(size.height),
            p.rotation,
            round(p.cropLeft),
            round(p.cropWidth),
            region.State().flags.has(RegionFlag::Shape)};
}

// Joins a rebuild to a real scene: Rebuild starts the run, the run works through the target, and
// the target's callbacks record in the fixture what the program would otherwise do, such as
// showing an error.
class RebuildFixture : public SceneFixture {
public:
    RebuildFixture()
        : catalogue(context, {.colour = colour_folder()}),
          target(
              *scene, &catalogue,
              {.restoreFromJob = [this](const JobHeaderRecord& header, int) { restored.push_back(header.job_name); },
               .acquireJobName = [this] { ++namesAcquired; },
               .converters = [] { return ProductConverters(); },
               .pdfSettings = [] { return PdfRasterSettings{.filters_folder = ov::test::product_dir() / "filters"}; },
               .showError = [this](const QString& text) { errors << text; }}),
          rebuild(target)
    {
        // Both folders must exist before a test starts, since the output streams in Save do not
        // create them.
        std::filesystem::create_directories(queue.jobs(JobPlace::Saved));
        std::filesystem::create_directories(colour_folder());
        QObject::connect(&rebuild, &CJobRebuild::Progress, [this](int value) { progress.push_back(value); });
    }

    std::filesystem::path colour_folder() const { return root.path() / "color"; }

    /// Saves the job as number `job` of the printer, with its side files.
    std::filesystem::path Save(int job, const JobDescription& description, const std::vector<std::string>& texts = {})
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(queue.description(JobPlace::Saved, job), std::ios::binary) << write_job(description);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            std::filesystem::create_directories(queue.texts());
            std::ofstream(queue.text(job, static_cast<unsigned>(k)), std::ios::binary) << texts[k];
        }
        return queue.description(JobPlace::Saved, job);
    }

    /// Runs the rebuild to its end; false when it did not end in time.
    bool Rebuild(const std::filesystem::path& description, bool transferred = false)
    {
        bool finished = false;
        // Connected before Start, so that a run which ends at once is not missed.
        const auto connection = QObject::connect(&rebuild, &CJobRebuild::Finished, [&] { finished = true; });
        rebuild.Start(description, transferred);
        const bool ended = wait_for([&] { return finished; }, 30000);
        // The lambda refers to a local variable, so it must be disconnected before returning, or
        // the next run's signal would write to a dead one.
        QObject::disconnect(connection);
        // Waits for the regions' own preparation tasks too, so that callers read their state with
        // that work done.
        for (Cv10Region* region : scene->Regions())
            region->Tasks().Wait(RegionTasks::Slot::Preparation);
        return ended;
    }

    std::vector<RebuiltShape> Shapes(bool with_file = true) const
    {
        // Keeps the scene's order, so two lists are equal only when the regions also come in the
        // same order.
        std::vector<RebuiltShape> shapes;
        for (const Cv10Region* region : scene->Regions())
            shapes.push_back(ShapeOf(*region, with_file));
        return shapes;
    }

    // The root comes first because colour_folder() reads it while the catalogue is constructed;
    // the target then needs the catalogue, and the rebuild needs the target.
    ov::test::TempDataRoot root;
    QueueFolder queue{kRebuildPrinter};
    /// Lists nothing until a test adds profiles.
    CICCEntity catalogue;
    SceneRebuildTarget target;
    CJobRebuild rebuild;
    // The records below gather over all the rebuilds of a test; Rebuild does not clear them.
    QStringList errors;
    std::vector<int> progress;
    std::vector<std::string> restored;
    int namesAcquired = 0;
};

} // namespace ov::app::testing

// A region of a PNG picture file, whose preview is its full resolution, and corrections windows opened on it, for the
// window's tests offscreen and on a display.
#pragma once

#include "../../import/tests/recording_import_host.h"
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "corrections/ui/corrections_view.h"
#include "corrections/ui/corrections_window.h"
#include "layout/model/region/cv10_region.h"
#include "shell/records/program_context.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

namespace ov::app::corrections_testing {

using import_testing::product_converters;
using import_testing::pump_until;

class ColourHost : public testing::CanvasRegionHost {
public:
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override { return chains; }
    std::shared_ptr<jobcolour::ChainCache> chains = std::make_shared<jobcolour::ChainCache>();
};

/// The source kind of PNG pictures, whose converter reads them at full resolution.
constexpr int kPngKind = 6;

/// A PNG picture whose preview is its full resolution, so that the panes and the region's preview show one picture.
struct Fixture {
    int width;
    int height;
    test::TempDir dir;
    SettingsFiles files{.current = QString::fromStdString((dir / "store.ini").string())};
    CGlobalSettings store{files};
    CScreenInfo screens;
    ProgramContext context{.settings = store, .screens = screens};
    ColourHost host;
    CImageDescription picture;
    std::unique_ptr<Cv10Region> region;

    explicit Fixture(int columns = 700, int rows = 300) : Fixture(Gradients(columns, rows)) {}

    /// A picture of 100 pixels an inch, unless it says otherwise.
    explicit Fixture(const QImage& shown, double pixels_per_inch = 100) : width(shown.width()), height(shown.height())
    {
        const QImage image = shown.convertToFormat(QImage::Format_RGB888);
        const std::filesystem::path path = dir / "pictures/harbour.png";
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));

        picture.valid = 1;
        picture.filePath = QString::fromStdString(path.string());
        picture.sourceKind = kPngKind;
        picture.widthInches = width / pixels_per_inch;
        picture.heightInches = height / pixels_per_inch;
        picture.pixelColumns = picture.previewColumns = width;
        picture.pixelRows = picture.previewRows = height;
        picture.channels = 3;
        picture.bytesPerSample = 1;
        picture.previewPixels.resize(width * height * 3);
        for (int y = 0; y < height; ++y)
            std::memcpy(picture.previewPixels.data() + y * width * 3, image.constScanLine(y), width * 3);
        region = std::make_unique<Cv10Region>(host, picture);
        // A printer profile, so that the picture goes through a whole chain: toning needs one.
        CProfileInfo printer;
        printer.valid = true;
        printer.path = (test::build_dir() / "test_profiles/cmyk_printer.icm").string();
        printer.fileName = "cmyk_printer.icm";
        region->RefreshProfilesAndPrepare({.printer = printer});
        imaging::CCorrectionParams set;
        set.tone.curves[imaging::kGradCurve].knots = {{0, 0.05f}, {0.5f, 0.6f}, {1, 0.95f}};
        set.cast.Saturation = 1.2f;
        region->SetCorrections(set);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
    }

    /// Red across, green down and noise in blue.
    static QImage Gradients(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB888);
        std::mt19937 random(3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, random() % 256));
        return image;
    }

    /// Lays the picture on its side, as placing it on a page may: the region then holds it turned, the file not.
    void Turn(bool counter_clockwise)
    {
        region->RotateQuarter(counter_clockwise);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
    }

    /// Opens at `size`; without one, at the size that the window takes for itself, as in the program.
    std::unique_ptr<CCorrectionsHR> Open(int mode, std::optional<QSize> size = QSize(1200, 700))
    {
        auto window = std::make_unique<CCorrectionsHR>(
            mode, CorrectionsWindowSources{context, product_converters(), {}, dir / "Tmp"});
        if (size)
            window->resize(*size);
        window->show();
        window->SetRegion(region.get());
        return window;
    }
};

/// Until the pixels are gathered, the after pane has the colours of the latest change and each pane has painted every
/// tile it shows.
inline bool Ready(CCorrectionsHR& window)
{
    return pump_until([&] {
        const auto painted = [](CCorrectionsHRRegion* view) {
            if (!view)
                return true;
            view->repaint();
            return view->PaintedEveryTile();
        };
        return window.Gathered() && !window.Planning() && painted(window.SourceView()) && painted(window.AfterView());
    });
}

} // namespace ov::app::corrections_testing

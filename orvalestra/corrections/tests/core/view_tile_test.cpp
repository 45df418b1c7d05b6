#include "corrections/core/view_tile.h"

#include <gmock/gmock.h>

#include <random>

namespace ov::app {
namespace {

using imaging::Area;

struct Picture {
    HiResDataRecord record;
    Bytes samples;

    Picture(int width, int height, int bytes_per_sample, bool in_file)
    {
        record.width = width;
        record.height = height;
        record.channels = 3;
        record.bytesPerSample = bytes_per_sample;
        if (in_file)
            record.HoldInWorkFile(std::filesystem::temp_directory_path());
        else
            record.HoldInMemory();
        std::mt19937 random(width * height);
        samples.resize(record.ByteSize());
        for (std::uint8_t& byte : samples)
            byte = static_cast<std::uint8_t>(random());
        record.Write(0, samples);
    }
};

ViewColours Colours(jobcolour::ChainCache& cache, bool eight_bits, std::optional<imaging::Sharpening> sharpening)
{
    const imaging::Profile srgb = imaging::Profile::standard(imaging::ColourSpace::Rgb);
    const imaging::ChainSettings settings{.printer = srgb};
    ViewColours colours;
    colours.plan.chain = cache.printer_chain({{imaging::ColourSpace::Rgb, srgb}, settings});
    colours.plan.picture.widened = eight_bits;
    // Curves and a cast, so that the tile shows what its plan does.
    colours.plan.picture.corrections.tone.curves[imaging::kGradCurve].knots = {{0, 0.05f}, {0.5f, 0.6f}, {1, 0.95f}};
    colours.plan.picture.corrections.cast.ColorData[0][imaging::kRedSlot] = 0.4f;
    colours.plan.settings = settings;
    colours.monitor = jobcolour::PreviewMonitorChain(cache, srgb, settings);
    colours.sharpening = sharpening;
    return colours;
}

TEST(ViewTile, IsItsPartOfThePicturePreviewedWhole)
{
    jobcolour::ChainCache cache;
    for (const bool in_file : {false, true}) {
        for (const int bytes : {1, 2}) {
            for (const std::optional<imaging::Sharpening> sharpening :
                 {std::optional<imaging::Sharpening>{}, std::optional(imaging::Sharpening{7, 2.5f})}) {
                SCOPED_TRACE(testing::Message()
                             << "file " << in_file << ", " << bytes << " bytes, sharpened " << sharpening.has_value());
                const Picture picture(70, 50, bytes, in_file);
                const ViewColours colours = Colours(cache, bytes == 1, sharpening);

                jobcolour::PreviewRequest whole;
                whole.source = {{70, 50, 3, bytes}, std::make_shared<Bytes>(picture.samples), nullptr};
                whole.plan = colours.plan;
                whole.monitor = colours.monitor;
                whole.sharpening = sharpening;
                const jobcolour::PreviewImage made = jobcolour::BuildPreviewImage(whole)->image;

                // A middle tile, whose sharpening reads around it, and one at the picture's corner.
                for (const Area area : {Area{{20, 45}, {10, 40}}, Area{{50, 70}, {35, 50}}}) {
                    const std::optional<jobcolour::PreviewImage> tile = MakeViewTile(picture.record, colours, area);
                    ASSERT_TRUE(tile);
                    ASSERT_EQ(tile->width, area.columns.size());
                    ASSERT_EQ(tile->height, area.rows.size());
                    for (int y = 0; y < tile->height; ++y)
                        for (int x = 0; x < tile->width; ++x)
                            ASSERT_EQ((*tile->pixels)[y * tile->width + x],
                                      (*made.pixels)[(area.rows.begin + y) * 70 + area.columns.begin + x])
                                << x << ", " << y;
                }
            }
        }
    }
}

TEST(ViewTile, ReadsOnlyItsPartAndStopsWhenCancelled)
{
    jobcolour::ChainCache cache;
    const Picture picture(40, 30, 2, false);
    const ViewColours plain = Colours(cache, false, std::nullopt);
    const ViewColours sharp = Colours(cache, false, imaging::Sharpening{5, 1});
    EXPECT_EQ(ViewTileSource(picture.record, plain, {{10, 20}, {5, 15}}), (Area{{10, 20}, {5, 15}}));
    EXPECT_EQ(ViewTileSource(picture.record, sharp, {{10, 20}, {5, 15}}), (Area{{8, 22}, {3, 17}}));
    EXPECT_EQ(ViewTileSource(picture.record, sharp, {{0, 40}, {0, 30}}), (Area{{0, 40}, {0, 30}}));

    EXPECT_THROW(MakeViewTile(picture.record, plain, {{30, 41}, {0, 10}}), std::out_of_range);
    jobcolour::CancelToken cancel;
    cancel.cancel();
    EXPECT_FALSE(MakeViewTile(picture.record, plain, {{0, 10}, {0, 10}}, cancel));
}

} // namespace
} // namespace ov::app

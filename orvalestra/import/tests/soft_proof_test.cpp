/*
 * Checks what MakeSoftProofImage makes of small previews of one colour. Without profiles the
 * samples are shown as they stand; with them the colours go through the printer's profile to the
 * monitor's, so that test compares within a tolerance instead of asking for equal values. The
 * helpers build the previews, read profile files and measure colour differences.
 */
#include "import/model/soft_proof.h"
#include "import/records/image_description.h"
#include "tests/support/support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Repeats one pixel over the whole preview; `pixel` has to hold exactly `channels` bytes, or the
// buffer wouldn't match the size that the description states.
CImageDescription preview(int channels, std::vector<std::uint8_t> pixel, int columns = 4, int rows = 2)
{
    CImageDescription description;
    description.previewColumns = columns;
    description.previewRows = rows;
    description.channels = channels;
    description.bytesPerSample = 1;
    for (int i = 0; i < columns * rows; ++i)
        description.previewPixels.append(reinterpret_cast<const char*>(pixel.data()), int(pixel.size()));
    return description;
}

QByteArray file_bytes(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The largest difference in one channel, with alpha left out: (10, 20, 30) against (12, 15, 30)
// gives 5.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(SoftProof, WithoutProfilesShowsThePixelsAsTheyAre)
{
    // Four channels are inks, where 0 is none: full magenta and yellow without cyan or black show
    // as red.
    const struct {
        int channels;
        std::vector<std::uint8_t> pixel;
        QRgb shown;
    } cases[] = {
        {1, {90}, qRgb(90, 90, 90)},
        {3, {10, 20, 30}, qRgb(10, 20, 30)},
        {4, {0, 255, 255, 0}, qRgb(255, 0, 0)},
    };
    // (3, 1) is the last pixel of the 4 × 2 preview, so a wrong row or pixel step shows up.
    for (const auto& [channels, pixel, shown] : cases)
        EXPECT_EQ(MakeSoftProofImage(preview(channels, pixel), {}).pixel(3, 1), shown) << channels;

    CImageDescription translucent = preview(3, {1, 2, 3}, 2, 1);
    translucent.hasAlpha = 1;
    translucent.previewAlpha = QByteArray("\x10\x80", 2);
    const QImage image = MakeSoftProofImage(translucent, {});
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0x10);
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0x80);
}

TEST(SoftProof, GoesFromTheEmbeddedOrTheCataloguesProfileThroughThePrinterToTheMonitor)
{
    const auto colour = test::product_dir() / "tmpl" / "color";
    SoftProofProfiles profiles{.printer = imaging::Profile::default_printer(),
                               .monitor = imaging::Profile::standard(imaging::ColourSpace::Rgb),
                               .rgb = imaging::Profile::standard(imaging::ColourSpace::Rgb)};
    const QRgb grey = MakeSoftProofImage(preview(3, {128, 128, 128}), profiles).pixel(0, 0);
    EXPECT_LE(distance(grey, qRgb(128, 128, 128)), 10);

    CImageDescription green = preview(3, {110, 150, 90});
    // With no embedded profile, profiles.rgb decides. Embedding sRGB must then change almost
    // nothing, while the wider profile further down has to shift the green, which shows that an
    // embedded profile wins.
    const QRgb as_srgb = MakeSoftProofImage(green, profiles).pixel(0, 0);
    green.embeddedProfile = file_bytes(colour / "sRGB Color Space Profile.icm");
    EXPECT_LE(distance(MakeSoftProofImage(green, profiles).pixel(0, 0), as_srgb), 2);
    green.embeddedProfile = file_bytes(colour / "AdobeRGB1998.icc");
    EXPECT_GT(distance(MakeSoftProofImage(green, profiles).pixel(0, 0), as_srgb), 4);

    // A CMYK printer takes four samples a pixel between the two passes.
    profiles.printer = imaging::Profile::from_file(colour / "DefCmykBlend.icm");
    EXPECT_LE(distance(MakeSoftProofImage(preview(3, {128, 128, 128}), profiles).pixel(3, 1), grey), 16);
}

// Global because a message handler is a plain function pointer, so the lambda that fills the list
// can't capture.
QStringList logged;

TEST(SoftProof, AnUnreadableEmbeddedProfileIsLoggedAndThePreviewStillShown)
{
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    SoftProofProfiles profiles{.printer = imaging::Profile::default_printer(),
                               .monitor = imaging::Profile::standard(imaging::ColourSpace::Rgb)};
    CImageDescription damaged = preview(3, {10, 20, 30});
    // 200 equal bytes form no ICC profile, so no transform can be made from them.
    damaged.embeddedProfile = QByteArray(200, 'x');
    EXPECT_FALSE(MakeSoftProofImage(damaged, profiles).isNull());
    qInstallMessageHandler(previous);
    EXPECT_TRUE(logged.contains("Can't get embedded profile transform")) << logged.join("|").toStdString();
}

} // namespace
} // namespace ov::app

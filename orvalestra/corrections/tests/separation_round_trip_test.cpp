#include "corrections/core/separation_fetch.h"
#include "corrections/model/separations/ink_reports.h"
#include "import/core/pdf_raster_request.h"
#include "tests/support/support.h"

#include <QString>

#include <gtest/gtest.h>

#include <fstream>

namespace ov::app {
namespace {

/// One page of 36 x 18 points: a patch of each of two spots at full tint, the second named with an accent, a quote
/// and a shell's substitution, its name spelled in the page as UTF-8 bytes.
std::string TwoSpotPage()
{
    const std::string accented = "#C3#89mail#20#22$#28x#29";
    const auto separation = [](const std::string& name, const char* tint) {
        return "[/Separation /" + name + " /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [" + tint +
               "] /N 1 >>]";
    };
    const std::string content = "/A cs 1 scn 0 0 18 18 re f /B cs 1 scn 18 0 18 18 re f";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Count 1 /Kids [3 0 R] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 36 18] /Contents 4 0 R /Resources << /ColorSpace << /A " +
            separation("Gold", "0 0.2 0.9 0") + " /B " + separation(accented, "0.5 0 0.5 0") + " >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    std::string pdf = "%PDF-1.6\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string number = std::to_string(offset);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

TEST(SeparationRoundTrip, AnAccentedInkFromThePageGoesBackToTheConverterAsTheInkItIs)
{
    const std::filesystem::path filters = test::product_dir() / "filters";
    if (!std::filesystem::exists(filters / "pdfraster"))
        GTEST_FAIL() << "the PDF converter is not built";
    const test::TempDataRoot root;
    const std::filesystem::path page = root / "page.pdf";
    std::ofstream(page, std::ios::binary) << TwoSpotPage();

    // The first fetch names no spot: the page's own come, with their colours.
    PdfRasterSettings settings;
    settings.filters_folder = filters;
    CPDFRasterRequest first(page.string(), 0, settings);
    first.SetSeparations({}, 72);
    SeparationFetchOutcome fetched = FetchSeparations(first.MakeCommandLine(), {});
    ASSERT_TRUE(fetched.planes) << fetched.failure;
    const std::map<QString, SInkLab> colours = ParseLabs(QByteArray(
        reinterpret_cast<const char*>(fetched.planes->ink_colours.data()), fetched.planes->ink_colours.size()));
    const QString accented = QString::fromUtf8("\xC3\x89mail \"$(x)");
    ASSERT_TRUE(colours.contains(accented)) << "names are UTF-8";

    // Asked for by that name, as an argument of its own, the spot comes back as itself and is inked.
    CPDFRasterRequest second(page.string(), 0, settings);
    second.SetSeparations({"Gold", accented.toStdString()}, 72);
    fetched = FetchSeparations(second.MakeCommandLine(), {});
    ASSERT_TRUE(fetched.planes) << fetched.failure;
    const SeparationStream& planes = *fetched.planes;
    ASSERT_EQ(planes.names.size(), 6u);
    EXPECT_EQ(QString::fromStdString(planes.names[5]), accented);
    ASSERT_EQ(planes.columns, 36);
    const Bytes& plane = planes.planes[5];
    // Full ink over its own patch, none over the other.
    EXPECT_EQ(plane[9 * 36 + 27], 0);
    EXPECT_EQ(plane[9 * 36 + 9], 255);
    EXPECT_EQ(planes.planes[4][9 * 36 + 9], 0);
}

} // namespace
} // namespace ov::app

// The colour service's values that a new region starts from, the embedded-profile policy, and what a copy takes afresh.
#include "hosts/canvas_item_hosts.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Path, file name and description all come from the one name, so a test can tell profiles apart by
// description alone. Named("rgb") has the path /profiles/rgb.icc.
CProfileInfo Named(const std::string& name)
{
    CProfileInfo profile;
    profile.valid = true;
    profile.path = "/profiles/" + name + ".icc";
    profile.fileName = name + ".icc";
    profile.description = name;
    return profile;
}

// Gives each profile slot a name of its own, so a region that took a profile from the wrong slot
// would show the wrong description. The four source intents differ as well (RGB 1, CMYK 2, gray 3,
// Lab 0), which lets an input intent reveal the colour model that was chosen.
RegionColourDefaults Service()
{
    RegionColourDefaults d;
    d.printer = Named("printer");
    d.proofer = Named("proofer");
    d.prooferIntent = 3;
    d.colorize = Named("colorize");
    d.printerHasGrayData = true;
    d.contrastOn = true;
    d.contrast = 0.25f;
    d.embeddedPolicy = 0;
    d.rgb = Named("rgb");
    d.cmyk = Named("cmyk");
    d.gray = Named("gray");
    d.rgbIntent = 1;
    d.cmykIntent = 2;
    d.grayIntent = 3;
    d.labIntent = 0;
    d.pdfRgb = Named("pdf-rgb");
    d.pdfCmyk = Named("pdf-cmyk");
    d.pdfOutputIntentAction = 1;
    return d;
}

// Hands out a copy of `service` at each call, so changing the member between two constructions
// changes what the next region starts from. The questions put to the user are kept in `asked` and
// answered with `answer`.
class ServiceHost : public testing::CanvasRegionHost {
public:
    RegionColourDefaults ColourDefaults() const override { return service; }
    // The name is recorded before the answer is given, so the length of `asked` counts the
    // questions whichever way they are answered.
    bool AskUseEmbeddedProfile(const QString& name) override
    {
        asked.push_back(name);
        return answer;
    }

    RegionColourDefaults service = Service();
    bool answer = false;
    QStringList asked;
};

// Kind 3 is a PDF page, any other a picture file. A Lab picture has three channels like an RGB one
// and differs from it by the raster flag alone.
CImageDescription Picture(int channels, bool embedded, int kind = 1, bool lab = false)
{
    CImageDescription description;
    description.valid = 1;
    description.sourceKind = kind;
    description.filePath = kind == 3 ? "/pictures/page.pdf" : "/pictures/boat.tif";
    description.widthInches = 1;
    description.heightInches = 1;
    description.pixelColumns = description.previewColumns = 4;
    description.pixelRows = description.previewRows = 4;
    description.channels = channels;
    description.bytesPerSample = 1;
    description.rasterFlags = lab ? 0x100 : 0;
    // Must match the preview's 4 by 4 pixels at one byte a channel: 48 bytes for three channels,
    // 64 for four.
    description.previewPixels = QByteArray(16 * channels, '\x40');
    // The same sRGB bytes serve for any channel count, since the tests ask whether the profile is
    // used and named, not what colours it gives. QByteArray copies them, so the description does
    // not depend on the span.
    if (embedded) {
        const std::span<const std::uint8_t> srgb = builtin_srgb_profile();
        description.embeddedProfile =
            QByteArray(reinterpret_cast<const char*>(srgb.data()), static_cast<qsizetype>(srgb.size()));
    }
    return description;
}

TEST(RegionColourDefaults, ANewRegionTakesTheServicesProfilesAndItsSourceByColourModel)
{
    struct Case {
        const char* name;
        int channels;
        bool lab;
        std::string input;
        std::int32_t intent;
    };
    // The Lab case expects the service's Lab intent, 0, though its channel count is that of RGB.
    // Two channels match none of the models and fall back to the RGB intent, 1.
    for (const Case& c :
         {Case{"rgb", 3, false, "rgb", 1}, Case{"cmyk", 4, false, "cmyk", 2}, Case{"gray", 1, false, "gray", 3},
          Case{"lab", 3, true, "", 0}, Case{"two channels", 2, false, "", 1}}) {
        SCOPED_TRACE(c.name);
        ServiceHost host;
        Cv10Region region(host, Picture(c.channels, false, 1, c.lab));
        const RegionColour& colour = region.State().colour;
        EXPECT_EQ(colour.outputProfile.description, "printer");
        EXPECT_EQ(colour.prooferProfile.description, "proofer");
        EXPECT_EQ(colour.prooferIntent, 3);
        ASSERT_TRUE(colour.colorizeProfile);
        EXPECT_EQ(colour.colorizeProfile->description, "colorize");
        EXPECT_TRUE(colour.colorizeOn);
        EXPECT_TRUE(colour.contrastOn);
        EXPECT_FLOAT_EQ(colour.contrast, 0.25f);
        EXPECT_EQ(colour.labImage, c.lab);
        EXPECT_FALSE(colour.useEmbeddedProfile);
        // An empty `input` in the table stands for a region that gets no valid source profile.
        EXPECT_EQ(colour.inputProfile.valid, !c.input.empty());
        EXPECT_EQ(colour.inputProfile.description, c.input);
        EXPECT_EQ(colour.inputIntent, c.intent);
        EXPECT_FALSE(colour.pdfRgbProfile);
        EXPECT_TRUE(host.asked.isEmpty());
    }
}

TEST(RegionColourDefaults, TheEmbeddedProfileIsUsedAsThePolicySaysAndAPdfPageAlwaysUsesIt)
{
    struct Case {
        const char* name;
        std::int32_t policy;
        bool answer;
        int kind;
        bool used;
        bool asks;
    };
    // Policy 0 ignores the profile, 1 uses it and 2 asks. Where no question is expected, `answer`
    // is the opposite of `used`, so a region that went by the answer anyway would fail. Kind 3
    // uses its profile under 0 and under 2, without asking.
    for (const Case& c :
         {Case{"ignore", 0, true, 1, false, false}, Case{"use", 1, false, 1, true, false},
          Case{"ask, yes", 2, true, 1, true, true}, Case{"ask, no", 2, false, 1, false, true},
          Case{"pdf under ignore", 0, false, 3, true, false}, Case{"pdf under ask", 2, false, 3, true, false}}) {
        SCOPED_TRACE(c.name);
        ServiceHost host;
        host.service.embeddedPolicy = c.policy;
        host.answer = c.answer;
        Cv10Region region(host, Picture(4, true, c.kind));
        const RegionColour& colour = region.State().colour;
        EXPECT_EQ(colour.useEmbeddedProfile, c.used);
        EXPECT_EQ(colour.embeddedProfilePolicy, c.policy);
        // The name is kept even where the profile is not used.
        EXPECT_FALSE(colour.embeddedProfileName.isEmpty());
        EXPECT_EQ(host.asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(host.asked.front(), colour.embeddedProfileName);
        }
        // Used or not, a CMYK picture is rendered at the CMYK intent; only a profile it does not use is assigned.
        EXPECT_EQ(colour.inputIntent, 2);
        EXPECT_EQ(colour.inputProfile.valid, !c.used);
        if (c.kind == 3) {
            ASSERT_TRUE(colour.pdfRgbProfile && colour.pdfCmykProfile);
            EXPECT_EQ(colour.pdfRgbProfile->description, "pdf-rgb");
            EXPECT_EQ(colour.pdfCmykProfile->description, "pdf-cmyk");
            // The service has no gray profile for PDF pages.
            EXPECT_FALSE(colour.pdfGrayProfile);
            // The first three equal the service's RGB, CMYK and gray intents.
            EXPECT_EQ(colour.pdfIntents, (std::array<std::int32_t, 4>{1, 2, 3, 1}));
            // Follows the service's pdfOutputIntentAction, which is 1 here; the page made with 0
            // at the end of this test expects false.
            EXPECT_TRUE(colour.applyPdfEmbeddedProfile);
        }
    }
    // Without an embedded profile nothing is asked and the policy is off.
    ServiceHost host;
    // The host says to ask, yet the region must record 0, because its picture has no profile to
    // ask about.
    host.service.embeddedPolicy = 2;
    Cv10Region plain(host, Picture(3, false));
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_EQ(plain.State().colour.embeddedProfilePolicy, 0);
    // Set before the page is constructed, as a region takes its defaults in its constructor.
    host.service.pdfOutputIntentAction = 0;
    Cv10Region page(host, Picture(3, false, 3));
    EXPECT_FALSE(page.State().colour.applyPdfEmbeddedProfile);
}

TEST(RegionColourDefaults, ACopyTakesThePrinterProfilesOfTheMomentAndKeepsItsSource)
{
    ServiceHost host;
    Cv10Region source(host, Picture(3, false));
    CProfileInfo assigned = Named("assigned");
    source.SetAssignedProfile(assigned);
    // Ends the source's background work before the host's values change.
    source.Tasks().Stop();
    host.service.printer = Named("new printer");
    host.service.proofer = Named("new proofer");
    // The source was made with a colorize profile, so an empty one in the copy can only come from
    // the service as it is now.
    host.service.colorize = std::nullopt;
    // The copy must take neither this new default nor the earlier "rgb", but the profile assigned
    // to its source.
    host.service.rgb = Named("other rgb");
    Cv10Region copy(host, source);
    const RegionColour& colour = copy.State().colour;
    EXPECT_EQ(colour.outputProfile.description, "new printer");
    EXPECT_EQ(colour.prooferProfile.description, "new proofer");
    EXPECT_FALSE(colour.colorizeProfile);
    EXPECT_EQ(colour.inputProfile.description, "assigned");
    EXPECT_EQ(colour.prooferIntent, 3);
    // A later change of the service does not reach a region that already exists.
    EXPECT_EQ(source.State().colour.outputProfile.description, "printer");
}

} // namespace
} // namespace ov::app

// The scene hands its regions the profile catalogue's choices, its colour chains and its display profile.
#include "colour/model/icc_entity.h"
#include "colour/model/profile_choice_source.h"
#include "colour/records/embedded_profile_name.h"
#include "scene_fixture.h"
#include "tests/support/support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Fills in only the fields the tests look at: "printer" becomes a profile marked valid, with path
// "/profiles/printer.icc" and description "printer". Nothing is read from disk here, and the tests
// tell profiles apart by description.
CProfileInfo Named(const std::string& name)
{
    CProfileInfo profile;
    profile.valid = true;
    profile.path = "/profiles/" + name + ".icc";
    profile.description = name;
    return profile;
}

/// The print setup's choices, as the settings pages give them.
class Choices : public ProfileChoiceSource {
public:
    // Can be changed during a test; the test then calls PrinterChanged() on the catalogue before
    // it expects the new value to show.
    CProfileInfo printer = Named("printer");
    CProfileInfo CurrentPrinterProfile() const override { return printer; }
    CProfileInfo DefaultProoferProfile() const override { return Named("proofer"); }
    CProfileInfo DefaultColorizeProfile() const override { return Named("colorize"); }
    CProfileInfo DefaultRgbProfile() const override { return Named("rgb"); }
    CProfileInfo DefaultCmykProfile() const override { return {}; }
    CProfileInfo DefaultGrayProfile() const override { return {}; }
    CProfileInfo DefaultPdfRgbProfile() const override { return {}; }
    CProfileInfo DefaultPdfCmykProfile() const override { return {}; }
    CProfileInfo DefaultPdfGrayProfile() const override { return {}; }
    int ProoferIntent() const override { return 2; }
    // As the cases below use it: 0 leaves an embedded profile unused, 1 uses it, 2 asks the user.
    int embeddedAction = 0;
    int EmbeddedProfileAction() const override { return embeddedAction; }
    int PdfOutputIntentAction() const override { return 0; }
    int ShadowPoint() const override { return 50; }
    SourceIntents Intents() const override { return {1, 2, 3, 0}; }
    void RestoreIntents() override {}
    void SelectPrinterProfileByPath(const QString&) override {}
    void ApplyPrintSettings(const SavedJobColourSettings&) override {}
};

TEST(SceneColourDefaults, RegionsTakeTheCataloguesChoicesAndACopyThePrinterOfTheMoment)
{
    testing::SceneFixture fixture;
    Cv10RegionsScene& scene = *fixture.scene;
    // Without a catalogue, regions start with none chosen.
    EXPECT_FALSE(fixture.Add(0, 0, 1, 1)->State().colour.outputProfile.valid);
    EXPECT_EQ(scene.ColourChains(), nullptr);

    Choices choices;
    // Declared after the fixture and the choices, so it is destroyed before both. It works with a
    // pointer to the choices, and the fixture's context is given a pointer to it.
    CICCEntity catalogue(fixture.context, ProfileFolders{});
    catalogue.SetChoiceSource(&choices);
    catalogue.PrinterChanged();
    fixture.context.profiles = &catalogue;
    Cv10Region* region = fixture.Add(1, 1, 1, 1);
    const RegionColour& colour = region->State().colour;
    EXPECT_EQ(colour.outputProfile.description, "printer");
    EXPECT_EQ(colour.prooferProfile.description, "proofer");
    EXPECT_EQ(colour.prooferIntent, 2);
    // An assertion that ends the test, because the next line dereferences the profile.
    ASSERT_TRUE(colour.colorizeProfile);
    EXPECT_EQ(colour.colorizeProfile->description, "colorize");
    EXPECT_EQ(scene.ColourChains(), catalogue.ColourChains());
    // Compares only whether a display profile is present, so the check holds on machines with and
    // without one.
    EXPECT_EQ(scene.MonitorProfile().has_value(), catalogue.MonitorProfile().has_value());

    choices.printer = Named("other printer");
    catalogue.PrinterChanged();
    // Built after the switch, from a region that still holds "printer". The copy must show "other
    // printer" while its source stays unchanged, so the output profile is not simply carried over.
    Cv10Region copy(scene, *region);
    EXPECT_EQ(copy.State().colour.outputProfile.description, "other printer");
    EXPECT_EQ(region->State().colour.outputProfile.description, "printer");
    // Tasks are stopped and the context's pointer is cleared while the catalogue still exists,
    // since the fixture outlives it.
    region->Tasks().Stop();
    fixture.context.profiles = nullptr;
}

TEST(SceneColourDefaults, ThePolicyThatAsksPutsTheQuestionAndARebuiltRegionIsNotAsked)
{
    testing::SceneFixture fixture;
    Choices choices;
    CICCEntity catalogue(fixture.context, ProfileFolders{});
    catalogue.SetChoiceSource(&choices);
    catalogue.PrinterChanged();
    fixture.context.profiles = &catalogue;

    QFile file(QString::fromStdString((test::build_dir() / "test_profiles" / "rgb_printer.icm").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CImageDescription picture;
    picture.filePath = "/pictures/boat.tif";
    picture.widthInches = picture.heightInches = 1;
    // Three channels make "rgb" the profile expected below whenever the embedded one is not used.
    picture.channels = 3;
    picture.embeddedProfile = file.readAll();
    const QString name = EmbeddedProfileName(picture.embeddedProfile);
    // An empty name would leave the check of the question's text with nothing to find.
    ASSERT_FALSE(name.isEmpty());

    struct Case {
        int policy;
        bool answer;
        bool asked;
        bool used;
    };
    std::vector<Cv10Region*> regions;
    // The first two rows prepare an answer that contradicts the result: policy 0 with a yes still
    // leaves the profile unused, and policy 1 with a no still uses it. Only under policy 2 does
    // the answer decide.
    for (const Case c : {Case{0, true, false, false}, Case{1, false, false, true}, Case{2, true, true, true},
                         Case{2, false, true, false}}) {
        SCOPED_TRACE(c.policy);
        choices.embeddedAction = c.policy;
        catalogue.EmbeddedActionChanged();
        // The shell collects questions across rounds, so without this the second asking row would
        // count two instead of one.
        fixture.shell.questions.clear();
        fixture.shell.answerYes = c.answer;
        Cv10Region* region = fixture.scene->AddRegion(picture);
        regions.push_back(region);
        const RegionColour& colour = region->State().colour;
        EXPECT_EQ(colour.useEmbeddedProfile, c.used);
        // Not used, the picture takes the catalogue's profile for its colour model.
        EXPECT_EQ(colour.inputProfile.description, c.used ? "" : "rgb");
        ASSERT_EQ(fixture.shell.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(fixture.shell.questions[0].title, "Embedded profile prompt");
            EXPECT_EQ(fixture.shell.questions[0].text,
                      "Image contains embedded profile\n" + name + ".\nDo you want to use it?");
        }
    }

    // A region rebuilt from a saved job carries its own choice.
    fixture.shell.questions.clear();
    // Policy 2 is still in force from the last case, so a region added through AddRegion would ask
    // here. The empty list therefore shows that this constructor skips the question, not that the
    // policy is silent.
    Cv10Region rebuilt(*fixture.scene, picture, Cv10Region::RebuiltKind{});
    EXPECT_TRUE(fixture.shell.questions.empty());
    EXPECT_EQ(rebuilt.objectName(), "Rebuilt Cv10Region");
    for (Cv10Region* region : regions)
        region->Tasks().Stop();
    fixture.context.profiles = nullptr;
}

} // namespace
} // namespace ov::app

// The Input Profiles item over a catalogue of generated gray, RGB and CMYK profiles: what it lists for each picture,
// what its choices give the picture, and its header.
#include "../../colour/tests/profile_fixtures.h"
#include "canvas/ui/profiles_properties.h"
#include "colour/ui/profile_box.h"
#include "scene_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

using test_profiles::ProfileRecipe;
using test_profiles::write_profile;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Reads the entries from top to bottom, so that one comparison covers both content and order.
QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Sets up six generated profiles in a temporary folder, a catalogue that has finished scanning
// them and the item under test. The tests give the item a picture, choose in its boxes as a user
// would, and compare the boxes, the picture's state and the last header text.
class ProfilesItem : public ::testing::Test {
protected:
    ProfilesItem()
    {
        folders_.colour = dir_ / "color";
        folders_.profileIndices = dir_ / "pindices";
        folders_.mediaIndices = dir_ / "mindices";
        // Reports no display profile, which keeps the profile of the machine running the tests out
        // of the catalogue.
        folders_.readDisplayProfile = [] { return std::optional<Bytes>(); };
        // Two profiles for each colour space. The two RGB descriptions differ only in case, so a
        // lookup that ignores case would pick the wrong file. Signatures have four characters,
        // hence the trailing space in 'RGB '.
        const std::pair<const char*, ProfileRecipe> files[] = {
            {"a.icc", {.description = "Gray One", .device_class = 'scnr', .colour_space = 'GRAY'}},
            {"b.icc", {.description = "Wide RGB", .device_class = 'scnr', .colour_space = 'RGB '}},
            {"c.icc", {.description = "Press CMYK", .device_class = 'scnr', .colour_space = 'CMYK'}},
            {"d.icc", {.description = "Gray Two", .device_class = 'mntr', .colour_space = 'GRAY'}},
            {"e.icc", {.description = "wide rgb", .device_class = 'mntr', .colour_space = 'RGB '}},
            {"f.icc", {.description = "Proof Printer", .device_class = 'prtr', .colour_space = 'CMYK'}},
        };
        for (const auto& [name, recipe] : files)
            write_profile(folders_.colour / name, recipe);
        ensure_folder(folders_.profileIndices);
        ensure_folder(folders_.mediaIndices);
        catalogue_ = std::make_unique<CICCEntity>(f.context, folders_);
        // The spy is attached before the scan starts so that the signal cannot be missed. wait()
        // runs the event loop, in which the scan reports its end, and gives up after ten seconds.
        QSignalSpy gathered(catalogue_.get(), &CICCEntity::SignalProfilesGathered);
        catalogue_->ScanProfiles();
        EXPECT_TRUE(gathered.wait(10000));
        item_ = std::make_unique<CProfilesProperties>(catalogue_.get());
        connect_summary();
    }

    // Connected after the item is built, so summary_ stays empty until the item next reports a
    // text, as it does when a region is set.
    void connect_summary()
    {
        QObject::connect(item_.get(), &CProfilesProperties::SignalProfilesProperties,
                         [this](const QString& text) { summary_ = text; });
    }

    /// The local profiles whose kind has `bits`, last first, as the boxes list them after "None".
    QStringList Listed(std::uint32_t bits) const
    {
        QStringList names{"None"};
        // The expectation is taken from the catalogue in reverse, so the tests do not depend on
        // the order in which the scan found the files.
        const std::vector<CProfileInfo>& profiles = catalogue_->LocalProfiles();
        for (auto p = profiles.rbegin(); p != profiles.rend(); ++p)
            if (p->kind & bits)
                names << QString::fromStdString(p->description);
        return names;
    }

    // Adds a 2 by 2 inch picture of 4 by 4 pixels and returns once its preparation is done, so
    // that a test never reads a half-prepared region. The defaults give a picture without an
    // embedded profile and of source kind 0.
    Cv10Region* Picture(int channels, const QByteArray& embedded = {}, int source_kind = 0)
    {
        CImageDescription description;
        description.valid = 1;
        // Numbered by the count of regions so far, which gives each picture of a test its own
        // path.
        description.filePath = QStringLiteral("/pictures/p%1.tif").arg(f.scene->Regions().size());
        description.widthInches = 2;
        description.heightInches = 2;
        description.pixelColumns = description.previewColumns = 4;
        description.pixelRows = description.previewRows = 4;
        description.channels = channels;
        description.bytesPerSample = 1;
        // One byte per sample: three channels need 4 * 4 * 3 = 48 bytes, and the size must agree
        // with the dimensions above.
        description.previewPixels = QByteArray(4 * 4 * channels, '\x30');
        description.embeddedProfile = embedded;
        description.sourceKind = source_kind;
        Cv10Region* region = f.scene->AddRegion(description);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        return region;
    }

    // The order of the members matters, as they are destroyed from the last to the first: the item
    // goes before the catalogue it points to, the catalogue before the context in f, and the
    // folder on disk last.
    ov::test::TempDir dir_;
    SceneFixture f;
    ProfileFolders folders_;
    std::unique_ptr<CICCEntity> catalogue_;
    std::unique_ptr<CProfilesProperties> item_;
    QString summary_;
};

TEST_F(ProfilesItem, APictureIsOfferedTheSourceProfilesOfItsChannelsLastFirst)
{
    // Without this check an incomplete scan could pass unnoticed, because the expected lists come
    // from the same catalogue.
    ASSERT_EQ(catalogue_->LocalProfiles().size(), 6u);
    const struct {
        int channels;
        std::uint32_t bits;
    } cases[] = {{1, kProfileGray}, {3, kProfileRgbSource}, {4, kProfileCmyk}};
    for (const auto& c : cases) {
        item_->SetRegion(Picture(c.channels));
        EXPECT_THAT(Items(item_->AssignedBox()), ElementsAreArray(Listed(c.bits))) << c.channels;
        // "None" and two profiles make three entries.
        EXPECT_GT(item_->AssignedBox().count(), 2) << "two profiles of each kind";
    }
}

TEST_F(ProfilesItem, WithoutAnEmbeddedProfileTheAssignedOneIsTheRecordChosen)
{
    Cv10Region* region = Picture(3);
    item_->SetRegion(region);
    EXPECT_THAT(Items(item_->EmbeddedBox()), ElementsAre("Missing"));
    EXPECT_FALSE(item_->EmbeddedBox().isEnabled());
    EXPECT_EQ(summary_, "No profile applied");
    QComboBox& assigned = item_->AssignedBox();
    // findText matches exactly and with case by default, so this finds the second RGB profile and
    // not "Wide RGB".
    const int lower = assigned.findText("wide rgb");
    // Row 0 is "None" and -1 means not found, so a usable row is above 0.
    ASSERT_GT(lower, 0);
    assigned.setCurrentIndex(lower);
    // A choice starts the preparation again; the state is read after it has ended.
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(region->State().colour.inputProfile.path, (folders_.colour / "e.icc").string())
        << "not the first whose description matches regardless of case";
    EXPECT_EQ(summary_, "External profile applied");

    // Shown again, the choice stands.
    item_->SetRegion(nullptr);
    EXPECT_EQ(summary_, "No image selected");
    EXPECT_EQ(item_->AssignedBox().count(), 0);
    // The box is filled anew from the region's state. The reference taken earlier is used again
    // below, so the box itself has to stay the same object.
    item_->SetRegion(region);
    EXPECT_EQ(item_->AssignedBox().currentText(), "wide rgb");
    // Row 0 takes the profile away again and leaves the record invalid.
    assigned.setCurrentIndex(0);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FALSE(region->State().colour.inputProfile.valid);
    EXPECT_EQ(summary_, "No profile applied");
}

TEST_F(ProfilesItem, IgnoringTheEmbeddedProfileOpensTheAssignedBoxAndApplyingItClosesIt)
{
    const Bytes bytes = test_profiles::profile_bytes({.description = "Camera RGB", .device_class = 'scnr'});
    // QByteArray copies the bytes here, so the picture does not depend on the local buffer.
    Cv10Region* region = Picture(3, QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Action 1 applies the embedded profile, which the box shows as row 0: the action's number is
    // not the row.
    region->SetEmbeddedProfileAction(1);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    item_->SetRegion(region);
    QComboBox& embedded = item_->EmbeddedBox();
    EXPECT_THAT(Items(embedded), ElementsAre("Apply (Camera RGB)", "Ignore"));
    EXPECT_EQ(embedded.currentIndex(), 0);
    EXPECT_FALSE(item_->AssignedBox().isEnabled());
    EXPECT_EQ(item_->AssignedBox().itemText(0), "Using embedded");
    EXPECT_EQ(summary_, "Embedded profile applied");

    embedded.setCurrentIndex(1);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FALSE(region->State().colour.useEmbeddedProfile);
    EXPECT_TRUE(item_->AssignedBox().isEnabled());
    // The first entry changes its text with the state: "Using embedded" while the box is closed,
    // "None" once a profile can be assigned.
    EXPECT_EQ(item_->AssignedBox().itemText(0), "None");
    EXPECT_EQ(summary_, "No profile applied");

    embedded.setCurrentIndex(0);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_TRUE(region->State().colour.useEmbeddedProfile);
    EXPECT_FALSE(item_->AssignedBox().isEnabled());
    EXPECT_EQ(item_->AssignedBox().currentText(), "Using embedded");
}

TEST_F(ProfilesItem, APdfPageShowsItsColourSpacesAndTakesTheChosenRecords)
{
    // An ordinary picture goes first, so that the page after it has to switch the panels over.
    item_->SetRegion(Picture(3));
    // The item is never shown, so isVisible() would be false throughout. isVisibleTo() asks
    // whether the panel would appear if the item did.
    EXPECT_TRUE(item_->ImagePanel().isVisibleTo(item_.get()));
    // Source kind 3 is what makes the item treat this region as a PDF page.
    Cv10Region* page = Picture(3, {}, 3);
    item_->SetRegion(page);
    EXPECT_FALSE(item_->ImagePanel().isVisibleTo(item_.get()));
    EXPECT_TRUE(item_->PdfPanel().isVisibleTo(item_.get()));
    EXPECT_EQ(summary_, "Output Intent Applied");
    using Row = CProfilesProperties::PdfRow;
    // Each profile in the first of the RGB, CMYK and gray boxes whose kind it has; the proofer's lists them all.
    EXPECT_THAT(Items(*item_->PdfProfileBox(Row::RgbRow)), ElementsAreArray(Listed(kProfileRgbSource)));
    EXPECT_THAT(Items(*item_->PdfProfileBox(Row::CmykRow)), ElementsAreArray(Listed(kProfileCmyk)));
    EXPECT_THAT(Items(*item_->PdfProfileBox(Row::GrayRow)), ElementsAreArray(Listed(kProfileGray)));
    // All six profiles and one entry more.
    EXPECT_EQ(item_->PdfProfileBox(Row::ProoferRow)->count(), 7);
    EXPECT_THAT(Items(item_->PdfActionBox()), ElementsAre("Ignore", "Apply"));

    QComboBox& rgb = *item_->PdfProfileBox(Row::RgbRow);
    rgb.setCurrentIndex(rgb.findText("wide rgb"));
    item_->PdfIntentBox(Row::CmykRow).setCurrentIndex(2);
    // Here row 0 is "Ignore", the reverse of the embedded box for pictures.
    item_->PdfActionBox().setCurrentIndex(0);
    // One wait after the three changes is enough, since the state is not read in between.
    page->Tasks().Wait(RegionTasks::Slot::Preparation);
    const RegionColour& colour = page->State().colour;
    // Fatal, because the next line dereferences the profile.
    ASSERT_TRUE(colour.pdfRgbProfile);
    EXPECT_EQ(colour.pdfRgbProfile->path, (folders_.colour / "e.icc").string());
    // The intents are indexed by row, and the CMYK row is index 1.
    EXPECT_EQ(colour.pdfIntents[1], 2);
    EXPECT_FALSE(colour.applyPdfEmbeddedProfile);
    EXPECT_EQ(summary_, "Output Intent Applied") << "whatever is chosen";

    // Setting the same page again must bring the choices back from its state and not reset the
    // boxes.
    item_->SetRegion(page);
    EXPECT_EQ(rgb.currentText(), "wide rgb");
    EXPECT_EQ(item_->PdfActionBox().currentText(), "Ignore");
    EXPECT_EQ(item_->PdfIntentBox(Row::CmykRow).currentIndex(), 2);
}

} // namespace
} // namespace ov::app::testing

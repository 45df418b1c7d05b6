/*
 * Checks what the media catalogues answer about media, page sizes and margins once a printer's
 * description is in them. The tests fill a catalogue by hand, from a description structure or from
 * XML text, and compare its answers with exact values. A catalogue keeps state between calls:
 * reading fills it, and Clear has to come before the next printer's description. Margin calls also
 * change the width passed to them. The last tests hold the built-in descriptions to the relay's
 * media names and check that a printer's option word presets a setup once.
 */
#include "printing/model/built_in_description.h"
#include "printing/model/canon_media_catalog.h"
#include "printing/model/latex_media_catalog.h"
#include "printing/model/plist_media_catalog_ex.h"
#include "printing/records/print_setup.h"

#include "formats/media_names.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaves out the number that goes with a choice, so a test of which media an ink set offers can
// compare names alone.
QStringList names_of(const QList<MediaChoice>& choices)
{
    QStringList names;
    for (const MediaChoice& choice : choices)
        names.append(choice.name);
    return names;
}

TEST(PListMediaCatalogEx, KeepsOnlyTheCutAndEdgeSwitchesWithTheirValues)
{
    CPListMediaCatalogEx catalogue;
    // The first entry has a matching name but is a check box, so its -c must not survive. The
    // second is written in lower case throughout and must still count, which makes both type and
    // name matches independent of case.
    catalogue.ExtendedParams = {
        QVariantMap{{"Type", "CheckBox"}, {"Name", "Cut Method:x"}, {"Command", "-c"}},
        QVariantMap{{"Type", "combobox"}, {"Name", "cut method:Normal,Single"}, {"Command", "-k"}},
        QVariantMap{{"Type", "ComboBox"}, {"Name", "Paper Edge Quality:A,B"}, {"Command", "-H"}},
    };
    struct Case {
        QString extra;
        QString kept;
    };
    // In the first case -A goes together with its value 20, leaving "-k 1 -H 2". A doubled space
    // between switches does no harm, and a kept switch at the end without a value, as in "-A 20
    // -k", is dropped.
    for (const Case& c : {Case{"-A 20 -k 1 -H 2", "-k 1 -H 2"}, Case{"-A 20  -k 1", "-k 1"}, Case{"-A 20 -k", ""},
                          Case{"-H 3 -c 1", "-H 3"}, Case{"", ""}}) {
        // ParseExtendedParams rewrites its argument in place, so it gets a copy and the case keeps
        // its text for the failure message.
        QString extra = c.extra;
        catalogue.ParseExtendedParams(extra);
        EXPECT_EQ(extra, c.kept) << c.extra.toStdString();
    }
}

TEST(PListMediaCatalogEx, SheetMarginsOfTheChosenMediumAndTheMediaOfEachInkSet)
{
    CPListMediaCatalogEx catalogue;
    qt::PrinterMediaEntry photo{.Name = "Luster", .Thickness = 44, .SupportsPhoto = true};
    photo.MarginsSheet = {0.12, 0.12, 0.12, 0.63};
    photo.MarginsRoll = {0.1, 0.1, 0.1};
    const qt::PrinterMediaEntry matte{.Name = "Velvet", .SupportsMatte = true};
    catalogue.Media = {photo, matte};
    // The chosen name differs from the entry "Luster" in case and must still find it; otherwise
    // the sheet margins below would not apply.
    catalogue.ChosenMediaName = "luster";

    float width = 8.5f;
    float height = 11.0f;
    PageMarginsF margins;
    // Centring raises the smaller of top and bottom to the larger, so the top goes from 0.12 to
    // 0.63. Left and right are taken off the width in place: 8.5 - 0.12 - 0.12 = 8.26.
    catalogue.ApplyMargins(width, height, margins, {.centre_margins = true, .sheet_mode = true});
    EXPECT_EQ(margins, (PageMarginsF{0.12f, 0.63f, 0.12f, 0.63f}));
    EXPECT_FLOAT_EQ(width, 8.5f - 0.24f);
    EXPECT_EQ(height, 11.0f) << "a sheet keeps its length";

    // Three roll values are no set: no margins.
    width = 8.5f;
    // The margins still hold the sheet values from the call before, so this also shows that a
    // medium without a full set of four resets them to zero instead of leaving them.
    catalogue.ApplyMargins(width, height, margins, {});
    EXPECT_EQ(margins, PageMarginsF{});

    float length = 10.0f;
    catalogue.MinimumLength = 11.0f;
    // A sheet of 10 is shorter than the minimum of 11 and is lengthened to it.
    catalogue.AdjustPageLength(8.5f, length, {.sheet_mode = true});
    EXPECT_EQ(length, 11.0f);

    // Ink set 3 offers the matte medium and ink set 2 the photo one. The number beside the name is
    // the medium's thickness, 0 where the entry sets none.
    EXPECT_THAT(catalogue.MediaChoices(3), ElementsAre(MediaChoice{"Velvet", 0}));
    EXPECT_THAT(catalogue.MediaChoices(2), ElementsAre(MediaChoice{"Luster", 44}));
    // The list may mix text and numbers; both end up as floats in the order given.
    catalogue.SetBorderlessWidths({QString("20"), 20.28});
    EXPECT_THAT(catalogue.BorderlessWidths, ElementsAre(20.0f, 20.28f));
}

TEST(CanonMediaCatalog, MarginsOfCustomAndListedSizesByModelAndMode)
{
    // Inches for 3, 5, 20 and -2 millimetres, for example 3 / 25.4 = 0.1181.
    constexpr float mm3 = 0.11811024f;
    constexpr float mm5 = 0.19685039f;
    constexpr float mm20 = 0.78740156f;
    constexpr float minus2 = -0.07874016f;
    CCanonMediaCatalog catalogue;
    // Listed margins run top, left, bottom, right, while PageMarginsF runs left, top, right,
    // bottom. That is why 0.1, 0.2, 0.3, 0.4 is expected back as 0.2, 0.1, 0.4, 0.3. When eight
    // values are listed, a borderless print takes the last four.
    catalogue.PageSizes = {
        {.name = "four", .width = 10, .height = 12, .margins = {0.1, 0.2, 0.3, 0.4}},
        {.name = "eight", .width = 10, .height = 12, .margins = {0.1, 0.2, 0.3, 0.4, 0.01, 0.02, 0.03, 0.04}}};
    struct Case {
        const char* what;
        int model;
        int index;
        MarginFlags8 flags;
        PageMarginsF expected;
    };
    // Index -2 is a custom size; 0 and 1 are positions in PageSizes. In sheet mode the roll model
    // uses its fixed margins even for the listed size, so the "eight" entry's own values do not
    // appear in that case.
    const Case cases[] = {
        {"desktop custom letter, centred", 0, -2, {.centre_margins = true}, {0.25f, mm5, 0.25f, mm5}},
        {"roll model custom, roll, borderless", 1, -2, {.borderless = true}, {minus2, minus2, minus2, minus2}},
        {"roll model custom, sheet", 1, -2, {.sheet_mode = true}, {mm3, mm3, mm3, mm20}},
        {"listed on a roll model in sheet mode", 1, 1, {.sheet_mode = true}, {mm3, mm3, mm3, mm20}},
        {"four margins, borderless", 0, 0, {.borderless = true}, {0.2f, 0.1f, 0.4f, 0.3f}},
        {"eight margins, borderless", 0, 1, {.borderless = true}, {0.02f, 0.01f, 0.04f, 0.03f}},
    };
    for (const Case& c : cases) {
        catalogue.PrinterModel = c.model;
        float width = 8.5f;
        float height = 11.0f;
        PageMarginsF margins;
        catalogue.ApplyMargins(c.index, width, height, margins, c.flags);
        EXPECT_EQ(margins, c.expected) << c.what;
        // The width passed in is what gets reduced, not the listed width of 10. Negative margins
        // widen it: a borderless roll gives 8.5 + 2 * 0.0787 = 8.657.
        EXPECT_FLOAT_EQ(width, 8.5f - c.expected.left - c.expected.right) << c.what;
    }
}

TEST(CanonMediaCatalog, ClearForgetsLimitsAndModelAndMediaFollowTheBlackInk)
{
    CCanonMediaCatalog catalogue;
    const QByteArray document = "<Query><MinimumWidth>12</MinimumWidth><PrinterModel>3</PrinterModel>"
                                "<TraySelectionForRoll>1</TraySelectionForRoll><Media>"
                                "<Medium><Name>Matte</Name><InkSupported>mbk</InkSupported></Medium>"
                                "<Medium><Name>Both</Name><InkSupported>MBK,PBK</InkSupported></Medium>"
                                "<Medium><Name>No inks</Name></Medium></Media></Query>";
    catalogue.Read(document.constData(), static_cast<std::size_t>(document.size()));
    // Ink set 3 asks for MBK and ink set 2 for PBK, matched without regard to case. The medium
    // that names no inks is offered for neither.
    EXPECT_THAT(names_of(catalogue.MediaChoices(3)), ElementsAre("Matte", "Both"));
    EXPECT_THAT(names_of(catalogue.MediaChoices(2)), ElementsAre("Both"));
    // Nothing has been chosen yet, so the answer is a placeholder entry and not the first medium
    // of the list.
    EXPECT_EQ(catalogue.FindMedium().name, "Select Medium");
    catalogue.Clear();
    // The minimum width returns to its default of 8, not to zero, so the 12 that was read does not
    // limit the next printer.
    EXPECT_EQ(catalogue.MinimumWidth, 8.0f);
    EXPECT_EQ(catalogue.PrinterModel, 0);
    EXPECT_FALSE(catalogue.TraySelectionForRoll);
    EXPECT_EQ(CCanonMediaCatalog::FriendlyPageSizeName("329X483MM"), "A3+");
    EXPECT_TRUE(IsRollTray("Roll_1") && IsManualTray("MANUAL_1") && !IsRollTray("asf"));
}

TEST(MediaCatalogs, ClearLeavesNoValueOfThePreviousPrinter)
{
    // A printer whose description lacks these keys must not inherit them from the one before.
    CPListMediaCatalogEx kind8;
    qt::PListPrinterDescription description;
    description.RollMarginsSetByPrinter = true;
    description.MinimumLength = 30;
    description.MinimumWidthRoll = 9;
    kind8.Fill(description);
    // Proves that Fill carried the value over. Without it, the checks after Clear would pass even
    // if Fill copied nothing.
    ASSERT_TRUE(kind8.RollMarginsSetByPrinter);
    kind8.Clear();
    kind8.Fill({});
    EXPECT_FALSE(kind8.RollMarginsSetByPrinter);
    EXPECT_EQ(kind8.MinimumLength, 0);
    EXPECT_EQ(kind8.MinimumWidthRoll, 0);

    CLatexMediaCatalog latex;
    const QByteArray document = "<Query><MinimumWidth>3</MinimumWidth><MinimumHeight>4</MinimumHeight>"
                                "<MaximumWidth>60</MaximumWidth><MaximumHeight>90</MaximumHeight>"
                                "<PrinterModel>7</PrinterModel><Margins>"
                                "<Standard left='0.2' right='0.2' top='0.1' bottom='0.5'/>"
                                "<Borderless left='0' right='0' top='0' bottom='0'/>"
                                "<EdgeHolder left='1' right='1' top='0' bottom='0'/></Margins></Query>";
    latex.Read(document.constData(), static_cast<std::size_t>(document.size()));
    ASSERT_EQ(latex.StandardMargins.size(), 4);
    ASSERT_EQ(latex.PrinterModel, 7);
    latex.Clear();
    // This document has no limits, model or margins, so reading it cannot overwrite old values;
    // whatever is gone afterwards was removed by Clear.
    const QByteArray bare = "<Query><InkSets><InkSet>A</InkSet></InkSets></Query>";
    latex.Read(bare.constData(), static_cast<std::size_t>(bare.size()));
    EXPECT_TRUE(latex.StandardMargins.isEmpty() && latex.BorderlessMargins.isEmpty() &&
                latex.EdgeHolderMargins.isEmpty());
    EXPECT_EQ(std::tuple(latex.MinimumWidth, latex.MinimumHeight, latex.MaximumWidth, latex.MaximumHeight),
              std::tuple(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(latex.PrinterModel, 0);
}

TEST(LatexMediaCatalog, DropsMediaWithoutProfilesAndAddsUpQueries)
{
    // Two Query elements stand side by side in one text, and the ink sets of both must be
    // collected. The medium's single quality names no profile, so the medium is dropped.
    const QByteArray text =
        "<Query><InkSets><InkSet>A</InkSet></InkSets><PageSizes><PageSize><Name>Edge</Name><Width>1.0</Width>"
        "<Height>5</Height></PageSize><PageSize><Name>Ok</Name><Width>1.01</Width><Height>5</Height></PageSize>"
        "</PageSizes><Media><Medium><Name>No profile</Name><Qualities><Quality Name=\"Q\"/></Qualities></Medium>"
        "</Media></Query><Query><InkSets><InkSet>B</InkSet></InkSets></Query>";
    CLatexMediaCatalog catalogue;
    catalogue.Read(text.constData(), static_cast<std::size_t>(text.size()));
    EXPECT_THAT(catalogue.InkSets, ElementsAre("A", "B"));
    // A width of exactly 1.0 is refused and 1.01 is kept, so a page size has to be wider than one
    // inch.
    ASSERT_EQ(catalogue.PageSizes.size(), 1);
    EXPECT_EQ(catalogue.PageSizes[0].name, "Ok");
    EXPECT_THAT(catalogue.Media, IsEmpty());
    EXPECT_TRUE(catalogue.WriteSelection().isEmpty());
}

TEST(LatexMediaCatalog, OffersTheLocalProfilesThatSuitTheInkSet)
{
    const auto profile = [](const char* name, std::uint32_t space, std::uint32_t device_class, bool gray_data) {
        CProfileInfo info;
        info.description = name;
        info.colorSpace = space;
        info.deviceClass = device_class;
        info.hasGrayData = gray_data;
        return info;
    };
    // The two rejected gray profiles each differ from the accepted one in a single property, the
    // device class or the gray data flag, so a failure points at the condition that broke.
    const std::vector<CProfileInfo> local = {
        profile("Cmyk", 'CMYK', 'prtr', false), profile("Gray with data", 'GRAY', 'prtr', true),
        profile("Gray display", 'GRAY', 'mntr', true), profile("Gray without data", 'GRAY', 'prtr', false)};
    CLatexMediaCatalog catalogue;
    catalogue.InkSets = QStringList{"Colour", "GrayPhoto"};
    // The ink set is a position in InkSets; position 2 lies past the end of the two names and has
    // to give an empty list.
    const auto names = [&](int ink_set) {
        std::vector<std::string> found;
        for (const CProfileInfo& info : FindMediaProfiles(catalogue, "/nowhere/", ink_set, "Vinyl", local))
            found.push_back(info.description);
        return found;
    };
    EXPECT_THAT(names(0), ElementsAre("Cmyk"));
    EXPECT_THAT(names(1), ElementsAre("Gray with data"));
    EXPECT_THAT(names(2), ElementsAre()) << "no such ink set";
}

TEST(BuiltInDescriptions, FollowTheFamilyAndListEveryMedium)
{
    PrinterDescription description;
    const PrinterDescription& first = BuiltInPrinterDescription(description, 57);
    // Kept as a copy, because the calls below fill the same description again and a reference
    // could end up being compared with itself.
    const QList<qt::PrinterMediaEntry> media = first.Media;
    EXPECT_EQ(media.size(), 12);
    EXPECT_EQ(media[7].Name, "Enhanced Matte");
    EXPECT_FALSE(media[7].SupportsPhoto);
    EXPECT_EQ(first.MediaChoices().size(), 12) << "whatever the ink set";
    ASSERT_EQ(first.ExtendedParams.size(), 1);
    EXPECT_EQ(first.ExtendedParams[0].toMap().value("Command"), "-A");
    EXPECT_EQ(BuiltInPrinterDescription(description, 62).Media, media);
    EXPECT_EQ(description.type_code, 62);
    // This family has no built-in media. The description still held the earlier families' data, so
    // the empty lists show that each call starts it afresh.
    EXPECT_THAT(BuiltInPrinterDescription(description, 68).Media, IsEmpty());
    EXPECT_TRUE(description.ExtendedParams.isEmpty());
}

// The relay's media lists and the built-in texts are kept apart, one for the queue and one for the layout program, so
// this holds them to the same media; a few families list them in another order.
TEST(BuiltInDescriptions, NameTheSameMediaAsTheRelayQueue)
{
    constexpr int kOtherOrder[] = {55, 58, 59, 61};
    int families = 0;
    // Goes through the whole range of a byte, so a family added to the built-in texts is compared
    // without being named here.
    for (int code = 0; code < 256; ++code) {
        PrinterDescription description;
        const QList<qt::PrinterMediaEntry>& media = BuiltInPrinterDescription(description, code).Media;
        if (media.isEmpty())
            continue;
        ++families;
        const std::optional<std::span<const std::string_view>> relay = relay_media_names(code);
        // Stops the test here, since reading an empty optional in the loop below would be
        // undefined.
        ASSERT_TRUE(relay) << code;
        QStringList relay_names;
        for (const std::string_view name : *relay)
            relay_names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        QStringList text_names;
        for (const qt::PrinterMediaEntry& entry : media)
            text_names.append(entry.Name);
        if (std::ranges::find(kOtherOrder, code) != std::end(kOtherOrder)) {
            // Keeps kOtherOrder honest: once a family's order agrees, this fails and its code has
            // to leave the list. Sorting both sides afterwards still compares how often a name
            // occurs.
            EXPECT_NE(text_names, relay_names) << code << " now lists them in the same order";
            relay_names.sort();
            text_names.sort();
        }
        EXPECT_EQ(text_names, relay_names) << code;
    }
    // Families without media are skipped, so the count guards against a loop that passes because
    // it compared too little.
    EXPECT_EQ(families, 21);
}

TEST(PrintSetupDefaults, APrintersOptionWordPresetsItsFirstSetupOnly)
{
    CPrintSetup setup;
    // An option word of 0 presets nothing and leaves DefaultsSet off, so a later word can still
    // take effect.
    ApplyPrinterOptionDefaults(setup, 0);
    EXPECT_FALSE(setup.DefaultsSet);
    ApplyPrinterOptionDefaults(setup, 6);
    EXPECT_TRUE(setup.AutoCutRollPaper && setup.InkedArea && setup.DefaultsSet);
    EXPECT_FALSE(setup.SheetPaper);
    // Stands for a choice made by the user after the presets. The second word, 7, must neither
    // bring it back nor switch on SheetPaper, because DefaultsSet is already on.
    setup.InkedArea = false;
    ApplyPrinterOptionDefaults(setup, 7);
    EXPECT_FALSE(setup.InkedArea || setup.SheetPaper);
}

} // namespace
} // namespace ov::app

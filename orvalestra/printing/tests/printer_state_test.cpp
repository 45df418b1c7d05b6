/*
 * Checks what the printer state reports for page sizes, margins, qualities and inksets, depending
 * on which source it has: an installed description, a system printer's context, or neither. The
 * fixture's tests install descriptions directly, so no gateway runs, and then ask the getters.
 * Installed catalogues add up until they are released, which is why the order in which they are
 * consulted matters. The last test stands apart and covers the saving and reading of printer
 * contexts by queue name.
 */
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "tests/support/support.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the messages; no query reaches it here.
class QuietHost : public PrinterStateHost {
public:
    void ShowCritical(const QString& text) override { shown.append(text); }
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override { return {}; }
    QStringList shown;
};

// Holds a printer state with everything it works on, built anew for each test.
class State : public testing::Test {
protected:
    // Wraps a description as a query that ended with "Done" would deliver it. A reader error given
    // here reaches the host as a critical message.
    void install(ParsedDescription description, QString reader_error = {})
    {
        state.InstallDescription({.result = "Done", .reader_error = reader_error, .description = description});
    }

    // Members are built in this order and destroyed in reverse, so the state, which is given the
    // other three, must stay last.
    PrinterTable table;
    CPrintSetup setup;
    QuietHost host;
    PrinterState state{table, setup, "/nowhere", host};
};

TEST_F(State, ABinaryDescriptionGivesMarginsRangesAndOptionsAndTheHelpersUseThem)
{
    // The flags differ from the 6 reported when there is no description, so the 3 expected below
    // can only come from this record.
    ov::PrinterDescription binary{.kind = DescriptionKind::Binary6, .option_flags = 3};
    binary.page_sizes = {{"Roll", 24.0f, 1.0f}};
    // Sixteen values make four sets of four, with the bottom margin last in each. The second set,
    // 0, 0, 0, 0.12, serves a roll and gives the bottom of 0.12 expected below. The last two sets
    // are all zero.
    binary.margins_in = {0.1f, 0.1f, 0.2f, 0.5f, 0.0f, 0.0f, 0.0f, 0.12f, 0, 0, 0, 0, 0, 0, 0, 0};
    binary.borderless_widths = {{23.9f, 24.1f}};
    install(binary);
    EXPECT_THAT(state.GetPageSizeNames(), ElementsAre("Roll"));
    EXPECT_EQ(state.GetPageSize(0).width, 24.0f);
    EXPECT_EQ(state.GetPageSize(0).length, 11.0f) << "a length of 1 inch or less stands for letter";
    EXPECT_EQ(state.GetPageSize(PrinterState::kCustomPageSize).width, 8.5f) << "no custom size was chosen";
    EXPECT_EQ(state.PrinterOptionFlags(), 3u);
    // An empty list, not an absent one: the description was read and names no sources. Without a
    // description the same call gives nullopt, as the next test shows.
    EXPECT_THAT(state.GetPaperSourceNames(), testing::Optional(QStringList()));
    ASSERT_EQ(state.GetPrinterMargins().size(), 4u);

    double width = 24.0;
    double length = 30.0;
    PageMargins margins;
    state.ApplyPrinterMargins(true, width, length, margins);
    EXPECT_DOUBLE_EQ(margins.bottom, 0.12f) << "the roll set";
    state.SetBorderless(true);
    EXPECT_TRUE(state.IsBorderlessWidth(state.GetBorderlessWidths(), 24.1));
    EXPECT_FALSE(state.IsBorderlessWidth(state.GetBorderlessWidths(), 24.2));
    // Both are set afresh, so the second call starts from the full page whatever the first one
    // left in them.
    width = 24.0;
    length = 30.0;
    state.ApplyPrinterMargins(true, width, length, margins);
    EXPECT_EQ(width, 24.0) << "the roll borderless set";
    state.SetBorderless(false);
    // 24.0 lies inside the range from 23.9 to 24.1, yet it no longer counts once borderless
    // printing is off.
    EXPECT_FALSE(state.IsBorderlessWidth(state.GetBorderlessWidths(), 24.0));
}

TEST_F(State, WithoutADescriptionTheReplysListsStandAndReleasingForgetsEverything)
{
    EXPECT_EQ(state.CurrentDpi(), 360);
    EXPECT_EQ(state.GetInksetNames(), std::nullopt);
    EXPECT_EQ(state.GetPaperSourceNames(), std::nullopt);
    EXPECT_EQ(state.PrinterOptionFlags(), 6u);
    EXPECT_EQ(state.GetPrinterMargins().size(), 4u) << "the system driver's table, all zero";
    EXPECT_EQ(state.MinimumPageWidth(), 1.0f);
    EXPECT_FALSE(state.UseInkedAreaLength(true));

    CLatexMediaCatalog latex;
    // The medium lists no qualities, and the state still offers a single entry, "Quality", so the
    // list is not empty.
    latex.Media = {{.name = "Vinyl", .qualities = {}}};
    install(latex);
    EXPECT_THAT(state.GetQualityNames(), ElementsAre("Quality"));
    state.ReleasePrinterDescriptions();
    EXPECT_THAT(state.Catalogue().Latex().Media, IsEmpty());
    EXPECT_TRUE(state.GetQualityNames().isEmpty()) << "the reply of no query has none";

    install({}, "Error: can't query printer driver.");
    // Exactly one message: the earlier install had no reader error and showed nothing.
    EXPECT_THAT(host.shown, ElementsAre("Error: can't query printer driver."));
}

TEST_F(State, APageSizeComesFromTheFirstCatalogueThatListsSizesAndKind8AddsItsRollMargins)
{
    using Size = std::pair<float, float>;
    // Asks the state anew at each call, so the same index can be checked again after every install
    // and change of mode.
    const auto size_at = [&](int index) {
        const PageGeometry size = state.GetPageSize(index);
        return Size{size.width, size.length};
    };
    // The custom size is taken from the print setup, not from a catalogue, so it holds through all
    // the installs below.
    setup.CustomSizeWidthSelected = 20.0f;
    setup.CustomSizeHeightSelected = 30.0f;
    state.SetSheetMode(false);

    CLatexMediaCatalog latex;
    latex.PageSizes = {{.name = "Wide", .width = 36.0, .height = 48.0}};
    install(latex);
    EXPECT_EQ(size_at(0), Size(36.0f, 48.0f));
    EXPECT_EQ(size_at(1), Size(8.5f, 11.0f)) << "outside the list: letter";
    EXPECT_EQ(size_at(PrinterState::kCustomPageSize), Size(20.0f, 30.0f));

    // A roll medium whose top and bottom margins are 0 and 0.5 inch: the kind-8 catalogue comes before the XML one,
    // and its lengths, the custom size's too, grow by them on a roll.
    CPListMediaCatalogEx kind8;
    qt::PrinterMediaEntry roll{.Name = "Luster"};
    // The length on a roll is 10.0 + 0.0 + 0.5 = 10.5, and the custom one 30.0 + 0.5 = 30.5. The
    // two values of 0.12 do not change the width, which stays 24.0.
    roll.MarginsRoll = {0.12, 0.12, 0.0, 0.5};
    kind8.Media = {roll};
    // Written in lower case on purpose: the medium is found without regard to case, or its margins
    // would not be added.
    kind8.ChosenMediaName = "luster";
    kind8.PageSizes = {{.Width = 24.0, .Height = 10.0, .Name = "Roll 24"}};
    install(kind8);
    EXPECT_EQ(size_at(0), Size(24.0f, 10.5f));
    EXPECT_EQ(size_at(PrinterState::kCustomPageSize), Size(20.0f, 30.5f));
    state.SetSheetMode(true);
    EXPECT_EQ(size_at(0), Size(24.0f, 10.0f)) << "a sheet keeps its length";
    state.SetSheetMode(false);

    // Kind 7 comes first of all and adjusts nothing; the custom size still takes kind 8's rules.
    CPListMediaCatalog kind7;
    kind7.PageSizes = {{.Width = 44.0, .Height = 60.0, .Name = "Roll 44"}};
    // The kind-8 catalogue stays installed beside this one, which is why the custom length below
    // is still 30.5 while the listed size keeps its plain 60.0.
    install(kind7);
    EXPECT_EQ(size_at(0), Size(44.0f, 60.0f));
    EXPECT_EQ(size_at(PrinterState::kCustomPageSize), Size(20.0f, 30.5f));
}

TEST_F(State, ASystemPrintersContextStandsForTheReply)
{
    CPrinterContext context(u"Office", u"usb://x", encode_driver_settings({}, {}));
    PrinterCapabilities& caps = context.capabilities;
    // The printable size is a count of dots divided by the resolution in its direction: 3060 / 360
    // = 8.5 inches wide and 7920 / 720 = 11 inches long. Different resolutions show up a mix-up of
    // the two.
    caps.device_capabilities[2] = 360;
    caps.device_capabilities[3] = 720;
    caps.device_capabilities[6] = 3060;
    caps.device_capabilities[7] = 7920;
    caps.paper_ids = {1, 2};
    caps.paper_names = {u"na_letter_8.5x11in", u"iso_a4_210x297mm"};
    // Picks the second paper by its id, so just that name is listed and not both.
    caps.paper_size_id = 2;
    caps.quality_text = u"720";
    caps.margins = {0.1f, 0.2f, 0.3f, 0.4f};
    caps.margin_copies.fill(caps.margins);
    // Installed before the context is set, to show that taking over a context drops the catalogue:
    // "Fine" must give way to the context's "720".
    install(CPListMediaCatalogEx{.Qualities = {"Fine"}});
    state.SetQueryRecordFromContext(context);
    EXPECT_EQ(state.MaxPrintableWidth(), 8.5f);
    EXPECT_EQ(state.MaxPrintableLength(), 11.0f);
    EXPECT_THAT(state.GetPageSizeNames(), ElementsAre("iso_a4_210x")) << "cut to the 11 characters of a name field";
    EXPECT_THAT(state.GetQualityNames(), ElementsAre("720")) << "the catalogue was released";
    EXPECT_EQ(state.CurrentDpi(), 360);
    const std::vector<MarginSet> sets = state.GetPrinterMargins();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(sets[3].bottom), 0.4f);
}

TEST_F(State, ChoosingAMediumTellsTheSettingsPanel)
{
    // The spy has to be connected before the change, since it counts only what is emitted after
    // that.
    QSignalSpy changed(&state, &PrinterState::ChosenMediaNameChanged);
    // The catalogue's own field is handed in as the target, so the call both writes the name there
    // and emits the signal.
    state.SetChosenMediaName(state.Catalogue().Canon().ChosenMediaName, "Gloss");
    EXPECT_EQ(state.Catalogue().Canon().ChosenMediaName, "Gloss");
    EXPECT_EQ(changed.count(), 1);
}

TEST(PrinterContexts, AQueueNameThatWouldLeaveTheFolderIsNeitherSavedNorRead)
{
    const test::TempDataRoot root;
    const Bytes settings = encode_driver_settings({}, {});
    // Covers a step to the parent folder, a separator inside the name, a leading dot and an empty
    // name. Each must be refused in both directions.
    for (const char16_t* name : {u"../Outside", u"a/b", u".hidden", u""}) {
        EXPECT_FALSE(SavePrinterContext(CPrinterContext(name, u"file:///dev/null", settings), nullptr))
            << QString::fromStdU16String(name).toStdString();
        EXPECT_EQ(LoadPrinterContext(QString::fromStdU16String(name)), nullptr);
    }
    // A refusal reported by the return value is not enough; the file must not have appeared above
    // the folder either.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "Outside.context"));
    // The same settings under a plain name are accepted, so the refusals above are due to the
    // names alone.
    ASSERT_TRUE(SavePrinterContext(CPrinterContext(u"Studio", u"file:///dev/null", settings), nullptr));
    const std::unique_ptr<CPrinterContext> read = LoadPrinterContext("Studio");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->printer_name(), u"Studio");
    EXPECT_THAT(ListSavedPrinterContexts(), ElementsAre("Studio"));
}

} // namespace
} // namespace ov::app

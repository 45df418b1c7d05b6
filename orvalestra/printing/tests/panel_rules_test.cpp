/*
 * Checks the rules behind the print panels: page ranges, the summary line, qualities, trays, media
 * option switches, custom sizes and cutter margins. Most are plain functions that take text or
 * records and return a value, so their tests need no window. The quality lists and the substrate
 * query also need a PrinterState, which the Catalogues fixture supplies with a host whose answer a
 * test sets before asking. Switches are tested as a round trip, from stored text to option states
 * and back to text.
 */
#include "contours/records/cutter_models.h"
#include "printing/model/custom_size_rules.h"
#include "printing/model/cutter_margins.h"
#include "printing/model/media_options.h"
#include "printing/model/print_setup_rules.h"
#include "printing/model/printer_state.h"

#include <QVariantMap>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(PageRanges, ListEveryPageOnceInTheOrderItFirstAppears)
{
    struct Case {
        const char* text;
        std::vector<std::uint16_t> pages;
    };
    // Pages are 16-bit numbers: a range is cut off at 65535, and 70000 alone gives nothing instead
    // of wrapping round to 4464. A missing start, as in "-7", leaves the single page 7, while a
    // missing end or a reversed range gives nothing.
    const Case cases[] = {
        {"1,3,5-8,3", {1, 3, 5, 6, 7, 8}},
        {"8-5", {}},
        {"", {}},
        {"2,2,2", {2}},
        {"5-5", {5}},
        {"-7", {7}},
        {"5-", {}},
        {",,4,", {4}},
        {"65534-70000", {65534, 65535}},
        {"70000", {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ParsePageRanges(QString::fromLatin1(c.text)), ElementsAreArray(c.pages)) << c.text;
}

TEST(PrintSetupSummary, NamesOnlyWhatDiffersFromAPlainPrint)
{
    // One copy and an ink limit of 100 count as plain and are left out, so 2 copies and a limit of
    // 90 both appear.
    PrintSetupFacts facts{
        .copies = 2, .word = "Quality", .quality = "1440", .media_name = "Glossy Photo", .ink_limit = 90};
    EXPECT_EQ(PrintSetupSummary(facts, "Set in Driver"),
              "Quality - 1440, Media - Glossy Photo, 2 copies, Ink limit 90");
    facts = {.copies = 1, .word = "Speed", .quality = "Fast", .ink_limit = 100};
    EXPECT_EQ(PrintSetupSummary(facts, "Set in Driver"), "Speed - Fast");
    facts.print_to_file = true;
    facts.ink_limit = 95;
    EXPECT_EQ(PrintSetupSummary(facts, "Set in Driver"), "Speed - Fast, Print to file, Ink limit 95");
    // "Default_Media_Name" is a placeholder for no choice and must not reach the summary.
    facts = {.copies = 1, .word = "Quality", .quality = "1440", .media_name = "Default_Media_Name", .ink_limit = 100};
    EXPECT_EQ(PrintSetupSummary(facts, "Set in Driver"), "Quality - 1440") << "no medium is chosen";
    facts = {.word = "Quality", .quality = "1440", .media_name = "Matte", .os_driver = true, .ink_limit = 50};
    EXPECT_EQ(PrintSetupSummary(facts, "Set in Driver"), "Quality - Set in Driver, Media - Set in Driver")
        << "the driver has the quality, the medium and the ink limit";
}

TEST(ProfileQualities, KeepThoseOfTheProfilesNumberOrFamily)
{
    const QStringList names{"720 Normal", "1440 Fine", "1440 SuperFine", "2880 Photo", "Draft"};
    // Position 1 is "1440 Fine", so the names with 1440 stay. The identifiers still point into the
    // full list, but current is a position in the shortened one: 0 here means identifier 1.
    QualityList list = QualitiesForProfile(names, 1, 4, false);
    EXPECT_THAT(list.names, ElementsAre("1440 Fine", "1440 SuperFine"));
    EXPECT_THAT(list.identifiers, ElementsAre(1, 2)) << "identifiers are positions in the printer's list";
    EXPECT_EQ(list.current, 0);
    list = QualitiesForProfile(names, 4, 0, false);
    EXPECT_THAT(list.identifiers, ElementsAre(4)) << "a name without a number keeps its family only";
    // With the last argument true the filter is off and the five names all stay, although 9 lies
    // outside the list.
    EXPECT_EQ(QualitiesForProfile(names, 9, 4, true).identifiers, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(QualitiesForProfile(names, 9, 4, true).current, 0) << "a quality outside the list counts as the first";
}

// Collects messages instead of showing them, and returns whatever a test has put in answer before
// the state runs its query.
class QuietHost : public PrinterStateHost {
public:
    void ShowCritical(const QString& text) override { shown.append(text); }
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override { return answer; }
    QStringList shown;
    FetchedDescription answer;
};

LatexMedium Substrate(const QString& name, QStringList qualities)
{
    LatexMedium medium{.name = name};
    for (const QString& quality : qualities)
        medium.qualities.append({.name = quality});
    return medium;
}

class Catalogues : public testing::Test {
protected:
    // The constructor's body runs after the members are initialised, so state is created on a
    // table that is still empty and the printer is added afterwards.
    Catalogues() { table.ReadConfig("PRINTER:localhost:latex:lx:usb:gw:ovbatch:NONE\n"); }
    PrinterTable table;
    CPrintSetup setup;
    QuietHost host;
    PrinterState state{table, setup, "/nowhere", host};
};

TEST_F(Catalogues, QualitiesComeWithTheirIdentifiersAndTheSelectedOne)
{
    // No catalogue has media yet, which gives an empty optional and not an empty list.
    EXPECT_FALSE(QualitiesFromCatalogue(state));
    state.Catalogue().Latex().Media = {Substrate("Banner", {"8 pass", "10 pass", "12 pass"})};
    state.Catalogue().Latex().SelectedQuality = 2;
    const std::optional<QualityList> latex = QualitiesFromCatalogue(state);
    ASSERT_TRUE(latex);
    EXPECT_EQ(*latex, (QualityList{{"8 pass", "10 pass", "12 pass"}, {0, 1, 2}, 2}));

    // The latex media from above are still in place, so both catalogues could answer and the order
    // of preference decides.
    state.Catalogue().Canon().Media = {CanonMedium{.name = "Photo", .qualities = {"Standard", "Highest"}}};
    state.Catalogue().Canon().ChosenMediaName = "Photo";
    EXPECT_EQ(*QualitiesFromCatalogue(state), (QualityList{{"Standard", "Highest"}, {0, 1}, 0}))
        << "the Canon catalogue comes first";
}

TEST_F(Catalogues, AFailedOrEmptyQueryKeepsTheSubstrates)
{
    state.Catalogue().Latex().Media = {Substrate("Banner", {"8 pass"})};
    // An error and a successful answer without media are treated alike: the call returns false and
    // "Banner" stays, so the panel keeps something to offer.
    host.answer = {.result = "Error: no answer"};
    EXPECT_FALSE(state.RequeryLatexMedia());
    CLatexMediaCatalog empty;
    host.answer = {.result = "Done", .description = empty};
    EXPECT_FALSE(state.RequeryLatexMedia());
    ASSERT_EQ(state.Catalogue().Latex().Media.size(), 1);

    CLatexMediaCatalog answer;
    answer.Media = {Substrate("Vinyl", {"6 pass"}), Substrate("Paper", {"4 pass"})};
    host.answer = {.result = "Done", .description = answer};
    // A good answer replaces the old list, so "Banner" is gone. The query runs twice with the same
    // answer to show that media are not appended.
    EXPECT_TRUE(state.RequeryLatexMedia());
    EXPECT_TRUE(state.RequeryLatexMedia());
    ASSERT_EQ(state.Catalogue().Latex().Media.size(), 2) << "a second query lists each substrate once";
    EXPECT_EQ(state.Catalogue().Latex().Media[0].name, "Vinyl");
}

TEST(CanonTrays, GreyTheTraysTheModeCannotFeedFrom)
{
    const QStringList trays{"Roll 1", "Manual", "Cassette", "ROLL 2"};
    // Roll trays are recognised by name whatever the case, so "Roll 1" and "ROLL 2" are both
    // greyed. The choice moves to the last tray still enabled, which is 2.
    TrayPlan plan = PlanCanonTrays(trays, false, true, {}, 0);
    EXPECT_THAT(plan.entries, ElementsAre(TrayEntry{"Roll 1", false}, TrayEntry{"Manual", true},
                                          TrayEntry{"Cassette", true}, TrayEntry{"ROLL 2", false}));
    EXPECT_EQ(plan.choice, 2) << "the last tray left";
    // The entries of the previous plan are passed in and come out the same, so the choice of 1 is
    // kept and does not jump to the last tray again.
    EXPECT_EQ(PlanCanonTrays(trays, false, true, plan.entries, 1).choice, 1) << "an unchanged list keeps its choice";

    // With the second switch off the manual tray is the greyed one, and the last usable tray is
    // the roll at position 3.
    plan = PlanCanonTrays(trays, false, false, {}, 0);
    EXPECT_FALSE(plan.entries[1].enabled);
    EXPECT_EQ(plan.choice, 3);
    plan = PlanCanonTrays(trays, true, true, {}, 0);
    EXPECT_TRUE(std::ranges::all_of(plan.entries, &TrayEntry::enabled));
    EXPECT_EQ(plan.choice, 0);
    // With no tray left to move to, the choice must still be a valid position and stays at 0.
    EXPECT_EQ(PlanCanonTrays({"roll"}, false, true, {}, 0).choice, 0) << "all greyed";
}

// A mask of 0 hides the entry from no ink set.
QVariantMap Entry(const char* type, const char* name, const char* command, int mask = 0)
{
    return {{"Type", type}, {"Name", name}, {"Command", command}, {"InksetMask", mask}};
}

TEST(MediaOptionSwitches, ReopenAsStoredAndWriteTheSameSwitches)
{
    const QVariantList entries{Entry("Slider", "Feed Adjust:-70,70,0", "-A"),
                               Entry("ComboBox", "Cut Method:Normal,Single,Double", "-k")};
    // Options are sorted by kind, so the combo box comes before the slider listed first. Later
    // states follow this order, not that of the entries.
    const std::vector<MediaOption> options = ParseMediaOptions(entries, 0);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].kind, MediaOptionKind::ComboBox) << "ordered by kind";
    EXPECT_EQ(options[0].text, "Cut Method:");
    EXPECT_THAT(options[0].items, ElementsAre("Normal", "Single", "Double"));
    // The slider runs from -70 to 70, a range of 140, and 28 is a fifth of it.
    EXPECT_EQ(options[1].TickInterval(), 28);

    const QStringList tokens = SwitchTokens(" -k 2 -A -35");
    const std::vector<MediaOptionState> states = StatesFromSwitches(options, tokens);
    EXPECT_EQ(states[0].index, 2);
    EXPECT_EQ(states[1].value, -35);
    EXPECT_EQ(BuildSwitches(options, states, std::nullopt), " -k 2 -A -35");
    // Without stored switches the options fall back to their defaults, the first item and the
    // slider's third number, and these are written out in full.
    EXPECT_EQ(BuildSwitches(options, StatesFromSwitches(options, {}), std::nullopt), " -k 0 -A 0");
}

TEST(MediaOptionSwitches, ScaleGroupsMasksAndThickness)
{
    QVariantMap group = Entry("GroupBox", "Edges", "-E");
    group["EnclosedControls"] = QVariantList{Entry("CheckBox", "Guard", "-g"), Entry("ComboBox", "Side:L,R", "-s")};
    // The slider's fourth number is a scale: values are kept as whole steps, so a stored 3.5
    // becomes 35 and a value of 7 is written as 0.7.
    const QVariantList entries{Entry("slider", "Heat:0,100,50,10", "-H"), group, Entry("CheckBox", "Matte", "-m", 2),
                               Entry("Dial", "Other", "-o")};
    std::vector<MediaOption> options = ParseMediaOptions(entries, 0);
    ASSERT_EQ(options.size(), 3u) << "an unknown type gives nothing";
    EXPECT_EQ(options[0].command, "-m");
    EXPECT_EQ(ParseMediaOptions(entries, 3).size(), 2u) << "the mask hides the entry for ink sets 2 and 3";

    std::vector<MediaOptionState> states = StatesFromSwitches(options, SwitchTokens("-H 3.5 -E -g -K 12"));
    EXPECT_EQ(states[1].value, 35);
    EXPECT_TRUE(states[2].checked);
    EXPECT_TRUE(states[2].enclosed[0].checked);
    // The thickness is no option of its own, so the -K in the text has no state and the 12 is
    // handed over separately. The unchecked -m writes nothing.
    EXPECT_EQ(BuildSwitches(options, states, 12), " -H 3.5 -E -g -K 12") << "a combo box inside a group writes nothing";
    states[1].value = 7;
    EXPECT_EQ(BuildSwitches(options, states, std::nullopt), " -H 0.7 -E -g");

    // Numbers are written with six significant digits, so large ones turn to exponent form.
    EXPECT_EQ(FormatSwitchNumber(1234567.0), "1.23457e+06");
    EXPECT_EQ(FormatSwitchNumber(-0.5), "-0.5");
    const QStringList media{"Gloss", "Matte"};
    // Switch letters depend on case: -K carries the thickness, while -k is another switch and
    // leaves the medium's own value, 4 for "Matte". A medium missing from the list gives the first
    // one's 3 even with -K present, and a -K without a value gives 0.
    EXPECT_EQ(ThicknessFromSwitches(SwitchTokens("-K 12"), media, {3, 4}, "Matte"), 12);
    EXPECT_EQ(ThicknessFromSwitches(SwitchTokens("-k 1"), media, {3, 4}, "Matte"), 4);
    EXPECT_EQ(ThicknessFromSwitches(SwitchTokens("-K 12"), media, {3, 4}, "Canvas"), 3);
    EXPECT_EQ(ThicknessFromSwitches(SwitchTokens("-K"), media, {3, 4}, "Gloss"), 0);
}

TEST(CustomSize, ReadsTheLocalesNumbersInDisplayUnits)
{
    SizeProblem problem;
    const QLocale german(QLocale::German, QLocale::Germany);
    // Sizes are held in inches whatever the display unit: 29.7 / 2.54 = 11.69. Writing the value
    // back must return the typed text, decimal comma and both decimals included.
    const std::optional<SizeInches> size = ReadCustomSize("29,70", "42,00", DisplayUnit::Centimetres, german, problem);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->width, 11.69, 0.005);
    EXPECT_EQ(FormatSizeField(size->width, DisplayUnit::Centimetres, german), "29,70");

    struct Case {
        const char* width;
        const char* height;
        const char* text;
    };
    for (const Case& c :
         {Case{"x", "2", "Please enter correct width."}, Case{"2", "-1", "Please enter correct height."},
          Case{"", "a", "Please enter correct width and height."}}) {
        EXPECT_FALSE(ReadCustomSize(c.width, c.height, DisplayUnit::Inches, QLocale::c(), problem));
        EXPECT_EQ(problem.title, "Enter proper dimensions");
        EXPECT_EQ(problem.text, c.text);
    }
    // Reading judges the text alone; whether a size can be used is left to the limit checks.
    EXPECT_TRUE(ReadCustomSize("0", "0", DisplayUnit::Inches, QLocale::c(), problem)) << "zero is read";
}

TEST(CustomSize, HoldsTheSizeToThePrintersArea)
{
    const CustomSizeLimits limits{.max_width = 17.0f, .max_length = 100.0f, .min_width = 4.0f, .min_length = 5.0f};
    const QLocale german(QLocale::German, QLocale::Germany);
    SizeProblem problem;
    // 43.18 cm is exactly the maximum of 17 inches and has to pass despite rounding in the
    // conversion. The next value, 43.19 cm, is 17.004 inches and is refused.
    const SizeInches at_maximum = *ReadCustomSize("43,18", "20", DisplayUnit::Centimetres, german, problem);
    EXPECT_FALSE(CheckCustomSizeLimits(at_maximum, limits, true, DisplayUnit::Centimetres, german));
    const SizeInches over = *ReadCustomSize("43,19", "10", DisplayUnit::Centimetres, german, problem);
    const std::optional<SizeProblem> big = CheckCustomSizeLimits(over, limits, true, DisplayUnit::Centimetres, german);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->title, "Size is too big");
    EXPECT_EQ(big->text, "Chosen size is bigger than maximum printable area of the current printer (43,18 cm by 254 "
                         "cm)");
    // The maximum is checked whether or not the flag asks for the minimum too.
    EXPECT_TRUE(CheckCustomSizeLimits({17.01f, 6.0f}, limits, false, DisplayUnit::Inches, QLocale::c()));

    const SizeInches small{3.9f, 6.0f};
    EXPECT_FALSE(CheckCustomSizeLimits(small, limits, false, DisplayUnit::Inches, QLocale::c()))
        << "saving checks the maximum only";
    EXPECT_EQ(CheckCustomSizeLimits(small, limits, true, DisplayUnit::Inches, QLocale::c())->title,
              "Size is too small");
    // The minimum itself is allowed, but a usable size must be greater than one inch, as the next
    // two checks show.
    EXPECT_FALSE(CheckCustomSizeLimits({4.0f, 5.0f}, limits, true, DisplayUnit::Inches, QLocale::c()));
    EXPECT_FALSE(IsUsableCustomSize({1.0f, 5.0f}));
    EXPECT_TRUE(IsUsableCustomSize({1.01f, 5.0f}));
}

TEST(CutterMargins, RaiseThePageMarginsToTheCuttersOnlyWhileItCuts)
{
    SAppPreferences preferences;
    preferences.EngageCutter = true;
    preferences.CutterModel = 1;
    float left = 0.2f, top = 0.5f, right = 2.0f, bottom = -0.1f;
    // A margin below the cutter's minimum is raised to it, and at the top the page's own margin is
    // added: 37.7 / 25.4 + 0.5 = 1.984. The right margin of 2 is already large enough and stays as
    // it is.
    ClampMarginsToCutter(preferences, left, top, right, bottom);
    EXPECT_NEAR(left, 29.7 / 25.4, 1e-6);
    EXPECT_NEAR(top, 37.7 / 25.4 + 0.5, 1e-6) << "the marks come on top of the page's own margin";
    EXPECT_EQ(right, 2.0f);
    EXPECT_NEAR(bottom, 67.7 / 25.4, 1e-6) << "a negative margin adds nothing";
    top = 1.3f;
    preferences.CutterModel = 2;
    ClampMarginsToCutter(preferences, left, top, right, bottom);
    EXPECT_EQ(top, 1.3f) << "above the minimum of 23.7 mm";

    // The list needs its type spelled out, since each lambda has a type of its own and they meet
    // only as function pointers. Models 5 and -1 lie just outside the five known cutters.
    for (auto change : std::initializer_list<void (*)(SAppPreferences&)>{
             [](SAppPreferences& p) { p.EngageCutter = false; }, [](SAppPreferences& p) { p.CutBlindMode = true; },
             [](SAppPreferences& p) { p.CutterModel = 5; }, [](SAppPreferences& p) { p.CutterModel = -1; }}) {
        SAppPreferences other = preferences;
        change(other);
        float l = 0.1f, t = 0.1f, r = 0.1f, b = 0.1f;
        ClampMarginsToCutter(other, l, t, r, b);
        EXPECT_EQ(l + t + r + b, 0.4f);
    }
}

TEST(HangerSize, ReadsTheBoxText)
{
    EXPECT_EQ(HangerSizeTenthsFromText("Kiss Cut", "Kiss Cut", " tenths of mm"), 0);
    EXPECT_EQ(HangerSizeTenthsFromText("12 tenths of mm", "Kiss Cut", " tenths of mm"), 12);
    // A number without the unit text is not read as a size and gives the default of 3.
    EXPECT_EQ(HangerSizeTenthsFromText("12", "Kiss Cut", " tenths of mm"), 3);
    EXPECT_EQ(CutterModelList().size(), 5u);
    EXPECT_FALSE(CutterModelAt(0)->network);
}

} // namespace
} // namespace ov::app

/*
 * Checks how a printer's state becomes the page size of a layout. PageSizeOf reads the installed
 * description and the sheet or roll mode, and gives the page with its margins along with the
 * printer's own margins. An optional adjustment may change the former. The last test follows the
 * same values into LayoutPages, which takes them when the state says that the page setup has
 * changed, not at each single change.
 */
#include "printing/model/page_size.h"

#include "canvas/model/layout_pages.h"
#include "printing/model/printer_state.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"
#include "tests/support/support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Swallows messages and answers queries with an empty description, so whatever the state knows was
// put there by Install.
class NoQueries : public PrinterStateHost {
public:
    void ShowCritical(const QString&) override {}
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override { return {}; }
};

class PageSize : public ::testing::Test {
protected:
    void Install(ParsedDescription description)
    {
        state.InstallDescription({.result = "Done", .description = description});
    }

    PrinterTable table;
    CPrintSetup setup;
    NoQueries host;
    // Built from the three members above it, so it has to stay declared after them: members are
    // initialised in order of declaration.
    PrinterState state{table, setup, "/nowhere", host};
};

ov::PrinterDescription RollPrinter()
{
    ov::PrinterDescription binary{.kind = DescriptionKind::Binary6};
    binary.page_sizes = {{"Roll", 24.0f, 36.0f}};
    // Sheet, roll, sheet borderless, roll borderless: left, right, top, bottom each.
    binary.margins_in = {0.1f, 0.2f, 0.3f, 0.4f, 0.125f, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0, 0, 0, 0, 0};
    return binary;
}

TEST_F(PageSize, WithoutAPrinterALetterPageWithoutMargins)
{
    // Neither a printer nor an adjustment function is required; the second line pins down what the
    // default size is.
    EXPECT_EQ(PageSizeOf(nullptr, {}), LayoutPageSize{});
    EXPECT_EQ(PageSizeOf(nullptr, {}).page, (PageGeometry{8.5f, 11, 0, 0, 0, 0}));
}

TEST_F(PageSize, ThePrintersOwnMarginsForRollAndSheet)
{
    Install(RollPrinter());
    const LayoutPageSize roll = PageSizeOf(&state, {});
    // The two types order their sides differently: PageGeometry has left, right, top, bottom and
    // PageMarginsF left, top, right, bottom. The 0.25 and 0.5 therefore change places between
    // these two checks.
    EXPECT_EQ(roll.page, (PageGeometry{24, 36, 0.125f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(roll.printerMargins, (PageMarginsF{0.125f, 0.5f, 0.25f, 0.75f}));

    state.SetSheetMode(true);
    EXPECT_EQ(PageSizeOf(&state, {}).page, (PageGeometry{24, 36, 0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(PageSize, TheAdjustmentWidensThePageMarginsAlone)
{
    Install(RollPrinter());
    // The margins come by reference, so the function changes them directly: left goes from 0.125
    // to 0.5 and bottom from 0.75 to 1.
    const LayoutPageSize size = PageSizeOf(&state, [](float& left, float&, float&, float& bottom) {
        left = 0.5f;
        bottom = 1;
    });
    EXPECT_EQ(size.page, (PageGeometry{24, 36, 0.5f, 0.25f, 0.5f, 1}));
    EXPECT_EQ(size.printerMargins.left, 0.125f);
}

TEST_F(PageSize, ALatexCatalogueWithMediaSetsTheMargins)
{
    CLatexMediaCatalog latex;
    latex.Media = {{.name = "Vinyl", .qualities = {}}};
    // Given as left, right, top, bottom, so 0.4 is the top and becomes the second value of the
    // expected margins.
    latex.StandardMargins = {0.2, 0.3, 0.4, 0.5};
    Install(latex);
    ASSERT_FALSE(state.GetPrinterMargins().empty());
    const LayoutPageSize size = PageSizeOf(&state, {});
    EXPECT_EQ(size.printerMargins, (PageMarginsF{0.2f, 0.4f, 0.3f, 0.5f}));
}

TEST_F(PageSize, TheLayoutPagesFollowThePrinterStateWhenThePrintSetupSaysSo)
{
    test::TempDir dir;
    CGlobalSettings settings{{.current = QString::fromStdString((dir / "store.ini").string())}};
    CScreenInfo screens;
    ProgramContext context{.settings = settings, .screens = screens, .printer_state = &state};
    LayoutPages pages(context);
    // Both spies are attached before the first change, so a signal sent too early would be
    // counted.
    QSignalSpy taken(&pages, &LayoutPages::PageSizeTaken);
    QSignalSpy grid(&pages, &LayoutPages::GridChanged);

    // The state changes in several steps; the pages take the page once, when the print setup is done.
    Install(RollPrinter());
    state.SetSheetMode(true);
    EXPECT_EQ(pages.PageSize(), LayoutPageSize{});
    EXPECT_EQ(taken.count(), 0);
    state.NotifyPageSetupChanged();
    EXPECT_EQ(pages.PageSize().page, (PageGeometry{24, 36, 0.1f, 0.2f, 0.3f, 0.4f}));
    ASSERT_EQ(taken.count(), 1);
    // The signal's argument says whether the size changed. takeFirst also empties the spy, which
    // is why the count is 1 again after each later notification.
    EXPECT_TRUE(taken.takeFirst().at(0).toBool());
    EXPECT_EQ(grid.count(), 1);
    // The scene has 1000 units to the inch, so 24 by 36 inches becomes 24000 by 36000.
    EXPECT_EQ(pages.Frames().front().scene, QRectF(0, 0, 24000, 36000));

    // Said again without a change: taken, and said unchanged, so that nothing is laid out anew.
    state.NotifyPageSetupChanged();
    ASSERT_EQ(taken.count(), 1);
    EXPECT_FALSE(taken.takeFirst().at(0).toBool());

    state.SetSheetMode(false);
    state.NotifyPageSetupChanged();
    EXPECT_EQ(pages.PageSize().page, (PageGeometry{24, 36, 0.125f, 0.25f, 0.5f, 0.75f}));
    ASSERT_EQ(taken.count(), 1);
    EXPECT_TRUE(taken.takeFirst().at(0).toBool());
}

} // namespace
} // namespace ov::app

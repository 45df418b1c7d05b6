#include "printing/model/page_size.h"
#include "printing/model/printer_state.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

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
    EXPECT_EQ(PageSizeOf(nullptr, {}), LayoutPageSize{});
    EXPECT_EQ(PageSizeOf(nullptr, {}).page, (PageGeometry{8.5f, 11, 0, 0, 0, 0}));
}

TEST_F(PageSize, ThePrintersOwnMarginsForRollAndSheet)
{
    Install(RollPrinter());
    const LayoutPageSize roll = PageSizeOf(&state, {});
    EXPECT_EQ(roll.page, (PageGeometry{24, 36, 0.125f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(roll.printerMargins, (PageMarginsF{0.125f, 0.5f, 0.25f, 0.75f}));

    state.SetSheetMode(true);
    EXPECT_EQ(PageSizeOf(&state, {}).page, (PageGeometry{24, 36, 0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(PageSize, TheAdjustmentWidensThePageMarginsAlone)
{
    Install(RollPrinter());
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
    latex.StandardMargins = {0.2, 0.3, 0.4, 0.5};
    Install(latex);
    ASSERT_FALSE(state.GetPrinterMargins().empty());
    const LayoutPageSize size = PageSizeOf(&state, {});
    EXPECT_EQ(size.printerMargins, (PageMarginsF{0.2f, 0.4f, 0.3f, 0.5f}));
}

} // namespace
} // namespace ov::app

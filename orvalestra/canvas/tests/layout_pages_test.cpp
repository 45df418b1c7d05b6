#include "canvas/model/layout_pages.h"

#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

std::vector<bool> TakenMarks(const LayoutPages& pages)
{
    std::vector<bool> marks;
    for (const LayoutPage& page : pages.Pages())
        marks.push_back(page.taken);
    return marks;
}

TEST(LayoutPages, TheHotFoldersMarkStaysWithItsPageWhileTheGridChangesAndGoesWithThePage)
{
    test::TempDir dir;
    CGlobalSettings settings{{.current = QString::fromStdString((dir / "store.ini").string())}};
    CScreenInfo screens;
    ProgramContext context{.settings = settings, .screens = screens};
    LayoutPages pages(context);
    pages.AddPage();
    pages.AddPage();
    pages.SetTaken(1, true);
    pages.SetTaken(7, true);
    pages.SetTaken(-1, true);
    EXPECT_EQ(TakenMarks(pages), (std::vector<bool>{false, true, false}));

    // A new page, another page size and another grid lay the pages out anew; each page keeps its mark.
    pages.AddPage();
    EXPECT_EQ(TakenMarks(pages), (std::vector<bool>{false, true, false, false}));
    LayoutPageSize size;
    size.page = {24, 36, 0.5f, 0.5f, 0.25f, 0.25f};
    pages.SetPageSize(size);
    EXPECT_EQ(TakenMarks(pages), (std::vector<bool>{false, true, false, false}));
    pages.RebuildPageGrid(2, 2, false);
    EXPECT_EQ(TakenMarks(pages), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(pages.Pages()[1].position, QPointF(24000, 0)) << "the marked page stands in its new cell";

    // The pages after the first go with their marks; a page added later starts without one.
    pages.SetTaken(0, true);
    pages.RemovePagesAfterFirst();
    pages.AddPage();
    EXPECT_EQ(TakenMarks(pages), (std::vector<bool>{true, false}));
}

} // namespace
} // namespace ov::app

#include "shell/model/panel_rows.h"
#include "shell/model/window_rules.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

TEST(WindowRules, ZoomStepsMultiplyAndTheFitTakesTheLargerRatioOnlyWhenGrowing)
{
    EXPECT_DOUBLE_EQ(ZoomStepFactor(true) * ZoomStepFactor(true), 1.5625);
    EXPECT_DOUBLE_EQ(1.5625 * ZoomStepFactor(false), 1.25);

    struct Case {
        QSizeF scene;
        double zoom;
    };
    const QSizeF view(1000, 800);
    for (const Case& c :
         {Case{{500, 200}, 4 * 1.02}, Case{{2000, 1000}, 0.5 * 0.98}, Case{{800, 1200}, 1.0}, Case{{1000, 800}, 1.0}})
        EXPECT_DOUBLE_EQ(FitZoom(view, c.scene), c.zoom) << c.scene.width() << " x " << c.scene.height();
}

TEST(WindowRules, RulerScaleIsPixelsPerDisplayUnit)
{
    EXPECT_DOUBLE_EQ(RulerPixelsPerUnit(false, 0.5), 500);
    EXPECT_NEAR(RulerPixelsPerUnit(true, 2), 787.4, 0.01);
}

TEST(WindowRules, RecentFilesAreNewestFirstWithoutDuplicatesAndAtMostFive)
{
    const QStringList five{"e", "d", "c", "b", "a"};
    EXPECT_THAT(RecentFilesAfterAdding(five, "f"), ElementsAre("f", "e", "d", "c", "b"));
    EXPECT_THAT(RecentFilesAfterAdding(five, "c"), ElementsAre("c", "e", "d", "b", "a"));
    EXPECT_THAT(RecentFilesAfterAdding({}, "/x/a.tif"), ElementsAre("/x/a.tif"));
}

TEST(WindowRules, OpenedPathsGoToThePdfBrowserTheThreadOrAMessage)
{
    const test::TempDir dir;
    const std::string picture = dir.write("a.tif", "x").string();
    struct Case {
        QString path;
        OpenRoute route;
    };
    const Case cases[] = {
        {QString::fromStdString(picture), OpenRoute::OpeningThread},
        // An absolute path keeps its leading slash and is found.
        {QString::fromStdString((dir / "missing.png").string()), OpenRoute::Missing},
        {QStringLiteral("/nowhere/BOOK.PDF"), OpenRoute::PdfBrowser},
        {QStringLiteral("relative/missing.jpg"), OpenRoute::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteOpenFile(c.path), c.route) << c.path.toStdString();
}

TEST(WindowRules, TheSplashStaysFiveSecondsUnlessLessThanASecondIsLeft)
{
    struct Case {
        qint64 elapsed;
        int rest;
    };
    for (const Case& c :
         {Case{0, 5000}, Case{1200, 3800}, Case{3999, 1001}, Case{4000, 0}, Case{4500, 0}, Case{6000, 0}})
        EXPECT_EQ(SplashRemainingMs(c.elapsed), c.rest) << c.elapsed;
}

TEST(PanelRows, ItemStateBitsFollowTheTitledAndGroupRows)
{
    EXPECT_THAT(StateRows(), ElementsAre(0, 2, 4, 6, 7, 9, 11, 13, 15, 17, 18, 20, 22, 24));
    EXPECT_TRUE(RowExpanded(3, 0));
    EXPECT_TRUE(RowExpanded(3, 2));
    EXPECT_FALSE(RowExpanded(3, 4));
    EXPECT_TRUE(RowExpanded(1u << 3, 6)) << "IMAGE PROPERTIES";
    EXPECT_TRUE(RowExpanded(1u << 9, 17)) << "ADVANCED";
    EXPECT_FALSE(RowExpanded(0xFFFFFFFFu, 1)) << "a content row has no bit";

    std::array<bool, kPanelRowCount> expanded{};
    expanded[6] = expanded[24] = true;
    EXPECT_EQ(ItemStates(expanded), (1u << 3) | (1u << 13));

    EXPECT_EQ(ContentRowOf(PanelItem::PrinterSelector), 1);
    EXPECT_EQ(ContentRowOf(PanelItem::ImageImportsChooser), 5);
    EXPECT_EQ(ContentRowOf(PanelItem::ShadowPointChooser), 16);
    EXPECT_EQ(ContentRowOf(PanelItem::CutterSettings), 25);
    EXPECT_EQ(HeaderRowOf(PanelItem::AnnotationChooser), 20);
}

} // namespace
} // namespace ov::app

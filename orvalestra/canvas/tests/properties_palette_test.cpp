#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/properties_palette.h"
#include "layout/ui/guide_item.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::SceneFixture;

class Palette : public ::testing::Test {
protected:
    Palette()
    {
        f_.scene->PageLayout().AddPage();
        palette_.show();
        picture_ = f_.Add(1, 1, 2, 3);
        palette_.SetRegion(picture_);
    }

    void Type(QLineEdit& field, const QString& text)
    {
        test::type_into(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    CRegionGeometry Geometry() const
    {
        CRegionGeometry geometry;
        picture_->GetGeometry(geometry);
        return geometry;
    }

    SceneFixture f_;
    CPropertiesPalette palette_{*f_.scene, nullptr};
    Cv10Region* picture_ = nullptr;
};

TEST_F(Palette, ShowsThePicturePageRelativeAndAnXBeyondThePageMovesItToTheNext)
{
    EXPECT_EQ(palette_.X().text(), "1.000");
    EXPECT_EQ(palette_.W().text(), "2.00");
    EXPECT_EQ(palette_.H().text(), "3.00");
    test::screenshot(palette_, "size_and_position");
    Type(palette_.X(), "9");
    EXPECT_NEAR(Geometry().x, 9, 1e-6);
    EXPECT_EQ(picture_->PageNumberAtPosition(), 1);
    EXPECT_EQ(palette_.X().text(), "0.500") << "the position on the page it went to";
    ASSERT_EQ(f_.shell.commands.size(), 1U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Move");

    Type(palette_.X(), "0.5");
    EXPECT_EQ(f_.shell.commands.size(), 1U) << "the same place is no step";
}

TEST_F(Palette, SidesOutsideTheirRangeAreRefusedAndAMoveBackIsAStepToo)
{
    struct Case {
        const char* width;
        double taken;
    };
    for (const Case& c : {Case{"0", 2}, Case{"0.005", 2}, Case{"10000.5", 2}, Case{"4", 4}}) {
        Type(palette_.W(), c.width);
        EXPECT_NEAR(Geometry().width, c.taken, 1e-6) << c.width;
    }
    EXPECT_EQ(f_.shell.commands.back()->text(), "Scale");

    Type(palette_.X(), "1.5");
    Type(palette_.X(), "1");
    ASSERT_GE(f_.shell.commands.size(), 3U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Move") << "a move back to the left is a move";
}

TEST_F(Palette, ATextsSizeIsReadOnlyAndPastedNumbersAreRefused)
{
    Cv10Region* text = nullptr;
    CTextSettings words;
    words.text = "Title";
    words.size = QSizeF(2, 0.5);
    f_.scene->AddTextRegion(text, words, QPointF(1000, 5000));
    palette_.SetRegion(text);
    EXPECT_TRUE(palette_.W().isReadOnly());
    EXPECT_TRUE(palette_.H().isReadOnly());
    palette_.SetRegion(picture_);
    EXPECT_FALSE(palette_.W().isReadOnly());

    QApplication::clipboard()->setText("7");
    test::type_into(palette_.X(), "");
    QTest::keySequence(&palette_.X(), QKeySequence::Paste);
    EXPECT_EQ(palette_.X().text(), "");
}

TEST_F(Palette, CentimetresShowTheSamePlace)
{
    f_.settings.Preferences.MeasurementUnits = int(DisplayUnit::Centimetres);
    palette_.SlotUnitsChanged();
    EXPECT_EQ(palette_.X().text(), "2.540");
    EXPECT_EQ(palette_.W().text(), "5.08");
}

TEST_F(Palette, AGuidesPositionIsTypedOnItsPage)
{
    auto* guide = new Cv10Guide(f_.scene->Guides(), true);
    f_.scene->addItem(guide);
    guide->setPos(2000 - Cv10Guide::HalfThickness, 0);
    palette_.SetGuide(guide);
    EXPECT_TRUE(palette_.GuidePanel().isVisibleTo(&palette_));
    EXPECT_FALSE(palette_.RegionPanel().isVisibleTo(&palette_));
    EXPECT_EQ(palette_.GuidePosition().text(), "2.000");
    Type(palette_.GuidePosition(), "3.25");
    EXPECT_DOUBLE_EQ(guide->pos().x() + Cv10Guide::HalfThickness, 3250);
    delete guide;
    Type(palette_.GuidePosition(), "1");
}

} // namespace
} // namespace ov::app

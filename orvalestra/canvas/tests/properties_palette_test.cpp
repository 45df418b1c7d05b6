/*
 * Types into the properties palette and into the scale, transparency, and step and repeat items,
 * then checks both what their fields show and what became of the region. A number goes from the
 * field to the region on Return, and the undo steps this makes pile up in the fixture shell's
 * command list. Going the other way, two shell callbacks carry changes in the scene back to the
 * palette. The fixtures for the scale and tiling items derive from the palette's, so they share
 * its scene, picture and shell. Regions are sized in inches, while scene positions run at 1000
 * units to the inch.
 */
#include "canvas/model/palette_fields.h"
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_shuffle.h"
#include "canvas/ui/properties_palette.h"
#include "canvas/ui/relayout_pictures.h"
#include "canvas/ui/scale_properties.h"
#include "canvas/ui/step_and_repeat_properties.h"
#include "canvas/ui/transparency_properties.h"
#include "layout/ui/guide_item.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::SceneFixture;

class Palette : public ::testing::Test {
protected:
    Palette()
    {
        // A second page is needed by the tests that move a picture or a guide past the right edge
        // of the first.
        f_.scene->PageLayout().AddPage();
        // As the main window does: what the canvas shows or moves reaches the palette.
        f_.shell.onShowRegion = [this](const Cv10Region* region) {
            palette_.SetRegion(const_cast<Cv10Region*>(region));
        };
        f_.shell.onFollowRegion = [this](const Cv10Region& region) { palette_.FollowRegion(region); };
        palette_.show();
        picture_ = f_.Add(1, 1, 2, 3);
        palette_.SetRegion(picture_);
    }
    // The scene's regions outlive the palette: what they report as they go reaches it no more.
    ~Palette() override
    {
        f_.shell.onShowRegion = nullptr;
        f_.shell.onFollowRegion = nullptr;
    }

    // Return commits the number. Text put in by type_into alone stays pending, which the shuffle
    // test uses to stand for a user still typing.
    void Type(QLineEdit& field, const QString& text)
    {
        test::type_into(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    // Reads the region itself, not the fields, so a test can tell a refused number from one that
    // was taken. Its x runs on across the pages: 9 here is 0.500 in the palette's page-relative
    // field.
    CRegionGeometry Geometry() const
    {
        CRegionGeometry geometry;
        picture_->GetGeometry(geometry);
        return geometry;
    }

    // Declared before the palette, which is built on its scene and must be destroyed first.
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
    // The pages are 8.5 inches wide and stand side by side, so 9 inches from the first page's edge
    // is 9 - 8.5 = 0.5 on the second.
    EXPECT_NEAR(Geometry().x, 9, 1e-6);
    EXPECT_EQ(picture_->PageNumberAtPosition(), 1);
    EXPECT_EQ(palette_.X().text(), "0.500") << "the position on the page it went to";
    ASSERT_EQ(f_.shell.commands.size(), 1U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Move");

    // The field is now relative to the second page, so 0.5 names the place where the picture
    // already stands.
    Type(palette_.X(), "0.5");
    EXPECT_EQ(f_.shell.commands.size(), 1U) << "the same place is no step";
}

TEST_F(Palette, SidesOutsideTheirRangeAreRefusedAndAMoveBackIsAStepToo)
{
    struct Case {
        const char* width;
        double taken;
    };
    // The first three widths are refused and leave the 2 inches in place; 4 is taken. The taken
    // one comes last because each case relies on the width the one before it left.
    for (const Case& c : {Case{"0", 2}, Case{"0.005", 2}, Case{"10000.5", 2}, Case{"4", 4}}) {
        Type(palette_.W(), c.width);
        EXPECT_NEAR(Geometry().width, c.taken, 1e-6) << c.width;
    }
    EXPECT_EQ(f_.shell.commands.back()->text(), "Scale");

    Type(palette_.X(), "1.5");
    Type(palette_.X(), "1");
    // One scale and two moves at the least.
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
    // Emptied first, so a paste that got through would show as "7".
    test::type_into(palette_.X(), "");
    QTest::keySequence(&palette_.X(), QKeySequence::Paste);
    EXPECT_EQ(palette_.X().text(), "");
}

TEST_F(Palette, CentimetresShowTheSamePlace)
{
    // Writing the preference tells nobody, so the slot is called by hand. One inch is 2.54 cm and
    // the width of 2 inches is 5.08 cm; the region itself stays as it is.
    f_.settings.Preferences.MeasurementUnits = int(DisplayUnit::Centimetres);
    palette_.SlotUnitsChanged();
    EXPECT_EQ(palette_.X().text(), "2.540");
    EXPECT_EQ(palette_.W().text(), "5.08");
}

TEST_F(Palette, AGuidesPositionIsTypedOnItsPage)
{
    auto* guide = new Cv10Guide(f_.scene->Guides(), true);
    f_.scene->addItem(guide);
    // An item's position is its edge, while the palette gives the middle of the line, so half the
    // thickness is taken off here and added back in the check below.
    guide->setPos(2000 - Cv10Guide::HalfThickness, 0);
    palette_.SetGuide(guide);
    EXPECT_TRUE(palette_.GuidePanel().isVisibleTo(&palette_));
    EXPECT_FALSE(palette_.RegionPanel().isVisibleTo(&palette_));
    EXPECT_EQ(palette_.GuidePosition().text(), "2.000");
    Type(palette_.GuidePosition(), "3.25");
    EXPECT_DOUBLE_EQ(guide->pos().x() + Cv10Guide::HalfThickness, 3250);
    delete guide;
    // The palette still has its guide panel up, but the guide is gone. Typing now must not touch
    // the deleted item; getting through this call is the whole check.
    Type(palette_.GuidePosition(), "1");
}

TEST_F(Palette, FollowsTheShownPictureThroughAShuffleItsUndoAndAReLayoutForSmallerPages)
{
    Cv10Region* other = f_.Add(4, 5, 1, 1);
    f_.scene->SetActiveRegion(picture_);
    ASSERT_EQ(palette_.Region(), picture_);
    // Pending events run first, so that a refresh posted to the event loop is already in the texts
    // read here.
    const auto fields = [this] {
        QCoreApplication::processEvents();
        return QStringList{palette_.X().text(), palette_.Y().text(), palette_.W().text(), palette_.H().text()};
    };
    // What a palette opened now shows for the picture.
    const auto afresh = [this] {
        CPropertiesPalette fresh(*f_.scene, nullptr);
        fresh.SetRegion(picture_);
        return QStringList{fresh.X().text(), fresh.Y().text(), fresh.W().text(), fresh.H().text()};
    };

    CanvasShuffle shuffle(*f_.scene, nullptr);
    shuffle.Shuffle(5);
    // Were the picture still at 1, the comparison that follows would hold even for a palette that
    // never refreshed.
    ASSERT_NE(Geometry().x, 1) << "the shuffle moves the picture";
    EXPECT_EQ(fields(), afresh());

    ASSERT_EQ(f_.shell.commands.size(), 1U);
    f_.shell.commands.back()->undo();
    // The undo moves both pictures, and each move may be reported to the palette. Following a
    // region must not make it the shown one.
    EXPECT_EQ(palette_.Region(), picture_) << "the step moved the other picture last";
    EXPECT_EQ(fields(), (QStringList{"1.000", "1.000", "2.00", "3.00"}));

    // Pages too small for where the pictures stand: they are laid out anew.
    LayoutPageSize size = f_.scene->PageLayout().PageSize();
    // The picture reaches from 1 to 4 inches down and the other one starts at 5, so neither fits a
    // page 3.5 inches long.
    size.page.width = size.page.length = 3.5f;
    f_.scene->PageLayout().SetPageSize(size);
    RelayOutPictures(*f_.scene);
    ASSERT_NE(other->pos(), QPointF(4000, 5000));
    EXPECT_NE(fields().front(), "1.000");
    EXPECT_EQ(fields(), afresh());

    // A refresh that changes no number leaves a number being typed alone.
    test::type_into(palette_.W(), "7");
    palette_.FollowRegion(*picture_);
    EXPECT_EQ(fields().at(2), "7");
}

TEST_F(Palette, AGuideKeepsItsPlaceOnItsPageWhenThePagesChangeSize)
{
    auto* guide = new Cv10Guide(f_.scene->Guides(), true);
    f_.scene->addItem(guide);
    // 10.5 inches across the scene is 10.5 - 8.5 = 2.000 on the second page. Once pages are 10
    // inches wide, the same spot reads 10.5 - 10 = 0.500.
    guide->setPos(10500 - Cv10Guide::HalfThickness, 0);
    palette_.SetGuide(guide);
    EXPECT_EQ(palette_.GuidePosition().text(), "2.000");
    LayoutPageSize size = f_.scene->PageLayout().PageSize();
    size.page.width = 10;
    f_.scene->PageLayout().SetPageSize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(palette_.GuidePosition().text(), "0.500");
    delete guide;
}

class ScaleItem : public Palette {
protected:
    ScaleItem()
    {
        item_.show();
        f_.scene->SetActiveRegion(picture_);
        item_.SetRegion(picture_);
    }
    // Indices for Field(), so their order has to match the order of the item's fields.
    enum { kX, kY, kWidth, kHeight, kScaleX, kScaleY };

    CScaleProperties item_{*f_.scene};
};

TEST_F(ScaleItem, AWidthWithConstrainedProportionsScalesBothWaysAsOneStep)
{
    EXPECT_EQ(item_.Field(kScaleX).text(), "1.00");
    // Doubling the width from 2 to 4 takes the height from 3 to 6 and both scales to 2.00. All of
    // it is a single command, so one undo brings both sides back.
    Type(item_.Field(kWidth), "4");
    EXPECT_NEAR(Geometry().width, 4, 1e-6);
    EXPECT_NEAR(Geometry().height, 6, 1e-6);
    EXPECT_EQ(item_.Field(kScaleX).text(), "2.00");
    EXPECT_EQ(item_.Field(kScaleY).text(), "2.00");
    ASSERT_EQ(f_.shell.commands.size(), 1U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Scale");
    f_.shell.commands.back()->undo();
    EXPECT_NEAR(Geometry().width, 2, 1e-6);
    EXPECT_NEAR(Geometry().height, 3, 1e-6);
}

TEST_F(ScaleItem, FieldsWithoutAcceptableNumbersKeepTheRegionAndAMoveAcrossZeroIsAStep)
{
    for (const char* typed : {"", "0", "10000.5"}) {
        Type(item_.Field(kWidth), typed);
        Type(item_.Field(kScaleX), typed);
        EXPECT_NEAR(Geometry().width, 2, 1e-6) << typed;
    }
    EXPECT_TRUE(f_.shell.commands.empty());

    Type(item_.Field(kX), "0.5");
    // A comparison by size alone would take 0.5 and -0.5 for the same place and lose the move.
    Type(item_.Field(kX), "-0.5");
    ASSERT_EQ(f_.shell.commands.size(), 2U) << "from 0.5 to -0.5 is a move, however alike their sizes";
    EXPECT_EQ(f_.shell.commands.back()->text(), "Move");
    Type(item_.Field(kX), "-0.5");
    EXPECT_EQ(f_.shell.commands.size(), 2U) << "the same place again is no step";
}

TEST_F(ScaleItem, WithoutARegionTheFieldsWaitAndTheHeaderSaysSo)
{
    // The spy has to be connected before the region is taken away, or the header text sent at that
    // moment is missed.
    QSignalSpy summaries(&item_, &CScaleProperties::SignalScaleProperties);
    item_.SetRegion(nullptr);
    EXPECT_FALSE(item_.Field(kX).isEnabled());
    EXPECT_FALSE(item_.Constrain().isEnabled());
    EXPECT_EQ(summaries.last().at(0).toString(), "No image selected");
    item_.SetRegion(picture_);
    EXPECT_EQ(summaries.last().at(0).toString(), "2.00 x 3.00 @ 1.000, 1.000");
    test::screenshot(item_, "size_and_position_item");
}

TEST_F(Palette, TheTransparencyItemSaysHowOpaqueTheRegionIs)
{
    CTransparencyProperties item;
    QSignalSpy summaries(&item, &CTransparencyProperties::SignalTransparency);
    item.SetRegion(nullptr);
    EXPECT_FALSE(item.Slider().isEnabled());
    EXPECT_EQ(summaries.last().at(0).toString(), "No image selected");
    item.SetRegion(picture_);
    // The slider runs in steps of 255: 128 is 50.2 percent and shows as 50, while 1 is 0.4 percent
    // and shows as 0, yet the region keeps the exact value.
    for (const auto& [value, percent] : {std::pair{255, "100"}, std::pair{128, "50"}, std::pair{1, "0"}}) {
        item.Slider().setValue(value);
        EXPECT_EQ(summaries.last().at(0).toString(), QStringLiteral("Opaque at %1 percent").arg(percent));
        EXPECT_EQ(picture_->Opacity(), value);
    }
}

class StepItem : public Palette {
protected:
    StepItem()
    {
        item_.show();
        f_.scene->SetActiveRegion(picture_);
        item_.SetRegion(picture_);
    }
    CStepAndRepeatState Tiling() const
    {
        CStepAndRepeatState state;
        picture_->GetStepAndRepeat(state);
        return state;
    }
    enum { kSteps, kSpaceX, kRepeats, kSpaceY, kWidth, kHeight };

    CStepAndRepeatProperties item_{*f_.scene};
};

TEST_F(StepItem, SpacingsStepsAndModesAreTheirOwnStepsOrNone)
{
    item_.Mode().setCurrentIndex(1);
    EXPECT_EQ(Tiling().mode, 1);
    EXPECT_TRUE(f_.shell.commands.empty()) << "a mode is no undo step";
    Type(item_.Field(kSpaceX), "0.25");
    EXPECT_DOUBLE_EQ(Tiling().spacing_x, 0.25);
    ASSERT_EQ(f_.shell.commands.size(), 1U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Tile Spacing");
    Type(item_.Field(kSteps), "3");
    EXPECT_DOUBLE_EQ(Tiling().steps, 3);
    ASSERT_EQ(f_.shell.commands.size(), 2U);
    EXPECT_EQ(f_.shell.commands.back()->text(), "Tile Geometry");
    // Leaves open how many decimals the field shows.
    EXPECT_THAT(item_.Field(kSteps).text().toStdString(), ::testing::StartsWith("3"));
    test::screenshot(item_, "step_and_repeat_item");
}

TEST_F(StepItem, TilingsThatWouldCollapseTheRegionAreRefused)
{
    const CStepAndRepeatState before = Tiling();
    // The picture is 2 inches wide. A spacing of -2 puts the next copy right on top of the last (2
    // - 2 = 0), -3 would make the copies run backwards, and a width of 1 is less than one copy.
    for (const auto& [field, typed] : {std::pair{kSteps, ""}, std::pair{kSteps, "0"}, std::pair{kWidth, "0"},
                                       std::pair{kWidth, "1"}, std::pair{kSpaceX, "-2"}, std::pair{kSpaceX, "-3"}}) {
        Type(item_.Field(field), typed);
        EXPECT_EQ(Tiling(), before) << field << " " << typed;
    }
    EXPECT_TRUE(f_.shell.commands.empty());
}

TEST_F(StepItem, TheCutterTakesWholeCopiesAndSpacesThemForTheCut)
{
    f_.settings.Preferences.EngageCutter = true;
    f_.settings.Preferences.SpaceBetweenCutAndImage = 0.1;
    CStepAndRepeatState tiling = Tiling();
    tiling.steps = 2.6;
    EXPECT_EQ(ShownStepAndRepeat(tiling, f_.settings.Preferences, false).steps, 3);
    // The item was filled before the cutter was engaged; setting the region again makes it read
    // the changed preferences.
    item_.SetRegion(picture_);
    EXPECT_FALSE(item_.Field(kWidth).isEnabled());
    EXPECT_EQ(item_.Field(kSpaceX).text(), "0.20") << "twice the cut's offset";
    // The keys arrive one at a time: 2 is taken, the point is refused, and 5 is appended, which
    // makes 25.
    Type(item_.Field(kSteps), "2.5");
    EXPECT_EQ(item_.Field(kSteps).text(), "25") << "whole numbers only: the point is refused";
    EXPECT_DOUBLE_EQ(Tiling().steps, 25);
}

} // namespace
} // namespace ov::app

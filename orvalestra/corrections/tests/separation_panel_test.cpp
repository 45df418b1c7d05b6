/*
 * Checks the functions behind the separations panel directly on an SSeparationSettings, with no
 * widget involved. The planes are named with SetPlanes first, then a function such as
 * ApplyMeshPreset or ApplyInkValues changes the settings in place, and the result is read back by
 * plane name. Dot shapes are stored as codes, so the checks turn them into names through
 * CDotShapes.
 */
#include "corrections/model/separations/separation_panel.h"
#include "corrections/separations/records/dot_shapes.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// The spot comes last, so it has index 4, the number expected when the four process inks are
// excluded.
const QStringList kPage{"Cyan", "Magenta", "Yellow", "Black", "Gold"};

TEST(SeparationPanel, AMeshPresetScreensEveryPlaneAlike)
{
    ASSERT_EQ(MeshPresets().size(), 10);
    EXPECT_EQ(MeshPresets()[5], QStringLiteral("230 mesh: 46 lpi and 22.5°"));
    EXPECT_EQ(MeshPresetRuling(MeshPresets()[5]), 46);
    EXPECT_EQ(MeshPresetRuling(QStringLiteral("Custom")), std::nullopt);
    // A preset text must be complete: without its angle it gives no ruling, just as "Custom" does.
    EXPECT_EQ(MeshPresetRuling(QStringLiteral("230 mesh: 46 lpi")), std::nullopt);

    SSeparationSettings settings;
    settings.SetPlanes(kPage);
    const ScreenChoice choice = ApplyMeshPreset(settings, 46);
    const CDotShapes& shapes = CDotShapes::Instance();
    // The returned choice holds the shape's position in Names(), whereas the plane's parameters
    // hold its code.
    EXPECT_EQ(choice, (ScreenChoice{46, 22.5, static_cast<int>(shapes.Names().indexOf("Round"))}));
    for (const QString& name : kPage) {
        const SSeparationParams params = settings.ParamsOf(name);
        EXPECT_EQ(params.frequency, 46);
        EXPECT_EQ(params.angle, 22.5);
        EXPECT_EQ(shapes.NameOfCode(params.dotShape), QStringLiteral("Round"));
    }
    EXPECT_EQ(FrequencyText(133.5), QStringLiteral("134 lpi"));
    EXPECT_EQ(AngleText(22.5), QStringLiteral("22.5°"));
}

TEST(SeparationPanel, ExcludingCmykLeavesTheSpotsAndSelectsTheFirst)
{
    EXPECT_TRUE(AreProcessInksAlone({"cyan", "MAGENTA", "Yellow", "Black"}));
    EXPECT_FALSE(AreProcessInksAlone(kPage));
    // Four process names are not enough: with Cyan twice, Magenta is missing.
    EXPECT_FALSE(AreProcessInksAlone({"Cyan", "Cyan", "Yellow", "Black"}));

    SSeparationSettings settings;
    settings.SetPlanes(kPage);
    EXPECT_EQ(ApplyExcludeCMYK(settings, true), 4);
    for (const char* ink : {"Cyan", "Magenta", "Yellow", "Black"}) {
        EXPECT_FALSE(settings.IsPrinted(ink)) << ink;
        EXPECT_FALSE(settings.IsWhiteUC(ink)) << ink;
    }
    EXPECT_TRUE(settings.IsPrinted("Gold"));
    // Switching the exclusion off prints the process inks again and gives no row to select.
    EXPECT_EQ(ApplyExcludeCMYK(settings, false), std::nullopt);
    EXPECT_TRUE(settings.IsPrinted("Cyan"));
}

TEST(SeparationPanel, ThePagesOwnScreensAndColoursApplyByName)
{
    SSeparationSettings settings;
    settings.SetPlanes(kPage);
    // "Process Cyan" reaches the plane "Cyan". Gold's last value, 0, takes away both its printing
    // and its white.
    ApplyInkValues(settings, {{"Process Cyan", {15, 120, "Line", 1}}, {"Gold", {30, 65, "Oddly", 0}}});
    EXPECT_EQ(settings.ParamsOf("Cyan").angle, 15);
    EXPECT_EQ(CDotShapes::Instance().NameOfCode(settings.ParamsOf("Cyan").dotShape), QStringLiteral("Line"));
    // A spot type that is no dot shape gets the first, "Ellipse"; an ink the page does not print is left out.
    EXPECT_EQ(CDotShapes::Instance().NameOfCode(settings.ParamsOf("Gold").dotShape), QStringLiteral("Ellipse"));
    EXPECT_FALSE(settings.IsPrinted("Gold"));
    EXPECT_FALSE(settings.IsWhiteUC("Gold"));

    // Black and Magenta share the first value 30, so that alone does not make an ink dark;
    // Yellow's low last value does not either.
    const QStringList dark =
        ApplyInkColours(settings, {{"Black", {30, 0, 0, 5}}, {"Magenta", {30, 12, 0, 12}}, {"Yellow", {80, 0, 2, 2}}});
    EXPECT_EQ(dark, QStringList({"Black"}));
    EXPECT_FALSE(settings.IsWhiteUC("Black"));
    EXPECT_TRUE(settings.IsWhiteUC("Magenta"));
    EXPECT_TRUE(settings.IsWhiteUC("Yellow"));
}

TEST(SeparationPanel, ApplyHandsOnThePrintedPlanesWithTheirSize)
{
    SSeparationSettings settings;
    settings.SetPlanes(kPage);
    ApplyMeshPreset(settings, 46);
    settings.SetPrinted("Yellow", false);
    const std::vector<SSeparationParams> printed = PrintedPlaneParams(settings, 300, 200);
    ASSERT_EQ(printed.size(), 4u);
    // Yellow is dropped, not left as a gap, so Black moves from index 3 to 2 and Gold from 4 to 3.
    EXPECT_EQ(printed[2].name, QStringLiteral("Black"));
    EXPECT_EQ(printed[2].width, 300);
    EXPECT_EQ(printed[2].height, 200);
    EXPECT_EQ(printed[3].frequency, 46);
}

} // namespace
} // namespace ov::app

/*
 * Checks a region's context menu in its two steps. The first test builds the entry list from a
 * context of flags and switches, flattens it to one line of text and compares that with the
 * expected menu, so wording, order, separators and nesting are all checked at once. The second
 * passes such a list to the menu filler with a lookup from action to QAction, and checks that the
 * QMenu holds the caller's own actions under the entries' titles.
 */
#include "layout/model/interaction/region_menu.h"
#include "layout/ui/region_menu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>

namespace ov::app {
namespace {

/// The menu as one line: titles, "|" for a separator, a submenu's entries in brackets.
QString outline(const std::vector<RegionMenuEntry>& entries)
{
    QStringList parts;
    // Submenus recurse, so nesting of any depth ends up in one string; one without entries would
    // show as "Title []".
    for (const RegionMenuEntry& entry : entries) {
        if (entry.kind == RegionMenuEntry::Kind::Separator)
            parts << "|";
        else if (entry.kind == RegionMenuEntry::Kind::Submenu)
            parts << entry.text + " [" + outline(entry.entries) + "]";
        else
            parts << entry.text;
    }
    return parts.join(", ");
}

// Lets the cases below combine raw bits with |, as in 0x1 | 0x100.
RegionFlags flags_of(std::uint32_t bits)
{
    return RegionFlags{bits};
}

TEST(RegionMenu, EntriesFollowWhatTheRegionIsAndThePrinter)
{
    // The shared pieces carry no comma at their ends, so each case adds ", " between them. A piece
    // that ends in "|" brings its closing separator along.
    const QString turn = "Copy, |, Rotate [Clockwise, Counter Clockwise], Center";
    const QString tail = "High Res with Zoom in/out, Contouring, |, Bring To Top, Push To Bottom";
    const QString correct = "Correct [Tone, Cast, Histograms, Narrow/Wide Gamut, Sharpening]";
    const QString mirror = "Mirror [Vertically, Horizontally], |";
    const QString add_background = "Add background [Frame, Solid, Image, Gallery Wrap], |";
    // The context is filled by position: flags first, then the switches. Reordering its fields
    // would silently change what these cases test.
    const struct {
        const char* what;
        RegionMenuContext context;
        QString menu;
    } cases[] = {
        {"a picture",
         {flags_of(0x1)},
         turn + ", Fit Proportionally, Fill Non-Proportionally, " + mirror + ", Add boundary..., " + add_background +
             ", " + correct + ", " + tail},
        {"a bordered PDF page with a background, on a driver's printer",
         {flags_of(0x1 | 0x4 | 0x8), false, true, true},
         turn + ", Fit Proportionally, Fill Non-Proportionally, " + mirror +
             ", Add boundary..., Reject border, Remove background, |, Correct [Narrow/Wide Gamut, Sharpening], "
             "High Res with Zoom in/out, Contouring, Generate Separations, |, Bring To Top, Push To Bottom"},
        {"a picture in a boundary",
         {flags_of(0x1), true},
         turn + ", " + mirror + ", " + add_background + ", " + correct + ", " + tail},
        {"a text", {flags_of(0x2)}, turn + ", " + mirror + ", Edit text, " + add_background + ", " + tail},
        {"a boundary", {flags_of(0x10)}, "Copy boundary, |, Rotate [Clockwise, Counter Clockwise], Center"},
        {"a framed picture",
         {flags_of(0x1 | 0x100)},
         "Copy template, Ungroup Template, |, Rotate [Clockwise, Counter Clockwise], Center"},
        {"a template background on a driver's printer",
         {flags_of(0x200), false, true},
         "Copy template, |, Rotate [Clockwise, Counter Clockwise], Center"},
        {"an exchange picture", {flags_of(0x1 | 0x1000)}, "|, Rotate [Clockwise, Counter Clockwise], Center"},
        {"a separation plane", {flags_of(0x1 | 0x2000)}, turn},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the label tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(outline(RegionMenuEntries(c.context)), c.menu) << c.what;
}

TEST(RegionMenu, TheMenuTakesTheRegionsActionsUnderTheEntriesTitles)
{
    std::map<RegionAction, QAction*> actions;
    // Owns the actions as their parent. Being declared before the menu, it is destroyed after it,
    // so the actions outlive the menu that shows them.
    QObject owner;
    for (const RegionAction what : {RegionAction::Copy, RegionAction::RotateClockwise, RegionAction::Center})
        actions[what] = new QAction(QStringLiteral("untitled"), &owner);
    QMenu menu;
    // Bit 0x10 yields Copy boundary, a separator, Rotate and Center. The lookup answers null for
    // an action that is not in the map.
    FillRegionMenu(menu, RegionMenuEntries({flags_of(0x10)}), [&](RegionAction what) {
        const auto found = actions.find(what);
        return found == actions.end() ? nullptr : found->second;
    });
    const QList<QAction*> shown = menu.actions();
    // Must stop the test on failure, since the lines below index up to shown[3].
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], actions[RegionAction::Copy]);
    // The action was created as "untitled", so this text can only have come from the entry.
    EXPECT_EQ(shown[0]->text(), "Copy boundary");
    EXPECT_TRUE(shown[1]->isSeparator());
    ASSERT_NE(shown[2]->menu(), nullptr);
    EXPECT_EQ(shown[2]->text(), "Rotate");
    // The region gives no counter-clockwise action here: the submenu holds the clockwise one alone.
    EXPECT_EQ(shown[2]->menu()->actions(), QList<QAction*>{actions[RegionAction::RotateClockwise]});
    EXPECT_EQ(shown[3]->text(), "Center");
}

} // namespace
} // namespace ov::app

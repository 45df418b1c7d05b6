/*
 * Gives first-time sizes and positions for windows by their settings group, from a fixed table or,
 * for other groups, from the screen's size.
 */
#include "shell/records/window_places.h"

#include <array>

namespace ov::app {
namespace {

constexpr int kCornerInset = 50;
constexpr int kScreenMargin = 100;

struct GroupPlace {
    const char* group;
    WindowPlaceDefaults place;
};

const std::array<GroupPlace, 5>& group_places()
{
    static const std::array<GroupPlace, 5> table{{
        {kBorderBrowserState, {.size = {400, 300}, .bottom_right = true}},
        {kUndoWindowState, {.size = {200, 200}}},
        {kRebuildWindowState, {.size = {650, 400}}},
        {kRollOfSettingsState, {.size = {350, 500}, .visible = true, .position = {100, 100}}},
        {kPrintIntentWindowState, {.size = {500, 300}}},
    }};
    return table;
}

} // namespace

QPoint WindowPlaceDefaults::PositionFor(QSize window, QSize screen) const
{
    if (!bottom_right)
        return position;
    // A 400 x 300 window on a 1920 x 1080 screen goes to 1920 - 50 - 400 = 1470, 1080 - 50 - 300 =
    // 730.
    return {screen.width() - kCornerInset - window.width(), screen.height() - kCornerInset - window.height()};
}

WindowPlaceDefaults WindowPlaceDefaultsFor(const QString& group, QSize primary_screen)
{
    for (const GroupPlace& row : group_places())
        if (group == row.group)
            return row.place;
    // With the default position of 50, 50 this leaves 50 pixels free on each side: 1820 x 980 on a
    // 1920 x 1080 screen.
    return {.size = primary_screen - QSize(kScreenMargin, kScreenMargin)};
}

} // namespace ov::app

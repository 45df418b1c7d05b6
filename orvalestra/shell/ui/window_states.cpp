/*
 * Ties a settings group to a window's geometry: restoring hands the Qt helper the group along with
 * defaults worked out for the primary screen, and saving writes the same group.
 */
#include "shell/ui/window_states.h"

#include "qt/window_state.h"
#include "shell/records/window_places.h"

namespace ov::app {

void RestoreWindowState(const ProgramContext& context, const QString& group, QWidget& window)
{
    const QSize screen(context.screens.PrimaryScreenWidth(), context.screens.PrimaryScreenHeight());
    const WindowPlaceDefaults place = WindowPlaceDefaultsFor(group, screen);
    // The default position is a function because it depends on the window's size.
    qt::RestoreWindowGeometry(
        context.settings.settings(), group, window,
        {.size = place.size,
         .position = [place, screen](QSize window_size) { return place.PositionFor(window_size, screen); },
         .visible = place.visible});
}

void SaveWindowState(const ProgramContext& context, const QString& group, const QWidget& window)
{
    qt::SaveWindowGeometry(context.settings.settings(), group, window);
}

} // namespace ov::app

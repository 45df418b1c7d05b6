/*
 * Passes preference changes straight on to the layout pages and the shell, without keeping any
 * state of its own.
 */
#include "shell/ui/preferences/window_preferences_host.h"

#include "canvas/model/layout_pages.h"
#include "shell/model/shell_host.h"

namespace ov::app {

void WindowPreferencesHost::SetBookGap(float inches)
{
    // The pages take the gap in thousandths of an inch: 0.25 becomes 250.
    pages_.SetBindingGap(static_cast<double>(inches) * 1000);
}

void WindowPreferencesHost::ReapplyPageSize()
{
    // The window follows the pages' PageSizeTaken.
    pages_.ApplyPageSize();
}

void WindowPreferencesHost::TemplatesForVokChanged(bool)
{
    shell_.DoUpdateActions();
}

} // namespace ov::app

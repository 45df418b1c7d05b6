/*
 * Announces the dock's closing before the base class handles it.
 */
#include "shell/ui/generic_browser_dock.h"

namespace ov::app {

void CGenericBrowserDock::closeEvent(QCloseEvent* event)
{
    emit OnBeingClosed();
    QDockWidget::closeEvent(event);
}

} // namespace ov::app

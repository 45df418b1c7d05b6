/*
 * Routes the platform's file-open events to a started main window, or else to a waiting list, and
 * leaves other events to QApplication.
 */
#include "shell/ui/ov_application.h"

#include "shell/ui/main_window.h"

#include <QFileOpenEvent>

namespace ov::app {

C_OV_Application::C_OV_Application(int& argc, char** argv) : QApplication(argc, argv) {}

C_OV_Application::~C_OV_Application() = default;

bool C_OV_Application::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    if (window_ && window_->Started())
        window_->OpenFile(path);
    else
        pending_ << path;
    // True marks the event as handled.
    return true;
}

} // namespace ov::app

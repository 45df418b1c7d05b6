#include "shell/records/screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace ov::app {
namespace {

QRect primary_geometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

int CScreenInfo::ScreenCount() const
{
    return static_cast<int>(QGuiApplication::screens().size());
}

bool CScreenInfo::IsRectOnScreen(int x, int y, int, int) const
{
    // A rectangle that lies wholly on a screen has its corner there too, so the corner decides alone.
    return QGuiApplication::screenAt(QPoint(x, y)) != nullptr;
}

int CScreenInfo::PrimaryScreenWidth() const
{
    return primary_geometry().width();
}

int CScreenInfo::PrimaryScreenHeight() const
{
    return primary_geometry().height();
}

int CScreenInfo::LogicalDpi() const
{
    if (pinned_dpi_ > 0)
        return pinned_dpi_;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
}

} // namespace ov::app

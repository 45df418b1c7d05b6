// What the program knows of the desktop's screens, to size and place its windows.
#pragma once

#include <QRect>

namespace ov::app {

class CScreenInfo {
public:
    int ScreenCount() const;
    /// Whether the rectangle's top-left corner lies on some screen, so that the user can reach the window.
    bool IsRectOnScreen(int x, int y, int width, int height) const;
    int PrimaryScreenWidth() const;
    int PrimaryScreenHeight() const;
};

} // namespace ov::app

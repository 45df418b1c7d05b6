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
    /// The primary screen's logical dots per inch, which sizes printed text on the canvas; 96 without a screen.
    int LogicalDpi() const;
    /// Holds the resolution at a value of its own, as tests do so that sizes that depend on text are stable; 0
    /// follows the screen again.
    void PinLogicalDpi(int dpi) { pinned_dpi_ = dpi; }

private:
    int pinned_dpi_ = 0;
};

} // namespace ov::app

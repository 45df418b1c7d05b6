// The canvas's tools' pictures, SVG files drawn for the program, under ":/new/prefix1/Resources/".
#pragma once

namespace ov::app {

/// Makes the pictures available; they live in a static library, whose resources only a program that asks keeps.
void InitCanvasPictures();

} // namespace ov::app

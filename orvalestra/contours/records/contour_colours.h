// The colours in which contours are drawn, shared by everyone who draws them.
#pragma once

#include <QColor>

namespace ov::app {

const QColor& ContourColorOrange();
const QColor& ContourColorViolet();
const QColor& ContourColorAzure();
const QColor& ContourColorRed();

} // namespace ov::app

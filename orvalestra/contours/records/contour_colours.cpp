/*
 * Each function hands out a reference to its own static colour, built on the first call and valid
 * until the program ends.
 */
#include "contours/records/contour_colours.h"

namespace ov::app {

const QColor& ContourColorOrange()
{
    static const QColor colour(255, 128, 0);
    return colour;
}

const QColor& ContourColorViolet()
{
    static const QColor colour(128, 0, 255);
    return colour;
}

const QColor& ContourColorAzure()
{
    static const QColor colour(0, 128, 255);
    return colour;
}

const QColor& ContourColorRed()
{
    static const QColor colour(255, 0, 0);
    return colour;
}

} // namespace ov::app

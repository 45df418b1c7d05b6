/*
 * Holds the table of what each browser kind shows and stores, and turns size factors into icon and
 * font sizes.
 */
#include "import/model/browser/browser_kinds.h"

#include "canvas/records/drag_formats.h"

#include <cmath>

namespace ov::app {

const BrowserKindRow& BrowserKindInfo(int kind)
{
    // The kind is the index, so the rows must stay in the order of BrowserKind.
    static const BrowserKindRow kRows[] = {
        {{"*.jpg", "*.jpeg", "*.JPG", "*.JPEG", "*.tif", "*.tiff", "*.TIF", "*.TIFF", "*.psd", "*.PSD", "*.pdf",
          "*.PDF", "*.png", "*.PNG"},
         kFilmStripDragFormat,
         &SAppPreferences::BrowserIconsSizeFactor,
         &SAppPreferences::BrowserFontSizeFactor,
         &SAppPreferences::BrowserIsAListView,
         true,
         true},
        {{"*.psd"},
         kBorderDragFormat,
         &SAppPreferences::BordersIconsSizeFactor,
         &SAppPreferences::BordersFontSizeFactor,
         &SAppPreferences::BordersIsAListView,
         false,
         false},
        {{"*.ovcontour", "*.svg"},
         kContourDragFormat,
         &SAppPreferences::ShapesIconsSizeFactor,
         &SAppPreferences::ShapesFontSizeFactor,
         &SAppPreferences::ShapesIsAListView,
         false,
         true},
    };
    // An unknown kind gets the image browser's row.
    return kRows[kind >= 0 && kind <= 2 ? kind : 0];
}

int BrowserIconSide(int factor)
{
    // Factor 0 gives 32, 50 gives 80 and 100 gives 128.
    return 32 - int(std::trunc(factor * -0.01 * 96.0));
}

int BrowserFontPoints(int factor)
{
    // Factor 0 gives 8, 50 gives 14 and 100 gives 20; fractions are dropped, so 10 gives 9.
    return 8 - int(std::trunc(factor * -0.01 * 12.0));
}

} // namespace ov::app

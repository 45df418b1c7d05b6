// The canvas names the fonts that layouts have always named; this maps them to the metric-compatible fonts that the
// system installs, so that labels, rulers and page numbers measure alike everywhere.
#pragma once

namespace ov::app {

/// "Arial" and "Helvetica" become Liberation Sans, "Courier New" Liberation Mono. Call once, before painting.
void MapCanvasFonts();

} // namespace ov::app

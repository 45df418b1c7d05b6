// Draws a page band by band, on several threads, in memory that does not grow with the page.
#pragma once

#include "converters/pdf/colour_settings.h"
#include "converters/pdf/document.h"
#include "converters/pdf/view.h"

#include <functional>

namespace ov::pdf {

/// Takes whole rows, top to bottom, on the thread that asked for them. It may throw to end the rendering.
using RowSink = std::function<void(ByteView rows)>;
/// Takes each thing that was drawn otherwise than the page says, once, after the last row.
using NoteSink = std::function<void(const std::string& note)>;

/// Interleaved 8-bit pixels, composed over white paper; `with_alpha` puts each pixel's coverage before it.
/// Both functions throw PdfError at the first band with damaged content, and must not be called on the thread pool.
void render_composite(const Document& document, const View& view, const ColourSettings& colours, bool with_alpha,
                      const RowSink& sink, const NoteSink& notes = {});

/// Each row holds a row of every named plate in turn, with 255 for full ink. An ink that the page lacks stays blank.
/// Gray and CMYK colours keep their numbers; others go through the output profile when that is a CMYK one.
void render_plates(const Document& document, const View& view, const ColourSettings& colours,
                   const std::vector<std::string>& inks, const RowSink& sink, const NoteSink& notes = {});

} // namespace ov::pdf

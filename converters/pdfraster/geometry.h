// From the size of a page and the command line to the pixels that are delivered.
#pragma once

#include "converters/pdf/document.h"
#include "converters/pdf/view.h"
#include "converters/pdfraster/settings.h"
#include "formats/converter_stream.h"

namespace ov::pdfraster {

struct Geometry {
    pdf::View view;
    /// With its sizes filled in.
    ConverterRasterHeader header;
};

/// Throws PdfError when the picture would be empty or absurdly large.
Geometry lay_out(const Settings& settings, pdf::PageSize page);

/// Turns fractions of the page into fractions of the view's window.
CutPathBlock relative_to_window(CutPathBlock paths, const pdf::View& view);

} // namespace ov::pdfraster

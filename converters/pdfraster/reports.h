// The XML documents about a page's inks that follow the stream. Each is written as its length, its text and a NUL.
#pragma once

#include "converters/pdf/survey.h"
#include "converters/pdfraster/ink_list.h"

namespace ov::pdfraster {

void WriteInkListXml(OutputStream& out, const std::vector<InkRecord>& inks);
/// The values are in the 16-bit encoding of version 2 ICC profiles.
void WriteSpotLabsXml(OutputStream& out, const std::vector<pdf::SpotColour>& spots);

} // namespace ov::pdfraster

// Contour documents: the XML text in which a contour set is stored, before it is enciphered.
#pragma once

#include "contours/core/contour_set.h"

#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
class XMLPrinter;
} // namespace tinyxml2

namespace ov::app {

/// The cuttable entries of the set with their segments, and the set's parameters, as indented XML followed by one NUL.
std::string PrintContourDocument(const CContourSet& set);

/// Fills a set that has no entries. False for text that is no contour document, or whose `contours` or `Segments`
/// element counts less than one; the set may then hold what was read so far. Entries and segments beyond their count
/// are ignored, and nothing is set aside for a count before its elements are read.
bool ParseContourDocument(CContourSet& set, std::string_view text);

void WriteContourEntry(tinyxml2::XMLPrinter& printer, const CContourEntry& entry);
void WriteContourSegment(tinyxml2::XMLPrinter& printer, const CContourSegment& segment);
bool ReadContourEntry(const tinyxml2::XMLElement& element, CContourEntry& entry);
void ReadContourSegment(const tinyxml2::XMLElement& element, CContourSegment& segment);

} // namespace ov::app

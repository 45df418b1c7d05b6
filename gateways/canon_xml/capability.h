// The answer to -Q: one block of kind 9 holding the "Query" document of the printer's media and page sizes.
#pragma once

#include "gateways/canon_xml/media.h"
#include "gateways/canon_xml/models.h"
#include "platform/bytes.h"

namespace ov::canon {

/// The document made from the media database, followed by its zero byte.
std::string capability_document(const Model& model, const std::vector<CanonMedium>& media,
                                const std::vector<CanonPageSize>& pages);
/// The stored answer of a model family, exactly as it goes out; empty for none.
std::string_view built_in_description(BuiltInText text);

/// The block: the payload's length (the header not counted), the kind 9, the payload.
Bytes capability_block(std::string_view payload);

} // namespace ov::canon

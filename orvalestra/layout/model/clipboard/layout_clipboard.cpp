/*
 * Holds one deep copy at a time. Copying first empties the store, then climbs from a framed
 * picture to its template background and builds one of two kinds of entry from that region's
 * flags. Readers tell the kinds apart by which pointers are set.
 */
#include "layout/model/clipboard/layout_clipboard.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <algorithm>

namespace ov::app {

// Defined here because the unique_ptr members need complete types, which the header only declares.
ClipboardEntry::ClipboardEntry() = default;
ClipboardEntry::ClipboardEntry(ClipboardEntry&&) noexcept = default;
ClipboardEntry& ClipboardEntry::operator=(ClipboardEntry&&) noexcept = default;
ClipboardEntry::~ClipboardEntry() = default;

LayoutClipboard::LayoutClipboard() = default;

LayoutClipboard::~LayoutClipboard()
{
    Clear();
}

void LayoutClipboard::Clear()
{
    // An entry's members are destroyed in reverse order, the background before its template data,
    // so the frames are emptied while both still exist.
    for (ClipboardEntry& entry : entries_)
        if (!entry.region && entry.templateData)
            entry.templateData->frames.clear();
    entries_.clear();
}

void LayoutClipboard::Copy(RegionHost& host, Cv10Region& source)
{
    // The old entries go before the source is read, so the source must not be a region held here.
    Clear();
    Cv10Region* region = &source;
    if (region->State().flags.has(RegionFlag::InTemplateFrame) && region->OwnerTemplateBackground())
        region = region->OwnerTemplateBackground();
    ClipboardEntry entry;
    if (region->State().flags.has(RegionFlag::TemplateBackground) && region->TemplateFrames()) {
        // Where each picture stands in its frame now, so that the paste puts it there again.
        region->TemplateFrames()->UpdateFrameOffsets(*region);
        entry.templateData = std::make_unique<CTemplateData>(*region->TemplateFrames());
        entry.templateBackground = std::make_unique<Cv10Region>(host, *region);
    } else {
        entry.region = std::make_unique<Cv10Region>(host, *region);
    }
    entries_.push_back(std::move(entry));
}

bool LayoutClipboard::HasTemplate() const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const ClipboardEntry& entry) { return entry.templateData != nullptr; });
}

const Cv10Region* LayoutClipboard::Region() const
{
    return entries_.empty() ? nullptr : entries_.front().region.get();
}

} // namespace ov::app

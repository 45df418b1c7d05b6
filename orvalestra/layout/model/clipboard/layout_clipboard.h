// The layout's own clipboard: one picture, or one template background with its template, copied deep. The canvas
// copies into it and pastes from it. Its copies are regions of the layout that made them, which clears the clipboard
// before it goes.
#pragma once

#include <memory>
#include <vector>

namespace ov::app {

class CTemplateData;
class Cv10Region;
class RegionHost;

/// One entry of the layout's clipboard: a picture, or a template background with its template.
struct ClipboardEntry {
    ClipboardEntry();
    ClipboardEntry(ClipboardEntry&&) noexcept;
    ClipboardEntry& operator=(ClipboardEntry&&) noexcept;
    ~ClipboardEntry();

    std::unique_ptr<Cv10Region> region;
    std::unique_ptr<CTemplateData> templateData;
    std::unique_ptr<Cv10Region> templateBackground;
};

class LayoutClipboard {
public:
    LayoutClipboard();
    ~LayoutClipboard();
    LayoutClipboard(const LayoutClipboard&) = delete;
    LayoutClipboard& operator=(const LayoutClipboard&) = delete;

    /// Takes a copy of `region`, for `host`, in place of what the clipboard held. A picture in a template frame is
    /// copied as its template background with the whole template, each picture where it stands in its frame now.
    void Copy(RegionHost& host, Cv10Region& region);
    void Clear();
    bool Empty() const { return entries_.empty(); }
    bool HasTemplate() const;
    /// The copied picture; none for a template or an empty clipboard.
    const Cv10Region* Region() const;
    /// What a paste takes; none while the clipboard is empty.
    const ClipboardEntry* Front() const { return entries_.empty() ? nullptr : &entries_.front(); }

private:
    std::vector<ClipboardEntry> entries_;
};

} // namespace ov::app

// What the undo commands ask of the layout: page origins, the list of regions, and the refreshes after a region's
// state was put back. The scene implements it.
#pragma once

#include <QPointF>

namespace ov::app {

class Cv10Region;

class UndoLayout {
public:
    virtual ~UndoLayout() = default;
    /// Of the page with this index, in inches.
    virtual QPointF PageOrigin(int page_index) const = 0;
    /// The index of the page that holds a layout point in inches; -1 for none.
    virtual int PageAt(QPointF point) const = 0;
    virtual void RemoveRegion(Cv10Region& region) = 0;
    /// Back into the layout at `index` of the list of regions, shown and current.
    virtual void InsertRegion(Cv10Region& region, int index) = 0;
    virtual bool ContainsRegion(const Cv10Region& region) const = 0;
    virtual int IndexOf(const Cv10Region& region) const = 0;
    /// The region's pages, the settings panel and the properties palette.
    virtual void RefreshRegion(Cv10Region& region) = 0;
    /// Until the matching release, each region's refreshes wait and merge into one. A layout that refreshes at once
    /// holds nothing.
    virtual void HoldRefreshes() {}
    virtual void ReleaseRefreshes() {}
};

/// Holds a layout's refreshes for as long as it lives.
class HeldRefreshes {
public:
    explicit HeldRefreshes(UndoLayout& layout) : layout_(layout) { layout_.HoldRefreshes(); }
    ~HeldRefreshes() { layout_.ReleaseRefreshes(); }
    HeldRefreshes(const HeldRefreshes&) = delete;
    HeldRefreshes& operator=(const HeldRefreshes&) = delete;

private:
    UndoLayout& layout_;
};

} // namespace ov::app

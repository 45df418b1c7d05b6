// What a page renderer asks its receiver from the renderer's own thread.
#pragma once

namespace ov::app {

class PageVisibility {
public:
    /// Answers from a view of the receiver's geometry that its own thread published.
    virtual bool isPageVisible(int page) const = 0;

protected:
    ~PageVisibility() = default;
};

} // namespace ov::app

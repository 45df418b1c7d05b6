// What the layout keeps of its templates between operations: a private copy of the last template background, which
// comes back when every region is deleted in template mode, and the linked template deployed last.
#pragma once

#include <memory>

namespace ov::app {

class CLinkedTemplateData;
class Cv10Region;
class RegionHost;

class LayoutTemplates {
public:
    LayoutTemplates();
    ~LayoutTemplates();
    LayoutTemplates(const LayoutTemplates&) = delete;
    LayoutTemplates& operator=(const LayoutTemplates&) = delete;

    /// A copy of `background`, for `host`, in place of the one kept before.
    void SetBackgroundCopy(RegionHost& host, const Cv10Region& background);
    const Cv10Region* BackgroundCopy() const { return background_copy_.get(); }
    /// None outside linked-template mode.
    CLinkedTemplateData* Linked() const { return linked_.get(); }
    void SetLinked(std::unique_ptr<CLinkedTemplateData> linked);
    /// Both go, before the layout whose regions they copy.
    void Clear();

private:
    std::unique_ptr<Cv10Region> background_copy_;
    std::unique_ptr<CLinkedTemplateData> linked_;
};

} // namespace ov::app

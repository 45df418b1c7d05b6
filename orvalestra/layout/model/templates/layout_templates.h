// What the layout keeps of its templates between operations: the template deployed last, the linked template deployed
// last, the copies of their templates that the opening thread is placing, and a private copy of the last template
// background, which comes back when every region is deleted in template mode.
#pragma once

#include <memory>
#include <vector>

namespace ov::app {

class CLinkedTemplateData;
class CTemplateData;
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
    /// The page template deployed last; none outside template mode.
    CTemplateData* Current() const { return current_.get(); }
    void SetCurrent(std::unique_ptr<CTemplateData> data);
    /// None outside linked-template mode.
    CLinkedTemplateData* Linked() const { return linked_.get(); }
    void SetLinked(std::unique_ptr<CLinkedTemplateData> linked);

    /// A copy of `data` for the opening thread to place, which comes back through `TakeDeployed`.
    std::shared_ptr<CTemplateData> DeployCopy(const CTemplateData& data);
    /// Whether `data` is a copy that this template mode sent out and that has not come back yet; it comes back once.
    /// A copy sent before the template data was last cleared belongs to a deployment that is over.
    bool TakeDeployed(const CTemplateData* data);

    /// Ends template mode: the page template, the linked template and the copies on their way go.
    void ClearTemplateData();
    /// Everything goes, before the layout whose regions it copies.
    void Clear();

private:
    std::unique_ptr<Cv10Region> background_copy_;
    std::unique_ptr<CTemplateData> current_;
    std::unique_ptr<CLinkedTemplateData> linked_;
    std::vector<std::shared_ptr<CTemplateData>> deploying_;
};

} // namespace ov::app

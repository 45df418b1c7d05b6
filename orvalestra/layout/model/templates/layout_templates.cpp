#include "layout/model/templates/layout_templates.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <algorithm>

namespace ov::app {

LayoutTemplates::LayoutTemplates() = default;

LayoutTemplates::~LayoutTemplates()
{
    Clear();
}

void LayoutTemplates::SetBackgroundCopy(RegionHost& host, const Cv10Region& background)
{
    background_copy_ = std::make_unique<Cv10Region>(host, background);
}

void LayoutTemplates::SetCurrent(std::unique_ptr<CTemplateData> data)
{
    current_ = std::move(data);
}

void LayoutTemplates::SetLinked(std::unique_ptr<CLinkedTemplateData> linked)
{
    linked_ = std::move(linked);
}

std::shared_ptr<CTemplateData> LayoutTemplates::DeployCopy(const CTemplateData& data)
{
    deploying_.push_back(std::make_shared<CTemplateData>(data));
    return deploying_.back();
}

bool LayoutTemplates::TakeDeployed(const CTemplateData* data)
{
    // The list holds each copy alive, so no other record can share its address while it is listed.
    const auto found = std::find_if(deploying_.begin(), deploying_.end(),
                                    [data](const std::shared_ptr<CTemplateData>& sent) { return sent.get() == data; });
    if (!data || found == deploying_.end())
        return false;
    deploying_.erase(found);
    return true;
}

void LayoutTemplates::ClearTemplateData()
{
    current_.reset();
    linked_.reset();
    deploying_.clear();
}

void LayoutTemplates::Clear()
{
    ClearTemplateData();
    background_copy_.reset();
}

} // namespace ov::app

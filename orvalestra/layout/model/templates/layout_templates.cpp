#include "layout/model/templates/layout_templates.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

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

void LayoutTemplates::SetLinked(std::unique_ptr<CLinkedTemplateData> linked)
{
    linked_ = std::move(linked);
}

void LayoutTemplates::Clear()
{
    background_copy_.reset();
    linked_.reset();
}

} // namespace ov::app

/*
 * Gives a rebuild one interface onto the open layout: calls about regions, pages and margins go to
 * the scene, print settings and profile searches to the catalogue, and the rest to the functions
 * the window supplied. The catalogue and each of those functions may be absent; a call then does
 * nothing or gives an empty or default value, except that an error falls back to a message box.
 * The scene and the catalogue are borrowed, so both must outlive this object.
 */
#include "printing/ui/scene_rebuild_target.h"

#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/regions_scene.h"
#include "colour/model/icc_entity.h"
#include "platform/paths.h"

#include <QMessageBox>

namespace ov::app {

SceneRebuildTarget::SceneRebuildTarget(Cv10RegionsScene& scene, CICCEntity* profiles, Window window)
    : scene_(scene), profiles_(profiles), window_(std::move(window))
{
}

RegionHost& SceneRebuildTarget::Host()
{
    return scene_;
}

void SceneRebuildTarget::ApplyPrintSettings(const SavedJobColourSettings& settings)
{
    if (profiles_)
        profiles_->ApplyPrintSettings(settings);
}

void SceneRebuildTarget::DeleteAllPages()
{
    scene_.PageItems().DeleteAllPages();
}

void SceneRebuildTarget::RestoreFromJob(const JobHeaderRecord& header, int ink_limit)
{
    if (window_.restoreFromJob)
        window_.restoreFromJob(header, ink_limit);
}

Cv10Region* SceneRebuildTarget::AddRebuiltRegion(std::unique_ptr<Cv10Region> region)
{
    return scene_.AddRebuiltRegion(std::move(region));
}

void SceneRebuildTarget::AcquireJobName()
{
    if (window_.acquireJobName)
        window_.acquireJobName();
}

QPointF SceneRebuildTarget::PageOffsets() const
{
    // The printable area's corner on the page, from which the job counts its dots.
    const PageMarginsF& margins = scene_.PageLayout().PageSize().printerMargins;
    return {margins.left, margins.top};
}

ConverterList SceneRebuildTarget::Converters() const
{
    return window_.converters ? window_.converters() : ConverterList{};
}

PdfRasterSettings SceneRebuildTarget::PdfSettings() const
{
    return window_.pdfSettings ? window_.pdfSettings() : PdfRasterSettings{};
}

std::filesystem::path SceneRebuildTarget::ColourFolder() const
{
    return data_root() / "color";
}

JobProfileLookup SceneRebuildTarget::ProfileLookup() const
{
    // With no catalogue the result is an empty lookup, not one that finds nothing.
    if (!profiles_)
        return {};
    // Captures the catalogue pointer and a copy of the folder rather than this object, so the
    // lookup can outlive the target but not the catalogue.
    return [profiles = profiles_, folder = ColourFolder()](const std::string& name) -> std::optional<CProfileInfo> {
        // For example "a.icc" is searched as data_root()/color/a.icc, while "/x/a.icc" is taken as
        // it stands.
        const std::filesystem::path path = name.starts_with('/') ? std::filesystem::path(name) : folder / name;
        CProfileInfo found = profiles->FindProfileByPath(QString::fromStdString(path.string()));
        if (!found.valid)
            return std::nullopt;
        return found;
    };
}

void SceneRebuildTarget::ShowError(const QString& text)
{
    if (window_.showError) {
        window_.showError(text);
        return;
    }
    // On the heap because open() returns at once: a box on the stack would be destroyed before the
    // user saw it. WA_DeleteOnClose then frees it, even when there is no parent.
    auto* box = new QMessageBox(QMessageBox::Critical, QObject::tr("Orvalestra 12.0"), text, QMessageBox::Ok,
                                window_.messageParent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ov::app

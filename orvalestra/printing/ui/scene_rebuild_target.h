// The layout that a saved job is rebuilt into: the scene, the profile catalogue, and what the main window adds of its
// own (the print-settings roll, the converters and the PDF settings).
#pragma once

#include "printing/model/job_rebuild_run.h"

#include <functional>

class QWidget;

namespace ov::app {

class CICCEntity;
class Cv10RegionsScene;

class SceneRebuildTarget : public RebuildTarget {
public:
    struct Window {
        std::function<void(const JobHeaderRecord& header, int ink_limit)> restoreFromJob;
        std::function<void()> acquireJobName;
        std::function<ConverterList()> converters;
        std::function<PdfRasterSettings()> pdfSettings;
        /// Over which failures are shown; they never wait for the user.
        QWidget* messageParent = nullptr;
        /// Where failures go instead of a message box, as tests take them.
        std::function<void(const QString&)> showError;
    };

    /// `profiles` may be null.
    SceneRebuildTarget(Cv10RegionsScene& scene, CICCEntity* profiles, Window window);

    RegionHost& Host() override;
    void ApplyPrintSettings(const SavedJobColourSettings& settings) override;
    void DeleteAllPages() override;
    void RestoreFromJob(const JobHeaderRecord& header, int ink_limit) override;
    Cv10Region* AddRebuiltRegion(std::unique_ptr<Cv10Region> region) override;
    void AcquireJobName() override;
    QPointF PageOffsets() const override;
    ConverterList Converters() const override;
    PdfRasterSettings PdfSettings() const override;
    std::filesystem::path ColourFolder() const override;
    /// A full path finds the catalogue's profile of that path, a file name the one in the colour folder; a profile
    /// the catalogue does not list is not found.
    JobProfileLookup ProfileLookup() const override;
    void ShowError(const QString& text) override;

private:
    Cv10RegionsScene& scene_;
    CICCEntity* profiles_;
    Window window_;
};

} // namespace ov::app

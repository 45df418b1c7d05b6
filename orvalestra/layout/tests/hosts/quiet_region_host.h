// A region host without pages that lets every call pass: for tests and tools that watch a region's own work. Each
// overrides only what it looks at.
#pragma once

#include "layout/model/region/cv10_region.h"

#include <QThreadPool>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace ov::app::testing {

class QuietRegionHost : public RegionHost {
public:
    const SAppPreferences& Preferences() const override { return preferences; }
    const CPrintSetup& PrintSetup() const override { return setup; }
    PrinterState* Printer() const override { return nullptr; }
    std::vector<PageFrame> PageFrames() const override { return {}; }
    const PageFrame* PageRightOf(const PageFrame&) const override { return nullptr; }
    const PageFrame* PageBelow(const PageFrame&) const override { return nullptr; }
    QPointF PageOrigin(int) const override { return {}; }
    bool BookMode() const override { return false; }
    double BindingGap() const override { return 0; }
    PageMargins Margins() const override { return {}; }
    void ShowMessage(RegionMessage, const QString&) override {}
    Cv10Region* ActiveRegion() const override { return nullptr; }
    void SetActiveRegion(Cv10Region*) override {}
    void PushUndo(std::unique_ptr<QUndoCommand>) override {}
    void Refresh(Cv10Region&, RegionChanges) override {}
    void Forget(Cv10Region&) override {}
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return {}; }
    RegionPainter* Painter() const override { return nullptr; }
    const imaging::CCorrectionParams& DefaultCorrections() const override { return default_corrections; }
    QThreadPool& Workers() const override { return workers; }

    SAppPreferences preferences;
    CPrintSetup setup;
    imaging::CCorrectionParams default_corrections;
    /// The regions' tasks run here, and are done before the host goes.
    mutable QThreadPool workers;
};

} // namespace ov::app::testing

// The view of the corrections window's separations mode: one ink plane of a PDF page at a time as 8-bit gray, or the
// page in gray through a gray printer profile so that its tones show that profile's dot gain. It fetches what it shows
// itself: each fetch on a thread of its own, the gray renderings on a worker that lives as long as the view.
#pragma once

#include "corrections/core/separation_fetch.h"
#include "corrections/model/separations/ink_reports.h"
#include "corrections/model/separations/separation_calls.h"
#include "corrections/ui/corrections_view.h"

#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace ov::app {

class CDotGainer;
class CICCEntity;
class CSeparationsThread;

/// What the view takes from the window.
struct SeparationViewSources {
    /// The region as it was when the window opened.
    RegionState region;
    SeparationRunSettings run;
    /// The resolution the planes print at.
    int printerDpi = 360;
    /// The most bytes the planes of one fetch may take.
    std::uint64_t byteLimit = UINT64_MAX;
    /// Finds the gray printer profiles by their descriptions; may be null.
    const CICCEntity* profiles = nullptr;
    /// The print setup's last choice.
    QString dotGainProfile;
};

class CSeparationsHRRegion : public CCorrectionsHRRegion {
    Q_OBJECT

public:
    CSeparationsHRRegion(QThreadPool& pool, const HiResDataRecord& picture, SeparationViewSources sources,
                         QWidget* parent = nullptr);
    /// Ends a running fetch and gray rendering and waits for both.
    ~CSeparationsHRRegion() override;

    /// Starts the first fetch, at 90 pixels an inch.
    void PrepareRendering();
    /// Starts a fetch unless one runs.
    void StartSeparationsThread(bool screenMode);

    ViewSize DisplaySize() const override;

    bool Fetching() const { return thread_ != nullptr; }
    QProgressDialog* ProgressDialog() const { return progress_; }
    const SeparationPlaneSet& Planes() const { return planes_; }
    QStringList PlaneNames() const;
    const QByteArray& DotGainRaster() const { return dotGain_; }
    QSize DotGainSize() const { return dotGainSize_; }
    bool GrayscaleShown() const { return grayscaleShown_; }
    /// A gray rendering was asked for and has neither come nor failed.
    bool DotGainPending() const { return dotGainPending_ > 0; }
    const QString& DotGainProfile() const { return dotGainProfile_; }
    bool PrinterResolution() const { return printerResolution_; }
    int SelectedPlane() const { return selected_; }
    const std::map<QString, SInkInfo>& InkValues() const { return inkValues_; }
    const std::map<QString, SInkLab>& InkColours() const { return inkColours_; }
    const RegionState& Region() const { return sources_.region; }

signals:
    void planesNamesAcquired(QStringList outNames);
    /// A program and its arguments for the dot-gain worker.
    void startDotGain(QStringList args);
    /// The window fits the view into its pane.
    void FitRequested();
    /// A gray rendering came or failed: nothing is pending any more.
    void DotGainSettled(bool arrived);

public slots:
    void SeparationActivated(int inSep);
    void ConvertToGrayscale(QString dotGainName);
    void HandleDotGain(QByteArray inDotGainRaster, QSize inRasterSize);
    void UsePrinterResolution(bool doUse);
    void StartRenderingWhiteUC(bool doUseWhiteUC, QStringList sepsInWhite, int whiteSel, double theSpread,
                               QList<int> whiteModes);

private slots:
    void OnSeparationsThreadFinished();
    void OnDotGainFailed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The raster shown now and its size; null when there is none.
    const char* ShownRaster(qsizetype& bytes) const;
    void Recompose();
    void SayTooLarge();

    SeparationViewSources sources_;
    SeparationPlaneSet planes_;
    QByteArray dotGain_;
    QSize dotGainSize_;
    std::map<QString, SInkInfo> inkValues_;
    std::map<QString, SInkLab> inkColours_;
    QPointer<QProgressDialog> progress_;
    std::unique_ptr<CSeparationsThread> thread_;
    SWhiteUCParams white_;
    QThread dotGainWorker_;
    CDotGainer* dotGainer_ = nullptr;
    int dotGainPending_ = 0;
    bool grayscaleShown_ = false;
    QString dotGainProfile_;
    bool printerResolution_ = false;
    int selected_ = -1;
};

} // namespace ov::app

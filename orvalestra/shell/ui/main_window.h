// The layout program's main window: the canvas with its rulers in the Pages dock, the print-settings panel in the
// Dashboard dock, the browsers, the undo history, the menus, and the workers that open pictures. It is what the
// canvas and the opening thread ask of the user interface (ShellHost, ImportHost); its tools on a region, the
// following of the page size, the preferences' host, the rebuilds and the queued jobs' notices are objects of their
// own that it owns. Built hidden; StartUp brings it to life.
#pragma once

#include "canvas/core/ruler_scale.h"
#include "corrections/separations/records/separation_params.h"
#include "import/core/hot_folder.h"
#include "import/model/import_host.h"
#include "import/model/opening_operations.h"
#include "import/ui/console_pdf_window.h"
#include "layout/model/region/cv10_region.h"
#include "shell/model/shell_host.h"
#include "shell/records/default_toning.h"
#include "shell/records/program_context.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QDockWidget;
class QMenu;
class QProgressBar;
class QSplashScreen;
class QPixmap;
class QUndoView;

namespace ov::app {

class CMainToolbar;
class CPropertiesPalette;
class CConsolePDFWindow;
class CTemplatesWnd;
class CICCEntity;
class CPreferencesDlg;
class CUpgraderDlg;
class ProfileChoicePages;
class CGenericBrowserDock;
class CMyFoldersBrowser;
class COpeningThread;
class COVRelayListeningThread;
class CListenThread;
class CPrinterStateDialogs;
class CRollOfSettings;
class CRuler;
class CRulerFiller;
class CThumbnailsCache;
class Cv10RegionsScene;
class Cv10RegionsView;
class LayoutPages;
class LayoutUndoStack;
class PageSizeFollowing;
class PrinterState;
class PrinterTable;
class QueuedJobNotices;
class RelayMailslot;
class WindowPreferencesHost;
class WindowRebuild;
class WindowRegionTools;

class Cv10Window : public QMainWindow, public ShellHost, public ImportHost {
    Q_OBJECT

public:
    /// What the window is built with besides the context. Tests inject their clock and profile scan.
    struct Options {
        /// Milliseconds since some fixed point; the splash screen's times are measured by it.
        std::function<qint64()> clock;
        /// In place of the catalogue's gathering of the colour profiles, run on the thread pool at start-up; the
        /// panel restores its settings when it has ended.
        std::function<void()> profileScan;
        /// Shown at start-up; off for tests that build many windows.
        bool splash = true;
    };

    /// `printers` is read on the thread pool from here on, until StartUp has waited for it.
    Cv10Window(ProgramContext& context, PrinterTable& printers, Options options);
    Cv10Window(ProgramContext& context, PrinterTable& printers);
    ~Cv10Window() override;

    /// Restores the layout of the window, checks the printers, makes the current printer's state and shows the
    /// window; false, after a message, when there is no printer or its gateway did not answer.
    bool StartUp(const QStringList& arguments);

    // ShellHost
    void PushUndoCommand(std::unique_ptr<CUndoCommand> command) override;
    void ClearUndoHistory() override;
    void FitSceneToView() override;
    void UpdateRulerScales() override;
    void UpdateRulerRanges() override;
    void SetPagesDockTitle(const QString& text) override;
    void FocusPagesDock() override;
    void SetJobName(const QString& name) override;
    void EnsureRegionVisible(const Cv10Region& region) override;
    void ShowGuide(Cv10Guide* guide) override;
    void ShowRegion(const Cv10Region* region) override;
    void FollowRegion(const Cv10Region& region) override;
    void ShowMessage(RegionMessage kind, const QString& text) override;
    bool Warn(const QString& text, int kind) override;
    std::optional<FitMargins> AskFitMargins() override;
    bool AskQuestion(const QString& title, const QString& text) override;
    void OpenFile(const QString& path) override;
    void AddRecentFile(const QString& path) override;
    QWidget* DialogParent() const override { return const_cast<Cv10Window*>(this); }
    RegionTools* OfferedTools() override;

    // ImportHost
    PlacementSnapshot TakePlacementSnapshot() override;
    void AddRegion(const CImageDescription& image) override;
    void AddPage() override;
    void AssignBorder(Cv10Region* region, const CImageDescription& border, bool doNotPropagate) override;
    void PasteRegionAt(QPointF position_in) override;
    void RegionAcceptBackground(const ThreadData_AddBackground& request, const CImageDescription& image) override;
    void AddTemplateWndBackground(const CImageDescription& image) override;
    void DeployTemplate(CTemplateData* pageTemplate, const CImageDescription& image, bool resetBackground,
                        bool ensureVisible) override;
    void DetachRegion(Cv10Region* region) override;
    void SpawnSeparation(Cv10Region* reference, const CImageDescription& image, int index, const QString& name,
                         const QByteArray& planeBytes, const SSeparationParams& params,
                         const SWhiteUCParams& whiteUC) override;
    void FinishSeparations(Cv10Region* reference, bool hadPlanes) override;
    void ReportProgress(int percent) override;
    void ReportError(const QString& text) override;
    void ReportPrintingProgress(int job, int percent) override;
    void ReportPrintingMessage(int job, const QString& text) override;
    void PrintJobEnded(int job) override;
    void JobQueued(const std::string& printer, int job, const std::filesystem::path& folder) override;
    void ReportPrintingError(int job, const QString& text) override;
    std::vector<SSubmitJobRequest> CompletedPageJobs() override;
    void JobsSubmitted() override;
    PdfRasterSettings PdfSettings() const override;
    std::optional<PdfRegionColours> PdfPageColours() const override;
    int PdfPageCount(const QString& path) override;
    MultiPageAnswer AskMultiPage(const QString& base_name, bool show_for_all) override;

    void ZoomStep(bool in);
    void UpdateRecentFileActions();
    void RestoreMainWindowState();

    bool Started() const { return started_; }
    Cv10RegionsScene& Scene() const { return *scene_; }
    Cv10RegionsView& View() const { return *view_; }
    CPropertiesPalette& Palette() const { return *palette_; }
    CMainToolbar& MainToolbar() const { return *toolbar_; }
    CRollOfSettings& Panel() const { return *panel_; }
    PrinterState& Printer() const { return *printerState_; }
    COpeningThread& Opening() const { return *opening_; }
    /// Follows the hot folder that `settings` names, as Listen does once its dialog is accepted; false, after a
    /// message, when the folder cannot be followed.
    bool StartListening(const HotFolderSettings& settings, HotFolderTimes times = {});
    bool IsListening() const { return listening_; }
    QDockWidget& PagesDock() const { return *pagesDock_; }
    QDockWidget& DashboardDock() const { return *dashboardDock_; }
    QDockWidget& BordersDock() const { return *bordersDock_; }
    QDockWidget& ContoursDock() const { return *contoursDock_; }
    QDockWidget& UndoDock() const { return *undoDock_; }
    CRuler& HorizontalRuler() const { return *hRuler_; }
    CRuler& VerticalRuler() const { return *vRuler_; }
    CRulerFiller& RulerCorner() const { return *corner_; }
    QProgressBar& Progress() const { return *progress_; }
    QSplashScreen* Splash() const { return splash_; }
    /// The splash screen's messages in the order they were shown.
    const QStringList& SplashMessages() const { return splashMessages_; }
    CConsolePDFWindow* PdfBrowser() const { return pdfBrowser_; }
    QList<QDockWidget*> GenericBrowserDocks() const;
    CMyFoldersBrowser& GenericBrowser(int index) const;
    CPreferencesDlg& Preferences() const { return *preferences_; }
    /// The action of that object name ("actionOpen", ...).
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    /// An action whose work a later part of the program brings stays off until that part makes it available; then
    /// DoUpdateActions's rule decides.
    void SetActionAvailable(const QString& name, bool available);
    const std::array<QAction*, 5>& RecentFileActions() const { return recentFiles_; }
    /// What the colour-correction actions do once their file is chosen: the current picture's corrections go to or
    /// come from the file; without a picture the file sets the corrections that new pictures start from.
    void SaveColorCorrTo(const QString& path);
    void LoadColorCorrFrom(const QString& path);
    /// The data root's folder of corrections files.
    static QString ColorCorrectionsFolder();

signals:
    void SignalCheckForUpdates();

public slots:
    void OnLocalProfilesGathered();
    void RespondToStatusBarProgress(int inPercent);
    void RespondToThreadError(QString inStr);
    void DoUpdateActions() override;
    void SlotToAddRegion(ov::app::CImageDescription inImage);
    void SlotToSpawnSeparation(ov::app::Cv10Region* inRefRegion, ov::app::CImageDescription inImage, int index,
                               QString name, QByteArray planeBytes, ov::app::SSeparationParams sepParams,
                               ov::app::SWhiteUCParams whiteUCParams);
    void SlotToAssignBorder(ov::app::Cv10Region* inTargetRegion, ov::app::CImageDescription inImage,
                            bool inDoPropagate);
    void SlotRegionAcceptBackground(ov::app::ThreadData_AddBackground* inAddBackgr, ov::app::CImageDescription inImage);
    void SlotDeployTemplate(ov::app::CImageDescription inImage, bool ensureVisible);
    void SlotUnitsChanged();

private slots:
    void about();
    void OnViewTools();
    void OnViewProperties();
    void OnViewRegionsPaneVisible();
    void OnViewRegionsPaneDockable();
    void OnViewBordersBrowserVisible();
    void OnViewBordersBrowserDockable();
    void OnViewContoursBrowserVisible();
    void OnViewContoursBrowserDockable();
    void OnViewDashboardVisible();
    void OnViewDashboardDockable();
    void OnViewMode(int inMode);
    void OnCopy();
    void OnPaste();
    void OnCorrection(int inType);
    void OnAdd(int inType);
    void OnBackground(int inType);
    void OnTroubleshooting();
    void OnManual();
    void OnDownloadContent();
    void OnSupportClient();
    void OnMousePos(QPoint inPt);
    void OnZoomIn();
    void OnZoomOut();
    void OnAddPage();
    void OpenRecentFile();
    void OnFileOpen();
    void OnFilePrint();
    void OnFileRebuild();
    void OnFileListen();
    void OnDisableListen();
    void OnFileSaveSnapshot();
    void OnFileLoadSnapshot();
    void OnPreferences();
    void OnEditTemplates();
    void OnCheckForUpdates();
    void OnPagesLayoutChange(uint32_t inMask);
    void SaveColorCorr();
    void LoadColorCorr();
    void ResetWindows();
    void OnSaveLayoutScheme();
    void OnLaunchQueuedeck();
    void DisableUI(bool doDisable) override;
    void OnPrintJobSubmitted();
    void OnAddGenericBrowser();
    void OnCloseGenericBrowser();
    void SaveGenericBrowsers();
    void RestoreGenericBrowsers();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildPagesDock();
    void BuildDocks();
    void CreateActions();
    void CreateMenus();
    QAction* MakeAction(const char* name, const QString& text, void (Cv10Window::*slot)() = nullptr,
                        bool available = true);
    void EnableAction(const char* name, bool enabled);
    void ConnectNetworkActions();
    void BuildPreferences();
    /// The offer of sample borders (0) or shapes (1) for an empty folder, where a content server is set.
    void OfferSampleContent(int kind);
    static QPixmap SplashPicture();
    void ShowSplashMessage(const QString& text);
    void RetireSplash();
    void OpenInPdfBrowser(const QString& path);
    /// The catalogue's printer, proofer and colorize profiles, which every picture's preview goes through.
    Cv10Region::PrinterColour CurrentPrinterColour() const;
    /// A deployed template's background was added: shown when asked and the preferences keep new regions in view.
    void ShowDeployedTemplate(const Cv10Region* background, bool ensureVisible);
    /// After the printer profile changed.
    void RefreshRegionColours();
    void SetDockable(QDockWidget& dock, bool dockable);
    void ToggleDock(QDockWidget& dock);
    qint64 Now() const;

    ProgramContext& context_;
    PrinterTable& printers_;
    Options options_;
    bool started_ = false;
    bool listening_ = false;
    /// The profile scan reported before the first printer change.
    bool restorePending_ = false;
    bool panelRestored_ = false;
    /// Where File > Open starts: the folder of the last picture opened through it while the window lives, not across
    /// runs.
    QString openFolder_ = QDir::rootPath();
    /// File > Rebuild and the rebuild of the job that "--rebuild" names.
    std::unique_ptr<WindowRebuild> rebuild_;
    /// The jobs the print server took whole, until they have printed.
    std::unique_ptr<QueuedJobNotices> jobNotices_;

    std::unique_ptr<CPrinterStateDialogs> printerDialogs_;
    /// The window's own catalogue, where the context brings none.
    std::unique_ptr<CICCEntity> catalogue_;
    std::unique_ptr<ProfileChoicePages> profilePages_;
    std::unique_ptr<PrinterState> printerState_;
    // Plain futures, whose waits the thread sanitizer sees.
    std::future<QString> configuration_;
    std::future<void> profileScan_;
    std::unique_ptr<CThumbnailsCache> imageThumbnails_;
    std::unique_ptr<CThumbnailsCache> borderThumbnails_;

    QProgressBar* progress_ = nullptr;
    /// The layout's pages, which the scene shows: made before the scene, they go after it.
    std::unique_ptr<LayoutPages> pages_;
    Cv10RegionsScene* scene_ = nullptr;
    Cv10RegionsView* view_ = nullptr;
    /// What the scene opens on a region: the text editor beside it and the corrections window.
    std::unique_ptr<WindowRegionTools> regionTools_;
    /// The view, the rulers and the pictures that no page holds follow the pages' size.
    std::unique_ptr<PageSizeFollowing> pageSizeFollowing_;
    /// What the preferences change in the window at once; the preferences dialog goes before it.
    std::unique_ptr<WindowPreferencesHost> preferencesHost_;
    /// The size and position palette, a tool bar.
    CPropertiesPalette* palette_ = nullptr;
    /// The tools beside the canvas.
    CMainToolbar* toolbar_ = nullptr;
    CRuler* hRuler_ = nullptr;
    CRuler* vRuler_ = nullptr;
    CRulerFiller* corner_ = nullptr;
    RulerGeometry hRulerGeometry_;
    RulerGeometry vRulerGeometry_;
    std::unique_ptr<LayoutUndoStack> undo_;
    QUndoView* undoView_ = nullptr;
    CMyFoldersBrowser* borders_ = nullptr;
    CMyFoldersBrowser* shapes_ = nullptr;
    QDockWidget* pagesDock_ = nullptr;
    QDockWidget* dashboardDock_ = nullptr;
    QDockWidget* bordersDock_ = nullptr;
    QDockWidget* contoursDock_ = nullptr;
    QDockWidget* undoDock_ = nullptr;
    CRollOfSettings* panel_ = nullptr;
    QPointer<CConsolePDFWindow> pdfBrowser_;
    /// While the templates editor is open: it takes the background pictures that the opening thread reads for it.
    QPointer<CTemplatesWnd> templatesEditor_;
    CUpgraderDlg* upgrader_ = nullptr;
    CPreferencesDlg* preferences_ = nullptr;
    /// The tonings that new pictures take, which the preferences choose.
    DefaultToning defaultToning_;

    struct GenericBrowserEntry {
        CGenericBrowserDock* dock;
        CMyFoldersBrowser* browser;
    };
    std::vector<GenericBrowserEntry> genericBrowsers_;

    QList<QAction*> contextActions_;
    QSet<QAction*> unavailable_;
    std::array<QAction*, 5> recentFiles_{};
    QAction* recentSeparator_ = nullptr;
    QActionGroup* viewModes_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    QSplashScreen* splash_ = nullptr;
    QStringList splashMessages_;
    qint64 splashShownAt_ = 0;

    std::unique_ptr<COpeningThread> opening_;
    std::unique_ptr<RelayMailslot> mailslot_;
    std::unique_ptr<COVRelayListeningThread> relay_;
    /// The hot folder, while it listens.
    std::unique_ptr<CListenThread> listen_;
};

} // namespace ov::app

// The second half of the main window's set-up: the printers are checked, the current one is queried, the profiles
// are scanned, the workers start and the files of the command line are opened, while the splash screen tells how
// far it has come.
#include "canvas/ui/regions_scene.h"
#include "colour/model/file_type_icons.h"
#include "colour/model/icc_entity.h"
#include "import/model/browser/preview_readers.h"
#include "import/model/browser/thumbnails_cache.h"
#include "import/model/listen_thread.h"
#include "import/model/opening_thread.h"
#include "import/model/relay/relay_listening_thread.h"
#include "import/model/relay/relay_mailslot.h"
#include "import/ui/console_pdf_window.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "shell/model/window_rules.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/preferences/window_preferences_host.h"
#include "shell/ui/window_rebuild.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace ov::app {

namespace {

constexpr int kFirstRunArrangeMs = 1500;

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

QPixmap Cv10Window::SplashPicture()
{
    QSvgRenderer picture(QStringLiteral(":/shell/splash.svg"));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(picture.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.defaultSize())));
    return pixmap;
}

void Cv10Window::ShowSplashMessage(const QString& text)
{
    splashMessages_ << text;
    if (!splash_)
        return;
    splash_->showMessage(text, Qt::AlignLeft, QColor(0, 0, 0));
    // Keys and clicks wait for the event loop: the window may already show, and its menus and their shortcuts are
    // made only at the end of start-up, so a key pressed on its first frame would find no action yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Cv10Window::RetireSplash()
{
    if (!splash_)
        return;
    splash_->finish(this);
    delete splash_;
    splash_ = nullptr;
}

bool Cv10Window::StartUp(const QStringList& arguments)
{
    StartBorderThumbnailsScan(*borderThumbnails_, QtPath(data_root() / "borders"), *context_.workers);
    if (splash_) {
        splash_->show();
        splash_->raise();
        QCoreApplication::processEvents();
    }
    QCoreApplication::addLibraryPath(QtPath(GetProgramsFolder() / "lib_specifics"));
    // The browsers' workers take the kinds' icons from here on.
    PrepareFileTypeIcons();

    // Without a printer nothing of the window shows: the box is all the user sees.
    const QString configuration_error = configuration_.get();
    if (printers_.PrinterCount() == 0) {
        RetireSplash();
        QMessageBox box(QMessageBox::Critical, tr("Configuration error. No installed printers found."),
                        configuration_error, QMessageBox::Ok, this);
        box.exec();
        return false;
    }

    // The scan starts before the first printer change, so that the panel's restore never waits for a scan that
    // has not begun; the panel restores when the scan reports.
    if (options_.profileScan) {
        profileScan_ = std::async(std::launch::async, [this, scan = options_.profileScan] {
            scan();
            QMetaObject::invokeMethod(this, &Cv10Window::OnLocalProfilesGathered, Qt::QueuedConnection);
        });
    } else {
        connect(context_.profiles, &CICCEntity::SignalProfilesGathered, this, &Cv10Window::OnLocalProfilesGathered);
        context_.profiles->ScanProfiles();
    }

    ShowSplashMessage(tr("Polling the driver..."));
    printers_.SelectPrinterByName(context_.settings.settings().value(QStringLiteral("CurrentPrinter")).toString());
    panel_->SyncWithSettings();
    if (!panel_->SlotPrinterSelected(printers_.CurrentPrinterIndex())) {
        RetireSplash();
        return false;
    }
    // The layout of the window comes back once its printer has answered, so that a printer that does not answer
    // leaves nothing but its box either.
    RestoreGenericBrowsers();
    RestoreMainWindowState();
    if (restorePending_) {
        restorePending_ = false;
        OnLocalProfilesGathered();
    }
    preferencesHost_->SetBookGap(context_.settings.Preferences.BookModeGap);

    ShowSplashMessage(tr("Gathering local profiles..."));
    if (!isVisible())
        show();

    opening_->SetConverters({GetFiltersFolder(), printers_.Filters()});
    opening_->Start();
    CreateMenus();
    if (splash_)
        splash_->raise();
    DoUpdateActions();
    FitSceneToView();
    UpdateRulerScales();
    started_ = true;
    setWindowIcon(QApplication::windowIcon());

    // "--rebuild DESCRIPTION" lays out a saved job as it printed; every other argument is a file to open.
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == QLatin1String("--rebuild") && at + 1 < arguments.size())
            rebuild_->NameJobOfCommandLine(arguments[++at]);
        else
            OpenFile(arguments[at]);
    }
    if (panelRestored_)
        rebuild_->StartJobOfCommandLine();

    const int rest = SplashRemainingMs(Now() - splashShownAt_);
    if (rest == 0)
        RetireSplash();
    else
        QTimer::singleShot(rest, this, &Cv10Window::RetireSplash);

    mailslot_ = std::make_unique<RelayMailslot>(*opening_);
    relay_ = std::make_unique<COVRelayListeningThread>(*mailslot_);
    relay_->start();

    if (!context_.settings.Preferences.InitialWindowsPositionsSet) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        context_.settings.Preferences.InitialWindowsPositionsSet = true;
        QTimer::singleShot(kFirstRunArrangeMs, this, &Cv10Window::ResetWindows);
    }
    if (bordersDock_->isVisible())
        OfferSampleContent(0);
    if (contoursDock_->isVisible())
        OfferSampleContent(1);
    return true;
}

void Cv10Window::OnLocalProfilesGathered()
{
    // The first restore follows the first printer change, which the scan may outrun.
    if (!panel_->PrinterChosen()) {
        restorePending_ = true;
        return;
    }
    panel_->OnLocalProfilesGathered();
    if (!panelRestored_) {
        panelRestored_ = true;
        panel_->RestoreSettings();
        if (started_)
            rebuild_->StartJobOfCommandLine();
    }
}

} // namespace ov::app

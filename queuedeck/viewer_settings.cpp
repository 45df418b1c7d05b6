#include "queuedeck/viewer_settings.h"

namespace ov::queuedeck {
namespace {

constexpr const char* kGlobalGroup = "GlobalSettings";

} // namespace

CViewerSettings::CViewerSettings()
{
    store_.beginGroup(kGlobalGroup);
    include_images = store_.value("IncludeImages", true).toBool();
    include_profiles = store_.value("IncludeProfiles", false).toBool();
    archive_folder = store_.value("FolderToArchiveJobsInto").toString();
    cutter_on_usb = store_.value("CutterConnectedAsUSB", true).toBool();
    cutter_address = store_.value("CutterIPAddress").toString();
    store_.endGroup();
    current_host_ = store_.value("CurrentHost").toString();
    current_printer_ = store_.value("CurrentPrinter").toString();
}

CViewerSettings::~CViewerSettings()
{
    store_.beginGroup(kGlobalGroup);
    store_.setValue("IncludeImages", include_images);
    store_.setValue("IncludeProfiles", include_profiles);
    store_.setValue("FolderToArchiveJobsInto", archive_folder);
    store_.setValue("CutterConnectedAsUSB", cutter_on_usb);
    store_.setValue("CutterIPAddress", cutter_address);
    store_.endGroup();
}

void CViewerSettings::SetCurrentHost(const QString& host)
{
    if (host == current_host_)
        return;
    current_host_ = host;
    store_.setValue("CurrentHost", host);
}

void CViewerSettings::SetCurrentPrinter(const QString& printer)
{
    current_printer_ = printer;
    store_.setValue("CurrentPrinter", printer);
}

} // namespace ov::queuedeck

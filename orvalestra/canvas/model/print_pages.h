// The rules of a print of the layout that need no scene: which pages a print takes, which media type a profile with
// its own printer data leaves, the cut-out job's name, the preview that travels with a job, and which pages the hot
// folder's thresholds find ready.
#pragma once

#include "colour/core/profile_info.h"
#include "import/core/hot_folder.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ov::app {

/// What the print-settings panel and the printer give a print, as they stand when it starts.
struct PrintJobSettings {
    QString printer;
    /// The panel's job-name field, before it is cleaned.
    QString jobName = QStringLiteral("Jobname");
    /// 1-based page numbers of the panel's page range; empty for every page.
    std::vector<std::uint16_t> pageList;
    int copies = 1;
    /// The printer selector's paper options: the roll cut after the print, its length trimmed to the inked area, and
    /// the paper source's position (0 when the printer offers no choice).
    bool autoCut = false;
    bool inkedArea = false;
    int paperSource = 0;
    /// The print setup's quality and ink set, as the printer state holds them; after a print, the ones it used.
    int mediaType = 0;
    int inkSet = 0;
    /// The quality the panel shows, against which a profile's own media type is weighed; none takes `mediaType`.
    std::optional<int> panelMediaType;
    /// The printer profile used carries its own printer data, which chose the media type and ink set.
    bool privateProfile = false;
    /// The printer profile chosen in the panel; none, or an invalid one, when there is no choice.
    std::optional<CProfileInfo> printerProfile;
    /// The printer's media names, which the media type indexes.
    QStringList mediaNames;
};

/// The pages a print takes, in order, and whether their job names carry the page suffix.
struct PagesToPrint {
    std::vector<int> pages;
    bool pageSuffix = true;
};

/// Entries of `page_list` name pages from 1; those past the last page, and 0, give no job. An empty list takes every
/// page, and a one-page layout printed so goes without a page suffix.
PagesToPrint PrintPages(std::span<const std::uint16_t> page_list, int page_count);

/// The media type that a print with a profile carrying its own printer data uses: the panel's when the two media
/// names start with the same number (not 0), agree in more than their first four characters, or the profile belongs
/// to the model set that reports its own media names; the profile's otherwise.
int ChooseMediaType(int panel_media, int profile_media, const QStringList& media_names, bool model_set);

/// The job name that tells the print server to cut the print out after printing: at most 255 bytes.
std::string KerfaneJobName(const std::string& name);

/// The page's preview as a JPEG file, or as PNG when JPEG cannot be written; empty when neither can.
QByteArray EncodePreview(const QImage& preview, const std::function<void(const char*)>& log = {});

/// What the hot folder's thresholds measure of one page.
struct PageFill {
    bool taken = false;
    int jobEntries = 0;
    /// Inches: one copy of each region on the page, cropped.
    double coveredArea = 0;
    double pageArea = 0;
};

/// The pages, in order, that the images or the coverage threshold finds ready and that were not taken before.
std::vector<int> CompletedPages(std::span<const PageFill> pages, const HotFolderSettings& thresholds);

} // namespace ov::app

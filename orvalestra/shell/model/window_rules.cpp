/*
 * Computes the window's numbers and choices from the arguments alone, except that RouteOpenFile
 * also asks the file system whether a path exists.
 */
#include "shell/model/window_rules.h"

#include <QFileInfo>

#include <algorithm>

namespace ov::app {

namespace {
constexpr double kFitShrink = 0.98;
constexpr double kFitGrow = 1.02;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kSceneUnitsPerInch = 1000;
} // namespace

double FitZoom(QSizeF view, QSizeF scene)
{
    if (scene.width() <= 0 || scene.height() <= 0)
        return 1;
    const double rw = view.width() / scene.width();
    const double rh = view.height() / scene.height();
    // A view of 800 x 600 on a scene of 1000 x 1000 has the ratios 0.8 and 0.6, which gives 0.6 *
    // 0.98 = 0.588.
    if (rw < 1 && rh < 1)
        return std::min(rw, rh) * kFitShrink;
    if (rw > 1 && rh > 1)
        return std::max(rw, rh) * kFitGrow;
    // Reached when one ratio is below 1 and the other above it, or when either is exactly 1.
    return 1;
}

double WholeSceneZoom(QSizeF view, QSizeF scene)
{
    if (scene.width() <= 0 || scene.height() <= 0)
        return 1;
    return std::min(view.width() / scene.width(), view.height() / scene.height()) * kFitShrink;
}

double RulerPixelsPerUnit(bool centimetres, double zoom)
{
    // At zoom 1 an inch takes 1000 pixels and a centimetre 1000 / 2.54, about 393.7.
    return (centimetres ? kSceneUnitsPerInch / kCentimetresPerInch : kSceneUnitsPerInch) * zoom;
}

QStringList RecentFilesAfterAdding(QStringList files, const QString& path)
{
    // Removing the path first moves a reopened file to the front instead of listing it twice. The
    // comparison is exact, including case.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    return files;
}

OpenRoute RouteOpenFile(const QString& path)
{
    if (path.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive))
        return OpenRoute::PdfBrowser;
    if (!QFileInfo::exists(path))
        return OpenRoute::Missing;
    return OpenRoute::OpeningThread;
}

int SplashRemainingMs(qint64 elapsed_ms)
{
    const qint64 rest = kSplashMinimumMs - elapsed_ms;
    // After 3000 ms the rest is 2000 and is returned; after 4000 ms it is exactly 1000, which
    // already counts as too short and gives 0.
    if (elapsed_ms > kSplashMinimumMs || rest <= kSplashShortestRestMs)
        return 0;
    return static_cast<int>(rest);
}

} // namespace ov::app

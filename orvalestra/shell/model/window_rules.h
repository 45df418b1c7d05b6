// The main window's arithmetic and choices that need no widget: zoom steps and the fit of the scene to the view, the
// rulers' scale, the recent-file list, where an opened file goes, and when the splash screen goes.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace ov::app {

inline constexpr double kZoomInStep = 1.25;
inline constexpr double kZoomOutStep = 0.8;

/// The factor of one zoom step.
constexpr double ZoomStepFactor(bool zoom_in)
{
    return zoom_in ? kZoomInStep : kZoomOutStep;
}

/// The zoom at which a scene of `scene` units fits a view of `view` pixels: a little below the smaller ratio when the
/// scene is larger both ways, a little above the larger one when it is smaller both ways, else 1.
double FitZoom(QSizeF view, QSizeF scene);
/// The zoom at which all of a scene of `scene` units shows in a view of `view` pixels, with a little room around it.
double WholeSceneZoom(QSizeF view, QSizeF scene);

/// View pixels per display unit at `zoom`: scene units are thousandths of an inch.
double RulerPixelsPerUnit(bool centimetres, double zoom);

inline constexpr int kMaxRecentFiles = 5;

/// The list after `path` was opened: newest first, without duplicates, at most five.
QStringList RecentFilesAfterAdding(QStringList files, const QString& path);

/// Where an opened path goes.
enum class OpenRoute {
    PdfBrowser,
    Missing,
    OpeningThread,
};

/// PDF files, by their ending in any case, go to the PDF browser even when they are missing; other files are queued
/// when they exist. An absolute path stays as it is.
OpenRoute RouteOpenFile(const QString& path);

inline constexpr int kSplashMinimumMs = 5000;
inline constexpr int kSplashShortestRestMs = 1000;

/// How long the splash screen stays once start-up has completed `elapsed_ms` after it appeared: it stays five
/// seconds in all, unless less than a second of that is left.
int SplashRemainingMs(qint64 elapsed_ms);

} // namespace ov::app

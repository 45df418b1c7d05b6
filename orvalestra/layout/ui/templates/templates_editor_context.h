// What the templates editor takes from the program that opens it.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

class QThreadPool;
class QWidget;

#include <functional>
#include <optional>

namespace ov::app {

class CTemplateData;
class CThumbnailsCache;
class FrameBackgroundTarget;
struct SAppPreferences;

struct TemplatesEditorContext {
    const SAppPreferences& preferences;
    /// A new template's size, inches: the first page's inside its margins. None without a page.
    std::optional<QSizeF> firstPageSize;
    /// The current printer's resolution, dots per inch: 360 until a printer is chosen. It sets how far a new frame
    /// may overhang its free place.
    double printerDpi = 360;
    /// The border pictures; none while the program has none.
    CThumbnailsCache* borders = nullptr;
    /// The pool that border files are read into `borders` on; none reads no border.
    QThreadPool* workers = nullptr;
    /// Asks for a template background's picture, read away from this thread; the answer comes to
    /// `CTemplatesWnd::AcceptTemplateBackgroundImage` by the same path.
    std::function<void(const QString& path)> requestBackground;
    /// Runs the background dialog modally over `parent` for `page_template`, or with `frame` for that frame of it,
    /// which the dialog gives its background when accepted. True when accepted. Without one, backgrounds are only
    /// taken away.
    std::function<bool(QWidget* parent, CTemplateData* page_template, FrameBackgroundTarget* frame)>
        runBackgroundDialog;
    /// The layouts chooser lists the templates anew.
    std::function<void()> templatesChanged;
};

} // namespace ov::app

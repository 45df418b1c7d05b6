// A scene over a private preferences store, a screen pinned at 96 dots per inch, and test hosts for the main window
// and the opening thread.
#pragma once

#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/regions_scene.h"
#include "hosts/test_hosts.h"
#include "shell/model/layout_stores.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace ov::app::testing {

inline bool wait_for(const std::function<bool()>& done, int timeout_ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Crop marks a quarter inch long and a hundredth of an inch thick, an eighth of an inch off each picture, with no
/// cut between them; printed and shown or not.
inline void SetQuarterInchCropMarks(SAppPreferences& prefs, bool shown = true)
{
    prefs.DoPrintCropMarks = shown;
    prefs.CropDistance = prefs.CropDistanceBottom = prefs.CropDistanceLeftRight = 0.125;
    prefs.CropLength = 0.25;
    prefs.CropCut = 0;
    prefs.CropThickness = 0.01;
}

/// Notes the regions in the order the scene paints them.
class RecordingPainter : public RegionPainter {
public:
    void Paint(const Cv10Region& region, QPainter&, const QStyleOptionGraphicsItem&) override
    {
        painted << const_cast<Cv10Region*>(&region);
    }
    QList<Cv10Region*> painted;
};

struct PinnedScreens : CScreenInfo {
    PinnedScreens() { PinLogicalDpi(96); }
};

class SceneFixture {
public:
    SceneFixture() : settings({dir.filePath("Orvalestra 12.0.ini"), dir.filePath("old.ini")})
    {
        // Pictures stay where and as large as they are put.
        settings.Preferences.DoCropToPage = false;
        scene = std::make_unique<Cv10RegionsScene>(context, pages, shell, opening);
        scene->Painting().SetRegionPainter(&painter);
    }
    ~SceneFixture() { scene.reset(); }

    /// A picture of `width` by `height` inches at (x, y) inches.
    Cv10Region* Add(double x, double y, double width, double height, const QString& name = {})
    {
        CImageDescription description;
        description.posX = x;
        description.posY = y;
        description.widthInches = width;
        description.heightInches = height;
        description.filePath = name.isEmpty() ? QStringLiteral("/pictures/p%1.tif").arg(scene->Regions().size()) : name;
        return scene->AddRegion(description);
    }

    /// The regions in the order the scene paints them, bottom first.
    QList<Cv10Region*> PaintOrder()
    {
        painter.painted.clear();
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter target(&image);
        scene->render(&target, QRectF(0, 0, 64, 64), scene->itemsBoundingRect());
        return painter.painted;
    }

    QTemporaryDir dir;
    CGlobalSettings settings;
    PinnedScreens screens;
    LayoutStores stores;
    LayoutClipboard& clipboard = stores.clipboard;
    LayoutTemplates& templates = stores.templates;
    HotFolderThresholds& hotFolder = stores.hot_folder;
    ProgramContext context{.settings = settings, .screens = screens, .layout_stores = &stores};
    TestShellHost shell;
    TestOpeningQueue opening;
    RecordingPainter painter;
    /// The layout's pages, which the scene shows and which outlive it.
    LayoutPages pages{context};
    std::unique_ptr<Cv10RegionsScene> scene;
};

} // namespace ov::app::testing

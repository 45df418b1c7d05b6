// What a region asks of the layout that holds it: pages, preferences, the print setup, messages, the active region,
// the undo stack and the refreshes that follow a change. The scene implements it; tests implement their own.
#pragma once

#include "colour/core/profile_info.h"
#include "imaging/correction_set.h"
#include "imaging/profile.h"
#include "jobcolour/chain_cache.h"
#include "layout/model/interaction/region_menu.h"
#include "layout/records/region/region_pages.h"
#include "platform/paths.h"
#include "printing/records/print_setup.h"
#include "shell/records/app_preferences.h"

#include <QFlags>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <QUuid>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QUndoCommand;

namespace ov::app {

class Cv10Region;
class PrinterState;

/// What a change touched, so that the host refreshes only the views that show it.
enum class RegionChange : unsigned {
    StatusText = 0x1,
    Decorations = 0x2,
    Pages = 0x4,
    SettingsPanel = 0x8,
    PropertiesPalette = 0x10,
    Repaint = 0x20,
    /// Everything that follows a change of size or position.
    Geometry = StatusText | Decorations | Pages | SettingsPanel | PropertiesPalette | Repaint,
};
Q_DECLARE_FLAGS(RegionChanges, RegionChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(RegionChanges)

/// Attention and Warning tell of what a region refused or warn; Error, that an operation failed.
enum class RegionMessage { Attention, Warning, Error };

/// What the colour service gives a new region, and what a copy takes afresh: the printer, proofer and colorize
/// profiles. Empty records stand for none chosen.
struct RegionColourDefaults {
    CProfileInfo printer;
    CProfileInfo proofer;
    std::int32_t prooferIntent = 0;
    std::optional<CProfileInfo> colorize;
    bool printerHasGrayData = false;
    bool contrastOn = false;
    float contrast = 0;
    /// 0 ignore, 1 use, 2 ask.
    std::int32_t embeddedPolicy = 0;
    /// The source profiles of pictures without one of their own, by colour model, with their intents.
    CProfileInfo rgb;
    CProfileInfo cmyk;
    CProfileInfo gray;
    std::int32_t rgbIntent = 0;
    std::int32_t cmykIntent = 0;
    std::int32_t grayIntent = 0;
    std::int32_t labIntent = 0;
    /// A PDF page's profiles for the colour spaces inside it; its intents are the role intents above.
    CProfileInfo pdfRgb;
    CProfileInfo pdfCmyk;
    CProfileInfo pdfGray;
    /// 1 applies a PDF's output intent.
    std::int32_t pdfOutputIntentAction = 0;
};

/// Draws a region; the canvas installs one.
class RegionPainter {
public:
    virtual ~RegionPainter() = default;
    virtual void Paint(const Cv10Region& region, QPainter& painter, const QStyleOptionGraphicsItem& option) = 0;
    /// What a region keeps of a preview it is given to show: the same pixels, wherever the painter would have them.
    virtual QImage Hold(const QImage& preview) { return preview; }
    /// The scene's units to a screen's pixels, translation aside, as the last frame on screen showed them; none
    /// before one. What a region draws ahead of its paint is made at it.
    virtual std::optional<QTransform> ShownScale() const { return std::nullopt; }
};

/// Answers the pointer, the keyboard and drops on a region; the canvas installs one. Each handler decides itself
/// whether the item's own handling (`Cv10Region::Base...`) runs.
class RegionInteraction {
public:
    virtual ~RegionInteraction() = default;
    virtual void HoverMove(Cv10Region& region, QGraphicsSceneHoverEvent& event) = 0;
    virtual void MousePress(Cv10Region& region, QGraphicsSceneMouseEvent& event) = 0;
    virtual void MouseMove(Cv10Region& region, QGraphicsSceneMouseEvent& event) = 0;
    virtual void MouseRelease(Cv10Region& region, QGraphicsSceneMouseEvent& event) = 0;
    virtual void MouseDoubleClick(Cv10Region& region, QGraphicsSceneMouseEvent& event) = 0;
    virtual void KeyPress(Cv10Region& region, QKeyEvent& event) = 0;
    virtual void ContextMenu(Cv10Region& region, QGraphicsSceneContextMenuEvent& event) = 0;
    virtual void DragEnter(Cv10Region& region, QGraphicsSceneDragDropEvent& event) = 0;
    virtual void DragMove(Cv10Region& region, QGraphicsSceneDragDropEvent& event) = 0;
    virtual void DragLeave(Cv10Region& region, QGraphicsSceneDragDropEvent& event) = 0;
    virtual void Drop(Cv10Region& region, QGraphicsSceneDragDropEvent& event) = 0;
};

class RegionHost {
public:
    virtual ~RegionHost() = default;

    virtual const SAppPreferences& Preferences() const = 0;
    /// Its `BlackPoint` and sharpening defaults are a new region's.
    virtual const CPrintSetup& PrintSetup() const = 0;
    /// None while no printer is chosen.
    virtual PrinterState* Printer() const = 0;

    virtual std::vector<PageFrame> PageFrames() const = 0;
    virtual const PageFrame* PageRightOf(const PageFrame& page) const = 0;
    virtual const PageFrame* PageBelow(const PageFrame& page) const = 0;
    /// Of the page with this index, in inches.
    virtual QPointF PageOrigin(int page_index) const = 0;
    virtual bool BookMode() const = 0;
    /// In scene units.
    virtual double BindingGap() const = 0;
    /// The scene's page margins, in scene units.
    virtual PageMargins Margins() const = 0;

    virtual void ShowMessage(RegionMessage kind, const QString& text) = 0;
    virtual Cv10Region* ActiveRegion() const = 0;
    virtual void SetActiveRegion(Cv10Region* region) = 0;
    virtual void PushUndo(std::unique_ptr<QUndoCommand> command) = 0;
    virtual void Refresh(Cv10Region& region, RegionChanges changes) = 0;
    /// The region is about to go; the host drops every reference to it.
    virtual void Forget(Cv10Region& region) = 0;
    /// The regions that a boundary encloses: each other region outside template frames whose extent, with its
    /// background's, lies within the boundary's extent. The host tells each its enclosing boundary.
    virtual QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region& boundary) = 0;
    /// The planes of one separation set, in the layout's order.
    virtual QList<QPointer<Cv10Region>> SeparationPlanes(const QUuid&) const { return {}; }
    /// None draws nothing.
    virtual RegionPainter* Painter() const = 0;
    /// None leaves the pointer and keys to the item's own handling.
    virtual RegionInteraction* Interaction() const { return nullptr; }
    /// The colour chains that the program's previews share; null gives each region a cache of its own.
    virtual std::shared_ptr<jobcolour::ChainCache> ColourChains() const { return nullptr; }
    /// Whether the host can now carry out one of the region's actions that need a dialog, the text editor, the
    /// clipboard, the stacking order or an undo command; the menu shows the others disabled.
    virtual bool OffersAction(const Cv10Region& /*region*/, RegionAction /*action*/) const { return false; }
    virtual void CarryOutAction(Cv10Region& /*region*/, RegionAction /*action*/) {}
    /// The display's profile; nothing stands for the built-in sRGB.
    virtual std::optional<imaging::Profile> MonitorProfile() const { return std::nullopt; }
    /// The colour service's values for a new region; none chosen while there is no service.
    virtual RegionColourDefaults ColourDefaults() const { return {}; }
    /// Whether a picture's embedded profile named `name` is used, under the policy that asks. Yes is the default.
    virtual bool AskUseEmbeddedProfile(const QString& /*name*/) { return true; }
    /// Reads the border file at `path` away from the GUI thread and assigns it to `region` once read, while the
    /// region is still in the layout. The default reads nothing.
    virtual void ReadBorder(Cv10Region& /*region*/, const QString& /*path*/) {}
    /// Where the converters that read a picture file's cut contours lie.
    virtual std::filesystem::path FiltersFolder() const { return GetFiltersFolder(); }
    /// What a new region's corrections start from.
    virtual const imaging::CCorrectionParams& DefaultCorrections() const = 0;
    /// The pool that the region's tasks run on; it outlives the region.
    virtual QThreadPool& Workers() const = 0;
};

} // namespace ov::app

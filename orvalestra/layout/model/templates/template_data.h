// Page templates: a rectangle of fixed size with frames at fixed places, deployed onto the layout as a template
// background region whose frames hold regions; and linked templates, several page templates deployed together.
#pragma once

#include "layout/records/region/background_settings.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QGraphicsItem;

namespace ov::app {

class Cv10Region;

/// What a frame does with a picture dropped into it.
enum class FrameContentsRotate : std::int32_t {
    Auto = 0,
    NoRotate = 1,
    Clockwise = 2,
    HalfTurn = 3,
    CounterClockwise = 4
};

/// One frame of a template. Lengths in inches from the template's top-left corner, background extents included.
struct STemplateFrame {
    /// The editor's outline item while it shows the frame.
    QGraphicsItem* outline = nullptr;
    /// The region placed in the frame; empty for an empty slot. The layout owns it.
    QPointer<Cv10Region> region;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// −1 for none; frames with the same value of 0 or more form a group that shows one picture alike.
    std::int32_t groupReference = -1;
    QColor frameColor{160, 160, 164};
    bool dropTargetMark = false;
    std::int32_t contentsRotate = 0;
    /// 0 crop and zoom, 1 fit to size.
    std::int32_t contentsMode = 0;
    bool hasBackground = false;
    float backgroundExtraLeft = 0;
    float backgroundExtraTop = 0;
    float backgroundExtraRight = 0;
    float backgroundExtraBottom = 0;
    QColor backgroundColor;
    QColor matteColor;
    QByteArray backgroundSvg;
    bool backgroundSolid = false;
    float backgroundFrameWidth = 0;
    QString borderImageName;
    QImage image;
    float contentOffsetX = 0;
    float contentOffsetY = 0;

    float aspect() const { return width / height; }
    /// The frame's own background as a region's background record, opaque: a solid one that adds nothing and fills
    /// nothing without a background of the frame's own.
    CBackgroundSettings GetBackgroundParams() const;
    /// Where a picture fitted to size stands in the frame; 0 and 0 for a frame that crops and zooms, whatever it keeps.
    void ContentsModeValues(float& x, float& y) const;
};

using FrameList = std::vector<std::unique_ptr<STemplateFrame>>;

class CTemplateData {
public:
    CTemplateData() = default;
    /// Copies every field and frame; a frame's region is copied too, and the copies are linked to the copy of the
    /// template background among them. The copies belong to this record until a scene adopts them.
    CTemplateData(const CTemplateData& other);
    CTemplateData& operator=(const CTemplateData& other);
    /// Unlinks the regions of its frames from their template background; deletes the copies it still owns.
    ~CTemplateData();

    void CopyFrom(const CTemplateData& other);

    /// Reads a template document into a fresh record: 1 when it holds a template of a positive, finite size, 0
    /// otherwise, with no message. The record's name becomes the file's name, extension included; frames of no size
    /// are left out.
    static int Read(CTemplateData& record, const QString& path);
    /// 0 when the document replaced the file whole, -1 when it could not; the old file then stays as it was.
    static int Write(const CTemplateData& record, const QString& path);

    FrameList frames;
    float height = 8.0f;
    float width = 6.0f;
    float positionX = 0;
    float positionY = 0;
    QString name;
    bool hasBackground = false;
    CBackgroundSettings background;
    QString linkName;

    void ClearFrameMarks();
    void DetachRegion(const Cv10Region* region);
    /// Empties every slot, leaving its region to the layout. `detach` also unlinks each region from its template
    /// background and gives it its frame's background as its own.
    void ReleaseFrameRegions(bool detach);
    /// Deletes the region of every slot and empties the slots.
    void DeleteFrameRegions();
    /// Where each placed region lies in its frame, for frames that fit their picture to size.
    void UpdateFrameOffsets(const Cv10Region& template_background);
    /// A transparent solid background.
    void ResetBackground();
    /// The region copies made by copying are handed to the scene.
    std::vector<std::unique_ptr<Cv10Region>> TakeOwnedRegions();

    /// Turns the template a quarter, and moves and turns the regions of its frames with it. `origin` is the template
    /// background's position, in inches, before it turned.
    void Rotate(bool counter_clockwise, QPointF origin);
    void SetBackground(const CBackgroundSettings& settings);
    void RemoveBackground();
    /// Draws a solid or frame background's artwork into the background's picture.
    void RenderBackgroundSvg();
    /// Draws the artwork of every frame background.
    void RenderFrameBackgroundSvgs();

private:
    std::vector<std::unique_ptr<Cv10Region>> owned_;
};

STemplateFrame* FirstEmptyFrame(const FrameList& frames);
STemplateFrame* FirstEmptyMarkedFrame(const FrameList& frames);
std::vector<STemplateFrame*> EmptyFrames(const FrameList& frames);
bool HasEmptyFrame(const FrameList& frames);
bool AllFramesEmpty(const FrameList& frames);
/// How many frames one dropped picture fills: the empty frames of the target's group, or one.
int FramesInNextGroup(const FrameList& frames);
struct FrameGroup {
    std::int32_t groupReference = -1;
    float aspect = 1.0f;
};
FrameGroup FrameOfRegion(const FrameList& frames, const Cv10Region* region);
void MarkGroupFrames(const FrameList& frames, const STemplateFrame& frame);
/// Gives the regions of one group, whose frames lie alike or turned a quarter, the crop of `source`.
void SyncGroupCrop(const FrameList& frames, const Cv10Region& source, float aspect, std::int32_t group);
/// `SyncGroupCrop` for the group of the frame that holds `source`.
void SyncGroupCropOfRegion(const FrameList& frames, const Cv10Region& source);
/// Removes every frame; a region that a frame holds is unlinked and deleted.
void ClearFrameList(FrameList& frames);
/// Removes and destroys `frame` when the list holds it.
void RemoveFrame(FrameList& frames, const STemplateFrame* frame);
/// By group, then top to bottom, then left to right.
bool FrameOrderLess(const STemplateFrame& a, const STemplateFrame& b);

/// Several page templates deployed together.
class CLinkedTemplateData {
public:
    CLinkedTemplateData();
    /// A new name, and copies of the templates with empty frames.
    CLinkedTemplateData(const CLinkedTemplateData& other);
    CLinkedTemplateData& operator=(const CLinkedTemplateData&) = delete;

    void GenerateName();

    /// Reads a linked template document and each template it names from the templates folder: 1 when every one was
    /// read and there is at least one, 0 otherwise (the caller discards the record then).
    static int Read(CLinkedTemplateData& record, const QString& path);
    /// 1 when the chain of template names replaced the file whole, 0 when it could not or a name is no base name.
    static int Write(const QStringList& names, const QString& path);
    QStringList TemplateNames() const;
    bool Contains(const Cv10Region* region) const;
    /// The first deployed template background with an empty frame; none when all are full.
    Cv10Region* BackgroundWithFreeFrame() const;
    /// A deployed template background that leaves the layout is replaced in the list by a copy of itself, which
    /// this record keeps.
    void ReplaceWithCopy(Cv10Region* region);

    std::vector<std::unique_ptr<CTemplateData>> templates;
    QList<QPointer<Cv10Region>> deployedBackgrounds;
    QString name;

private:
    std::vector<std::unique_ptr<Cv10Region>> replacements_;
};

} // namespace ov::app

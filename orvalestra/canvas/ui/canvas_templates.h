// The layout's templates on the canvas: deploying a page template or a linked template, pictures put into their next
// free frames, another copy deployed once the frames are full, the frames of one group kept in step, the empty
// templates taken out, a template background's private copy, the linked template deployed again, and a template
// ungrouped into regions of its own.
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace ov::app {

class CImageDescription;
class CTemplateData;
class Cv10Region;
class Cv10RegionsScene;
struct STemplateFrame;

class CanvasTemplates {
public:
    explicit CanvasTemplates(Cv10RegionsScene& scene) : scene_(scene) {}

    /// Reads the page template of that name from the templates folder and has the opening thread place it; a
    /// template that cannot be read is refused with a message, leaving no template data.
    void DeployTemplate(const QString& name);
    /// The same for a linked template from the linked templates folder, whose templates are placed in turn.
    void DeploySuperTemplate(const QString& name);
    /// Removes the templates that hold no picture and frees the template data.
    void ExitTemplateMode();
    /// Frees the page template, the linked template and the answers still on their way.
    void ClearTemplateData();
    /// The opening thread placed `data`, a copy that a deploy sent out: its background region, made afresh with the
    /// default background when `reset_background`. None when the copy belongs to a deployment that is over.
    Cv10Region* AcceptDeployedTemplate(CTemplateData* data, const CImageDescription& placed, bool reset_background);

    /// The background of a deployed template: `data`'s frames at the place and size that `description` gives, with
    /// its picture cropped as the description says. It becomes the background that template mode deploys again and,
    /// in linked-template mode, a member of the linked template.
    Cv10Region* AddTemplateBackgroundRegion(const CImageDescription& description, const CTemplateData& data);
    /// The picture of `description` put into `frame` of `background`, fitted or filling it as the frame says, and
    /// turned as it says once it is current.
    Cv10Region* AddFrameRegion(const CImageDescription& description, Cv10Region& background, STemplateFrame& frame);

    /// Puts the picture into the next frame group of the deployed templates, and deploys another copy of the
    /// template once none has an empty frame left.
    void PlaceImageInTemplate(const CImageDescription& description);
    /// Puts the picture into the next frame group of the linked template, across its members. True when the linked
    /// template became full and was deployed again.
    bool PlaceImageInLinkedTemplate(const CImageDescription& description);
    /// The first template background in the layout's order with an empty frame; none when all are full.
    Cv10Region* FirstTemplateWithEmptyFrame() const;
    /// The first template background with an empty frame that leads its group.
    Cv10Region* FirstTemplateWithFreeGroup() const;
    /// The template backgrounds, in the layout's order, deployed from the template of that name.
    QList<Cv10Region*> TemplateCopies(const QString& name) const;
    /// The other bordered pictures of `region`'s frame group take its place in their borders, turned a quarter
    /// where they stand turned otherwise.
    void SyncGroupContentPlacement(Cv10Region& region);
    /// The other pictures of `region`'s frame group take its corrections, its toning too with `with_toning`.
    void SyncGroupMembers(Cv10Region& region, bool with_toning);

    /// Takes out, without undo, the template backgrounds whose frames are all empty.
    void RemoveEmptyTemplates();
    /// A private copy of the last template background, which comes back when every region is deleted in template
    /// mode.
    void SetTemplateBackgroundCopy(const Cv10Region& background);
    /// Deploys the linked template's backgrounds again, with empty frames, from the first page on; the first copy
    /// is shown.
    void RebuildLinkedTemplateBackgrounds();
    /// The template that the region is or sits in becomes regions of its own: its pictures stay where they are, with
    /// their frames' backgrounds, and its background goes.
    void UngroupTemplate(Cv10Region& region);

private:
    /// Fills the next frame group of `target` with the picture.
    void FillNextGroup(Cv10Region& target, const CImageDescription& description);
    /// Another copy of the deployed template at the first free place from the first page on.
    void DeployAnotherCopy();
    /// The frame of the template background that holds `region`, with that background's frames.
    STemplateFrame* FrameHolding(const Cv10Region& region, CTemplateData*& frames) const;

    Cv10RegionsScene& scene_;
    /// Regions that left the layout during a call that may still be inside them; they go once it returned.
    std::vector<std::unique_ptr<Cv10Region>> leaving_;
};

} // namespace ov::app

// The layout's templates on the canvas: a template background's private copy, the linked template deployed again,
// the empty templates taken out, and a template ungrouped into regions of its own.
#pragma once

#include <memory>
#include <vector>

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CanvasTemplates {
public:
    explicit CanvasTemplates(Cv10RegionsScene& scene) : scene_(scene) {}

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
    Cv10RegionsScene& scene_;
    /// Regions that left the layout during a call that may still be inside them; they go once it returned.
    std::vector<std::unique_ptr<Cv10Region>> leaving_;
};

} // namespace ov::app

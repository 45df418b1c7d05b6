// What the window beside the canvas writes into its two rulers: after a zoom, a change of units or of the page
// geometry the whole scale, after a scroll the page starts alone.
#pragma once

namespace ov::app {

class CRuler;
class Cv10RegionsView;

/// Page lengths and margins in view pixels (margins keep their sign), the pages along each ruler (columns, rows),
/// their starts, and the view pixels per display unit at the view's zoom.
void UpdateRulerScales(const Cv10RegionsView& view, bool centimetres, CRuler& horizontal, CRuler& vertical);
/// The pages' starts in view pixels, as the view now shows them.
void UpdateRulerRanges(const Cv10RegionsView& view, CRuler& horizontal, CRuler& vertical);

} // namespace ov::app

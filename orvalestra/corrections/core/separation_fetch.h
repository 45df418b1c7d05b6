// One fetch of a PDF page's separated planes, and what the separations view keeps of the fetches: the planes at 90
// pixels an inch and at the printer's resolution, each list with its own size, and the names. A fetch runs the
// converter and reads it whole on any thread; the view stores its result on the GUI thread when it has ended, so
// that nothing of a failed or stopped fetch is kept.
#pragma once

#include "corrections/core/view_geometry.h"
#include "formats/separation_stream.h"
#include "import/core/converter_runs.h"

#include <optional>
#include <string>

namespace ov::app {

struct SeparationFetchOutcome {
    /// Nothing when the fetch failed or was stopped.
    std::optional<SeparationStream> planes;
    /// The planes would need more than the memory allowed: the user is told.
    bool tooLarge = false;
    /// For the debug log, when it failed.
    std::string failure;
};

/// Runs `call` and reads its planes. Raising the wait's interrupter stops the read; the converter is then ended and
/// waited for. The planes may take at most `byte_limit` bytes.
SeparationFetchOutcome FetchSeparations(const ConverterCall& call, const SeparationReading& how, Wait wait = {});

/// What the view holds. Each list keeps the size of its own planes.
struct SeparationPlaneSet {
    /// A plane as the page lies before the layout region's turn: what the panel hands on with each plane.
    ViewSize beforeRotation;
    ViewSize screenSize;
    ViewSize printerSize;
    std::vector<Bytes> screen;
    std::vector<Bytes> printer;
    std::vector<std::string> names;
};

/// Stores a fetch's planes and names: a screen fetch replaces the screen planes, a printer fetch the printer planes;
/// with a white underlay a printer fetch's last plane, the white, is also scaled to the screen planes' size and
/// takes the place of their last plane, or is added when they have fewer planes.
void StoreSeparationFetch(SeparationPlaneSet& set, SeparationStream fetched, bool screen, int quarter_turns,
                          bool white_underlay);

} // namespace ov::app

// The canvas's own pointer shapes, drawn from the layout's pictures.
#pragma once

#include <QCursor>

namespace ov::app {

/// The text tool's I-beam with a caret, 21 pixels square, pointing at its top-left corner.
/// Makes the layout's pictures available; a static library keeps its resources only for a program that asks.
void InitLayoutPictures();

const QCursor& TextToolCursor();
/// A pipette, 16 pixels square, whose tip at the bottom-left corner picks the colour.
const QCursor& ColourSamplerCursor();

} // namespace ov::app

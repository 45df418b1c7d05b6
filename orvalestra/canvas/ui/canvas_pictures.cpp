/*
 * Registers the canvas's resources through a global function, since Q_INIT_RESOURCE cannot be used
 * inside a namespace.
 */
#include "canvas/ui/canvas_pictures.h"

#include <QtGlobal>

static void init_canvas_pictures()
{
    Q_INIT_RESOURCE(canvas_ui);
}

namespace ov::app {

void InitCanvasPictures()
{
    init_canvas_pictures();
}

} // namespace ov::app

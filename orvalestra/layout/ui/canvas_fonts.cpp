/*
 * Registers process-wide Qt font substitutions, which font matching turns to when a requested
 * family is not installed.
 */
#include "layout/ui/canvas_fonts.h"

#include <QFont>

namespace ov::app {

void MapCanvasFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

} // namespace ov::app

// What one applied separation carries to the layout: the halftone screen of each printed plane, and where white ink
// goes under the others. Both travel in queued signals with the plane rasters.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace ov::app {

struct SSeparationParams {
    QString name;
    /// The gray printer profile through which a grayscale plane was rendered.
    QString dotGainProfile;
    /// The plane is the grayscale rendering of the page with that profile's dot gain, not an ink.
    bool grayscale = false;
    double frequency = 45.0; ///< lines per inch
    double angle = 60.0;     ///< degrees
    int dotShape = 0;        ///< a code of CDotShapes
    /// The plane raster's size in pixels, as the page lies before the region's quarter turns.
    int width = 0;
    int height = 0;

    bool operator==(const SSeparationParams&) const = default;
};

struct SWhiteUCParams {
    /// The planes under which white is printed.
    QStringList names;
    /// The row of the plane that carries the white ink; -1 for none.
    int whitePlane = -1;
    /// Growth of the white area in inches; negative shrinks it.
    double spread = 0.0;
    /// One per name: 0 prints the white solid, anything else screens it.
    QList<int> modes;

    bool operator==(const SWhiteUCParams&) const = default;
};

} // namespace ov::app

Q_DECLARE_METATYPE(ov::app::SSeparationParams)
Q_DECLARE_METATYPE(ov::app::SWhiteUCParams)

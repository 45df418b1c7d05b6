// The screens of a page's separation planes as the separations panel edits them, and the settings document in which
// a user keeps them for another job. Rows of the panel are the plane names, in the order the converter gave them.
#pragma once

#include "corrections/separations/records/separation_params.h"

#include <QMap>

namespace ov::app {

/// What the print setup gives planes that have no screen of their own yet.
struct SeparationDefaults {
    /// A position in CDotShapes::Names; that of "Round".
    int dotShapePosition = 2;
    double frequency = 45.0;
    double angle = 35.0;
};

class SSeparationSettings {
public:
    explicit SSeparationSettings(SeparationDefaults defaults = {}) : defaults_(defaults) {}

    void SetDefaults(SeparationDefaults defaults) { defaults_ = defaults; }

    /// The rows become `names`. Known planes keep their values; new ones are printed, have white under them, and take
    /// the defaults. Values of names no longer listed are dropped, also those that a loaded document brought.
    void SetPlanes(const QStringList& names);
    const QStringList& PlaneNames() const { return planeNames_; }
    /// Empty for a row that does not exist.
    QString NameAt(int row) const;

    /// The plane's screen; for a plane without one, the defaults under its name.
    SSeparationParams ParamsOf(const QString& name) const;
    const QMap<QString, SSeparationParams>& Params() const { return params_; }

    // These four change only planes that have a screen.
    void SetFrequency(const QString& name, double frequency);
    void SetAngle(const QString& name, double angle);
    void SetDotShape(const QString& name, int code);
    void SetPrinted(const QString& name, bool printed);

    /// The plane "WhiteUC" (in any case) never has white under it.
    void SetWhiteUC(const QString& name, bool white);
    void SetWhiteMode(const QString& name, int mode);
    bool IsPrinted(const QString& name) const { return printed_.value(name, false); }
    bool IsWhiteUC(const QString& name) const;
    int WhiteMode(const QString& name) const { return whiteMode_.value(name, 0); }

    void SetAllPlanes(double frequency, double angle, int code);
    /// Takes the other's screens, replacing those of the same names. Screens of planes that this page lacks wait
    /// here for the next SetPlanes.
    void MergeFrom(const SSeparationSettings& other);

    /// Writes the screens as a settings document; false when the file cannot be written, which then stays as it was.
    bool Save(const QString& path) const;
    enum class LoadOutcome { Loaded, Unreadable, Damaged };
    /// Replaces the screens with those of the document; Unreadable, and nothing changed, when the file cannot be
    /// opened. A document that is not well formed gives the planes before the fault, and Damaged.
    LoadOutcome Load(const QString& path);

private:
    SSeparationParams DefaultParams(const QString& name) const;

    SeparationDefaults defaults_;
    QStringList planeNames_;
    QMap<QString, SSeparationParams> params_;
    QMap<QString, bool> printed_;
    QMap<QString, bool> whiteUC_;
    QMap<QString, int> whiteMode_;
};

} // namespace ov::app

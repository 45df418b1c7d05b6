// What the preferences dialog asks of the main window when a preference takes effect at once.
#pragma once

namespace ov::app {

class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;
    /// The binding gap of the layout's spreads, in inches.
    virtual void SetBookGap(float inches) = 0;
    /// The pages' overlap changed: the scene applies the page size again.
    virtual void ReapplyPageSize() = 0;
    /// "Enable Templates for V.O.K." changed: the actions' states and the panel's templates follow.
    virtual void TemplatesForVokChanged(bool hidden) = 0;
};

} // namespace ov::app

// What the preferences change in the main window at once: the layout pages' binding gap, their size again when the
// pages' overlap changed, and the actions' states when the templates for V.O.K. are turned on or off.
#pragma once

#include "shell/ui/preferences/preferences_host.h"

namespace ov::app {

class LayoutPages;
class ShellHost;

class WindowPreferencesHost : public PreferencesHost {
public:
    WindowPreferencesHost(LayoutPages& pages, ShellHost& shell) : pages_(pages), shell_(shell) {}

    void SetBookGap(float inches) override;
    void ReapplyPageSize() override;
    void TemplatesForVokChanged(bool hidden) override;

private:
    LayoutPages& pages_;
    ShellHost& shell_;
};

} // namespace ov::app

// What the program's parts share, made once by the entry point and handed down: the preferences store and the
// screen information. Tests make their own.
#pragma once

#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"

namespace ov::app {

struct ProgramContext {
    CGlobalSettings& settings;
    const CScreenInfo& screens;
};

} // namespace ov::app

// The thresholds of the hot folder's present start of listening, which decide when a page of the layout is ready
// to print: set when listening starts, read by the layout as pictures arrive.
#pragma once

#include "import/core/hot_folder.h"

namespace ov::app {

class HotFolderThresholds {
public:
    void Set(const HotFolderSettings& settings) { settings_ = settings; }
    const HotFolderSettings& Settings() const { return settings_; }

private:
    HotFolderSettings settings_;
};

} // namespace ov::app

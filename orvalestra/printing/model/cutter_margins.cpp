#include "printing/model/cutter_margins.h"

namespace ov::app {

void ClampMarginsToCutter(const SAppPreferences&, float&, float&, float&, float&) {}

} // namespace ov::app

#include "printing/model/cutter_margins.h"

#include "contours/records/cutter_models.h"

namespace ov::app {

namespace {

void RaiseSide(float& margin, double minimum)
{
    if (margin < minimum)
        margin = static_cast<float>(minimum);
}

// The cutter's marks sit inside the minimum, so a top or bottom margin the page asked for comes on top of it.
void RaiseEnd(float& margin, double minimum)
{
    if (margin < minimum)
        margin = static_cast<float>(minimum + (margin >= 0 ? margin : 0.0f));
}

} // namespace

void ClampMarginsToCutter(const SAppPreferences& preferences, float& left, float& top, float& right, float& bottom)
{
    if (!preferences.EngageCutter || preferences.CutBlindMode)
        return;
    const std::optional<CutterModelRecord> model = CutterModelAt(preferences.CutterModel);
    if (!model)
        return;
    RaiseSide(left, model->left);
    RaiseSide(right, model->right);
    RaiseEnd(top, model->top);
    RaiseEnd(bottom, model->bottom);
}

} // namespace ov::app

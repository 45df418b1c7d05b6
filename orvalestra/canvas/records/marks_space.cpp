/*
 * Works out the inches of room a picture needs on each side. Crop marks, the cutter and a bare
 * label are tried in that order and the first that is on decides alone. ReservedMarksSpace joins
 * the two others: it passes the height from AnnotationHeight on to MarksSpaceFor.
 */
#include "canvas/records/marks_space.h"

#include <algorithm>

namespace ov::app {

MarksSpace MarksSpaceFor(const SAppPreferences& preferences, double label_height_in, double cut_outset_in)
{
    if (preferences.DoPrintCropMarks) {
        // The cut is taken off the length, so a length of 0.5 and a cut of 0.1 reach 0.4 before
        // the distance is added.
        const double mark = preferences.CropLength - preferences.CropCut;
        const double side = mark + preferences.CropDistanceLeftRight;
        return {.left = side,
                .top = mark + preferences.CropDistance,
                .right = side,
                .bottom = std::max(label_height_in, mark) + preferences.CropDistanceBottom};
    }
    if (preferences.EngageCutter) {
        const double outset = std::max(cut_outset_in, 0.0);
        return {.left = outset, .top = outset, .right = outset, .bottom = std::max(label_height_in, outset)};
    }
    if (preferences.PrintAnnotation)
        return {.bottom = label_height_in};
    return {};
}

double AnnotationHeight(const SAppPreferences& preferences, int logical_dpi)
{
    if (!preferences.PrintAnnotation || logical_dpi <= 0)
        return 0;
    const int lines = (preferences.PrintAnnotationName ? 1 : 0) + (preferences.PrintAnnotationDate ? 1 : 0);
    const int points = preferences.AnnotationFont == 0 ? 18 : preferences.AnnotationFont == 2 ? 8 : 12;
    // Two lines of 18 points at 72 dots an inch give 36 / 72, half an inch.
    return static_cast<double>(lines * points) / logical_dpi;
}

MarksSpace ReservedMarksSpace(const SAppPreferences& preferences, int logical_dpi)
{
    return MarksSpaceFor(preferences, AnnotationHeight(preferences, logical_dpi), preferences.SpaceBetweenCutAndImage);
}

} // namespace ov::app

/*
 * Keeps a region's image properties in one settings group. Loading and saving share the group name
 * and the key constants, so a property added to the record needs a key here and a line in both
 * functions.
 */
#include "canvas/records/image_properties.h"

#include <QSettings>

namespace ov::app {

namespace {

// These names are the stored format; after a rename, values saved under the old key would load as
// defaults.
constexpr const char* kStep = "ImageProperties_Step";
constexpr const char* kRepeat = "ImageProperties_Repeat";
constexpr const char* kStepSpace = "ImageProperties_StepSpace";
constexpr const char* kRepeatSpace = "ImageProperties_RepeatSpace";
constexpr const char* kDropMode = "ImageProperties_DropMode";
constexpr const char* kOpacity = "ImageProperties_Opacity";
constexpr const char* kShadowPoint = "ImageProperties_ShadowPoint";

} // namespace

void LoadImageProperties(ImageProperties& properties, QSettings& settings)
{
    // A fresh record supplies the fallbacks, so they follow the header's initializers. What
    // `properties` held on entry is overwritten throughout.
    const ImageProperties defaults;
    settings.beginGroup(kImagePropertiesGroup);
    properties.Step = settings.value(kStep, defaults.Step).toDouble();
    properties.Repeat = settings.value(kRepeat, defaults.Repeat).toDouble();
    properties.StepSpace = settings.value(kStepSpace, defaults.StepSpace).toDouble();
    properties.RepeatSpace = settings.value(kRepeatSpace, defaults.RepeatSpace).toDouble();
    properties.DropMode = settings.value(kDropMode, defaults.DropMode).toInt();
    properties.Opacity = settings.value(kOpacity, defaults.Opacity).toInt();
    properties.ShadowPoint = settings.value(kShadowPoint, defaults.ShadowPoint).toUInt();
    // Must match beginGroup, or the caller's later keys would land inside this group.
    settings.endGroup();
}

void SaveImageProperties(const ImageProperties& properties, QSettings& settings)
{
    settings.beginGroup(kImagePropertiesGroup);
    settings.setValue(kStep, properties.Step);
    settings.setValue(kRepeat, properties.Repeat);
    settings.setValue(kStepSpace, properties.StepSpace);
    settings.setValue(kRepeatSpace, properties.RepeatSpace);
    settings.setValue(kDropMode, properties.DropMode);
    settings.setValue(kOpacity, properties.Opacity);
    settings.setValue(kShadowPoint, properties.ShadowPoint);
    settings.endGroup();
}

} // namespace ov::app

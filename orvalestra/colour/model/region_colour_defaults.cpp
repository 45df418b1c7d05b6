/*
 * Takes the catalogue's present choices as one plain value, so that a new region is set up from a
 * single reading of them. Without a catalogue the value comes back as its own initialisers leave
 * it.
 */
#include "colour/model/region_colour_defaults.h"

#include "colour/model/icc_entity.h"

namespace ov::app {

RegionColourDefaults ColourDefaultsOf(const CICCEntity* profiles)
{
    if (!profiles)
        return {};
    RegionColourDefaults defaults;
    defaults.printer = profiles->GetPrinterProfile();
    defaults.proofer = profiles->GetProoferProfile();
    defaults.prooferIntent = profiles->ProoferIntent();
    defaults.colorize = profiles->CloneColorizeProfile();
    defaults.printerHasGrayData = profiles->PrinterProfileHasGrayData();
    defaults.contrastOn = profiles->UseContrast();
    defaults.contrast = profiles->Contrast();
    defaults.embeddedPolicy = profiles->EmbeddedAction();
    // Each role's choice is asked for once and brings profile and intent together, so the pair
    // below comes from the same answer.
    const CICCEntity::RoleChoice rgb = profiles->GetRGBProfile();
    const CICCEntity::RoleChoice cmyk = profiles->GetCMYKProfile();
    const CICCEntity::RoleChoice gray = profiles->GetGrayProfile();
    defaults.rgb = rgb.profile;
    defaults.cmyk = cmyk.profile;
    defaults.gray = gray.profile;
    defaults.rgbIntent = rgb.intent;
    defaults.cmykIntent = cmyk.intent;
    defaults.grayIntent = gray.intent;
    defaults.labIntent = profiles->LabIntent();
    // Only the profile is taken from the PDF choices; the intent that comes with each is dropped
    // here.
    defaults.pdfRgb = profiles->GetPDFRGBProfile().profile;
    defaults.pdfCmyk = profiles->GetPDFCMYKProfile().profile;
    defaults.pdfGray = profiles->GetPDFGrayProfile().profile;
    defaults.pdfOutputIntentAction = profiles->GetPDFOutputIntentAction();
    return defaults;
}

} // namespace ov::app

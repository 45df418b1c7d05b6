/*
 * Resets a description and gives it counted references to the soft-proof transforms, so that the
 * caller's own reference stays with the caller.
 */
#include "import/records/image_description.h"

namespace ov::app {

namespace {

icOwned<icXform_t_tag> reference_to(icXform_t_tag* xform)
{
    icXformInc(xform);
    return icOwned<icXform_t_tag>(xform);
}

} // namespace

void CImageDescription::Clear()
{
    // Assigning the base part leaves both transforms held; its fresh scales and crop sides are 1,
    // hence the zeros below.
    ImageDescriptionFields::operator=(ImageDescriptionFields());
    scaleX = scaleY = 0;
    cropWidth = cropHeight = 0;
}

void CImageDescription::SetProofTransform(icXform_t_tag* xform)
{
    proofTransform_ = reference_to(xform);
}

void CImageDescription::SetInputTransform(icXform_t_tag* xform)
{
    inputTransform_ = reference_to(xform);
}

} // namespace ov::app

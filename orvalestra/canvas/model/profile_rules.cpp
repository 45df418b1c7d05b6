#include "canvas/model/profile_rules.h"

#include <QCoreApplication>

namespace ov::app {

std::uint32_t SourceKindForChannels(int channels)
{
    switch (channels) {
    case 1:
        return kProfileGray;
    case 4:
        return kProfileCmyk;
    default:
        return kProfileRgbSource;
    }
}

PdfProfileBox PdfBoxOf(const CProfileInfo& profile)
{
    if (profile.kind & kProfileRgbSource)
        return PdfProfileBox::Rgb;
    if (profile.kind & kProfileCmyk)
        return PdfProfileBox::Cmyk;
    if (profile.kind & kProfileGray)
        return PdfProfileBox::Gray;
    return PdfProfileBox::None;
}

QString ProfilesSummary(const ProfilesState& state)
{
    // The summary stands in the profiles palette's header, so it speaks with the palette's texts; the context is
    // written out at each text for the catalogue tools to find.
    if (!state.region)
        return QCoreApplication::translate("ov::app::CProfilesProperties", "No image selected");
    if (state.pdfPage)
        return QCoreApplication::translate("ov::app::CProfilesProperties", "Output Intent Applied");
    if (state.usesEmbedded)
        return QCoreApplication::translate("ov::app::CProfilesProperties", "Embedded profile applied");
    if (state.assigned)
        return QCoreApplication::translate("ov::app::CProfilesProperties", "External profile applied");
    return QCoreApplication::translate("ov::app::CProfilesProperties", "No profile applied");
}

} // namespace ov::app

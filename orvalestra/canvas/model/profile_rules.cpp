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
    const auto tr = [](const char* text) { return QCoreApplication::translate("CProfilesProperties", text); };
    if (!state.region)
        return tr("No image selected");
    if (state.pdfPage)
        return tr("Output Intent Applied");
    if (state.usesEmbedded)
        return tr("Embedded profile applied");
    if (state.assigned)
        return tr("External profile applied");
    return tr("No profile applied");
}

} // namespace ov::app

// What the corrections window's full-resolution reader is told to read of a region's picture.
#include "corrections/core/hires_data_record.h"
#include "formats/converter_stream.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <QDebug>

#include <cstring>
#include <system_error>

namespace ov::app {
namespace {

/// The size that a page's header gives is at 90 dots per inch, enough to say the page's proportions.
constexpr int kHeaderResolution = 90;

QString DescriptionOf(const std::optional<CProfileInfo>& profile)
{
    return profile ? QString::fromStdString(profile->description) : QString();
}

QString PathOf(const std::optional<CProfileInfo>& profile)
{
    return profile ? QString::fromStdString(profile->path) : QString();
}

} // namespace

QByteArray Cv10Region::SourceProfileData() const
{
    const RegionFlags& flags = state_.flags;
    const bool drawn = flags.has(RegionFlag::Text) || flags.has(RegionFlag::Boundary) ||
                       (flags.has(RegionFlag::TemplateBackground) &&
                        state_.framing.background.type != static_cast<std::int32_t>(BackgroundType::Image));
    if (drawn) {
        const std::span<const std::uint8_t> srgb = builtin_srgb_profile();
        return QByteArray(reinterpret_cast<const char*>(srgb.data()), static_cast<qsizetype>(srgb.size()));
    }
    return state_.source.description.embeddedProfile;
}

std::int32_t Cv10Region::GetEmbeddedProfileAction(bool& use_embedded) const
{
    use_embedded = state_.colour.useEmbeddedProfile;
    return state_.colour.embeddedProfilePolicy;
}

QString Cv10Region::GetAssignedProfile(std::int32_t& colour_model) const
{
    colour_model = state_.source.description.channels;
    const CProfileInfo& input = state_.colour.inputProfile;
    return input.valid ? QString::fromStdString(input.description) : QStringLiteral("None");
}

QString Cv10Region::PdfProfilePath(PdfSpace space) const
{
    const RegionColour& colour = state_.colour;
    return PathOf(space == PdfSpace::Rgb    ? colour.pdfRgbProfile
                  : space == PdfSpace::Cmyk ? colour.pdfCmykProfile
                                            : colour.pdfGrayProfile);
}

QString Cv10Region::PdfProfileDescription(PdfSpace space) const
{
    const RegionColour& colour = state_.colour;
    return DescriptionOf(space == PdfSpace::Rgb    ? colour.pdfRgbProfile
                         : space == PdfSpace::Cmyk ? colour.pdfCmykProfile
                                                   : colour.pdfGrayProfile);
}

std::int32_t Cv10Region::Opacity() const
{
    return state_.flags.has(RegionFlag::Text) ? state_.source.textSettings.alpha : state_.source.opacity;
}

std::int32_t Cv10Region::BackgroundType() const
{
    constexpr std::int32_t kNone = 4;
    return state_.flags.has(RegionFlag::Background) ? state_.framing.background.type : kNone;
}

void Cv10Region::FillHiResRequest(HiResDataRecord& request) const
{
    const CImageDescription& description = state_.source.description;
    request.path = description.filePath.toStdString();
    request.kind = description.sourceKind;
    request.width = description.pixelColumns;
    request.height = description.pixelRows;
    request.channels = description.channels;
    request.bytesPerSample = description.bytesPerSample;
    request.rotation = state_.placement.rotation;
    request.page = description.pageNumber;
}

bool Cv10Region::ReadHiResPdfRaster(HiResDataRecord& request, const PdfRasterSettings& settings) const
{
    const CImageDescription& description = state_.source.description;
    const std::string path = description.filePath.toStdString();
    CPDFRasterRequest pdf(path, description.pageNumber, settings);
    const ConverterCall call = pdf.MakeHiResCommandLine(kHeaderResolution);
    ConverterRasterHeader header;
    try {
        ConverterProcess converter(call);
        try {
            // A failure header (rows -1) throws as a short stream does.
            header = read_converter_header(converter.stream());
        } catch (const StreamError& error) {
            converter.close();
            qDebug().noquote() << "Error: couldn't read the page's header from pdfraster," << error.what();
            return false;
        }
        converter.close();
    } catch (const std::system_error& error) {
        qDebug().noquote() << QStringLiteral("Error: couldn't establish connection with pdfraster, %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(error.code().value())));
        return false;
    }
    const bool turned = state_.placement.rotation % 2 != 0;
    request.path = path;
    request.kind = description.sourceKind;
    request.width = turned ? header.rows : header.columns;
    request.height = turned ? header.columns : header.rows;
    request.channels = description.channels;
    request.bytesPerSample = description.bytesPerSample;
    request.rotation = state_.placement.rotation;
    request.page = description.pageNumber;
    return true;
}

} // namespace ov::app

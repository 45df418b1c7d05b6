// What the corrections window's full-resolution reader is told to read of a region's picture.
#include "corrections/core/hires_data_record.h"
#include "formats/converter_stream.h"
#include "imaging/colour_cast.h"
#include "imaging/tone_tables.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/drawing/svg_pdf.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/region/region_text.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

namespace ov::app {
namespace {

/// The size that a page's header gives is at 90 dots per inch, enough to say the page's proportions.
constexpr int kHeaderResolution = 90;

// No profile gives an empty string, which callers pass on as it is.
QString DescriptionOf(const std::optional<CProfileInfo>& profile)
{
    return profile ? QString::fromStdString(profile->description) : QString();
}

QString PathOf(const std::optional<CProfileInfo>& profile)
{
    return profile ? QString::fromStdString(profile->path) : QString();
}

} // namespace

// Copies the pixels to `out` and bends them there through the tone curves. Only whole RGB triples
// are handled: of 8 samples 6 are written, and the last two places of `out` keep what they held.
void Cv10Region::ApplyLuts16(std::span<std::uint16_t> out, std::span<const std::uint16_t> in) const
{
    constexpr int kRgb = 3;
    // Checked before anything is written; `first` below has undefined behaviour for a count beyond
    // the span.
    if (out.size() < in.size())
        throw std::out_of_range("corrected pixels do not fit their buffer");
    const std::span<std::uint16_t> mapped = out.first(in.size() / kRgb * kRgb);
    std::copy_n(in.begin(), mapped.size(), mapped.begin());
    const imaging::CToneCurves& curves = state_.corrections.corrections.tone;
    // The copy is already made, so with neutral curves `out` holds the input unchanged.
    if (!imaging::changes_tones(curves, kRgb))
        return;
    // The curves map amounts of ink, which are the complements of RGB values.
    std::vector<imaging::ToneTable> tables = imaging::ExpandCorrectionLuts16(curves, kRgb);
    // With f the ink curve, an RGB value v must become 65535 - f(65535 - v). Reversing the table
    // complements its input, and the subtraction complements its output; either one alone would
    // leave one side in ink. An ink curve that starts at 1000 thus ends as an RGB table whose last
    // entry, white, is 64535.
    for (imaging::ToneTable& table : tables) {
        std::ranges::reverse(table);
        for (std::uint16_t& entry : table)
            entry = static_cast<std::uint16_t>(UINT16_MAX - entry);
    }
    imaging::ApplyToneTables(tables, mapped);
}

// The cast works on the result of the tone curves, so their order matters. The size check in
// ApplyLuts16 also covers the `first` below.
void Cv10Region::ApplyColorCast(std::span<std::uint16_t> out, std::span<const std::uint16_t> in) const
{
    ApplyLuts16(out, in);
    const imaging::ColorCastParams cast = imaging::ColorCastParams::FromCastControls(state_.corrections.corrections);
    if (cast.changes_colours())
        imaging::ApplyColorCast(cast, imaging::ColourSpace::Rgb, out.first(in.size() / 3 * 3));
}

// Changes the row in place by the cast alone, without the tone curves. Pictures with other than
// three or four channels keep their pixels.
void Cv10Region::ApplyColorCastRow(std::span<std::uint16_t> row) const
{
    const int channels = state_.source.description.channels;
    if (channels != 3 && channels != 4)
        return;
    const imaging::ColorCastParams cast = imaging::ColorCastParams::FromCastControls(state_.corrections.corrections);
    if (!cast.changes_colours())
        return;
    // Samples left over after the last whole pixel are not touched: a row of 10 in four channels
    // has 8 processed.
    const std::size_t whole = row.size() / channels * channels;
    imaging::ApplyColorCast(cast, channels == 3 ? imaging::ColourSpace::Rgb : imaging::ColourSpace::Cmyk,
                            row.first(whole));
}

// Empty when there is nothing to draw, and also for a region that has an enclosing boundary,
// unless the region is itself a boundary.
QByteArray Cv10Region::AnnotationPdf(const QByteArray& annotation_svg) const
{
    if (annotation_svg.isEmpty())
        return {};
    if (!state_.flags.has(RegionFlag::Boundary) && enclosing_boundary_)
        return {};
    return ConvertSvgToPdf(annotation_svg);
}

// The first case that fits decides, so the order of the tests is part of the result. Empty means
// that the region has no drawing to lay over.
QByteArray Cv10Region::OverlayPdf() const
{
    // Sizes go to the converter in whole points, 72 to the inch: 8.5 inches become 612.
    const auto points = [](double inches) { return static_cast<int>(std::lround(inches * 72)); };
    if (state_.flags.has(RegionFlag::Text)) {
        // A text whose rendering is still under way is drawn as its settings say.
        const QByteArray svg =
            state_.source.textSvg.isEmpty() ? render_text_picture(state_.source.textSettings) : state_.source.textSvg;
        return ConvertSvgToPdfSized(svg, points(CroppedWidth()), points(CroppedHeight()));
    }
    const RegionFraming& framing = state_.framing;
    const RegionFlags& flags = state_.flags;
    // A template background, a boundary and a vector contour's picture draw over the region itself.
    if (flags.has(RegionFlag::VectorContour) && !framing.drawing().isEmpty()) {
        // A drawing that is its own picture prints the part of it that its crop shows.
        const RegionPlacement& p = state_.placement;
        // The crop is in fractions of the drawing, so the whole of it is the unit square; left
        // 0.25 and width 0.5 show the middle half across.
        const QRectF shown = p.cropped ? QRectF(p.cropLeft, p.cropTop, p.cropWidth, p.cropHeight) : QRectF(0, 0, 1, 1);
        return ConvertSvgToPdfSized(framing.drawing(), points(CroppedWidth()), points(CroppedHeight()), shown);
    }
    if ((flags.has(RegionFlag::TemplateBackground) || flags.has(RegionFlag::Boundary)) && !framing.drawing().isEmpty())
        return ConvertSvgToPdfSized(framing.drawing(), points(CroppedWidth()), points(CroppedHeight()));
    // Sized by the framing's own description, not by the region's cropped size as the cases above
    // are.
    if (!framing.generatedPicture.isEmpty())
        return ConvertSvgToPdfSized(framing.generatedPicture, points(framing.description.widthInches),
                                    points(framing.description.heightInches));
    if (state_.flags.has(RegionFlag::Shape))
        return state_.source.shapeData;
    return {};
}

// Drawn content is described by the built-in sRGB profile, whatever the picture's description
// carries. A template background that is an image counts as a picture and gives its embedded
// profile, which may be empty.
QByteArray Cv10Region::SourceProfileData() const
{
    const RegionFlags& flags = state_.flags;
    const bool drawn = flags.has(RegionFlag::Text) || flags.has(RegionFlag::Boundary) ||
                       (flags.has(RegionFlag::TemplateBackground) &&
                        state_.framing.background.type != static_cast<std::int32_t>(BackgroundType::Image));
    if (drawn) {
        const std::span<const std::uint8_t> srgb = builtin_srgb_profile();
        // This constructor copies the bytes, so the result does not lean on the span.
        return QByteArray(reinterpret_cast<const char*>(srgb.data()), static_cast<qsizetype>(srgb.size()));
    }
    return state_.source.description.embeddedProfile;
}

// The two answers can differ: SetEmbeddedProfileAction turns use on only for policy 1 with a
// profile embedded, so policy 1 may come with `use_embedded` false.
std::int32_t Cv10Region::GetEmbeddedProfileAction(bool& use_embedded) const
{
    use_embedded = state_.colour.useEmbeddedProfile;
    return state_.colour.embeddedProfilePolicy;
}

// `colour_model` receives the channel count, and is set even when no valid profile is assigned.
QString Cv10Region::GetAssignedProfile(std::int32_t& colour_model) const
{
    colour_model = state_.source.description.channels;
    const CProfileInfo& input = state_.colour.inputProfile;
    return input.valid ? QString::fromStdString(input.description) : QStringLiteral("None");
}

// Any space other than RGB and CMYK is answered with the gray profile. The path is empty when none
// is in use, as SetPdfColorSpaces stores nothing for an invalid profile.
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

// SetOpacity passes text regions over, so a text's value has to come from its own settings.
std::int32_t Cv10Region::Opacity() const
{
    return state_.flags.has(RegionFlag::Text) ? state_.source.textSettings.alpha : state_.source.opacity;
}

// Without the flag the stored type is not consulted, and 4 is returned for no background.
std::int32_t Cv10Region::BackgroundType() const
{
    constexpr std::int32_t kNone = 4;
    return state_.flags.has(RegionFlag::Background) ? state_.framing.background.type : kNone;
}

// Width and height go in as the description holds them, with the rotation beside them; nothing is
// swapped here, unlike in ReadHiResPdfRaster.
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

// Starts the converter only to learn the page's proportions from its header. The request is filled
// after that has succeeded, so on false it is exactly as the caller passed it.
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
            // The inner handler sits inside the converter's lifetime so that it can close the
            // process before giving up; a process that could not be started ends in the outer
            // handler instead.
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
    // An odd number of quarter turns swaps the sides: a header of 765 columns by 990 rows gives
    // width 990 and height 765. Comparing with zero rather than one also catches negative odd
    // rotations, whose remainder is -1.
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

/*
 * Builds the on-screen picture of a preview as the printer would render it. Each row passes
 * through up to two transforms: `input` takes the picture's values to the printer's, and `proof`
 * takes those to the monitor's. Either may be missing, and plain conversions then stand in, so a
 * bad profile costs colour accuracy but not the picture. When a transform cannot be built, a
 * second attempt with the standard RGB profile tells which side to name in the log.
 */
#include "import/model/soft_proof.h"

#include "imaging/chains.h"
#include "import/records/image_description.h"

#include <QColor>
#include <QDebug>

#include <cstring>

namespace ov::app {
namespace {

// `row` and `samples` count samples, not bytes: row 2 of 300 16-bit samples starts at byte 1200.
// The caller must have checked that the array reaches that far.
template <class Sample>
std::span<const Sample> row_of(const QByteArray& pixels, std::size_t row, std::size_t samples)
{
    return {reinterpret_cast<const Sample*>(pixels.constData()) + row * samples, samples};
}

/// A transform, or none when a profile does not give it.
template <class Build>
imaging::Transform built(Build build)
{
    // A thrown error becomes an empty transform, which callers test as false.
    try {
        return build();
    } catch (const std::exception&) {
        return {};
    }
}

void log_line(const std::string& line)
{
    qDebug().noquote() << QString::fromStdString(line);
}

/// Which of the two profiles stopped the printer-to-monitor transform.
void log_bad_proof(const imaging::Profile& monitor, const imaging::ChainSettings& settings)
{
    // The standard profile takes the monitor's place. If the transform can now be built, the
    // printer's profile works and the monitor's is to blame.
    const bool printer_shows = static_cast<bool>(built([&] {
        return imaging::BuildMonitorTransform(imaging::Profile::standard(imaging::ColourSpace::Rgb), settings);
    }));
    log_line(printer_shows ? "Bad monitor profile " + monitor.name()
                           : "Bad printer profile " + settings.printer.name());
}

/// Which side stopped the transform from the picture's profile to the printer.
void log_bad_input(const imaging::ChainSettings& settings)
{
    // No transform is needed, and none made, when the printer's profile is the standard one itself.
    const imaging::Profile standard = imaging::Profile::standard(imaging::ColourSpace::Rgb);
    const bool printer_takes =
        standard == settings.printer ||
        static_cast<bool>(built([&] { return imaging::BuildInputTransform(standard, settings); }));
    log_line(printer_takes ? "Can't get embedded profile transform" : "Can't get printer profile output transform");
}

} // namespace

// Gives a null image when a dimension is not positive or the pixels are too few. The result is
// `previewColumns` by `previewRows`, with no scaling.
QImage MakeSoftProofImage(const CImageDescription& description, const SoftProofProfiles& profiles)
{
    const int columns = description.previewColumns, rows = description.previewRows;
    const int channels = description.channels;
    // Any depth other than 2 bytes is handled as 8-bit.
    const int bytes = description.bytesPerSample == 2 ? 2 : 1;
    const std::size_t samples = std::size_t(columns) * std::size_t(channels);
    // Guards the unchecked reads of `row_of`: 100 by 50 pixels of 3 channels at 2 bytes need 30000
    // bytes.
    if (columns <= 0 || rows <= 0 || channels <= 0 ||
        std::size_t(description.previewPixels.size()) < samples * bytes * std::size_t(rows))
        return {};

    imaging::Transform proof, input;
    // Without a printer profile there is nothing to proof, so both transforms stay empty even when
    // a monitor profile is given.
    if (profiles.printer) {
        imaging::ChainSettings settings{.printer = *profiles.printer, .printer_intent = icRelativeColorimetric};
        if (profiles.monitor) {
            proof = built([&] { return imaging::BuildMonitorTransform(*profiles.monitor, settings); });
            if (!proof)
                log_bad_proof(*profiles.monitor, settings);
        }
        // Stands in for a picture without a profile of its own, chosen by channel count. The
        // nullopt branch makes the expression a temporary, which the reference keeps alive to the
        // end of the block.
        const std::optional<imaging::Profile>& fallback = channels == 1   ? profiles.gray
                                                          : channels == 3 ? profiles.rgb
                                                          : channels == 4 ? profiles.cmyk
                                                                          : std::nullopt;
        if (!description.embeddedProfile.isEmpty()) {
            const QByteArray& bytes = description.embeddedProfile;
            std::optional<imaging::Profile> embedded;
            try {
                embedded = imaging::Profile::from_bytes(Bytes(bytes.begin(), bytes.end()));
            } catch (const std::exception&) {
                // `embedded` stays empty, so `input` does too. The fallback is not tried, as it
                // serves pictures that carry no profile.
                log_line("Can't get embedded profile transform");
            }
            if (embedded) {
                input = built([&] { return imaging::BuildInputTransform(*embedded, settings); });
                // Equal profiles need no transform, so an empty one is then no error and is not
                // logged.
                if (!input && !(*embedded == settings.printer))
                    log_bad_input(settings);
            }
        } else if (fallback) {
            input = built([&] { return imaging::BuildInputTransform(*fallback, settings); });
            if (!input && !(*fallback == settings.printer))
                log_bad_input(settings);
        }
    }

    // First pass: into the printer's values, as many a pixel as the transform gives.
    const int printed = input ? input->outChannels : channels == 1 ? 3 : channels;
    // Gray without a transform is repeated into three samples, so 100 columns give 300; other
    // pictures keep their channel count.
    const std::size_t printed_samples = std::size_t(columns) * std::size_t(printed);
    // One of the two buffers is sized by the depth and the other stays empty. Both are reused for
    // all rows.
    std::vector<std::uint16_t> wide(bytes == 2 ? printed_samples : 0);
    std::vector<std::uint8_t> narrow(bytes == 1 ? printed_samples : 0);
    std::vector<std::uint8_t> shown(std::size_t(columns) * 3);
    QImage image(columns, rows, QImage::Format_ARGB32);
    // An alpha plane shorter than one byte a pixel is ignored, and the picture is then opaque.
    const bool alpha = description.hasAlpha &&
                       std::size_t(description.previewAlpha.size()) >= std::size_t(columns) * std::size_t(rows);
    for (int row = 0; row < rows; ++row) {
        if (bytes == 1) {
            const auto in = row_of<std::uint8_t>(description.previewPixels, std::size_t(row), samples);
            if (input)
                imaging::EvaluateRow8To8(input, in, narrow);
            else if (channels == 1)
                for (int x = 0; x < columns; ++x)
                    std::fill_n(narrow.begin() + 3 * x, 3, in[x]);
            else
                std::copy(in.begin(), in.end(), narrow.begin());
        } else {
            const auto in = row_of<std::uint16_t>(description.previewPixels, std::size_t(row), samples);
            // 16-bit rows keep their full depth through this pass and are narrowed to 8 bits in
            // the next.
            if (input)
                imaging::EvaluateRow16To16(input, in, wide);
            else if (channels == 1)
                for (int x = 0; x < columns; ++x)
                    std::fill_n(wide.begin() + 3 * x, 3, in[x]);
            else
                std::copy(in.begin(), in.end(), wide.begin());
        }
        // Second pass: to the monitor, blue first.
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        // Reads the printer-side row as 8 bits whatever its depth; a 16-bit 0xABCD gives 0xAB.
        const auto sample = [&](int x, int c) {
            return bytes == 1 ? narrow[std::size_t(x) * printed + c]
                              : std::uint8_t(wide[std::size_t(x) * printed + c] >> 8);
        };
        if (proof) {
            if (bytes == 1)
                imaging::EvaluateRow8ToReversed8(proof, narrow, shown);
            else
                imaging::EvaluateRow16ToReversed8(proof, wide, shown);
            // The transform writes blue, green, red, so red is the third byte of each triple.
            for (int x = 0; x < columns; ++x)
                out[x] = qRgb(shown[3 * x + 2], shown[3 * x + 1], shown[3 * x]);
        } else {
            // Without a monitor transform, four samples are taken as inks and other counts as RGB.
            // The tests on `printed` keep a pixel of fewer than three samples from reading into
            // its neighbour: a single sample serves for all three colours.
            for (int x = 0; x < columns; ++x)
                out[x] = printed == 4
                             ? QColor::fromCmyk(sample(x, 0), sample(x, 1), sample(x, 2), sample(x, 3)).rgb()
                             : qRgb(sample(x, 0), sample(x, printed > 1 ? 1 : 0), sample(x, printed > 2 ? 2 : 0));
        }
        const auto* opacity =
            reinterpret_cast<const std::uint8_t*>(description.previewAlpha.constData()) + std::size_t(row) * columns;
        // The colour steps above leave alpha at 255; this puts the preview's own value in its
        // place. The plane has one byte a pixel and no row padding, hence the offset of `row`
        // times `columns`.
        for (int x = 0; x < columns; ++x)
            out[x] = (out[x] & 0xFFFFFF) | QRgb(alpha ? opacity[x] : 255) << 24;
    }
    return image;
}

} // namespace ov::app

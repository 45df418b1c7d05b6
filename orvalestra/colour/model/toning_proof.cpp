/*
 * Packs the ramp into tight RGB bytes, plans them as the one drawn region of a temporary job, and
 * runs that plan and a monitor chain from the same cache to make an opaque image.
 */
#include "colour/model/toning_proof.h"

#include "jobcolour/job_colours.h"
#include "jobcolour/preview_image.h"

namespace ov::app {

std::optional<QImage> ProofToningRamp(const QImage& ramp, JobRegionRecord record, const std::string& printer_profile,
                                      jobcolour::ChainCache& chains, const std::optional<imaging::Profile>& monitor,
                                      QString* message)
{
    const QImage rgb = ramp.convertToFormat(QImage::Format_RGB888);
    auto samples = std::make_shared<Bytes>();
    samples->reserve(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3);
    // Scan lines are padded to four bytes, so rows are copied singly: 5 pixels give 15 sample
    // bytes in a 16-byte line.
    for (int row = 0; row < rgb.height(); ++row) {
        const auto* line = rgb.constScanLine(row);
        samples->insert(samples->end(), line, line + rgb.width() * 3);
    }
    try {
        // Set before the record goes into the job and the plan, so both name the same printer; the
        // caller's record is untouched.
        record.profiles.printer = printer_profile;
        JobDescription job;
        job.regions.push_back(record);
        // The empty deleter leaves the cache with the caller.
        jobcolour::JobColours colours(job, std::shared_ptr<jobcolour::ChainCache>(&chains, [](auto*) {}));
        const jobcolour::PictureSamples drawn{
            .origin = jobcolour::PictureSamples::Drawn, .space = imaging::ColourSpace::Rgb, .eight_bits = true};
        jobcolour::PreviewRequest request;
        request.source = {{rgb.width(), rgb.height(), 3, 1}, std::move(samples), nullptr};
        request.plan = colours.plan(record, drawn);
        // Needs the finished plan, whose settings it shares.
        request.monitor = jobcolour::PreviewMonitorChain(
            chains, monitor.value_or(imaging::Profile::standard(imaging::ColourSpace::Rgb)), request.plan.settings);
        const std::optional<jobcolour::PreviewResult> result = jobcolour::BuildPreviewImage(request);
        if (!result)
            return std::nullopt;
        const jobcolour::PreviewImage& image = result->image;
        // The wrapper only borrows the result's pixels; converting copies them before the result
        // dies.
        return QImage(reinterpret_cast<const uchar*>(image.pixels->data()), image.width, image.height, image.width * 4,
                      QImage::Format_ARGB32_Premultiplied)
            .convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception& error) {
        if (message)
            *message = QString::fromStdString(error.what()).trimmed();
        return std::nullopt;
    }
}

} // namespace ov::app

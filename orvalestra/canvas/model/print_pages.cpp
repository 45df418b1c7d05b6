/*
 * Free functions without shared state, each turning the values passed in into one decision or
 * product that a print needs. Page numbers change base here: the list given to PrintPages counts
 * from 1, while its result and that of CompletedPages are indices from 0. Input that cannot be
 * used leads to an empty or fallback result, not to an error.
 */
#include "canvas/model/print_pages.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cstdlib>

namespace ov::app {

PagesToPrint PrintPages(std::span<const std::uint16_t> page_list, int page_count)
{
    PagesToPrint result;
    if (page_list.empty()) {
        for (int page = 0; page < page_count; ++page)
            result.pages.push_back(page);
        result.pageSuffix = page_count != 1;
        return result;
    }
    // Order and duplicates are kept: 3, 1, 3 on a three-page layout gives 2, 0, 2. A list holding
    // only numbers out of range gives no pages, unlike an empty list.
    for (const std::uint16_t number : page_list)
        if (number > 0 && number <= page_count)
            result.pages.push_back(number - 1);
    return result;
}

namespace {

/// How many leading characters two names share; equal names share all.
int SharedPrefix(const QString& a, const QString& b)
{
    // Equal names have to pass the caller's test for more than four shared characters even when
    // they are shorter than that.
    if (a == b)
        return 65535;
    const auto length = std::min(a.size(), b.size());
    int shared = 0;
    while (shared < length && a[shared] == b[shared])
        ++shared;
    return shared;
}

} // namespace

int ChooseMediaType(int panel_media, int profile_media, const QStringList& media_names, bool model_set)
{
    if (panel_media == profile_media || panel_media < 0 || panel_media >= media_names.size())
        return profile_media;
    if (profile_media < 0 || profile_media >= media_names.size())
        return profile_media;
    const QString& panel_name = media_names[panel_media];
    const QString& profile_name = media_names[profile_media];
    // atoi gives 0 for a name without leading digits, so the test against 0 below keeps two such
    // names from counting as the same number.
    const int a = std::atoi(panel_name.toLocal8Bit().constData());
    const int b = std::atoi(profile_name.toLocal8Bit().constData());
    if ((a == b && a != 0) || SharedPrefix(panel_name, profile_name) > 4 || model_set)
        return panel_media;
    return profile_media;
}

std::string KerfaneJobName(const std::string& name)
{
    std::string kerfane = name + "_Kerfane";
    if (kerfane.size() > 255)
        kerfane.resize(255);
    return kerfane;
}

QByteArray EncodePreview(const QImage& preview, const std::function<void(const char*)>& log)
{
    // Each attempt has its own buffer, so a JPEG that fails halfway leaves no bytes in front of
    // the PNG.
    const auto encode = [&](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (preview.isNull() || !writer.write(preview))
            return QByteArray();
        return bytes;
    };
    if (QByteArray jpeg = encode("jpg"); !jpeg.isEmpty())
        return jpeg;
    if (log)
        log("Can't save preview pixmap as a JPG.");
    if (QByteArray png = encode("png"); !png.isEmpty())
        return png;
    if (log)
        log("Can't save preview pixmap as PNG.");
    return {};
}

std::vector<int> CompletedPages(std::span<const PageFill> pages, const HotFolderSettings& thresholds)
{
    std::vector<int> ready;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const PageFill& page = pages[index];
        if (page.taken)
            continue;
        bool take = thresholds.imagesThresholdOn && page.jobEntries >= thresholds.images;
        if (thresholds.coverageThresholdOn && page.pageArea > 0) {
            // Rounded to the nearest whole percent before the comparison: 74.5 percent becomes 75
            // and meets a threshold of 75.
            const float percent = static_cast<float>(page.coveredArea) * 100.0f / static_cast<float>(page.pageArea);
            take = take || static_cast<int>(percent + 0.5f) >= thresholds.coverage;
        }
        if (take)
            ready.push_back(static_cast<int>(index));
    }
    return ready;
}

} // namespace ov::app

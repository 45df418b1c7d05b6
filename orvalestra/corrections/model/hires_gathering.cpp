/*
 * Prepares storage for a picture's full-resolution pixels and words the messages for when that or
 * the later reading fails. An empty result means there is nothing to report, so callers test for a
 * message rather than for success.
 */
#include "corrections/model/hires_gathering.h"

#include <QCoreApplication>

#include <system_error>

namespace ov::app {

namespace {

QString FileOf(const HiResDataRecord& record)
{
    return QString::fromStdString(std::filesystem::path(record.path).filename().string());
}

} // namespace

std::optional<QString> HoldHiResPixels(HiResDataRecord& record, std::optional<std::uint64_t> memory_limit,
                                       const std::filesystem::path& work_folder)
{
    switch (ChooseHiResPlace(record.ByteSize(), memory_limit)) {
    case HiResPlace::Nowhere:
        return QCoreApplication::translate("CCorrectionsHR", "%1 has no pixels to correct.").arg(FileOf(record));
    case HiResPlace::Memory:
        record.HoldInMemory();
        return std::nullopt;
    case HiResPlace::WorkFile:
        break;
    }
    try {
        // A failure to make the folder is not reported here; creating the work file in it is what
        // decides.
        std::error_code ignored;
        std::filesystem::create_directories(work_folder, ignored);
        record.HoldInWorkFile(work_folder);
        return std::nullopt;
    } catch (const std::system_error&) {
        // Only std::system_error from the work file becomes this message; other exceptions reach
        // the caller, as do those of HoldInMemory above.
        return QCoreApplication::translate("CCorrectionsHR",
                                           "There is no room for the full-resolution pixels of %1, neither in memory "
                                           "nor in the work folder.")
            .arg(FileOf(record));
    }
}

std::optional<QString> GatheringFailure(const HiResDataRecord& record, const HiResOutcome& outcome)
{
    if (outcome.complete || outcome.cancelled)
        return std::nullopt;
    return QCoreApplication::translate("CCorrectionsHR", "The full-resolution pixels of %1 could not be read.")
        .arg(FileOf(record));
}

} // namespace ov::app

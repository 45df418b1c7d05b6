#include "queuedeck/job_row.h"

#include "qt/utf8.h"

namespace ov::queuedeck {

std::optional<JobRow> row_of(const spool::QueueListEntry& entry)
{
    const std::optional<int> job = job_number_of(entry.request_file);
    if (!job)
        return std::nullopt;
    return JobRow{.job = *job,
                  .host = qt::to_qt(entry.host),
                  .user = qt::to_qt(entry.user),
                  .posted = QDateTime::fromSecsSinceEpoch(entry.posted),
                  .name = qt::to_qt(entry.job_name)};
}

QVector<JobRow> rows_of(const std::vector<spool::QueueListEntry>& entries)
{
    QVector<JobRow> rows;
    rows.reserve(static_cast<int>(entries.size()));
    for (const spool::QueueListEntry& entry : entries)
        if (std::optional<JobRow> row = row_of(entry))
            rows.push_back(std::move(*row));
    return rows;
}

bool is_local_host(const QString& host)
{
    return host.isEmpty() || host == kLocalHost;
}

} // namespace ov::queuedeck

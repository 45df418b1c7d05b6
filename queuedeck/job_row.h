// One job as the lists show it, and the keys by which a selection is found again after the lists are rebuilt.
#pragma once

#include "formats/spool_folder.h"
#include "spool/protocol/records.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace ov::queuedeck {

struct JobRow {
    int job = 0;
    QString host;
    QString user;
    QDateTime posted;
    QString name;
    /// A saved print-and-cut job, shown in red.
    bool cuts = false;
};

/// An entry whose job file is not named "r-N" has no row.
std::optional<JobRow> row_of(const spool::QueueListEntry& entry);
QVector<JobRow> rows_of(const std::vector<spool::QueueListEntry>& entries);

/// The suffix of a job name that marks a print-and-cut job without its description being read.
inline constexpr std::string_view kCutJobSuffix = "_Kerfane";
/// The keyword of a description that carries cut parameters.
inline constexpr std::string_view kCutParametersKeyword = "CUT_PARAMS:";
/// Names the local computer, whose spool folder the viewer may read and write directly.
inline constexpr const char* kLocalHost = "localhost";
bool is_local_host(const QString& host);

} // namespace ov::queuedeck

Q_DECLARE_METATYPE(ov::queuedeck::JobRow)

// Files that the Qt tests read and write whole.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace ov::test {

/// Empty when the file cannot be read.
QByteArray file_bytes(const QString& path);
/// Fails the test when the file cannot be written.
void write_file(const QString& path, const QByteArray& bytes);
/// Every file under `folder`, hidden ones too, by file name with its bytes ("unreadable" for one that cannot be read).
std::map<QString, QByteArray> files_under(const QString& folder);

} // namespace ov::test

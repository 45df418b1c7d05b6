// Files that the Qt tests read and write whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace ov::test {

/// Empty when the file cannot be read.
QByteArray file_bytes(const QString& path);
/// Fails the test when the file cannot be written.
void write_file(const QString& path, const QByteArray& bytes);

} // namespace ov::test

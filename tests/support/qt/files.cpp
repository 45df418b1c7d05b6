/*
 * Reads and writes whole files through QFile, each opened for one operation and closed when the
 * local object ends. Read failures come back as values, while a failed write is reported to
 * GoogleTest.
 */
#include "tests/support/qt/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace ov::test {

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, hence the comparison with the full size.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

std::map<QString, QByteArray> files_under(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // QFile::fileName() is the path given by the iterator, so files of the same name in
        // different subfolders keep separate entries.
        files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return files;
}

} // namespace ov::test

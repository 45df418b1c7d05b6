#include "shell/records/settings_snapshot.h"

#include "formats/text_codecs.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>

namespace ov::app {
namespace {

void append_length(QByteArray& out, qsizetype length)
{
    char bytes[4];
    qToLittleEndian(static_cast<quint32>(length), bytes);
    out.append(bytes, sizeof bytes);
}

} // namespace

bool SettingsSnapshot::RestoreVokContext(const QString& contexts_folder) const
{
    // The name comes from a file the user picked: it must not lead out of the folder.
    if (printer_name.isEmpty() || printer_name.contains('/') || printer_name == "..")
        return false;
    // An odd last character carries no whole byte.
    const qsizetype even = driver_context.size() & ~qsizetype{1};
    const std::optional<Bytes> context = decode_hex(std::string_view(driver_context.constData(), even));
    if (!context)
        return false;

    const QByteArray name = printer_name.toUtf8();
    QByteArray content;
    append_length(content, name.size());
    content.append(name);
    append_length(content, static_cast<qsizetype>(context->size()));
    content.append(reinterpret_cast<const char*>(context->data()), static_cast<qsizetype>(context->size()));

    QDir().mkpath(contexts_folder);
    QSaveFile file(QDir(contexts_folder).filePath(printer_name + ".context"));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace ov::app

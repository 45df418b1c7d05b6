#include "colour/model/media_indices_updater.h"

#include "colour/core/profile_index.h"
#include "net/transfer.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <chrono>

namespace ov::app {

namespace fs = std::filesystem;

namespace {

std::int64_t ModifiedSeconds(const fs::path& path)
{
    std::error_code failed;
    const auto time = fs::last_write_time(path, failed);
    if (failed)
        return -1;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(time).time_since_epoch())
        .count();
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

/// Fetches the archives of the list that the server has newer than the folder, each written beside the archive in
/// place and put in its place once whole. True when the update may finish by unpacking; false leaves the updater idle
/// for the rest of the run, as after a failed log-on, listing or transfer.
bool DownloadNewerIndices(const net::ContentServer& server, const fs::path& folder, const net::CancelFlag& cancel)
{
    net::FtpSession session(server.host, server.user, server.password, &cancel);
    std::vector<net::FtpEntry> listing;
    try {
        session.log_on();
    } catch (const net::NetError& error) {
        qDebug().noquote() << QStringLiteral("Could not login: %1").arg(QString::fromStdString(error.what()));
        return false;
    }
    try {
        listing = session.list();
    } catch (const net::NetError& error) {
        qDebug().noquote()
            << QStringLiteral("Could not get list of indices: %1").arg(QString::fromStdString(error.what()));
        return false;
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (const net::FtpEntry& entry : listing) {
        if (cancel.cancelled())
            return false;
        if (entry.kind != net::FtpEntry::File)
            continue;
        const bool known = std::ranges::any_of(CMediaIndicesUpdater::kArchives, [&](std::string_view name) {
            return EqualIgnoringCase(name, entry.name);
        });
        if (!known)
            continue;
        // The archive is kept as the server spells it; the unpacking and the catalogue look for the list's spelling.
        const fs::path local = folder / entry.name;
        std::error_code failed;
        const std::uintmax_t size = fs::file_size(local, failed);
        if (!failed && size > 0 && ModifiedSeconds(local) >= entry.modified)
            continue;
        try {
            session.get(entry.name, local, {}, entry.modified);
        } catch (const net::NetError& error) {
            if (error.kind != net::NetError::Cancelled)
                qDebug().noquote() << QStringLiteral("Canceled download of %1.")
                                          .arg(QString::fromStdString(local.filename().string()));
            // A failed transfer ends the session's work: the archives after it are not asked for, nothing is
            // unpacked, and every archive in place stays as it was.
            return false;
        } catch (const std::exception& error) {
            // The walk ends here, but what came before it is whole: the update finishes.
            qDebug().noquote() << QStringLiteral("Unable to save the file %1: %2.")
                                      .arg(QString::fromStdString(local.string()),
                                           QString::fromStdString(error.what()));
            break;
        }
    }
    session.close();
    return true;
}

} // namespace

CMediaIndicesUpdater::CMediaIndicesUpdater(fs::path folder, const net::ContentServer& server, QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Ftp-updater for vok mindices"));
    worker_.start([this, folder = std::move(folder), server](const net::CancelFlag& cancel) {
        if (server.configured() && !DownloadNewerIndices(server, folder, cancel))
            return; // idle: the owner deletes it
        if (cancel.cancelled())
            return;
        ExtractMediaIndices(folder);
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    });
}

CMediaIndicesUpdater::~CMediaIndicesUpdater()
{
    qDebug().noquote() << "Deleting" << objectName();
    worker_.stop();
}

void CMediaIndicesUpdater::ExtractMediaIndices(const fs::path& folder)
{
    for (const std::string_view name : kArchives) {
        const fs::path archive = folder / std::string(name);
        fs::path xml = archive;
        xml.replace_extension(".xml");
        const QString shown = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        std::error_code failed;
        if (!fs::exists(archive, failed)) {
            qDebug().noquote() << "No zipped index file for" << shown;
            if (fs::exists(xml, failed))
                continue;
            // A model with neither archive nor document ends the pass: the models after it wait for the next start.
            qDebug().noquote() << "No xml file to parse for" << shown;
            return;
        }
        if (fs::exists(xml, failed) && ModifiedSeconds(xml) >= ModifiedSeconds(archive))
            continue;
        if (fs::file_size(archive, failed) == 0 || failed)
            continue;
        const ExtractResult extracted = ExtractIndexArchive(archive, folder);
        if (!extracted.ok) {
            qDebug().noquote() << "Couldn't decompress zip for" << shown;
            return;
        }
    }
}

} // namespace ov::app

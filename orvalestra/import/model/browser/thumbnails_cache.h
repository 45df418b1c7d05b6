// Small pictures of files kept between runs, so that folders and borders show at once: a map from a file's path to
// its picture, the file's modification time and the source's proportions, stored as a property list.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <future>
#include <mutex>
#include <utility>

class QThreadPool;

namespace ov::app {

struct ThumbnailCacheEntry {
    /// The file's modification time, in seconds since 1970, when the picture was made.
    qint64 date = 0;
    QImage image;
    /// Width over height of the source; 0 when the reader did not know it.
    double ratio = 0;
    /// Lookups since the entry was loaded or stored; never saved.
    quint32 uses = 0;
};

class CThumbnailsCache {
public:
    /// Entries beyond this many, the least used first, are dropped before saving.
    static constexpr int kKeptEntries = 256;

    /// Reads nothing yet: `Load`, or `StartLoading` on the thread pool.
    explicit CThumbnailsCache(QString file);

    /// The image cache in the data root's "Thumbnails" folder, or the border cache in its "borders" folder.
    static QString DefaultFile(bool borders);

    bool Contains(const QString& path) const;
    /// Counts a use; an empty entry when the path is not there.
    ThumbnailCacheEntry Value(const QString& path);
    void Insert(const QString& path, ThumbnailCacheEntry entry);

    /// Keeps the entries whose file still has the modification time they were made at.
    void Load();
    /// Runs `Load` on `pool`; whoever asks meanwhile waits for it. Called once, before any other use.
    void StartLoading(QThreadPool& pool);
    /// Replaces the file, when anything changed and anything is there.
    void Save();
    void Trim();
    /// What program end does: trims beyond kKeptEntries, then saves.
    void TrimAndSave();

    int size() const;
    /// True the first time only: the start-up scan of the borders runs once.
    bool ClaimBorderScan() { return !borderScan_.exchange(true); }

    /// The key and picture of each entry whose proportions are within 0.03 of `ratio`, in the order of their keys.
    QList<std::pair<QString, QImage>> ThumbnailsOfRatio(double ratio) const;

    /// The key of a path: "/" become "\".
    static QString ToBackslashes(QString path) { return path.replace('/', '\\'); }
    /// The path of a key.
    static QString FromBackslashes(QString key) { return key.replace('\\', '/'); }

private:
    /// Waits for a load that StartLoading began.
    void awaitLoad() const;

    QString file_;
    std::shared_future<void> loaded_;
    /// Pool threads fill the cache while the GUI thread looks pictures up in it: a lock whose order the thread
    /// sanitizer sees, which Qt 5's, waiting on a futex of its own, hides from it.
    mutable std::mutex mutex_;
    QMap<QString, ThumbnailCacheEntry> entries_;
    bool dirty_ = false;
    std::atomic<bool> borderScan_ = false;
};

/// The modification time of a file as the caches compare it.
qint64 ThumbnailDate(const QString& path);

} // namespace ov::app

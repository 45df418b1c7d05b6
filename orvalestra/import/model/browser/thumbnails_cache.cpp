/*
 * Keeps pictures in a sorted map under backslash paths and moves them to and from an XML property
 * list with the PNG data as base64 text. Lookups and changes first wait for a background load,
 * then take the mutex, so they see the loaded entries. Changes set a dirty flag that decides
 * whether `Save` writes, and lookups raise the use counts by which `Trim` chooses what stays.
 */
#include "import/model/browser/thumbnails_cache.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace ov::app {
namespace {

const QString kEntryKey = QStringLiteral("Thumbnail_");
const QString kFileKey = QStringLiteral("Thumbnail_File");
const QString kDateKey = QStringLiteral("Thumbnail_Date");
const QString kRatioKey = QStringLiteral("Thumbnail_WHRatio");
const QString kDataKey = QStringLiteral("Thumbnail_Data");
constexpr double kRatioTolerance = 0.03;
constexpr double kNoRatio = 1e-12;

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void line(QString& out, int level, const QString& text)
{
    out += QString(level, ' ') + text + '\n';
}

QByteArray png_base64(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

} // namespace

qint64 ThumbnailDate(const QString& path)
{
    // Keeps the low 32 bits, so 4294967301 becomes 5. Dates stored in entries must come from this
    // function, or the comparison in `Load` can fail for an unchanged file.
    return QFileInfo(path).lastModified().toSecsSinceEpoch() & 0xFFFFFFFFll;
}

CThumbnailsCache::CThumbnailsCache(QString file) : file_(std::move(file)) {}

QString CThumbnailsCache::DefaultFile(bool borders)
{
    const auto folder = data_folder(borders ? "borders" : "Thumbnails");
    return QString::fromStdString((folder / (borders ? "BThumbnailsCache" : "ThumbnailsCache")).string());
}

bool CThumbnailsCache::Contains(const QString& path) const
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    return entries_.contains(ToBackslashes(path));
}

ThumbnailCacheEntry CThumbnailsCache::Value(const QString& path)
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(ToBackslashes(path));
    if (entry == entries_.end())
        return {};
    ++entry->uses;
    return *entry;
}

void CThumbnailsCache::Insert(const QString& path, ThumbnailCacheEntry entry)
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    entries_.insert(ToBackslashes(path), std::move(entry));
    dirty_ = true;
}

int CThumbnailsCache::size() const
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    return entries_.size();
}

// Adds to the map without clearing it. It must not call `awaitLoad`: as the pool task it would
// wait for its own end. An unreadable or malformed file adds nothing.
void CThumbnailsCache::Load()
{
    const std::lock_guard lock(mutex_);
    dirty_ = false;
    QFile file(file_);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return;
    for (QDomElement outer = document.documentElement().firstChildElement(); !outer.isNull();
         outer = outer.nextSiblingElement()) {
        for (QDomElement key = outer.firstChildElement(); !key.isNull(); key = key.nextSiblingElement()) {
            // The number after the prefix is not read; the entry's path comes from its own fields.
            if (key.tagName() != "key" || !key.text().contains(kEntryKey))
                continue;
            const QDomElement fields = key.nextSiblingElement();
            if (fields.isNull())
                break;
            QString path;
            ThumbnailCacheEntry entry;
            for (QDomElement name = fields.firstChildElement(); !name.isNull(); name = name.nextSiblingElement()) {
                if (name.tagName() != "key")
                    continue;
                const QDomElement value = name.nextSiblingElement();
                if (value.isNull())
                    break;
                const QString type = value.tagName().toLower();
                bool ok = false;
                if (name.text() == kDateKey && type == "integer") {
                    const qint64 date = value.text().toLongLong(&ok);
                    if (ok)
                        entry.date = date;
                } else if (name.text() == kFileKey && type == "string") {
                    path = value.text();
                } else if (name.text() == kRatioKey && type == "real") {
                    const double ratio = value.text().toDouble(&ok);
                    if (ok)
                        entry.ratio = ratio;
                } else if (name.text() == kDataKey && type == "string") {
                    entry.image = QImage::fromData(QByteArray::fromBase64(value.text().toLatin1()));
                }
            }
            // Keys are stored with backslashes, but the file system is asked with forward slashes.
            // A missing date stays 0 and a picture that fails to decode stays null, and either one
            // drops the entry.
            const QString native = QString(path).replace('\\', '/');
            if (!path.isEmpty() && entry.date != 0 && !entry.image.isNull() && QFileInfo::exists(native) &&
                ThumbnailDate(native) == entry.date)
                entries_.insert(path, std::move(entry));
            // Steps onto the value, so that the loop's own advance reaches the next key.
            key = fields;
        }
    }
}

void CThumbnailsCache::StartLoading(QThreadPool& pool)
{
    // The task must be copyable for the pool and a promise is not, hence the shared pointer. The
    // task also holds `this`, so the cache must outlive it.
    auto done = std::make_shared<std::promise<void>>();
    loaded_ = done->get_future().share();
    pool.start([this, done] {
        Load();
        done->set_value();
    });
}

// Call it before taking `mutex_`: `Load` needs that mutex, and waiting while holding it would
// deadlock. Without `StartLoading` the future is invalid and nothing is waited for.
void CThumbnailsCache::awaitLoad() const
{
    if (loaded_.valid())
        loaded_.wait();
}

void CThumbnailsCache::Save()
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    // An empty map leaves the file on disk as it is.
    if (!dirty_ || entries_.isEmpty())
        return;
    QString text = "<!DOCTYPE plist>\n";
    line(text, 0, "<plist version=\"1\">");
    line(text, 1, "<dict>");
    int position = 0;
    for (auto entry = entries_.constBegin(); entry != entries_.constEnd(); ++entry) {
        line(text, 2, QString("<key>%1%2</key>").arg(kEntryKey).arg(++position));
        line(text, 2, "<dict>");
        line(text, 3, "<key>" + kFileKey + "</key>");
        line(text, 3, "<string>" + escaped(entry.key()) + "</string>");
        line(text, 3, "<key>" + kDateKey + "</key>");
        line(text, 3, "<integer>" + QString::number(entry->date) + "</integer>");
        line(text, 3, "<key>" + kRatioKey + "</key>");
        // 17 significant digits bring the same double back on loading.
        line(text, 3, "<real>" + QString::number(entry->ratio, 'g', 17) + "</real>");
        line(text, 3, "<key>" + kDataKey + "</key>");
        line(text, 3, "<string>" + QString::fromLatin1(png_base64(entry->image)) + "</string>");
        line(text, 2, "</dict>");
    }
    line(text, 1, "</dict>");
    line(text, 0, "</plist>");
    // The flag is cleared after the replacement has succeeded; if it throws, the cache stays dirty
    // and a later `Save` tries again.
    try {
        QDir().mkpath(QFileInfo(file_).absolutePath());
        replace_file(file_.toStdString(), text.toStdString());
        dirty_ = false;
    } catch (const std::exception&) {
    }
}

void CThumbnailsCache::Trim()
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    dirty_ = true;
    QList<QString> keys = entries_.keys();
    // Most used first. The keys start in map order and the sort is stable, so among equal counts
    // the later keys go first: with 300 unused entries, the last 44 are removed.
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const QString& a, const QString& b) { return entries_[a].uses > entries_[b].uses; });
    for (int i = kKeptEntries; i < keys.size(); ++i)
        entries_.remove(keys[i]);
}

void CThumbnailsCache::TrimAndSave()
{
    // The mutex is not recursive, so these steps lock one after another, and an insert by another
    // thread may fall between them.
    if (size() > kKeptEntries)
        Trim();
    Save();
}

QList<std::pair<QString, QImage>> CThumbnailsCache::ThumbnailsOfRatio(double ratio) const
{
    awaitLoad();
    const std::lock_guard lock(mutex_);
    QList<std::pair<QString, QImage>> found;
    for (auto entry = entries_.constBegin(); entry != entries_.constEnd(); ++entry) {
        const double stored = std::abs(entry->ratio);
        // Signs are ignored and the bound is exclusive: for 1.5, a stored -1.52 matches and 1.54
        // does not. Entries with ratio 0 are left out even when the ratio asked for is near 0.
        if (stored > kNoRatio && std::abs(stored - std::abs(ratio)) < kRatioTolerance)
            found.append({entry.key(), entry->image});
    }
    return found;
}

} // namespace ov::app

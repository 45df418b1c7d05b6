/*
 * Builds the feed's address, reads the feed into items, picks the one with the greatest version
 * and derives a local file name for its download. Items are plain text maps; versions are checked
 * only when compared, so an item with an unusable version is kept by the parser and passed over by
 * the choice.
 */
#include "shell/model/appcast.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace ov::app {

namespace {

// Expects the reader on the item's start element and leaves it on the matching end, where the loop
// stops. Each branch must likewise consume its child to the end.
AppcastItem ParseAppcastItem(QXmlStreamReader& xml)
{
    AppcastItem item{{"url", ""}, {"dsaSignature", ""}, {"version", ""}, {"length", ""}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            item["url"] = attributes.value("url").toString();
            // Attributes are looked up by the prefixed name as written in the document, whereas
            // elements are matched by local name.
            item["dsaSignature"] = attributes.value("sparkle:dsaSignature").toString();
            item["version"] = attributes.value("sparkle:version").toString();
            item["length"] = attributes.value("length").toString();
            xml.skipCurrentElement();
        } else {
            const QString name = xml.name().toString();
            // IncludeChildElements takes in the text of nested markup, which would otherwise be a
            // reading error.
            item[name] = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return item;
}

std::optional<std::array<int, 3>> version_parts(const QString& version)
{
    const QStringList parts = version.split('.');
    // split() keeps empty parts, so "12..1" passes this count and fails at toInt; "12.0" fails
    // here.
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    return numbers;
}

} // namespace

QString AppcastAddress(const QString& base_address)
{
    QString base = base_address;
    while (base.endsWith('/'))
        base.chop(1);
    return base + QString("/aupdates/v12/%1/%2").arg("linux", "OrvalestraUpgrader.xml");
}

Appcast ParseAppcast(const QByteArray& document)
{
    Appcast appcast;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("item")) {
            AppcastItem item = ParseAppcastItem(xml);
            // An item broken off by an error is dropped, as its values may be incomplete.
            if (xml.hasError())
                break;
            appcast.items.push_back(std::move(item));
        }
    }
    if (xml.hasError())
        appcast.error = xml.errorString();
    return appcast;
}

int CompareVersions(const QString& a, const QString& b)
{
    const auto first = version_parts(a);
    const auto second = version_parts(b);
    if (!first || !second)
        return 255;
    // Arrays compare from the first number on, so a later one counts only when those before it are
    // equal.
    return *first > *second ? 1 : 0;
}

AppcastItem FindNewestItem(const std::vector<AppcastItem>& items)
{
    AppcastItem newest;
    QString version = "0.0.0";
    for (const AppcastItem& item : items) {
        // Tests for 1 exactly, since 255 also counts as true. Of equal versions the first in the
        // feed stays.
        if (CompareVersions(item.value("version"), version) == 1) {
            newest = item;
            version = item.value("version");
        }
    }
    return newest;
}

QString DownloadFileName(const QString& url, const QString& fallback)
{
    // path() leaves out the query and decodes percent signs, so "a%20b.run" becomes a name with a
    // space and gives the fallback.
    const QString path = QUrl(url).path();
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    static const QRegularExpression plain("^[A-Za-z0-9._+-]+$");
    if (parts.isEmpty())
        return fallback;
    const QString& last = parts.last();
    // The pattern allows dots anywhere, so names starting with one, hidden files on Linux, are
    // refused separately.
    if (last == "." || last == ".." || last.startsWith('.') || !plain.match(last).hasMatch())
        return fallback;
    return last;
}

} // namespace ov::app

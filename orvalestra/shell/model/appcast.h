// The update feed: an RSS document whose items describe the released versions, each with its installer's address,
// version and signature in the "enclosure" element.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace ov::app {

/// An item's values: "url", "dsaSignature", "version" and "length" from its enclosure (empty when missing), and the
/// trimmed text of every other child under its local name, such as "releaseNotesLink".
using AppcastItem = QMap<QString, QString>;

struct Appcast {
    std::vector<AppcastItem> items;
    /// The reader's error; the items read before it stay.
    QString error;
};

/// The feed's address below the update server's base address.
QString AppcastAddress(const QString& base_address);

Appcast ParseAppcast(const QByteArray& document);

/// 1 when version `a` is greater than `b`, 0 when it is not, 255 when either is not three "."-separated numbers.
/// Numbers compare as numbers: 12.10.0 is greater than 12.9.5.
int CompareVersions(const QString& a, const QString& b);

/// The item of the greatest version above "0.0.0"; an empty item when none has a usable version.
AppcastItem FindNewestItem(const std::vector<AppcastItem>& items);

/// The file name under which a download from `url` is kept: the address's last part when it is a plain name (no
/// query, no "..", nothing but letters, digits and ".-_+"), else `fallback`.
QString DownloadFileName(const QString& url, const QString& fallback);

} // namespace ov::app

// The property-list form that the colour tools' documents share (tints, global toning, corrections): a document type
// "plist", a root "plist" of version 1 and one dictionary of keys each followed by its typed value, indented by one
// space a level. Numbers are written with "." whatever the user's locale.
#pragma once

#include <QDomDocument>
#include <QString>

#include <vector>

namespace ov::app {

/// Builds one document, entry by entry in the order they are added, and saves it whole or not at all.
class PlistDocumentWriter {
public:
    enum class LineEnds { Lf, CrLf };

    PlistDocumentWriter();

    void AddInteger(const QString& key, int value);
    /// The shortest text that reads back as the same single-precision number.
    void AddReal(const QString& key, float value);
    /// The shortest text that reads back as the same double.
    void AddWideReal(const QString& key, double value);
    /// "true" or "false" inside the element.
    void AddBoolean(const QString& key, bool value);
    void AddString(const QString& key, const QString& value);
    /// Entries added after this go into a new dictionary under `key`, until the matching `EndDict`.
    void BeginDict(const QString& key);
    void EndDict();

    QByteArray Text(LineEnds ends) const;
    /// False for an empty path or a file that cannot be written; an old file then stays as it was. A failure leaves
    /// a line in the debug log.
    bool Save(const QString& path, LineEnds ends) const;

private:
    void Add(const QString& key, const QString& type, const QString& text);

    QDomDocument document_;
    QDomElement dict_;
    /// The dictionaries that hold the one being filled, innermost last.
    std::vector<QDomElement> outer_;
};

/// Larger files are no document of ours and are refused before they are read.
inline constexpr qint64 kMostPlistDocumentBytes = 1 << 20;

/// Reads and parses a document: false for an empty path, a file that cannot be read, one over the size limit, or
/// text that is not well-formed XML.
bool LoadPlistDocument(const QString& path, QDomDocument& document);

/// A real's or an integer's text read with "." as the decimal point whatever the locale; text that is no finite
/// number of that kind gives 0.
float PlistRealOf(const QString& text);
int PlistIntegerOf(const QString& text);

/// The shortest text that reads back as the same number, in plain notation unless the exponent form is shorter.
QString ShortestRealText(float value);
QString ShortestRealText(double value);
/// Like printf's "%g": six significant digits, trailing zeros dropped.
QString GeneralRealText(double value);

} // namespace ov::app

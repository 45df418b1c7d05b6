// Property lists: small XML documents of typed values, in which a dictionary is a run of "key" elements each followed
// by its value element. PListParser reads a whole list into variants; the helpers let a document's own reader and
// writer walk and build one key at a time.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QVariant>

class QIODevice;

namespace ov::qt {

class PListParser {
public:
    /// The top value of the list on `device`; an empty map when it is no XML.
    static QVariant Parse(QIODevice& device);
    /// "dict" gives a map, "array" a list, "string" a text, "data" bytes, "integer" a 32-bit integer, "real" a float,
    /// "true" and "false" a bool and "date" a date-time. Any other element gives an invalid value.
    static QVariant ParseValue(const QDomElement& element);
    /// A later value of a key replaces an earlier one; a value before any key is ignored.
    static QVariantMap ParseDict(const QDomElement& element);
};

/// Appends a "key" element holding `key`, then an element named `type` ("real", "integer", "string", ...) holding the
/// value as text.
void PlistAppendEntry(QDomDocument& document, QDomElement& parent, const QString& key, const QString& type,
                      const QVariant& value);

bool IsPlistDict(const QDomNode& node);

/// When `node` is a "key" element whose text is exactly `key`, advances it to the next sibling, which becomes `value`.
/// Otherwise leaves both alone and returns false.
bool PlistFindKey(QDomNode& node, const QString& key, QDomElement& value);
/// The same for a key whose text contains `fragment`.
bool PlistFindKeyContaining(QDomNode& node, const QString& fragment, QDomElement& value);

/// The element's text when its tag, in lower case, is `type`; otherwise an invalid value.
QVariant PlistElementValue(const QDomElement& element, const QString& type);

/// Every "text" element of an SVG document keeps its spaces. Bytes that are no XML stay as they are.
void PreserveSvgTextSpaces(QByteArray& svg);
/// Groups whose strokes do not scale get ordinary strokes. Bytes that are no XML stay as they are.
void ResetVectorEffectAttrib(QByteArray& svg);

} // namespace ov::qt

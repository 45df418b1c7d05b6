/*
 * Turns property list XML into variants, and edits such documents and SVG documents through the
 * DOM. Reading starts at the first child of the root and recurses: ParseValue picks a conversion
 * by tag and hands a dictionary to ParseDict, which calls back for each value it keeps. The two
 * key finders share one helper and differ only in how they compare the text. The SVG functions
 * share a parse, change and write-back step that leaves the bytes alone when parsing fails.
 */
#include "qt/core/plist.h"

#include <QDateTime>
#include <QDebug>
#include <QIODevice>
#include <functional>
#include <vector>

namespace ov::qt {
namespace {

const QString kVersionAttribute = QStringLiteral("version");
constexpr int kSvgIndent = 4;

// The text is compared before anything is assigned, so a failed match changes neither argument. A
// key with nothing after it still matches and leaves both `node` and `value` null.
bool find_key(QDomNode& node, QDomElement& value, const std::function<bool(const QString&)>& matches)
{
    const QDomElement element = node.toElement();
    if (element.isNull() || element.tagName() != "key" || !matches(element.text()))
        return false;
    node = node.nextSibling();
    value = node.toElement();
    return true;
}

/// The elements of that name, taken once: the document's own list is made anew after every change to the document,
/// and going through it while changing it would take time that grows with the square of their number.
std::vector<QDomElement> elements_named(const QDomDocument& document, const QString& name)
{
    const QDomNodeList nodes = document.elementsByTagName(name);
    std::vector<QDomElement> elements;
    elements.reserve(static_cast<std::size_t>(nodes.size()));
    for (int i = 0; i < nodes.size(); ++i)
        elements.push_back(nodes.at(i).toElement());
    return elements;
}

/// Parses `svg`, lets `change` edit it and writes it back; on a parse error only says so in the debug log.
void edit_svg(QByteArray& svg, const char* caller, const std::function<void(QDomDocument&)>& change)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is off, so a prefixed name such as xml:space stays one plain name.
    if (!document.setContent(svg, false, &message, &line, &column)) {
        qDebug().noquote() << QStringLiteral("%1%2 @ line %3, column %4").arg(caller, message).arg(line).arg(column);
        return;
    }
    change(document);
    // The whole document is written out anew, even when `change` found nothing to alter, so the
    // layout of the bytes can differ from the input.
    svg = document.toByteArray(kSvgIndent);
}

} // namespace

QVariant PListParser::Parse(QIODevice& device)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&device, false, &message, &line, &column)) {
        qDebug() << "PListParser Warning: Could not parse PList file!";
        qDebug().noquote() << "Error message: " + message;
        qDebug().noquote() << "Error line: " + QString::number(line);
        qDebug().noquote() << "Error column: " + QString::number(column);
        return QVariantMap();
    }
    const QDomElement root = document.documentElement();
    // A missing attribute reads as an empty text and so warns too. The warning does not stop the
    // reading.
    if (root.attribute(kVersionAttribute) != "1.0")
        qDebug() << "PListParser Warning: plist is using an unknown format version, parsing might fail unexpectedly";
    // The name of the root is not checked. If its first child is no element, the conversion gives
    // a null element, whose empty tag matches no type, and the result is an invalid value.
    return ParseValue(root.firstChild().toElement());
}

// Tags are compared with case, so "Dict" counts as unknown. An unknown element inside an array
// still adds an invalid entry, which keeps the later entries at their positions.
QVariant PListParser::ParseValue(const QDomElement& element)
{
    const QString tag = element.tagName();
    if (tag == "dict")
        return ParseDict(element);
    if (tag == "array") {
        QVariantList list;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            list.append(ParseValue(child));
        return list;
    }
    if (tag == "string")
        return element.text();
    // Decoding skips characters outside the base64 alphabet, so line breaks and indentation in the
    // text do no harm.
    if (tag == "data")
        return QByteArray::fromBase64(element.text().toUtf8());
    // Text that is no number, or does not fit, gives 0: 2147483648 is one more than an int holds.
    if (tag == "integer")
        return element.text().toInt();
    if (tag == "real")
        return element.text().toFloat();
    if (tag == "true")
        return true;
    if (tag == "false")
        return false;
    // Text that is no ISO date gives an invalid date-time inside a variant that is itself valid.
    if (tag == "date")
        return QDateTime::fromString(element.text(), Qt::ISODate);
    qDebug().noquote() << "PListParser Warning: Invalid tag found: " + tag + " " + element.text();
    return {};
}

QVariantMap PListParser::ParseDict(const QDomElement& element)
{
    QVariantMap map;
    // Stays set after a value is stored, so key a followed by 1 and 2 ends as a = 2. An empty
    // "key" element clears it, and the values after that are skipped until the next key.
    QString key;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == "key")
            key = child.text();
        else if (!key.isEmpty())
            map.insert(key, ParseValue(child));
    }
    return map;
}

void PlistAppendEntry(QDomDocument& document, QDomElement& parent, const QString& key, const QString& type,
                      const QVariant& value)
{
    QDomElement key_element = document.createElement("key");
    key_element.appendChild(document.createTextNode(key));
    parent.appendChild(key_element);
    QDomElement value_element = document.createElement(type);
    // A text node holds the characters as they are; the document escapes & and < when it is
    // written out.
    value_element.appendChild(document.createTextNode(value.toString()));
    parent.appendChild(value_element);
}

bool IsPlistDict(const QDomNode& node)
{
    return node.isElement() && node.toElement().tagName() == "dict";
}

bool PlistFindKey(QDomNode& node, const QString& key, QDomElement& value)
{
    return find_key(node, value, [&](const QString& text) { return text == key; });
}

bool PlistFindKeyContaining(QDomNode& node, const QString& fragment, QDomElement& value)
{
    return find_key(node, value, [&](const QString& text) { return text.contains(fragment); });
}

QVariant PlistElementValue(const QDomElement& element, const QString& type)
{
    // Only the tag is lowered, so `type` must be given in lower case: "Real" matches "real", but
    // nothing matches "Real".
    return element.tagName().toLower() == type ? QVariant(element.text()) : QVariant();
}

void PreserveSvgTextSpaces(QByteArray& svg)
{
    edit_svg(svg, "", [](QDomDocument& document) {
        for (QDomElement& text : elements_named(document, "text"))
            text.setAttribute("xml:space", "preserve");
    });
}

void ResetVectorEffectAttrib(QByteArray& svg)
{
    edit_svg(svg, "ResetVectorEffectAttrib ", [](QDomDocument& document) {
        for (QDomElement& group : elements_named(document, "g"))
            if (group.attribute("vector-effect") == "non-scaling-stroke")
                group.setAttribute("vector-effect", "none");
    });
}

} // namespace ov::qt

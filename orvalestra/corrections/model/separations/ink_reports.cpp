/*
 * Turns the converter's XML reports into maps keyed by ink name. ReadEntries walks a document
 * once, tracking element depth, and gathers names and field texts; ParseInks and ParseLabs pass it
 * a callback that converts those texts to numbers. The callbacks run after the whole document has
 * been read, so an error near its end still leaves the map empty.
 */
#include "corrections/model/separations/ink_reports.h"

#include <QXmlStreamReader>

#include <cmath>
#include <functional>

namespace ov::app {

namespace {

/// The converter ends each report with a NUL, which is no part of the document.
QByteArray WithoutNuls(QByteArray document)
{
    // Left in place, the NULs would be read as content after the root element and make the
    // document an error.
    while (document.endsWith('\0'))
        document.chop(1);
    return document;
}

/// Runs `entry` on each child element `entry_name` of the first element `root_name`, with the texts of its child
/// elements by name. Nothing happens when the document is not well formed or its count is not above 0.
void ReadEntries(const QByteArray& bytes, const QString& root_name, const QString& entry_name,
                 const std::function<void(const QString& name, const std::map<QString, QString>& texts)>& entry)
{
    struct Entry {
        QString name;
        std::map<QString, QString> texts;
    };
    std::vector<Entry> entries;
    QXmlStreamReader xml(WithoutNuls(bytes));
    bool counted = false;
    int depth = 0;
    // Below 0 the root has not been met, above 0 it is open at that depth, and 0 means it has
    // closed, so a second element of the same name is not read.
    int root_depth = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (root_depth < 0 && xml.name() == root_name) {
                root_depth = depth;
                bool number = false;
                // The count is just a gate: it must be a number above 0, but it is not compared
                // with the entries found.
                counted = xml.attributes().value(QStringLiteral("Count")).toString().toInt(&number) > 0 && number;
            } else if (root_depth > 0 && depth == root_depth + 1 && xml.name() == entry_name) {
                entries.push_back({xml.attributes().value(QStringLiteral("Name")).toString(), {}});
            } else if (root_depth > 0 && depth == root_depth + 2 && !entries.empty()) {
                const QString field = xml.name().toString();
                entries.back().texts[field] = xml.readElementText(QXmlStreamReader::SkipChildElements);
                // readElementText has already consumed the field's end element, so the loop will
                // not see it; without this step the depth would drift and later entries would be
                // missed.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == root_depth)
                root_depth = 0;
            --depth;
        }
    }
    // A document that breaks off anywhere gives nothing, as one that is not XML.
    if (xml.hasError() || !counted)
        return;
    for (const Entry& each : entries)
        if (!each.name.isEmpty())
            entry(each.name, each.texts);
}

QString TextOf(const std::map<QString, QString>& texts, const char* name)
{
    const auto found = texts.find(QLatin1String(name));
    // A missing field gives an empty text, which the number conversions turn into 0.
    return found == texts.end() ? QString() : found->second.trimmed();
}

} // namespace

std::map<QString, SInkInfo> ParseInks(const QByteArray& document)
{
    std::map<QString, SInkInfo> inks;
    ReadEntries(document, QStringLiteral("Inks"), QStringLiteral("Ink"),
                [&](const QString& name, const std::map<QString, QString>& texts) {
                    inks[name] = {TextOf(texts, "Angle").toDouble(), TextOf(texts, "Frequency").toDouble(),
                                  TextOf(texts, "SpotType"), TextOf(texts, "Print").toInt()};
                });
    return inks;
}

std::map<QString, SInkLab> ParseLabs(const QByteArray& document)
{
    std::map<QString, SInkLab> labs;
    ReadEntries(document, QStringLiteral("Labs"), QStringLiteral("Lab"),
                [&](const QString& name, const std::map<QString, QString>& texts) {
                    const auto low_bits = [&](const char* field) {
                        // The mask keeps 16 bits of a signed number, so -1 counts as 65535.
                        return static_cast<double>(TextOf(texts, field).toLongLong() & 0xFFFF);
                    };
                    SInkLab lab;
                    // For example, 32640 gives an L of 50.
                    lab.L = low_bits("L") / 652.8;
                    // 32767 is the neutral point: it gives 0, and 33022 gives 1.
                    lab.a = (low_bits("a") - 32767) / 255;
                    lab.b = (low_bits("b") - 32767) / 255;
                    lab.chroma = std::hypot(lab.a, lab.b);
                    labs[name] = lab;
                });
    return labs;
}

} // namespace ov::app

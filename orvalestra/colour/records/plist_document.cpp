/*
 * Writes, saves and loads small property-list documents and converts their numbers. The writer has
 * one current dictionary that takes the added entries; `BeginDict` stacks it and moves into a new
 * one, and `EndDict` goes back. Numbers pass through the C locale or std::to_chars, so a decimal
 * comma of the user's locale cannot get into a file.
 */
#include "colour/records/plist_document.h"

#include "qt/core/plist.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <array>
#include <charconv>
#include <cmath>

namespace ov::app {

namespace {

// Without a format, std::to_chars gives the shortest text that reads back as the same value. 64
// characters are ample: the shortest form of a double takes at most 24.
template <typename... Format>
QString CharsText(auto value, Format... format)
{
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr;
    return QString::fromLatin1(text.data(), static_cast<int>(end - text.data()));
}

} // namespace

float PlistRealOf(const QString& text)
{
    bool ok = false;
    const float value = QLocale::c().toFloat(text.trimmed(), &ok);
    // Texts such as "inf" and "nan" can parse as numbers, so the finite test is what turns them
    // into 0.
    return ok && std::isfinite(value) ? value : 0.0f;
}

int PlistIntegerOf(const QString& text)
{
    bool ok = false;
    // The text must be a whole number that fits an int: "12" gives 12, while "12.5" and
    // "3000000000" give 0.
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? value : 0;
}

QString ShortestRealText(float value)
{
    return CharsText(value);
}

QString ShortestRealText(double value)
{
    return CharsText(value);
}

// 0.1234567 becomes "0.123457", and 100.0 becomes "100".
QString GeneralRealText(double value)
{
    return CharsText(value, std::chars_format::general, 6);
}

PlistDocumentWriter::PlistDocumentWriter()
    : document_(QDomImplementation().createDocumentType(QStringLiteral("plist"), {}, {}))
{
    QDomElement root = document_.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
    document_.appendChild(root);
    // A QDomElement is a handle to a node of the tree, so what is later added through `dict_`
    // lands in `document_`.
    dict_ = document_.createElement(QStringLiteral("dict"));
    root.appendChild(dict_);
}

void PlistDocumentWriter::Add(const QString& key, const QString& type, const QString& text)
{
    qt::PlistAppendEntry(document_, dict_, key, type, text);
}

void PlistDocumentWriter::AddInteger(const QString& key, int value)
{
    Add(key, QStringLiteral("integer"), QString::number(value));
}

void PlistDocumentWriter::AddReal(const QString& key, float value)
{
    Add(key, QStringLiteral("real"), ShortestRealText(value));
}

void PlistDocumentWriter::AddWideReal(const QString& key, double value)
{
    Add(key, QStringLiteral("real"), ShortestRealText(value));
}

void PlistDocumentWriter::AddBoolean(const QString& key, bool value)
{
    Add(key, QStringLiteral("boolean"), value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PlistDocumentWriter::AddString(const QString& key, const QString& value)
{
    Add(key, QStringLiteral("string"), value);
}

void PlistDocumentWriter::BeginDict(const QString& key)
{
    QDomElement element = document_.createElement(QStringLiteral("key"));
    element.appendChild(document_.createTextNode(key));
    dict_.appendChild(element);
    QDomElement dict = document_.createElement(QStringLiteral("dict"));
    dict_.appendChild(dict);
    outer_.push_back(dict_);
    dict_ = dict;
}

void PlistDocumentWriter::EndDict()
{
    // A call without an open `BeginDict` is ignored, which keeps the top dictionary current.
    if (outer_.empty())
        return;
    dict_ = outer_.back();
    outer_.pop_back();
}

QByteArray PlistDocumentWriter::Text(LineEnds ends) const
{
    QByteArray text = document_.toString(1).toUtf8();
    // Works on the finished text, so a line feed inside a string value is widened too.
    if (ends == LineEnds::CrLf)
        text.replace("\n", "\r\n");
    return text;
}

bool PlistDocumentWriter::Save(const QString& path, LineEnds ends) const
{
    if (path.isEmpty())
        return false;
    const QByteArray text = Text(ends);
    // Written beside the old file, which it replaces only once it is whole.
    QSaveFile file(path);
    // The commit is reached only after a full write; on an earlier failure the file object drops
    // its temporary file when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qDebug().noquote() << "Failed to save file" << path;
        return false;
    }
    return true;
}

bool LoadPlistDocument(const QString& path, QDomDocument& document)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A device that does not tell its size (a pipe) is read up to one byte past the limit.
    if (file.size() > kMostPlistDocumentBytes)
        return false;
    // The limit is 1048576 bytes: a source of exactly that length passes, while one that yields
    // 1048577 is refused below.
    const QByteArray text = file.read(kMostPlistDocumentBytes + 1);
    if (text.size() > kMostPlistDocumentBytes)
        return false;
    return document.setContent(text);
}

} // namespace ov::app

/*
 * Checks the property list reader, the key helpers and the SVG edits. The reader is tested against
 * lists written by Python's plistlib, an independent writer, and against short hand-written XML
 * for pairing rules and damaged input. The helpers are tested by building a document in memory and
 * walking it key by key. The first test needs python3 on the path.
 */
#include "qt/core/plist.h"

#include <QBuffer>
#include <QDateTime>
#include <QProcess>
#include <QTimeZone>
#include <gmock/gmock.h>

namespace ov::qt {
namespace {

// The buffer keeps its own copy of the bytes and is opened here, so that the parser gets a
// readable device.
QVariant parse(const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return PListParser::Parse(buffer);
}

// Wraps `body` as the content of the root element; `version` lets a test choose the attribute that
// the parser checks.
QByteArray plist(const QByteArray& body, const QByteArray& version = "1.0")
{
    return "<?xml version=\"1.0\"?><plist version=\"" + version + "\">" + body + "</plist>";
}

/// The property list that Python's own writer makes of `literal`, a Python expression.
QByteArray python_plist(const QString& literal)
{
    QProcess python;
    python.start("python3", {"-c", "import datetime, plistlib, sys\n"
                                   "sys.stdout.buffer.write(plistlib.dumps(" +
                                       literal + "))"});
    // An empty result covers a python3 that cannot be started, one that takes longer than 30
    // seconds and one that ends with an error, such as a mistake in `literal`.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return python.readAllStandardOutput();
}

TEST(PListParser, ReadsWhatPythonWrites)
{
    const QByteArray xml = python_plist(
        "{'Name': 'Epson \\u00e9', 'Count': 42, 'Negative': -7, 'Ratio': 0.1, 'On': True, 'Off': False,"
        " 'Bytes': bytes(range(256)), 'When': datetime.datetime(2024, 2, 29, 13, 5, 9),"
        " 'Media': [{'Width': 17.0, 'Trays': ['Roll', 'Sheet']}, {'Width': 44.5, 'Trays': []}], 'Empty': {}}");
    // Without this check a missing python3 would show up as a row of puzzling value mismatches.
    if (xml.isEmpty())
        FAIL() << "python3 wrote no property list";

    const QVariantMap top = parse(xml).toMap();
    EXPECT_EQ(top.value("Name"), QString::fromUtf8("Epson \xC3\xA9"));
    EXPECT_EQ(top.value("Count"), 42);
    EXPECT_EQ(top.value("Negative"), -7);
    // The type is checked as well as the value, because a double would also convert to 0.1f.
    EXPECT_EQ(top.value("Ratio").userType(), QMetaType::Float);
    EXPECT_EQ(top.value("Ratio").toFloat(), 0.1f);
    EXPECT_EQ(top.value("On"), true);
    EXPECT_EQ(top.value("Off"), false);
    QByteArray all_bytes;
    // Every byte value from 0 to 255 has to survive base64, zero bytes included.
    for (int i = 0; i < 256; ++i)
        all_bytes.append(static_cast<char>(i));
    EXPECT_EQ(top.value("Bytes").toByteArray(), all_bytes);
    // plistlib writes the time with a trailing Z, which Qt reads as UTC; a comparison in local
    // time would depend on the machine.
    EXPECT_EQ(top.value("When").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC));

    const QVariantList media = top.value("Media").toList();
    ASSERT_EQ(media.size(), 2);
    EXPECT_EQ(media[0].toMap().value("Width").toFloat(), 17.0f);
    EXPECT_EQ(media[0].toMap().value("Trays").toStringList(), QStringList({"Roll", "Sheet"}));
    EXPECT_EQ(media[1].toMap().value("Width").toFloat(), 44.5f);
    EXPECT_TRUE(media[1].toMap().value("Trays").toList().isEmpty());
    // An empty dictionary must come back as an empty map and not as an invalid value.
    EXPECT_EQ(top.value("Empty").userType(), QMetaType::QVariantMap);
    // Ten keys stand in the outer dictionary; Width and Trays belong to the nested ones and must
    // not leak into it.
    EXPECT_EQ(top.size(), 10);

    // The top value may be an array, and arrays may nest.
    const QVariantList list = parse(python_plist("[1, 'two', [3.5]]")).toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], "two");
    EXPECT_EQ(list[2].toList().value(0).toFloat(), 3.5f);
}

TEST(PListParser, KeysAndValuesPairAsTheyCome)
{
    // A second value replaces the first; a value before any key is dropped.
    EXPECT_EQ(parse(plist("<dict><key>a</key><integer>1</integer><integer>2</integer></dict>")),
              QVariantMap({{"a", 2}}));
    EXPECT_EQ(parse(plist("<dict><string>x</string><key>b</key><true/></dict>")), QVariantMap({{"b", true}}));
    // A version other than "1.0" is read all the same.
    EXPECT_EQ(parse(plist("<dict><key>a</key><string>s</string></dict>", "1")), QVariantMap({{"a", "s"}}));
    // The version attribute may be missing altogether, and the top value need not be a dictionary.
    EXPECT_EQ(parse("<plist><integer>5</integer></plist>"), 5);
    // Numbers that do not parse are 0.
    EXPECT_EQ(parse(plist("<array><integer>x</integer><real>-</real></array>")), QVariantList({0, 0.0f}));
}

// An unknown element costs only its own value, while XML that is not well formed costs the whole
// list.
TEST(PListParser, DamagedInput)
{
    const QVariantList list = parse(plist("<array><integer>3</integer><colour>red</colour></array>")).toList();
    // The unknown element keeps its place in the list as an invalid entry, so the size is 2 and
    // not 1.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], 3);
    EXPECT_FALSE(list[1].isValid());

    // Elements left open are a parse error, so not even the part that was read is returned.
    EXPECT_EQ(parse("<plist><dict><key>a</key>"), QVariantMap());
    EXPECT_EQ(parse(""), QVariantMap());
    // The first child only is read; text there is no value.
    EXPECT_FALSE(parse("<plist>text<integer>1</integer></plist>").isValid());
}

TEST(PlistHelpers, BuildAndWalkADocument)
{
    QDomDocument document;
    QDomElement dict = document.createElement("dict");
    // The dictionary itself is the root here; the helpers need no "plist" element around it.
    document.appendChild(dict);
    PlistAppendEntry(document, dict, "Template Width", "real", 8.5);
    PlistAppendEntry(document, dict, "Frame_3 Left", "integer", 12);
    PlistAppendEntry(document, dict, "Template Name", "string", "Cards & <more>");
    EXPECT_TRUE(IsPlistDict(dict));
    EXPECT_FALSE(IsPlistDict(dict.firstChild()));

    QDomNode node = dict.firstChild();
    QDomElement value;
    // A mere beginning of the key does not match, nor does the same text in another case. `node`
    // has to stay on the key through both failures, or the match below would not be found.
    EXPECT_FALSE(PlistFindKey(node, "Template", value));
    EXPECT_FALSE(PlistFindKey(node, "template width", value));
    EXPECT_TRUE(value.isNull());
    ASSERT_TRUE(PlistFindKey(node, "Template Width", value));
    // After a match `node` stands on the value, so the next key is the sibling after that value.
    EXPECT_EQ(node, value);
    EXPECT_EQ(PlistElementValue(value, "real"), "8.5");
    // The element is named "real", so asking for another type gives an invalid value, not a
    // converted one.
    EXPECT_FALSE(PlistElementValue(value, "integer").isValid());

    node = value.nextSibling();
    ASSERT_TRUE(PlistFindKeyContaining(node, "Frame_", value));
    // The value is stored as the text "12"; the caller converts it to a number.
    EXPECT_EQ(PlistElementValue(value, "integer").toInt(), 12);
    node = value.nextSibling();
    ASSERT_TRUE(PlistFindKey(node, "Template Name", value));
    // Nothing is written out here: the text node simply hands back the characters, & and <
    // included.
    EXPECT_EQ(PlistElementValue(value, "string"), "Cards & <more>");

    // Trailing space in a key: no exact match. A tag is compared in lower case.
    QDomDocument other;
    ASSERT_TRUE(other.setContent(QByteArray("<dict><key>Template Width </key><Real>2</Real></dict>")));
    node = other.documentElement().firstChild();
    EXPECT_FALSE(PlistFindKey(node, "Template Width", value));
    // Works only because the failed exact match left `node` on the key.
    ASSERT_TRUE(PlistFindKeyContaining(node, "Width", value));
    EXPECT_EQ(PlistElementValue(value, "real"), "2");
}

// Both edits run one after the other on the same bytes, so the second has to parse what the first
// wrote.
TEST(SvgFixUps, TouchOnlyTheirElements)
{
    QByteArray svg = "<svg><g vector-effect=\"non-scaling-stroke\"><path vector-effect=\"non-scaling-stroke\"/>"
                     "<text>a  b</text></g><g vector-effect=\"other\"/></svg>";
    ResetVectorEffectAttrib(svg);
    PreserveSvgTextSpaces(svg);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(svg));
    const QDomNodeList groups = document.elementsByTagName("g");
    EXPECT_EQ(groups.at(0).toElement().attribute("vector-effect"), "none");
    EXPECT_EQ(groups.at(1).toElement().attribute("vector-effect"), "other");
    // The path carries the same attribute value as its group but is no "g" element, so it keeps
    // it.
    EXPECT_EQ(document.elementsByTagName("path").at(0).toElement().attribute("vector-effect"), "non-scaling-stroke");
    const QDomElement text = document.elementsByTagName("text").at(0).toElement();
    EXPECT_EQ(text.attribute("xml:space"), "preserve");
    // The two spaces have to survive both rounds of writing with indentation.
    EXPECT_EQ(text.text(), "a  b");

    // With its elements left open this does not parse, so both functions return before they write
    // anything back.
    QByteArray broken = "<svg><g>";
    ResetVectorEffectAttrib(broken);
    PreserveSvgTextSpaces(broken);
    EXPECT_EQ(broken, "<svg><g>");
}

} // namespace
} // namespace ov::qt

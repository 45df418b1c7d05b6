/*
 * Feeds the two report parsers with XML documents written out in the test and checks the maps they
 * return, keyed by ink name. Well-formed reports come first, then documents that must give an
 * empty map, and last a long run of randomly damaged ones, where only the number of entries is
 * checked.
 */
#include "corrections/model/separations/ink_reports.h"

#include <gtest/gtest.h>

#include <random>

namespace ov::app {
namespace {

// Three inks: a complete one, one without a name, and one whose name holds an accent, an escaped
// quote and shell characters, with its frequency and print flag left out.
const QByteArray kInks = QByteArrayLiteral(
    "<Inks Count=\"3\">"
    "<Ink Name=\"Process Cyan\"><Angle>15</Angle><Frequency>133.5</Frequency><SpotType>Round</SpotType>"
    "<Print>1</Print></Ink>"
    "<Ink><Angle>45</Angle></Ink>"
    "<Ink Name=\"\xC3\x89mail &quot;$(x)\"><Angle>22.5</Angle><SpotType>Oddly</SpotType></Ink>"
    "</Inks>");

TEST(InkReports, InksAreReadByNameInUtf8)
{
    // The converter ends its reports with a NUL.
    const std::map<QString, SInkInfo> inks = ParseInks(kInks + QByteArray(1, '\0'));
    ASSERT_EQ(inks.size(), 2u) << "the ink without a name is passed over";
    EXPECT_EQ(inks.at(QStringLiteral("Process Cyan")), (SInkInfo{15, 133.5, QStringLiteral("Round"), 1}));
    const SInkInfo& accented = inks.at(QString::fromUtf8("\xC3\x89mail \"$(x)"));
    EXPECT_EQ(accented, (SInkInfo{22.5, 0, QStringLiteral("Oddly"), 0})) << "missing elements give 0 and nothing";
}

TEST(InkReports, ADocumentWithoutCountOrRootOrFormGivesNothing)
{
    // Cutting nine bytes takes away the closing root tag and the end of the last ink's, so the
    // document is no longer well formed.
    for (const QByteArray& document : {QByteArrayLiteral("<Inks Count=\"0\"><Ink Name=\"A\"/></Inks>"),
                                       QByteArrayLiteral("<Inks><Ink Name=\"A\"/></Inks>"),
                                       QByteArrayLiteral("<Other Count=\"1\"><Ink Name=\"A\"/></Other>"),
                                       kInks.left(kInks.size() - 9), QByteArray()})
        EXPECT_TRUE(ParseInks(document).empty()) << document.toStdString();
}

TEST(InkReports, LabsAreTheirSixteenBitEncoding)
{
    // L 65280, a 32767 and b 33022: L* 100, a* 0, b* 1 and chroma 1; only the low 16 bits of a value count.
    const std::map<QString, SInkLab> labs =
        ParseLabs(QByteArrayLiteral("<Labs Count=\"2\"><Lab Name=\"Gold\"><L>65280</L><a>32767</a><b>33022</b></Lab>"
                                    "<Lab Name=\"Deep\"><L>19584</L><a>98303</a></Lab></Labs>"));
    ASSERT_EQ(labs.size(), 2u);
    const SInkLab& gold = labs.at(QStringLiteral("Gold"));
    EXPECT_DOUBLE_EQ(gold.L, 100);
    EXPECT_DOUBLE_EQ(gold.a, 0);
    EXPECT_DOUBLE_EQ(gold.b, 1);
    EXPECT_DOUBLE_EQ(gold.chroma, 1);
    const SInkLab& deep = labs.at(QStringLiteral("Deep"));
    // L* is the value over 652.8: 19584 gives 30. The other two are the distance from 32767 over
    // 255, so the missing b, read as 0, gives about -128.5.
    EXPECT_DOUBLE_EQ(deep.L, 30);
    EXPECT_DOUBLE_EQ(deep.a, 0) << "98303 is 32767 in its low 16 bits";
    EXPECT_DOUBLE_EQ(deep.b, -32767.0 / 255);
}

TEST(InkReports, MutatedDocumentsGiveWhatTheyHoldAndNeverMore)
{
    // A fixed seed makes each run damage the documents in the same way, so a failure can be
    // repeated.
    std::mt19937 random(121);
    for (int round = 0; round < 3000; ++round) {
        QByteArray document =
            round % 2 ? kInks : QByteArrayLiteral("<Labs Count=\"1\"><Lab Name=\"G\"><L>1</L></Lab></Labs>");
        for (int change = 0; change < 1 + round % 5; ++change) {
            const int at = static_cast<int>(random() % document.size());
            switch (random() % 3) {
            case 0:
                document[at] = static_cast<char>(random());
                break;
            case 1:
                document.remove(at, 1 + static_cast<int>(random() % 8));
                break;
            default:
                document.insert(at, document.mid(static_cast<int>(random() % document.size()), 6));
            }
            // An empty document must end the changes, since the next position is taken modulo its
            // size.
            if (document.isEmpty())
                break;
        }
        EXPECT_LE(ParseInks(document).size(), 3u);
        EXPECT_LE(ParseLabs(document).size(), 2u);
    }
}

} // namespace
} // namespace ov::app

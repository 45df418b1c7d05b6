/*
 * Checks how a region's colour corrections travel to and from a property list file, and what a
 * region passes on to a proofer file, a separation queue and a transform record. The document
 * tests write a set into a temporary folder, then look at the raw bytes or read them back into a
 * second set. The region tests build regions on a host object, whose default corrections a new
 * region starts from. Loading corrections sets off work in the Preparation slot, so the preview is
 * looked at only after a wait for that slot.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "colour/model/xform_white_points.h"
#include "colour/records/corrections_document.h"
#include "import/model/opening_queue.h"
#include "tests/support/support.h"

#include <QDomDocument>
#include <QFile>
#include <QTextStream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

using imaging::CCorrectionParams;
using imaging::Knot;

QString PathOf(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// A file that does not open gives the same empty array as an empty file, so a failed write shows
// up only when Entries cannot parse the text.
QByteArray ReadFile(const std::filesystem::path& path)
{
    QFile file(PathOf(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The keys of a property list and the text of the value after each, in order.
std::vector<std::pair<QString, QString>> Entries(const QByteArray& text)
{
    QDomDocument document;
    // The expectation does not end the helper. Text that fails to parse leaves no dict to walk, so
    // the caller gets an empty list and its own size check stops the test.
    EXPECT_TRUE(document.setContent(text));
    std::vector<std::pair<QString, QString>> entries;
    const QDomElement dict = document.documentElement().firstChildElement("dict");
    // Moves from key to key by tag name and takes the element right after each key as its value,
    // whatever its type tag, so integer, real and string entries are read alike.
    for (QDomElement key = dict.firstChildElement("key"); !key.isNull(); key = key.nextSiblingElement("key"))
        entries.emplace_back(key.text(), key.nextSiblingElement().text());
    return entries;
}

// Gives two curves a knot count other than the three of a fresh set: four for Grad and two for
// Black. Red, Green and Blue stay as constructed, which lets the tests tell kept knots from read
// ones.
CCorrectionParams ChangedSet()
{
    CCorrectionParams set;
    set.cast.Saturation = 1.3f;
    set.cast.ColorData[0][4] = 0.3f;
    set.cast.ColorData[2][1] = -0.125f;
    set.cast.PastelData[1][5] = 0.7f;
    set.tone.curves[imaging::kGradCurve].knots = {{0, 0.05f}, {0.333333f, 0.4f}, {0.7f, 0.81f}, {1, 1}};
    set.tone.curves[imaging::kBlackCurve].knots = {{0.1f, 0}, {0.9f, 1}};
    return set;
}

TEST(CorrectionsDocument, AFreshSetWritesItsFiftyTwoEntriesInOrderWithCrLfLineEnds)
{
    test::TempDir folder;
    const std::filesystem::path path = folder / "fresh.plist";
    WriteCorrectionsDocument(CCorrectionParams(), PathOf(path));
    const QByteArray text = ReadFile(path);
    EXPECT_TRUE(text.contains("<!DOCTYPE plist>\r\n"));
    // Once the CR LF pairs are taken out, a line feed that is left must have stood without its
    // carriage return. The copy is needed because replace works in place and text is parsed below.
    EXPECT_FALSE(QByteArray(text).replace("\r\n", "").contains('\n')) << "every line ends in CR LF";
    const auto entries = Entries(text);
    // One saturation, 3 x 6 colour values, 3 x 6 pastel values and 5 x 3 curve entries make 1 + 18
    // + 18 + 15 = 52. It is an ASSERT because the indexing below would run off a shorter list.
    ASSERT_EQ(entries.size(), 52u);
    EXPECT_EQ(entries[0], std::pair(QString("Saturation"), QString("1")));
    EXPECT_EQ(entries[1].first, "RedColorData_0");
    // Colour rows hold six values each, so the third begins at 1 + 2 x 6 = 13. Pastel values begin
    // at 19 and end at 36.
    EXPECT_EQ(entries[13].first, "BlueColorData_0");
    EXPECT_EQ(entries[36], std::pair(QString("BluePastelData_5"), QString("0")));
    const QStringList curves = {"Grad", "Red", "Green", "Blue", "Black"};
    for (int c = 0; c < 5; ++c) {
        // Curve c owns three entries from 37 + 3c on, so Black, at c = 4, fills 49 to 51. The
        // coordinate strings have a space after the last number too.
        EXPECT_EQ(entries[37 + 3 * c], std::pair(curves[c] + "KnotsNumber", QString("3")));
        EXPECT_EQ(entries[38 + 3 * c], std::pair(curves[c] + "KnotsXStr", QString("0 0.5 1 ")));
        EXPECT_EQ(entries[39 + 3 * c], std::pair(curves[c] + "KnotsYStr", QString("0 0.5 1 ")));
    }
}

TEST(CorrectionsDocument, ReadsBackTheCastExactlyAndTheKnotsToSixDigitsWhateverTheLocale)
{
    test::TempDir folder;
    const std::filesystem::path path = folder / "set.plist";
    const CCorrectionParams written = ChangedSet();
    WriteCorrectionsDocument(written, PathOf(path));
    // A default-constructed QLocale is the current default. German uses a decimal comma, so a
    // reader that followed the locale would stumble over 1.3. The old locale returns before the
    // checks, because a failed ASSERT leaves the test at once and would pass German on to later
    // tests.
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German));
    CCorrectionParams read;
    ReadCorrectionsDocument(read, PathOf(path));
    QLocale::setDefault(was);
    EXPECT_EQ(read.cast.Saturation, written.cast.Saturation);
    EXPECT_EQ(read.cast.ColorData, written.cast.ColorData);
    EXPECT_EQ(read.cast.PastelData, written.cast.PastelData);
    for (int c = 0; c < imaging::kToneCurveCount; ++c) {
        const std::vector<Knot>& want = written.tone.curves[c].knots;
        const std::vector<Knot>& got = read.tone.curves[c].knots;
        // The set read into starts with three knots a curve, so the count has to grow to four for
        // Grad and shrink to two for Black.
        ASSERT_EQ(got.size(), want.size()) << "curve " << c;
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_NEAR(got[k].x, want[k].x, 1e-6) << "curve " << c << " knot " << k;
            EXPECT_NEAR(got[k].y, want[k].y, 1e-6) << "curve " << c << " knot " << k;
        }
    }
}

TEST(CorrectionsDocument, KeysItLacksKeepTheirValuesAndAnUnreadableFileChangesNothing)
{
    test::TempDir folder;
    const std::filesystem::path partial = folder.write(
        "red.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1\"><dict>"
                     "<key>RedKnotsXStr</key><string>0.1  0.9 </string>"
                     "<key>RedKnotsNumber</key><integer>2</integer>"
                     "<key>Saturation</key><string>2</string>"
                     "<key>GreenColorData_3</key><real>0.25</real><key>GreenColorData_3</key><real>0.5</real>"
                     "</dict></plist>\n");
    const CCorrectionParams before = ChangedSet();
    CCorrectionParams set = before;
    ReadCorrectionsDocument(set, PathOf(partial));
    // The count of 2 cuts the default knots (0, 0), (0.5, 0.5), (1, 1) to the first two. Their x
    // values become 0.1 and 0.9, while y, for which the file has no key, stays 0 and 0.5.
    EXPECT_THAT(set.tone.curves[imaging::kRedCurve].knots, ::testing::ElementsAre(Knot{0.1f, 0}, Knot{0.9f, 0.5f}));
    EXPECT_EQ(set.cast.Saturation, before.cast.Saturation) << "a value of the wrong type";
    EXPECT_EQ(set.cast.ColorData[1][3], 0.5f) << "the last of two equal keys";
    // Puts the one changed value back to its former 0, so that comparing the whole table shows no
    // neighbour was touched.
    set.cast.ColorData[1][3] = 0;
    EXPECT_EQ(set.cast.ColorData, before.cast.ColorData);
    for (int c : {imaging::kGradCurve, imaging::kGreenCurve, imaging::kBlueCurve, imaging::kBlackCurve})
        EXPECT_EQ(set.tone.curves[c].knots, before.tone.curves[c].knots) << "curve " << c;

    // One path has no file, the other holds XML cut off before its closing tags. Neither may leave
    // the set half filled or reset to defaults.
    for (const std::filesystem::path& bad : {folder / "missing.plist", folder.write("bad.plist", "<plist><dict>")}) {
        CCorrectionParams untouched = before;
        ReadCorrectionsDocument(untouched, PathOf(bad));
        EXPECT_EQ(untouched.cast.Saturation, before.cast.Saturation);
        EXPECT_EQ(untouched.tone.curves[0].knots, before.tone.curves[0].knots);
    }
    // Writing does not create missing folders: it returns false and leaves no file.
    EXPECT_FALSE(WriteCorrectionsDocument(before, PathOf(folder / "no/such/folder/x.plist")));
    EXPECT_FALSE(std::filesystem::exists(folder / "no/such/folder/x.plist"));
}

// A picture of 40 by 30 pixels at 100 to the inch, with a preview of the same size. The fill
// length is columns x rows x channels, 3600 bytes at one byte a sample.
CImageDescription Picture()
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = "/pictures/boat.tif";
    description.sourceKind = 1;
    description.widthInches = 0.4;
    description.heightInches = 0.3;
    description.pixelColumns = description.previewColumns = 40;
    description.pixelRows = description.previewRows = 30;
    description.channels = 3;
    description.bytesPerSample = 1;
    description.previewPixels.fill('\x60', 40 * 30 * 3);
    return description;
}

TEST(RegionCorrections, ARegionSavesItsCorrectionsForAnotherAndLoadsTheDefaultsThatNewRegionsTake)
{
    test::TempDir folder;
    testing::CanvasRegionHost host;
    const QString path = PathOf(folder / "saved.plist");
    Cv10Region source(host, Picture());
    source.SetCorrections(ChangedSet());
    source.SaveCorrections(path);
    Cv10Region target(host, Picture());
    target.LoadCorrections(path);
    target.Tasks().Wait(RegionTasks::Slot::Preparation);
    const CCorrectionParams& loaded = target.State().corrections.corrections;
    EXPECT_EQ(loaded.cast.ColorData, ChangedSet().cast.ColorData);
    EXPECT_EQ(loaded.tone.curves[imaging::kBlackCurve].knots, ChangedSet().tone.curves[imaging::kBlackCurve].knots);
    EXPECT_FALSE(target.Pictures().preview.isNull()) << "the preview was made anew";

    // Defaults are read into the host and taken by a region when it is constructed, so only fresh,
    // made afterwards, gets its values that way. Target has its 1.3 from its own load.
    Cv10Region::LoadDefaultCorrections(host.defaultCorrections, path);
    Cv10Region fresh(host, Picture());
    EXPECT_EQ(fresh.State().corrections.corrections.cast.Saturation, 1.3f);
    EXPECT_EQ(fresh.State().corrections.corrections.tone.curves[0].knots.size(), 4u);
    EXPECT_EQ(target.State().corrections.corrections.cast.Saturation, 1.3f);
    for (Cv10Region* region : {&source, &target, &fresh})
        region->Tasks().Stop();
}

std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

TEST(RegionCorrections, AGrayDataPrinterProfileWritesTheWellKnownRgbAsProoferInFourLines)
{
    testing::CanvasRegionHost host;
    CProfileInfo wide;
    wide.valid = true;
    wide.path = TestProfile("rgb_printer.icm").string();
    ASSERT_TRUE(std::filesystem::exists(wide.path));
    CProfileInfo missing = wide;
    // Still marked valid, with only the path changed, so this case shows that the file itself is
    // looked for and not just the flag.
    missing.path = "/no/such/wide.icc";
    struct Case {
        const char* name;
        bool grayData;
        std::optional<CProfileInfo> wellKnown;
        std::int32_t intent;
        QString lines;
    };
    // Lines appear when the printer has gray data, a well-known profile is given and its file
    // exists; otherwise the text stays empty. Intent 2 goes out as it is, 7 becomes 0, and the
    // profile is named without its folder.
    const std::vector<Case> cases = {
        {"gray data", true, wide, 2,
         "PROOFERPROFILE:rgb_printer.icm\nPROOFERINTENT:2\nICCPROOFERPROFILE:rgb_printer.icm\nICCPROOFERINTENT:2\n"},
        {"unknown intent", true, wide, 7,
         "PROOFERPROFILE:rgb_printer.icm\nPROOFERINTENT:0\nICCPROOFERPROFILE:rgb_printer.icm\nICCPROOFERINTENT:0\n"},
        {"colour printer", false, wide, 2, ""},
        {"no well-known profile", true, std::nullopt, 2, ""},
        {"its file is gone", true, missing, 2, ""},
    };
    for (const Case& c : cases) {
        Cv10Region region(host, Picture());
        CProfileInfo printer;
        printer.valid = true;
        printer.hasGrayData = c.grayData;
        region.RefreshProfilesAndPrepare({.printer = printer, .proofer = {}, .prooferIntent = c.intent});
        QString written;
        QTextStream out(&written);
        region.WriteProoferProfile(out, c.wellKnown);
        out.flush();
        EXPECT_EQ(written, c.lines) << c.name;
        region.Tasks().Stop();
    }
}

// A queue that accepts separation requests and keeps them in order of arrival for the test to
// read. The other calls refuse or give an empty answer.
class RecordingQueue : public OpeningQueue {
public:
    bool QueueOpen(SOpenFileRequest) override { return false; }
    bool QueuePastePosition(QSizeF, int) override { return false; }
    SOpenFileRequest PdfPageRequest(const QString&, int, bool) const override { return {}; }
    int PdfPageCount(const QString&) override { return 0; }
    MultiPageAnswer AskMultiPage(const QString&, bool) override { return {}; }
    bool QueueSeparations(SSpawnSeparationsRequest request) override
    {
        requests.push_back(std::move(request));
        return true;
    }

    std::vector<SSpawnSeparationsRequest> requests;
};

TEST(RegionCorrections, ASeparationRequestCarriesTheRegionItsPictureAndTheDialogsPlanes)
{
    testing::CanvasRegionHost host;
    Cv10Region region(host, Picture());
    RecordingQueue queue;
    SSpawnSeparationsRequest planes;
    // Magenta comes first although its number is 1, so sorting by number would fail the name
    // check. The image and reference are left for the region to fill in.
    planes.planes = {{1, "Magenta"}, {0, "Cyan"}};
    planes.planeBytes = {"c", "m"};
    planes.params.resize(2);
    planes.params[1].frequency = 85;
    ASSERT_TRUE(region.QueueSeparationOpen(queue, planes));
    ASSERT_EQ(queue.requests.size(), 1u);
    const SSpawnSeparationsRequest& queued = queue.requests.front();
    EXPECT_EQ(queued.reference, &region);
    EXPECT_EQ(queued.image.filePath, "/pictures/boat.tif");
    ASSERT_EQ(queued.planes.size(), 2u);
    EXPECT_EQ(queued.planes[0].name, "Magenta");
    EXPECT_EQ(queued.planeBytes[1], "m");
    EXPECT_EQ(queued.params[1].frequency, 85);
    region.Tasks().Stop();
}

TEST(RegionCorrections, WhitePointsGoFromOneTransformRecordToAnotherAlone)
{
    icXformInternal from;
    from.illuminant = {31595, 32768, 27030};
    from.mediaWhite = {31000, 32000, 26000};
    // Kind is set only in the source and inChannels only in the target, so copying the whole
    // record would show in the last two checks.
    from.kind = 0x54726320;
    icXformInternal to;
    to.inChannels = 3;
    CopyXformWhitePoints(from, to);
    EXPECT_EQ(to.illuminant, from.illuminant);
    EXPECT_EQ(to.mediaWhite, from.mediaWhite);
    EXPECT_EQ(to.kind, 0u);
    EXPECT_EQ(to.inChannels, 3);
}

} // namespace
} // namespace ov::app

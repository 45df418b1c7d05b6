/*
 * Checks the dot shape table and then the plane settings, first in memory and then through
 * documents in temporary folders. The document tests compare the written text itself, load it into
 * a fresh object, and feed in a handwritten document with gaps and a fault. Expected numbers rest
 * on two sets of starting values: those a panel gives new planes and those a record has before a
 * document fills it.
 */
#include "corrections/separations/records/dot_shapes.h"
#include "corrections/separations/records/separation_settings.h"

#include "tests/support/qt/files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ov::test::file_bytes;
using ov::test::write_file;

TEST(DotShapes, ListsNamesInOrderWithTheirCodes)
{
    const CDotShapes& shapes = CDotShapes::Instance();
    EXPECT_EQ(shapes.Names(), QStringList({"Ellipse", "Line", "Round", "Square"}));
    EXPECT_EQ(shapes.DefaultCode(), 10);
    struct Case {
        int position, code;
    };
    // Four shapes fill positions 0 to 3, so 4 is the first one past the end and must give the
    // default code 10.
    for (const Case c : {Case{0, 9}, Case{1, 13}, Case{2, 10}, Case{3, 3}, Case{4, 10}, Case{40, 10}})
        EXPECT_EQ(shapes.CodeAtIndex(c.position), c.code) << c.position;
    EXPECT_EQ(shapes.IndexOfCode(3), 3);
    // No shape has code 7. The position falls back to that of "Round", 2, while the name falls
    // back to the first in the list, "Ellipse".
    EXPECT_EQ(shapes.IndexOfCode(7), 2);
    EXPECT_EQ(shapes.NameOfCode(13), "Line");
    EXPECT_EQ(shapes.NameOfCode(7), "Ellipse");
}

TEST(SeparationSettings, SetPlanesKeepsKnownPlanesAndDefaultsNewOnes)
{
    // Position 1 is "Line", hence the code 13 expected of the new plane below.
    SSeparationSettings settings({.dotShapePosition = 1, .frequency = 55, .angle = 35});
    settings.SetPlanes({"Cyan", "Black"});
    // Each value set for Cyan differs from what a new plane gets (35, printed, white, mode 0), so
    // a reset would show.
    settings.SetAngle("Cyan", 30);
    settings.SetPrinted("Cyan", false);
    settings.SetWhiteUC("Cyan", false);
    settings.SetWhiteMode("Cyan", 1);

    settings.SetPlanes({"Cyan", "Spot"});
    EXPECT_EQ(settings.PlaneNames(), QStringList({"Cyan", "Spot"}));
    EXPECT_EQ(settings.ParamsOf("Cyan").angle, 30);
    EXPECT_FALSE(settings.IsPrinted("Cyan"));
    EXPECT_FALSE(settings.IsWhiteUC("Cyan"));
    EXPECT_EQ(settings.WhiteMode("Cyan"), 1);

    const SSeparationParams spot = settings.ParamsOf("Spot");
    EXPECT_EQ(spot.name, "Spot");
    EXPECT_EQ(spot.frequency, 55);
    EXPECT_EQ(spot.angle, 35);
    EXPECT_EQ(spot.dotShape, 13);
    EXPECT_TRUE(settings.IsPrinted("Spot"));
    EXPECT_TRUE(settings.IsWhiteUC("Spot"));
    EXPECT_EQ(settings.WhiteMode("Spot"), 0);

    // Black was dropped from every map.
    EXPECT_EQ(settings.Params().keys(), QStringList({"Cyan", "Spot"}));
    // A listed new plane would be printed; false means that no entry is left.
    EXPECT_FALSE(settings.IsPrinted("Black"));
    EXPECT_EQ(settings.NameAt(1), "Spot");
    // Rows past the end and below zero both give an empty name.
    EXPECT_EQ(settings.NameAt(2), "");
    EXPECT_EQ(settings.NameAt(-1), "");
}

TEST(SeparationSettings, ChangesOnlyPlanesWithScreensAndNeverWhiteUnderWhite)
{
    SSeparationSettings settings;
    settings.SetPlanes({"Cyan", "whiteuc"});
    // Neither call may create an entry, so the count stays at the two planes listed.
    settings.SetFrequency("Missing", 99);
    settings.SetPrinted("Missing", true);
    EXPECT_EQ(settings.Params().size(), 2);
    EXPECT_FALSE(settings.IsPrinted("Missing"));
    EXPECT_FALSE(settings.IsWhiteUC("whiteuc"));
    // The request is accepted but stored as false, in whatever case the name is spelt; the next
    // spelling is not even a listed plane.
    settings.SetWhiteUC("whiteuc", true);
    EXPECT_FALSE(settings.IsWhiteUC("whiteuc"));
    settings.SetWhiteUC("WHITEUC", true);
    EXPECT_FALSE(settings.IsWhiteUC("WHITEUC"));

    settings.SetAllPlanes(85, 15, 3);
    for (const SSeparationParams& params : settings.Params()) {
        EXPECT_EQ(params.frequency, 85);
        EXPECT_EQ(params.angle, 15);
        EXPECT_EQ(params.dotShape, 3);
    }
}

TEST(SeparationSettings, DocumentsKeepScreensInCodeUnitOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("screens");
    SSeparationSettings settings;
    // Listed out of order on purpose, because the document is sorted by name and not by row.
    settings.SetPlanes({"Yellow", "cyan light", "Cyan", "Magenta"});
    settings.SetAngle("Cyan", 22.5);
    settings.SetFrequency("Cyan", 65);
    settings.SetDotShape("Cyan", 10);
    // Seven digits, one more than a document keeps: the text becomes 1.23457e+06. The tiny angle
    // forces the exponent form at the other end.
    settings.SetFrequency("Magenta", 1234567.0);
    settings.SetAngle("Magenta", 0.000012345678);
    settings.SetPrinted("Yellow", false);
    ASSERT_TRUE(settings.Save(path));

    const QByteArray text = file_bytes(path);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Planes>\n"));
    // The default indentation is four spaces per level, so the name stands eight deep.
    EXPECT_TRUE(text.contains("<Plane angle=\"22.5\" frequency=\"65\" pattern=\"10\">\n"
                              "        <name>Cyan</name>\n    </Plane>"));
    EXPECT_TRUE(text.contains("angle=\"1.23457e-05\" frequency=\"1.23457e+06\""));
    // Lower-case letters have higher code units than capitals, so "cyan light" comes after
    // "Yellow".
    const qsizetype cyan = text.indexOf("<name>Cyan<"), magenta = text.indexOf("<name>Magenta<"),
                    yellow = text.indexOf("<name>Yellow<"), lower = text.indexOf("<name>cyan light<");
    EXPECT_TRUE(cyan < magenta && magenta < yellow && yellow < lower) << text.toStdString();

    SSeparationSettings loaded;
    ASSERT_EQ(loaded.Load(path), SSeparationSettings::LoadOutcome::Loaded);
    const SSeparationParams cyan_params = loaded.ParamsOf("Cyan");
    // Exact comparison works because 22.5 has fewer than six digits and an exact binary form.
    EXPECT_EQ(cyan_params.angle, 22.5);
    EXPECT_EQ(cyan_params.frequency, 65);
    EXPECT_EQ(CDotShapes::Instance().NameOfCode(cyan_params.dotShape), "Round");
    // Yellow is among the four although it is not printed: screens are saved regardless of that
    // flag.
    EXPECT_EQ(loaded.Params().size(), 4);
}

TEST(SeparationSettings, LoadingReadsWhatIsThereAndMergingWaitsForThePlanes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("screens");
    // In turn: a plane without attributes, one with an unreadable angle and a foreign child, one
    // without a name, one nested in a foreign element, a complete one, and one whose closing tag
    // does not match, which stops the reader. The root's odd name does no harm.
    write_file(path, "<?xml version=\"1.0\"?><Whatever>"
                     "<Plane><name>Bare</name></Plane>"
                     "<Plane angle=\"x\" frequency=\"70\" pattern=\"9\"><note>skip</note><name>Odd</name></Plane>"
                     "<Plane angle=\"15\"></Plane>"
                     "<Other><Plane angle=\"1\"><name>Deep</name></Plane></Other>"
                     "<Plane angle=\"75\" frequency=\"50\" pattern=\"13\"><name>Spot 1</name></Plane>"
                     "<Plane angle=\"45\"><name>After the fault</nam></Plane>"
                     "</Whatever>");
    SSeparationSettings loaded;
    ASSERT_EQ(loaded.Load(path), SSeparationSettings::LoadOutcome::Damaged);
    // The unnamed and the nested plane are missing, and the plane with the fault was not stored,
    // while those before it were kept.
    EXPECT_EQ(loaded.Params().keys(), QStringList({"Bare", "Odd", "Spot 1"}));
    const SSeparationParams bare = loaded.ParamsOf("Bare");
    // These are the initial values of SSeparationParams; a plane that had not been loaded would
    // answer with an angle of 35.
    EXPECT_EQ(bare.frequency, 45);
    EXPECT_EQ(bare.angle, 60);
    EXPECT_EQ(bare.dotShape, 0);
    // The angle "x" was present but no number, so it reads as 0 and not as the initial 60.
    EXPECT_EQ(loaded.ParamsOf("Odd").angle, 0);
    EXPECT_EQ(loaded.ParamsOf("Odd").frequency, 70);

    SSeparationSettings panel;
    panel.SetPlanes({"Bare", "Black"});
    panel.SetPrinted("Bare", false);
    panel.MergeFrom(loaded);
    EXPECT_EQ(panel.PlaneNames(), QStringList({"Bare", "Black"}));
    // SetPlanes had given Bare an angle of 35; the merged screen replaces it, while the printed
    // and white flags stay as the panel had them.
    EXPECT_EQ(panel.ParamsOf("Bare").angle, 60);
    EXPECT_FALSE(panel.IsPrinted("Bare"));
    EXPECT_TRUE(panel.IsWhiteUC("Bare"));
    // Without a pattern the plane printed round but read "Ellipse"; merged, it is the default, which reads "Round".
    EXPECT_EQ(panel.ParamsOf("Bare").dotShape, 10);
    // The page has no Spot 1 now; a later page that has one takes its screen.
    panel.SetPlanes({"Spot 1"});
    EXPECT_EQ(panel.ParamsOf("Spot 1").angle, 75);
    EXPECT_EQ(panel.ParamsOf("Spot 1").dotShape, 13);

    SSeparationSettings untouched;
    untouched.SetPlanes({"Cyan"});
    // The file is opened before the old screens are cleared, so Cyan's survives.
    EXPECT_EQ(untouched.Load(folder.filePath("missing")), SSeparationSettings::LoadOutcome::Unreadable);
    EXPECT_EQ(untouched.Params().size(), 1);
}

TEST(SeparationSettings, SaveReportsAFileThatCannotBeWritten)
{
    QTemporaryDir folder;
    SSeparationSettings settings;
    settings.SetPlanes({"Cyan"});
    // Saving does not create folders, and the temporary file needs the target's folder to exist.
    // An empty path names no file at all.
    EXPECT_FALSE(settings.Save(folder.filePath("no/such/folder/screens")));
    EXPECT_FALSE(settings.Save(QString()));
}

} // namespace
} // namespace ov::app

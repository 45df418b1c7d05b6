/*
 * Drives the canvas text editor through the widgets a user would touch, and checks the text layout
 * and the PDFs made from it. The editor tests open an editor through the scene's page action, type
 * into its box and wait until no update is pending before they look at the scene, because the
 * region follows the typing with a delay. The print test writes PDFs to the fixture's directory
 * and hands their paths as JSON to an embedded Python script, which measures the drawn pixels. One
 * undecorated text is measured first, and its letter shape is the yardstick for the shadowed ones.
 */
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_text_editing.h"
#include "layout/model/drawing/svg_pdf.h"
#include "layout/model/region/region_text.h"
#include "layout/model/region/text_layout.h"
#include "layout/ui/text_region.h"
#include "layout/ui/text_region_advanced_features.h"
#include "layout/ui/text_region_header.h"
#include "qt/color_combo_box.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QFile>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::SceneFixture;

/// Checks the text PDFs with the system's PDF tools: their page size, that they embed no font, and where the shadow's
/// red lies against the black letters when drawn at 288 dots an inch. Prints what differs.
constexpr const char* kPdfCheck = R"(
import json, subprocess, sys, tempfile
import numpy as np
from PIL import Image

cases = json.loads(sys.argv[1])
problems = []

def page(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    return next(l.split(":", 1)[1].strip() for l in info.splitlines() if l.startswith("Page size:"))

def draw(path):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", "288", "-png", "-singlefile", path, folder + "/p"], check=True)
        return np.asarray(Image.open(folder + "/p.png").convert("RGB")).astype(int)

def where(mask):
    ys, xs = np.nonzero(mask)
    return xs, ys

for case in cases:
    path = case["path"]
    if not page(path).startswith(case["page"]):
        problems.append(f"{path}: page {page(path)}, not {case['page']}")
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True).stdout.strip().splitlines()
    if len(fonts) != 2:
        problems.append(f"{path}: fonts {fonts[2:]}")
    picture = draw(path)
    black = (picture < 80).all(axis=2)
    red = (picture[:, :, 0] > 200) & (picture[:, :, 1] < 80) & (picture[:, :, 2] < 80)
    white = (picture > 245).all(axis=2)
    if case.get("blank"):
        if not white.all():
            problems.append(f"{path}: not blank")
        continue
    # White, black, red and their blends all have as much green as blue.
    if (abs(picture[:, :, 1] - picture[:, :, 2]) > 24).any():
        problems.append(f"{path}: colours other than the text's on white")
    bx, by = where(black)
    if "shadow" in case:
        rx, ry = where(red)
        pitch = case["pitch"]
        if case["shadow"] == "offset":
            dx, dy = rx.max() - bx.max(), ry.max() - by.max()
            want = 0.354 * pitch
            if abs(dx - want) > 1 or abs(dy - want) > 1:
                problems.append(f"{path}: shadow at {dx}, {dy} pixels, not {want:.2f} right and down")
        else:
            cx, cy = rx.mean() - bx.mean(), ry.mean() - by.mean()
            side = {"below": cy > abs(cx), "left": -cx > abs(cy), "above": -cy > abs(cx), "right": cx > abs(cy)}
            if not side[case["shadow"]]:
                problems.append(f"{path}: shadow at {cx:.1f}, {cy:.1f} is not {case['shadow']}")
    if "aspect" in case:
        aspect = (bx.max() - bx.min() + 1) / (by.max() - by.min() + 1)
        if abs(aspect / case["aspect"] - 1) > 0.01:
            problems.append(f"{path}: letters' aspect {aspect:.4f}, not {case['aspect']:.4f}")
    if "measure" in case:
        print(json.dumps({"aspect": float((bx.max() - bx.min() + 1) / (by.max() - by.min() + 1))}))
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
)";

/// Runs the check; its output on success.
QByteArray CheckPdfs(const QString& cases)
{
    // The cases travel as the script's one argument, a JSON list. Only cases with "measure" write
    // to standard output; differences go to standard error and end up in the failure message.
    QProcess check;
    check.start("/usr/bin/python3", {"-c", kPdfCheck, cases});
    EXPECT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    return check.readAllStandardOutput();
}

/// "HHHH" three times, at `points`, with a shadow at 50 % of a line in the direction of `shadow_angle`, if any.
CTextSettings ThreeLines(int shadow_angle = -1, int points = 12)
{
    // The background has zero alpha, so that the pages show nothing but black letters, a red
    // shadow and white paper, which the script's colour test relies on.
    TextEditorState state{.text = "HHHH\nHHHH\nHHHH",
                          .font = QFont("DejaVu Sans", points),
                          .document = QSizeF(600, 400),
                          .box = QSize(600, 400),
                          .caretMargins = QPointF(4, 4),
                          .textColour = Qt::black,
                          .backgroundColour = QColor(0, 0, 0, 0),
                          .shadowColour = Qt::red};
    // Zero is a real direction, so only a negative angle means no shadow.
    if (shadow_angle >= 0) {
        state.shadow = true;
        state.angle = shadow_angle;
        state.distance = 50;
    }
    return LayOutEditorText(state);
}

// The members depend on their order: the view and the editing object are built on the scene in f_,
// so f_ has to be declared first and is destroyed last.
class TextEditor : public ::testing::Test {
protected:
    TextEditor()
    {
        view_.resize(1000, 700);
        // At this scale the 1000 pixel wide view spans 12500 scene units, and 1000 units take 80
        // pixels.
        view_.scale(0.08, 0.08);
        view_.show();
    }

    // Asks the scene, not editing_, for the text, so the path from the page action to the editor
    // is tested too. The reference holds only until the editor closes.
    CTextRegion& Open()
    {
        f_.scene->PageActions().AddText(QPointF(1000, 1000));
        EXPECT_NE(editing_.Editor(), nullptr);
        return *editing_.Editor();
    }
    // Replaces what the box holds: "Hello" followed by "Hello again" leaves "Hello again", and an
    // empty text clears the box.
    void Type(CTextRegion& editor, const QString& text) { test::type_into(editor.Box(), text); }
    /// The editor closed and went.
    bool Closed() const
    {
        // Qt holds back deferred deletions when events are processed outside an event loop, so
        // each round sends them by hand; otherwise the editor could outlive its closing.
        return test::process_until([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return editing_.Editor() == nullptr;
        });
    }
    // Also true when no update was pending to begin with, so it says something only after a change
    // such as Type. It fails if the editor is gone.
    bool Rendered() const
    {
        return test::process_until([&] { return editing_.Editor() && !editing_.Editor()->UpdatePending(); });
    }
    QString PdfPath(const char* name) const { return f_.dir.filePath(QString::fromLatin1(name) + ".pdf"); }
    void WritePdf(const char* name, const QByteArray& pdf) const
    {
        // The file is closed when it goes out of scope, so its bytes are on disk before the Python
        // process opens it.
        QFile file(PdfPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
    }

    SceneFixture f_;
    QGraphicsView view_{f_.scene.get()};
    CanvasTextEditing editing_{*f_.scene, view_};
};

TEST_F(TextEditor, TypedTextBecomesARegionOnlyOnceTheTimerFires)
{
    CTextRegion& editor = Open();
    Type(editor, "Hello");
    EXPECT_TRUE(f_.scene->Regions().isEmpty()) << "no region before the timer";
    ASSERT_TRUE(Rendered());
    ASSERT_EQ(f_.scene->Regions().size(), 1);
    EXPECT_EQ(f_.scene->Regions().first()->State().source.textSettings.text, "Hello");
    EXPECT_EQ(f_.scene->Regions().first()->pos(), QPointF(1000, 1000));

    // Typing starts a new delay, so Accept has to wait for Rendered once more before it closes the
    // editor.
    Type(editor, "Hello again");
    editor.Accept();
    EXPECT_NE(editing_.Editor(), nullptr) << "OK within the delay is ignored";
    ASSERT_TRUE(Rendered());
    editor.Accept();
    ASSERT_TRUE(Closed());
    // Still one region: later typing changes the text of the first one instead of adding another.
    ASSERT_EQ(f_.scene->Regions().size(), 1);
    EXPECT_EQ(f_.scene->Regions().first()->State().source.textSettings.text, "Hello again");
}

TEST_F(TextEditor, CancelTakesAwayTheTextItMadeWhateverIsCurrentWithoutAnUndoStep)
{
    Cv10Region* picture = f_.Add(3, 3, 2, 2);
    CTextRegion& editor = Open();
    Type(editor, "Gone");
    ASSERT_TRUE(Rendered());
    ASSERT_EQ(f_.scene->Regions().size(), 2);
    // Makes the picture current, so a cancel that simply deleted the current region would take the
    // wrong one and fail below.
    f_.scene->SetActiveRegion(picture);
    // Counted after the text was rendered, so the comparison covers Reject alone.
    const std::size_t steps = f_.shell.commands.size();
    editor.Reject();
    EXPECT_THAT(f_.scene->Regions(), ::testing::ElementsAre(picture));
    EXPECT_EQ(f_.shell.commands.size(), steps);
    EXPECT_TRUE(Closed());
}

TEST_F(TextEditor, AnEmptyBoxIsASpaceAndATabFourSpaces)
{
    CTextRegion& editor = Open();
    Type(editor, "a\tb");
    ASSERT_TRUE(Rendered());
    // The tab is replaced in the box itself, by a fixed four spaces: filling up to a tab stop at
    // column four would give only three after the "a".
    EXPECT_EQ(editor.Box().toPlainText(), "a    b");
    EXPECT_EQ(f_.scene->Regions().first()->State().source.textSettings.text, "a    b");
    Type(editor, "");
    ASSERT_TRUE(Rendered());
    EXPECT_EQ(f_.scene->Regions().first()->State().source.textSettings.text, " ");
}

TEST_F(TextEditor, ABackgroundColourTakesTheTransparencyAway)
{
    CTextRegion& editor = Open();
    CTextRegionAdvancedFeatures& panel = editor.Advanced();
    qt::ColorComboBox& background = panel.BackgroundColours();
    ASSERT_EQ(background.itemText(0), "Transparent");
    background.setCurrentIndex(0);
    // Setting the index from code does not count as a user's choice in a Qt combo box, so the
    // signal is emitted by hand.
    emit background.activated(background.currentColor());
    EXPECT_TRUE(panel.Transparency().isEnabled());
    // A value other than zero, so that the zero expected below proves a reset.
    panel.Transparency().setValue(100);
    const int yellow = background.findColor(Qt::yellow);
    background.setCurrentIndex(yellow);
    emit background.activated(QColor(Qt::yellow));
    EXPECT_FALSE(panel.Transparency().isEnabled());
    EXPECT_EQ(panel.Transparency().value(), 0);
    EXPECT_EQ(f_.settings.Preferences.TextBackgroundColor, QColor(Qt::yellow));

    Type(editor, "Yellow");
    QTest::mouseClick(&editor.Header().AdvancedButton(), Qt::LeftButton);
    EXPECT_TRUE(editor.Advanced().isVisible());
    ASSERT_TRUE(Rendered());
    test::screenshot(view_, "text_editor");
}

TEST_F(TextEditor, TheRightHandleWidensTheEditorButNeverBelowItsMinimum)
{
    CTextRegion& editor = Open();
    const int width = editor.width();
    // The middle of the last pixel column; x equal to width() would already lie outside the
    // widget.
    const QPoint handle(editor.width() - 1, editor.height() / 2);
    ASSERT_EQ(editor.HandleAt(handle), 3);
    QTest::mousePress(&editor, Qt::LeftButton, {}, handle);
    // Built by hand so that the move carries the held left button, with local and global positions
    // that agree.
    QMouseEvent drag(QEvent::MouseMove, handle + QPoint(100, 0), editor.mapToGlobal(handle + QPoint(100, 0)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&editor, &drag);
    EXPECT_EQ(editor.width(), width + 100);
    // Here only the global position goes 1000 pixels to the left; the local one stays on the old
    // handle point.
    QMouseEvent shrink(QEvent::MouseMove, handle, editor.mapToGlobal(handle) - QPoint(1000, 0), Qt::NoButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(&editor, &shrink);
    EXPECT_EQ(editor.width(), editor.minimumWidth());
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, handle);
}

TEST(TextLayout, ThreeLinesAtTwelvePointsAreHalfAnInchAndAShadowKeepsTheLettersShape)
{
    const CTextSettings plain = ThreeLines();
    // Three lines of 12 points are 36 points, and 72 points make an inch.
    EXPECT_DOUBLE_EQ(plain.size.height(), 0.5);

    const CTextSettings shadowed = ThreeLines(315);
    // One line is 12 points; the shadow adds 0.354 of a line across and three times that down.
    const double shift = 0.5 * std::sqrt(0.5) / 6;
    // In numbers, 0.5 * 0.7071 / 6 is about 0.0589 inches across, and the height grows by about
    // 0.1768.
    EXPECT_NEAR(shadowed.size.width() - plain.size.width(), shift, 1e-9);
    EXPECT_NEAR(shadowed.size.height() - plain.size.height(), 3 * shift, 1e-9);
}

TEST_F(TextEditor, TheTextPrintsAsOutlinesWithItsShadowWhereTheAngleSays)
{
    Cv10Region* region = nullptr;
    CTextSettings sized = ThreeLines();
    // Two by half an inch gives the 144 by 36 point page expected below, whatever size the layout
    // had chosen.
    sized.size = QSizeF(2, 0.5);
    f_.scene->AddTextRegion(region, sized, QPointF(0, 0));
    ASSERT_NE(region, nullptr);
    WritePdf("sized", region->OverlayPdf());
    // Input that is no SVG must still give a page of the requested size, only an empty one.
    WritePdf("blank", ConvertSvgToPdfSized("no drawing", 144, 36));

    // Rounds as the conversions below do, so the expected page and the written one agree. The
    // script compares only the start of the line, as pdfinfo may add a paper name.
    const auto page_of = [](const CTextSettings& s) {
        return QStringLiteral("%1 x %2 pts")
            .arg(std::lround(s.size.width() * 72))
            .arg(std::lround(s.size.height() * 72));
    };
    // Pages are whole points: larger letters keep the rounding well below the 1 % that the letters' shape may vary.
    constexpr int kPoints = 36;
    const CTextSettings plain = ThreeLines(-1, kPoints);
    WritePdf("plain", ConvertSvgToPdfSized(render_text_picture(plain), std::lround(plain.size.width() * 72),
                                           std::lround(plain.size.height() * 72)));
    const QByteArray measured = CheckPdfs(
        QStringLiteral(R"([{"path": "%1", "page": "%2", "measure": true}])").arg(PdfPath("plain"), page_of(plain)));
    // Missing or unreadable output yields 0 here, so the assertion that follows stops the test
    // before the script would divide by it.
    const double aspect = QJsonDocument::fromJson(measured).object().value("aspect").toDouble();
    ASSERT_GT(aspect, 0);

    QStringList cases{QStringLiteral(R"({"path": "%1", "page": "144 x 36 pts"})").arg(PdfPath("sized")),
                      QStringLiteral(R"({"path": "%1", "page": "144 x 36 pts", "blank": true})").arg(PdfPath("blank"))};
    // The angle starts at straight down and turns clockwise on the screen. 315 lies between right
    // and below, where neither axis dominates, so its exact offset is checked instead of a side.
    const std::pair<int, const char*> angles[] = {
        {315, "offset"}, {0, "below"}, {90, "left"}, {180, "above"}, {270, "right"}};
    for (const auto& [angle, side] : angles) {
        const CTextSettings shadowed = ThreeLines(angle, kPoints);
        const QByteArray name = "shadow" + QByteArray::number(angle);
        WritePdf(name, ConvertSvgToPdfSized(render_text_picture(shadowed), std::lround(shadowed.size.width() * 72),
                                            std::lround(shadowed.size.height() * 72)));
        // Each single arg() fills the lowest marker left, not the first in the text: the aspect
        // goes to %4 and the pitch to %5. The pitch is one line in pixels, 36 * 288 / 72 = 144, so
        // at 315 degrees the script wants the shadow about 51 pixels right and down.
        cases << QStringLiteral(R"({"path": "%1", "page": "%2", "shadow": "%3", "pitch": %5, "aspect": %4})")
                     .arg(PdfPath(name), page_of(shadowed), QLatin1String(side))
                     .arg(aspect)
                     .arg(kPoints * 288 / 72);
    }
    // One run takes all the cases, and the script gathers the problems before it exits, so a
    // single failure message can name several PDFs.
    CheckPdfs("[" + cases.join(",") + "]");
}

} // namespace
} // namespace ov::app

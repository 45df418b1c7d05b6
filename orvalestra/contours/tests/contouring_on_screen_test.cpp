// The corrections window's contouring mode on a display, driven with the X pointer and keys, over a picture with a
// contour of its file: a detail chosen and an offset typed, the pencil joining two disks, a marquee filled, a band
// selecting and D rejecting, each traced; and the save dialog opened from the panel. It saves screenshots of each. It
// runs on a display (contouring_on_screen_test.py gives one); elsewhere it fails.
#include "../../corrections/tests/corrections_fixture.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/contouring_window_mode.h"
#include "contours/ui/save_contour_dialog.h"
#include "corrections/model/corrections_modes.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace ov::app {
namespace {

using namespace corrections_testing;

void ScreenShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString suffix = scale.isEmpty() || scale == "1" ? QString() : "_x" + scale;
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + suffix + ".png");
}

/// Four disks of radius 60 at 100 pixels an inch, two of them 50 pixels apart, on 6 x 4 inches.
QImage Disks()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPoint centre : {QPoint(100, 100), QPoint(270, 100), QPoint(100, 290), QPoint(300, 290)})
        painter.drawEllipse(centre, 60, 60);
    return image;
}

class ContouringOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: contouring_on_screen_test.py gives one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            FAIL() << "xdotool is not installed (scripts/bootstrap tests installs it)";
        if (const std::optional<std::string> why = test::why_not_installed("potrace", "libraries"))
            FAIL() << *why;
    }

    void Xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    static void Settle(int ms = 150)
    {
        pump_until([] { return false; }, std::chrono::milliseconds(ms));
    }

    /// Scrolls every area that holds the widget so that the points of `around` show.
    static void Reveal(const QWidget& widget, QRect around)
    {
        for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(up);
            QWidget* contents = area ? area->widget() : nullptr;
            if (!contents || (contents != &widget && !contents->isAncestorOf(&widget)))
                continue;
            const QRect in_contents(contents == &widget ? around.topLeft() : widget.mapTo(contents, around.topLeft()),
                                    around.size());
            area->ensureVisible(in_contents.center().x(), in_contents.center().y(), in_contents.width() / 2 + 8,
                                in_contents.height() / 2 + 8);
        }
        Settle();
    }

    void MoveTo(const QWidget& widget, QPoint at)
    {
        const QPoint screen = widget.mapToGlobal(at) * widget.devicePixelRatioF();
        Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
        Settle();
    }
    void Click(const QWidget& widget, QPoint at)
    {
        Reveal(widget, {at, QSize(1, 1)});
        MoveTo(widget, at);
        Xdotool({"click", "1"});
        Settle();
    }
    void Click(const QWidget& widget) { Click(widget, widget.rect().center()); }
    void Drag(const QWidget& widget, QPoint from, QPoint to)
    {
        Reveal(widget, QRect(from, to).normalized());
        MoveTo(widget, from);
        Xdotool({"mousedown", "1"});
        Settle();
        for (int step = 1; step <= 8; ++step)
            MoveTo(widget, from + (to - from) * step / 8);
        Xdotool({"mouseup", "1"});
        Settle();
    }
    void Keys(const QStringList& keys)
    {
        Xdotool(QStringList{"key", "--delay", "30"} + keys);
        Settle();
    }

    template <class Widget>
    Widget& Child(ContouringWindowMode& mode, const char* name)
    {
        auto* widget = mode.Controls().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    static bool Traced(ContouringSession& session)
    {
        return pump_until([&] { return !session.Busy(); }, std::chrono::seconds(20));
    }

    QString xdotool_;
};

TEST_F(ContouringOnScreen, ThePointerAndKeysTraceDrawSelectAndReject)
{
    Fixture fixture(Disks());
    fixture.store.Preferences.HiResInitialZoom = 3;
    SContouringData data;
    data.Threshold = 0.5f;
    data.MinimalContourDiameter = 0.2f;
    // A contour of the picture's file, loaded with it: a box round the empty lower right, which every pass keeps.
    CContourSet loaded;
    loaded.RefWidth = 600;
    loaded.RefHeight = 400;
    CContourEntry box;
    const float corners[][2] = {{430, 40}, {560, 40}, {560, 160}, {430, 160}};
    for (int k = 0; k < 4; ++k)
        box.segments.push_back(
            {.x1 = corners[k][0], .y1 = corners[k][1], .x2 = corners[(k + 1) % 4][0], .y2 = corners[(k + 1) % 4][1]});
    box.area = 130 * 120;
    box.marked = true;
    loaded.entries = {box};
    fixture.region->SetContour(data, loaded, {});
    // At the size that the window takes for itself: on the whole screen at a scale of 1, and within the screen's
    // 960 x 540 at 2, where the panel scrolls.
    const auto window = fixture.Open(ModeContouring, std::nullopt);
    ASSERT_TRUE(Ready(*window));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry())) << "the window lies beyond the screen";
    ContouringWindowMode& mode = *window->Contouring();
    CContouringHRRegion& view = *mode.View();
    ASSERT_TRUE(pump_until([&] { return view.Session() && mode.Controls().isEnabled(); }));
    ContouringSession& session = *view.Session();
    const auto shown = [&] { return session.Sets().Shown().count(); };

    // High detail, and an offset typed into its field.
    Click(Child<QRadioButton>(mode, "High"));
    QDoubleSpinBox& offset = Child<QDoubleSpinBox>(mode, "offset");
    Click(offset);
    Keys({"ctrl+a", "0", "period", "0", "5", "Tab"});
    EXPECT_FLOAT_EQ(session.Params().Dpi, 127);
    ASSERT_TRUE(Traced(session));
    EXPECT_FLOAT_EQ(session.Params().Offset, 0.05f);
    EXPECT_EQ(shown(), 5);
    ScreenShot("contouring_traced");

    // The pencil joins the upper two disks.
    Click(Child<QToolButton>(mode, "pencil"));
    Drag(view, {100, 100}, {270, 100});
    Click(Child<QPushButton>(mode, "apply"));
    ASSERT_TRUE(Traced(session));
    EXPECT_EQ(shown(), 4);
    // A marquee on the right is one more.
    Click(Child<QToolButton>(mode, "marquee"));
    Drag(view, {450, 60}, {550, 160});
    Click(Child<QPushButton>(mode, "apply"));
    ASSERT_TRUE(Traced(session));
    EXPECT_EQ(shown(), 5);
    ScreenShot("contouring_drawn");

    // A band over the lower two selects them, and D rejects them.
    Click(Child<QToolButton>(mode, "select"));
    Drag(view, {20, 210}, {380, 380});
    int selected = session.Sets().Shown().CountSelected();
    EXPECT_EQ(selected, 2);
    ScreenShot("contouring_selected");
    Keys({"d"});
    EXPECT_EQ(session.Sets().Shown().CountSelectedRejected(), 2);
    ScreenShot("contouring_rejected");
    Click(view, {580, 390});
    EXPECT_EQ(session.Sets().Shown().CountSelected(), 0);
    ScreenShot("contouring_after_rejecting");

    // The foot of the panel is in reach: the cut controls' switch, and a field that it enables.
    QGroupBox& cut = Child<QGroupBox>(mode, "cut controls");
    QStyleOptionGroupBox option;
    option.initFrom(&cut);
    option.text = cut.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    const QRect tick = cut.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &cut);
    ASSERT_FALSE(cut.isChecked());
    Click(cut, tick.center());
    EXPECT_TRUE(cut.isChecked());
    Click(Child<QSpinBox>(mode, "force"));
    Keys({"ctrl+a", "7", "Tab"});
    EXPECT_FALSE(mode.Controls().CutBlock().keepOwn);
    EXPECT_EQ(mode.Controls().CutBlock().first, 7);
    ScreenShot("contouring_cut_controls");

    // The panel's Save opens the save dialog over the window; closing it leaves it. On a loaded machine the click can
    // come through after the pointer's settling time, so the dialog is waited for rather than looked for once: a
    // dialog that came after a single look would stay open, and the test with it.
    bool opened = false;
    test::with_dialog(
        [&] {
            Click(Child<QPushButton>(mode, "save"));
            pump_until([&] { return opened; }, std::chrono::seconds(20));
        },
        [&](QWidget&) {
            opened = true;
            Settle(300);
            ScreenShot("contouring_save_dialog");
        },
        CSaveContourDlg::staticMetaObject);
    window->close();
    EXPECT_EQ(fixture.region->State().cut.contours.CountCuttable(), 3);
}

} // namespace
} // namespace ov::app

// Quitting while the workers are busy: the sanitizer builds run this one with the layout's tests.
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "tests/support/support.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <filesystem>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(WindowQuit, FiftyQueuedOpensAndARunningScanEndWithinTwoSeconds)
{
    RegisterShellTypes();
    const test::TempDataRoot root;
    // A stand-in gateway whose answer to the type query asks for no description, so that start-up is quick.
    const auto gateway = root.write("stand_in_gateway", R"(#!/usr/bin/python3
import struct, sys
reply = bytearray(500)
struct.pack_into("<IIIii2f5I", reply, 0, 0, 0, 7 << 8, 0, 0, 17.0, 100.0, 0, 0, 0, 1, 1)
struct.pack_into("<2f", reply, 0x30, 8.5, 11.0)
struct.pack_into("12s", reply, 0x80, b"Letter")
struct.pack_into("<II", reply, 0x1C4, 1, 360)
sys.stdout.buffer.write(bytes(reply))
)");
    std::filesystem::permissions(gateway, std::filesystem::perms::owner_all);
    root.write("ov_config", "FILTER:pngraster:PNG:png\nPRINTER:127.0.0.1:Studio:Studio:127.0.0.1/9100:" +
                                gateway.string() + ":x:compress:NONE\n");
    const test::TempDir dir;
    CGlobalSettings store({.current = QString::fromStdString((dir / "store.ini").string())});
    CScreenInfo screens;
    LayoutStores stores;
    ProgramContext context{.settings = store, .screens = screens, .layout_stores = &stores};
    PrinterTable printers;

    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    const QString path = QString::fromStdString((root / "big.png").string());
    ASSERT_TRUE(picture.save(path, "PNG"));

    Cv10Window::Options options;
    options.splash = false;
    // A scan that outlasts the quit.
    options.profileScan = [] { QThread::msleep(300); };
    auto window = std::make_unique<Cv10Window>(context, printers, options);
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    for (int i = 0; i < 50; ++i)
        window->OpenFile(path);
    QElapsedTimer clock;
    clock.start();
    window->close();
    window.reset();
    EXPECT_LT(clock.elapsed(), 2000);
}

} // namespace
} // namespace ov::app

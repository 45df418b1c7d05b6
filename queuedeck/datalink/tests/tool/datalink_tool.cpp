// Runs the barcode workflow for a printer of the data root in ZEDIDIRI without the wizard, for the end-to-end tests.
//
//     datalink_tool ADDRESS PRINTER
//
// It answers the cutter at ADDRESS and prints each status on a line of its own. It ends after the first sheet whose
// cut job was started or refused: with exit code 0 when the cut job ended well, else with 1.

#include "queuedeck/datalink/datalink_thread.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace ov::queuedeck;
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: datalink_tool ADDRESS PRINTER\n", stderr);
        return 2;
    }
    CDataLinkThread thread({.usb = false,
                            .address = argv[1],
                            .printer = argv[2],
                            .timing = {.poll_interval = ov::Duration(20),
                                       .exchange_budget = ov::Duration(2000),
                                       .pause_between_tries = ov::Duration(20),
                                       .pause_between_cycles = ov::Duration(50)}});
    bool cut = false;
    int exit_code = 1;
    QObject::connect(&thread, &CDataLinkThread::reportStatus, &application, [&](const QString& status) {
        std::printf("%s\n", qPrintable(status));
        std::fflush(stdout);
        cut = status == "Back to scanning";
    });
    QObject::connect(&thread, &CDataLinkThread::reportSheet, &application, [&](const QString& outcome) {
        std::printf("%s\n", qPrintable(outcome));
        exit_code = cut ? 0 : 1;
        application.quit();
    });
    constexpr int kLongestRunMs = 90'000;
    QTimer::singleShot(kLongestRunMs, &application, [&] {
        std::puts("No sheet was cut.");
        application.quit();
    });
    thread.start();
    application.exec();
    return exit_code;
}

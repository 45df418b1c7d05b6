// Runs the preferences store in a process of its own, so that tests can restart it or kill it.
//   settings_probe FILE set    sets every preference otherwise and a printer, and ends normally
//   settings_probe FILE loop   saves again and again, changing one preference each time, until it is killed

#include "changed_preferences.h"
#include "shell/records/global_settings.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    QGuiApplication application(argc, argv);
    ov::app::CGlobalSettings store({.current = QString::fromLocal8Bit(argv[1])});
    if (std::strcmp(argv[2], "set") == 0) {
        ov::app::ChangeEveryPreference(store.Preferences);
        store.SetCurrentPrinter("Probe Printer");
        return 0;
    }
    for (bool first = true;; first = false) {
        ++store.Preferences.ZoomFactorIndex;
        store.Save();
        if (first) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}

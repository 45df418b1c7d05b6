// list_speed COUNT: opens queuedeck's window on the data root's first printer, and prints how many milliseconds pass
// until its COUNT saved jobs are listed, and how long one scroll step through them takes to paint.

#include "qt/application.h"
#include "queuedeck/queuedeck_window.h"
#include "queuedeck/read_only_item_model.h"
#include "queuedeck/saved_jobs_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::stoi(argv[1]) : 5000;
    return ov::qt::run_application(argc, argv, {.program = "list_speed", .settings_name = "list_speed", .version = "1"},
                                   [count] {
                                       using namespace ov::queuedeck;
                                       // Started before the window is constructed, so the first
                                       // figure includes building it and StartUp, not just the
                                       // arrival of the jobs.
                                       QElapsedTimer opening;
                                       opening.start();
                                       CQueuedeckWindow window;
                                       window.StartUp();
                                       window.show();
                                       // Rows arrive through the event loop, so it has to run
                                       // here. With fewer saved jobs than COUNT the loop can't
                                       // succeed and ends with exit code 1 after 60 seconds; a
                                       // COUNT of 0 passes at once.
                                       while (window.model(JobListKind::Saved).rowCount() < count) {
                                           if (opening.elapsed() > 60'000)
                                               return 1;
                                           QApplication::processEvents(QEventLoop::AllEvents, 5);
                                       }
                                       const qint64 listed = opening.elapsed();

                                       QScrollBar& bar = *window.saved_view().verticalScrollBar();
                                       constexpr int kSteps = 200;
                                       QElapsedTimer scrolling;
                                       scrolling.start();
                                       for (int step = 0; step < kSteps; ++step) {
                                           // Multiplying before dividing keeps the steps even in
                                           // whole numbers: with a maximum of 4000, step 1 goes to
                                           // 20 and step 199 to 3980. The very end isn't reached.
                                           bar.setValue(bar.maximum() * step / kSteps);
                                           // repaint() paints before it returns. With update() Qt
                                           // could merge the steps into one later paint, and the
                                           // timer would measure almost nothing.
                                           window.saved_view().viewport()->repaint();
                                       }
                                       // Nanoseconds become milliseconds and are then shared among
                                       // the steps: 400,000,000 ns is 400 ms, printed as 2.000 per
                                       // step.
                                       std::printf("%lld %.3f\n", static_cast<long long>(listed),
                                                   static_cast<double>(scrolling.nsecsElapsed()) / 1e6 / kSteps);
                                       return 0;
                                   });
}

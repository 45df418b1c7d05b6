// Times the colour tools' panels on their own, offscreen: the window that is to hold them is not in the layout
// program yet. Prints lines of "NAME VALUE", milliseconds:
//   strip_median / strip_worst   a knot's tint changed until the narrow-gamut strip holds its new soft proof, over 50
//                                different tints one after the other, on a gray ink set
//   drag_p99 / drag_worst        one paced step of a knot dragged across the tone graph, the move and the repaint
//                                of a 512-pixel graph, over 300 steps
//   hue_drag_p99                 one paced step of a drag over a tint's hue field, the move and the repaint, over 300
//                                steps
// The folder of the build's test profiles is the one argument.
#include "colour/model/toning_proof.h"
#include "colour/ui/color_picker.h"
#include "colour/ui/tint_pickers_view.h"
#include "colour/ui/tone_graph_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        fmt::print(stderr, "usage: tints_panels TEST_PROFILES\n");
        return 2;
    }
    using namespace ov::app;
    const std::string printer = (std::filesystem::absolute(argv[1]) / "gray_printer_qmgd.icm").string();
    ov::jobcolour::ChainCache chains;
    CTintPickersView view;
    std::vector<double> strip;
    for (int step = 0; step < 50; ++step) {
        ov::JobRegionRecord record;
        record.toning.black_point = 0;
        record.toning.gray_range_count = 3;
        record.toning.gray_range_borders = {0.33f, 0.66f};
        record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
        record.toning.gray_ab[2] = 32768 + 40 * step;
        QElapsedTimer clock;
        clock.start();
        const std::optional<QImage> proof = ProofToningRamp(view.RampImage(), record, printer, chains, std::nullopt);
        if (!proof) {
            fmt::print(stderr, "no soft proof\n");
            return 1;
        }
        view.SetTintImage(*proof);
        const QPixmap shown = view.grab();
        strip.push_back(clock.nsecsElapsed() / 1e6);
    }

    CToneGraphFrame graph;
    graph.resize(512, 512);
    graph.SetRegionActiveSource([] { return true; });
    graph.Curves().curves[ov::imaging::kGradCurve].knots = {{0, 0}, {0.25f, 0.3f}, {0.5f, 0.5f}, {0.75f, 0.7f}, {1, 1}};
    graph.Curves().UpdatePolylines();
    QPixmap canvas(graph.size());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(256, 256), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&graph, &press);
    std::vector<double> drag;
    for (int step = 0; step < 300; ++step) {
        const QPointF at(140 + (step % 200), 100 + (step * 7) % 300);
        QElapsedTimer clock;
        clock.start();
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&graph, &move);
        canvas = graph.grab();
        drag.push_back(clock.nsecsElapsed() / 1e6);
    }

    QColorPicker picker;
    picker.resize(360, 256);
    picker.show();
    QPixmap field(picker.size());
    QMouseEvent hold(QEvent::MouseButtonPress, QPointF(180, 128), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picker, &hold);
    std::vector<double> hue_drag;
    for (int step = 0; step < 300; ++step) {
        const QPointF at(20 + (step * 3) % 320, 10 + (step * 7) % 236);
        QElapsedTimer clock;
        clock.start();
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&picker, &move);
        field = picker.grab();
        hue_drag.push_back(clock.nsecsElapsed() / 1e6);
    }

    fmt::print("strip_median {:.3f}\nstrip_worst {:.3f}\n", Percentile(strip, 0.5), Percentile(strip, 1));
    fmt::print("drag_p99 {:.3f}\ndrag_worst {:.3f}\n", Percentile(drag, 0.99), Percentile(drag, 1));
    fmt::print("hue_drag_p99 {:.3f}\n", Percentile(hue_drag, 0.99));
    return 0;
}

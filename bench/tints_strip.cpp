// Times the narrow-gamut strip on its own, offscreen, outside the program, which shows it only for a printer with gray
// inks. Prints
// lines of "NAME VALUE", milliseconds:
//   strip_median / strip_worst   a knot's tint changed until the strip holds its new soft proof, over 50 different
//                                tints one after the other, on a gray ink set
// The folder of the build's test profiles is the one argument.
#include "colour/model/toning_proof.h"
#include "colour/ui/tint_pickers_view.h"

#include <QApplication>
#include <QElapsedTimer>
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
        fmt::print(stderr, "usage: tints_strip TEST_PROFILES\n");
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

    fmt::print("strip_median {:.3f}\nstrip_worst {:.3f}\n", Percentile(strip, 0.5), Percentile(strip, 1));
    return 0;
}

// Shows one of the colour tools' panels in a window of its own, so that a person or a screenshot can look at it.
//
//   tints_gallery tones|sharpening|wide|narrow|picker
//   tints_gallery strips PRINTER-PROFILE     the strip at 0 to 3 ranges, toned warm on that gray ink set
#include "colour/model/toning_proof.h"
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/round_gray_tint.h"
#include "colour/ui/sharpening_controls.h"
#include "colour/ui/tint_pickers_view.h"
#include "colour/ui/tone_graph_frame.h"
#include "colour/ui/tones_gradation.h"
#include "colour/ui/wide_gamut_controls.h"

#include "shell/records/program_context.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

int main(int argc, char** argv)
{
    using namespace ov::app;
    QApplication application(argc, argv);
    const QString kind = application.arguments().value(1);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    if (kind == "tones") {
        auto* panel = new CTonesGradation;
        ov::imaging::CToneCurves curves;
        curves.curves[ov::imaging::kGradCurve].knots = {{0, 0}, {0.3f, 0.42f}, {0.7f, 0.8f}, {1, 1}};
        curves.curves[ov::imaging::kRedCurve].knots = {{0, 0.1f}, {1, 0.9f}};
        curves.curves[ov::imaging::kBlueCurve].knots = {{0, 0}, {0.5f, 0.4f}, {1, 1}};
        panel->SetChannels(3, curves);
        panel->Graph().SetRegionActiveSource([] { return true; });
        layout->addWidget(panel);
    } else if (kind == "sharpening") {
        auto* panel = new CSharpeningControls;
        panel->SetParams(true, 7, 0.53f);
        layout->addWidget(panel);
    } else if (kind == "wide") {
        auto* panel = new CWideGamutControls;
        const float tints[6] = {62, 4, -9, 86, 3, 11};
        panel->SetTintParams(tints, 35, true, true);
        layout->addWidget(panel);
    } else if (kind == "narrow") {
        static QTemporaryDir folder;
        static CGlobalSettings settings({.current = QDir(folder.path()).filePath("store.ini")});
        static CScreenInfo screens;
        static ProgramContext context{settings, screens};
        auto* panel = new CNarrowGamutControls(context);
        const unsigned short knots[8] = {31000, 33500, 32768, 32768, 34000, 31500, 30500, 34800};
        const float limits[2] = {0.3f, 0.72f};
        panel->SetQuadTintParams(knots, 3, limits);
        panel->SetContrast(true, -0.3f);
        layout->addWidget(panel);
    } else if (kind == "strips") {
        static ov::jobcolour::ChainCache chains;
        auto* row = new QHBoxLayout;
        for (int ranges = 0; ranges <= 3; ++ranges) {
            auto* view = new CTintPickersView;
            view->SetRangesCount(ranges);
            ov::JobRegionRecord record;
            record.toning.black_point = 0;
            record.toning.gray_range_count = ranges;
            record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
            record.toning.gray_range_borders = {0.33f, 0.66f};
            record.toning.gray_ab = {36000, 33000, 32768, 32768, 30500, 30500, 33500, 36500};
            const std::optional<QImage> proof = ProofToningRamp(
                view->RampImage(), record, application.arguments().value(2).toStdString(), chains, std::nullopt);
            view->SetTintImage(proof.value_or(QImage()));
            row->addWidget(view, 0, Qt::AlignTop);
        }
        layout->addLayout(row);
    } else if (kind == "picker") {
        auto* row = new QHBoxLayout;
        for (const auto& [scale, a, b] :
             {std::tuple{TintScale::Narrow, 20, 80}, std::tuple{TintScale::Wide, -10, 115}}) {
            auto* picker = new CRoundGrayTint;
            picker->SetTintScaleSource([scale = scale] { return scale; });
            picker->SetAB(a, b);
            picker->setFixedSize(220, 160);
            row->addWidget(picker);
        }
        layout->addLayout(row);
    } else {
        return 2;
    }
    window.setWindowTitle(kind);
    window.show();
    return application.exec();
}

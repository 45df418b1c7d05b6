// Shows one of the colour tools' panels in a window of its own, so that a person or a screenshot can look at it.
//
//   tints_gallery tones|sharpening|wide|narrow|picker
//   tints_gallery strips PRINTER-PROFILE     the strip at 0 to 3 ranges, toned warm on that gray ink set
//
// Lines on standard input ask, and each gets one JSON line back: "where NAME" the screen rectangle [x, y, width,
// height] of a part (tones: graph; wide: shadow-red, shadow-green, shadow-blue, split, shadow-field, shadow-swatch,
// highlight-swatch; narrow: strip; picker: narrow, wide), "state" what the panel holds (tones: the knots of the overall
// curve; wide: the tints, blend, split, the shadow's hue, saturation and colour and the highlight's colour; narrow:
// the ranges, limits and the handles' screen points; picker: each a and b); "quit" ends the program.
#include "colour/model/toning_proof.h"
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/round_gray_tint.h"
#include "colour/ui/sharpening_controls.h"
#include "colour/ui/tint_pickers_view.h"
#include "colour/ui/tone_graph_frame.h"
#include "colour/ui/tones_gradation.h"
#include "colour/ui/wide_gamut_controls.h"

#include "shell/records/program_context.h"

#include "colour/ui/color_picker.h"
#include "colour/ui/color_show_label.h"
#include "colour/ui/color_shower.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

// The first argument picks one branch below. A branch fills the window and may register named
// parts and a state function, and the question handler at the end works from those two alone. A
// missing argument reads as an empty string and ends with 2, like an unknown one.
int main(int argc, char** argv)
{
    using namespace ov::app;
    QApplication application(argc, argv);
    const QString kind = application.arguments().value(1);
    // Declared after the application, so it is destroyed before it, as Qt requires of widgets. Its
    // layout makes it the owner of the panels, so the raw pointers kept in `parts` and in the
    // state functions stay good while the event loop runs.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // What the lines on standard input may ask about.
    std::map<std::string, QWidget*> parts;
    // A default that returns an empty object, because calling an empty std::function throws. Kinds
    // that set no state of their own answer "state" with {"answer":{}}.
    std::function<QJsonObject()> state = [] { return QJsonObject(); };
    if (kind == "tones") {
        auto* panel = new CTonesGradation;
        ov::imaging::CToneCurves curves;
        curves.curves[ov::imaging::kGradCurve].knots = {{0, 0}, {0.3f, 0.42f}, {0.7f, 0.8f}, {1, 1}};
        curves.curves[ov::imaging::kRedCurve].knots = {{0, 0.1f}, {1, 0.9f}};
        curves.curves[ov::imaging::kBlueCurve].knots = {{0, 0}, {0.5f, 0.4f}, {1, 1}};
        panel->SetChannels(3, curves);
        panel->Graph().SetRegionActiveSource([] { return true; });
        layout->addWidget(panel);
        parts["graph"] = &panel->Graph();
        // Captures the pointer by value: the function is called from the event loop, long after
        // this branch's local variables have gone.
        state = [panel] {
            QJsonArray knots;
            for (const ov::imaging::Knot& knot : panel->Graph().Curves().curves[ov::imaging::kGradCurve].knots)
                knots.append(QJsonArray{knot.x, knot.y});
            return QJsonObject{{"knots", knots}};
        };
    } else if (kind == "sharpening") {
        // Registers no parts and keeps the default state, so for this panel "where" answers null
        // and "state" an empty object.
        auto* panel = new CSharpeningControls;
        panel->SetParams(true, 7, 0.53f);
        layout->addWidget(panel);
    } else if (kind == "wide") {
        auto* panel = new CWideGamutControls;
        // Two Lab triples, the shadow's first: L 62, a 4, b -9, then L 86, a 3, b 11 for the
        // highlight.
        const float tints[6] = {62, 4, -9, 86, 3, 11};
        panel->SetTintParams(tints, 35, true, true);
        layout->addWidget(panel);
        parts["shadow-red"] = &panel->ShadowShower().RedBox();
        parts["shadow-green"] = &panel->ShadowShower().GreenBox();
        parts["shadow-blue"] = &panel->ShadowShower().BlueBox();
        parts["split"] = &panel->SplitBox();
        parts["shadow-field"] = &panel->ShadowPicker();
        parts["shadow-swatch"] = &panel->ShadowShower().Swatch();
        parts["highlight-swatch"] = &panel->HighlightShower().Swatch();
        state = [panel] {
            // Asks the panel anew at every question, so the answer follows what has been clicked
            // or typed since the start instead of repeating the array above.
            float given[6];
            int blend = 0;
            panel->GetTintParams(given, &blend);
            QJsonArray tints;
            for (const float value : given)
                tints.append(value);
            const auto rgb = [](const QColorShower& shower) {
                const QRgb colour = shower.CurrentColor();
                return QJsonArray{qRed(colour), qGreen(colour), qBlue(colour)};
            };
            return QJsonObject{{"tints", tints},
                               {"blend", blend},
                               {"split", panel->SplitBox().isChecked()},
                               {"shadow-hue", panel->ShadowShower().Hue()},
                               {"shadow-saturation", panel->ShadowShower().Saturation()},
                               {"shadow-rgb", rgb(panel->ShadowShower())},
                               {"highlight-rgb", rgb(panel->HighlightShower())}};
        };
    } else if (kind == "narrow") {
        // These four are static because the panel is built on the context and outlives this block.
        // Statics go in reverse order after main's locals, so the window is destroyed first and
        // the temporary folder, with the settings file in it, last.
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
        parts["strip"] = &panel->PickersView();
        state = [panel] {
            unsigned short given[8];
            int count = 0;
            float shown_limits[2];
            panel->GetQuadTintParams(given, &count, shown_limits);
            const CTintPickersView& view = panel->PickersView();
            // Where each handle's middle lies on the screen.
            QJsonArray handles;
            // A null handle is left out, so the length of "handles" tells how many there are at
            // the moment, from none to two.
            for (const CRangeHandle* handle : {view.FirstHandle(), view.SecondHandle()})
                if (handle) {
                    const QPoint at = view.mapToGlobal(view.mapFromScene(handle->scenePos()));
                    handles.append(QJsonArray{at.x(), at.y()});
                }
            // The limits are floats widened to double: a limit of 0.3f prints as
            // 0.30000001192092896, so compare them with a tolerance.
            return QJsonObject{
                {"ranges", count}, {"limits", QJsonArray{shown_limits[0], shown_limits[1]}}, {"handles", handles}};
        };
    } else if (kind == "strips") {
        // One cache serves all four proofs, which are made for the same profile and differ in the
        // number of ranges.
        static ov::jobcolour::ChainCache chains;
        auto* row = new QHBoxLayout;
        for (int ranges = 0; ranges <= 3; ++ranges) {
            auto* view = new CTintPickersView;
            view->SetRangesCount(ranges);
            ov::JobRegionRecord record;
            record.toning.black_point = 0;
            record.toning.gray_range_count = ranges;
            // Both flags are set for every strip, even at 0 ranges, so the record carries the
            // count and borders as given values throughout.
            record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
            record.toning.gray_range_borders = {0.33f, 0.66f};
            record.toning.gray_ab = {36000, 33000, 32768, 32768, 30500, 30500, 33500, 36500};
            const std::optional<QImage> proof = ProofToningRamp(
                view->RampImage(), record, application.arguments().value(2).toStdString(), chains, std::nullopt);
            // When no proof comes back the strip gets a null image and the window still opens; the
            // exit code does not tell of it.
            view->SetTintImage(proof.value_or(QImage()));
            // With an alignment the layout does not stretch the strip to the row's height, so
            // strips of different heights all start at the same top edge.
            row->addWidget(view, 0, Qt::AlignTop);
        }
        layout->addLayout(row);
    } else if (kind == "picker") {
        auto* row = new QHBoxLayout;
        std::vector<CRoundGrayTint*> pickers;
        for (const auto& [scale, a, b, name] :
             {std::tuple{TintScale::Narrow, 20, 80, "narrow"}, std::tuple{TintScale::Wide, -10, 115, "wide"}}) {
            auto* picker = new CRoundGrayTint;
            // The init capture copies the scale, since the loop's binding ends with the round
            // while the picker keeps the function.
            picker->SetTintScaleSource([scale = scale] { return scale; });
            picker->SetAB(a, b);
            picker->setFixedSize(220, 160);
            row->addWidget(picker);
            parts[name] = picker;
            pickers.push_back(picker);
        }
        layout->addLayout(row);
        // Copies the vector of pointers, because the local one is gone once this branch ends. The
        // order is that of the loop: narrow first, then wide.
        state = [pickers] {
            QJsonArray tints;
            for (const CRoundGrayTint* picker : pickers)
                tints.append(QJsonArray{picker->a, picker->b});
            return QJsonObject{{"ab", tints}};
        };
    } else {
        // Ends before a window is shown or a question read, so a caller waiting for answers sees
        // the output close.
        return 2;
    }
    window.setWindowTitle(kind);
    window.show();

    // Wraps the value in an object because a JSON document's top level must be an object or array,
    // while an answer may be null: {"answer":null}. The flush matters when stdout is a pipe: the
    // line would otherwise sit in the buffer while the asker waits for it.
    const auto answer = [](const QJsonValue& value) {
        const QByteArray text = QJsonDocument(QJsonObject{{"answer", value}}).toJson(QJsonDocument::Compact);
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    // Watching the descriptor lets the event loop go on painting and handling input between
    // questions; a blocking read here would freeze the window.
    QSocketNotifier questions(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&questions, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            // At end of input the descriptor stays readable and would wake this handler without
            // pause. Switching the notifier off stops that and leaves the window open for someone
            // who started the program without an asker.
            questions.setEnabled(false);
            return;
        }
        if (line == "quit") {
            // Gives no answer line; the asker sees the program end instead.
            application.quit();
        } else if (line == "state") {
            answer(state());
        } else if (line.rfind("where ", 0) == 0 && parts.contains(line.substr(6))) {
            // The name begins after the six characters of "where ", so "where split" looks up
            // "split". The contains() test has to come first, because operator[] would add an
            // unknown name with a null pointer, which the next line would follow.
            const QWidget* part = parts[line.substr(6)];
            // Screen position at the time of asking; it changes when the window is moved or laid
            // out again, so ask afresh before each click.
            const QPoint corner = part->mapToGlobal(QPoint(0, 0));
            answer(QJsonArray{corner.x(), corner.y(), part->width(), part->height()});
        } else {
            answer(QJsonValue());
        }
    });
    return application.exec();
}

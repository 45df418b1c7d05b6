// Writes the narrow-gamut strip's ramp and its soft proof, 480 rows of 35 R, G, B bytes each, for tests that compare
// them with the engine's print of the same ramp. The narrow-gamut panel takes the knots' tints and the limits at three
// ranges, is shown on the display, and its button of RANGES ranges is pressed there with xdotool; the toning is what
// the panel then gives, as the corrections window hands it to the strip. Ends with 3 when the display took no press.
//
//   strip_probe PRINTER-PROFILE FOLDER RANGES LIMIT1 LIMIT2 AB0 ... AB7
//     writes FOLDER/ramp.rgb, FOLDER/proof.rgb and FOLDER/toning.json: {"ranges", "limits": [2], "ab": [8]}
#include "colour/model/toning_proof.h"
#include "colour/tests/tools/real_input.h"
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/tint_pickers_view.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QWindow>

namespace {

bool Write(const QString& path, const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int row = 0; row < rgb.height(); ++row)
        if (file.write(reinterpret_cast<const char*>(rgb.constScanLine(row)), rgb.width() * 3) != rgb.width() * 3)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 14)
        return 2;
    const QDir folder(arguments[2]);
    ov::app::CGlobalSettings settings({.current = folder.filePath("store.ini")});
    ov::app::CScreenInfo screens;
    const ov::app::ProgramContext context{settings, screens};
    ov::app::CNarrowGamutControls panel(context);
    unsigned short knots[8];
    for (int i = 0; i < 8; ++i)
        knots[i] = static_cast<unsigned short>(arguments[6 + i].toInt());
    const float given_limits[2] = {arguments[4].toFloat(), arguments[5].toFloat()};
    panel.SetQuadTintParams(knots, 3, given_limits);
    panel.move(40, 40);
    panel.show();
    namespace input = ov::app::real_input;
    QRadioButton& ranges = panel.RangeButton(arguments[3].toInt());
    int pressed = 0;
    QObject::connect(&ranges, &QRadioButton::clicked, [&] { ++pressed; });
    if (!input::HandleEventsUntil([&] { return panel.isVisible() && panel.windowHandle()->isExposed(); }, 10000) ||
        !input::Focus(panel) || !input::Click(ranges, QPoint(8, ranges.height() / 2)) ||
        !input::HandleEventsUntil([&] { return pressed > 0; }, 5000))
        return 3;

    ov::JobRegionRecord record;
    record.toning.black_point = 0;
    int count = 0;
    float limits[2];
    panel.GetQuadTintParams(knots, &count, limits);
    record.toning.gray_range_count = count;
    record.toning.gray_range_borders = {limits[0], limits[1]};
    record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
    QJsonArray ab;
    for (int i = 0; i < 8; ++i) {
        record.toning.gray_ab[i] = knots[i];
        ab.append(knots[i]);
    }
    const ov::app::CTintPickersView& view = panel.PickersView();
    ov::jobcolour::ChainCache chains;
    const std::optional<QImage> proof =
        ov::app::ProofToningRamp(view.RampImage(), record, arguments[1].toStdString(), chains, std::nullopt);
    QFile toning(folder.filePath("toning.json"));
    const QJsonObject shown{{"ranges", count}, {"limits", QJsonArray{limits[0], limits[1]}}, {"ab", ab}};
    return proof && Write(folder.filePath("ramp.rgb"), view.RampImage()) &&
                   Write(folder.filePath("proof.rgb"), *proof) && toning.open(QIODevice::WriteOnly) &&
                   toning.write(QJsonDocument(shown).toJson()) > 0
               ? 0
               : 1;
}

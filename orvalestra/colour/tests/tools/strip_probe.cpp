// Writes the narrow-gamut strip's ramp and its soft proof, 480 rows of 35 R, G, B bytes each, for tests that compare
// them with the engine's print of the same ramp.
//
//   strip_probe PRINTER-PROFILE FOLDER RANGES LIMIT1 LIMIT2 AB0 ... AB7    writes FOLDER/ramp.rgb and FOLDER/proof.rgb
#include "colour/model/toning_proof.h"
#include "colour/ui/tint_pickers_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 14)
        return 2;
    ov::JobRegionRecord record;
    record.toning.black_point = 0;
    record.toning.gray_range_count = arguments[3].toInt();
    record.toning.gray_range_borders = {arguments[4].toFloat(), arguments[5].toFloat()};
    record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
    for (int i = 0; i < 8; ++i)
        record.toning.gray_ab[i] = arguments[6 + i].toInt();
    const ov::app::CTintPickersView view;
    ov::jobcolour::ChainCache chains;
    const std::optional<QImage> proof =
        ov::app::ProofToningRamp(view.RampImage(), record, arguments[1].toStdString(), chains, std::nullopt);
    const QDir folder(arguments[2]);
    return proof && Write(folder.filePath("ramp.rgb"), view.RampImage()) && Write(folder.filePath("proof.rgb"), *proof)
               ? 0
               : 1;
}

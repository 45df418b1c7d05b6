// Writes and reads the colour tools' documents for tests in other languages.
//
//   tints_probe write-toning PATH JSON       {"lab": [6 numbers], "blend": n, "split": bool}
//   tints_probe read-toning PATH             the record read into fresh defaults, as JSON
//   tints_probe write-tints PATH SCALE JSON  {"left": x, "right": x, "ab": [8 percents], "count": n}
//   tints_probe read-tints PATH SCALE
//   tints_probe write-corrections PATH JSON  {"saturation": x, "color": [3][6], "pastel": [3][6], "curves": [5][k][2]}
//   tints_probe read-corrections PATH
//   tints_probe polyline - JSON              the tone graph's 105 points of a curve of [[x, y], ...] knots
//   tints_probe tint-plane PATH              the gray tint pickers' plane, 512 rows of 512 R, G, B bytes
//   tints_probe wide-lab - JSON              {"lab": ..., "rgb": ...} of [[r, g, b], ...] 16-bit colours: their Lab,
//                                            and the 16-bit colours of those Lab values
//
// SCALE is "narrow" or "wide". Readers print {"ok": bool, ...the record...}; writers end with 1 when they fail.
#include "colour/core/gray_tint_plane.h"
#include "colour/core/wide_rgb.h"
#include "colour/records/corrections_document.h"
#include "colour/records/global_toning.h"
#include "corrections/records/tints.h"
#include "imaging/tone_curves.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using namespace ov;
using namespace ov::app;

// Text that is not a JSON object gives an empty one. A missing number or flag then reads as 0 or
// false, but lists that are read by index must hold every entry asked for.
QJsonObject ObjectOf(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Compact JSON holds no raw line breaks, so a reader can take one line as one whole object.
void Print(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
}

// Everything but the exact word "wide" means narrow, a missing argument included.
TintScale ScaleOf(const char* text)
{
    return QByteArray(text) == "wide" ? TintScale::Wide : TintScale::Narrow;
}

// Keeps the table's nesting, one inner array per channel, which is the shape TakeTable reads back.
QJsonArray Table(const imaging::CastTable& table)
{
    QJsonArray rows;
    for (const auto& row : table) {
        QJsonArray values;
        for (const float value : row)
            values.append(double(value));
        rows.append(values);
    }
    return rows;
}

// The loops go by the table's own size, so the JSON must supply a number for each cell; entries
// beyond that are ignored.
void TakeTable(const QJsonArray& rows, imaging::CastTable& table)
{
    for (std::size_t channel = 0; channel < table.size(); ++channel)
        for (std::size_t i = 0; i < table[channel].size(); ++i)
            table[channel][i] = static_cast<float>(rows[int(channel)].toArray()[int(i)].toDouble());
}

// Returns the exit code: 0 when done, 1 when a writer failed, 2 for too few arguments or an
// unknown command. The size check covers the command and path; later arguments go through
// `argument`, which gives empty bytes for a missing one.
int Run(const QStringList& arguments)
{
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments[1];
    const QString path = arguments[2];
    const auto argument = [&](int index) { return arguments.value(index).toUtf8(); };

    if (command == "write-toning") {
        const QJsonObject in = ObjectOf(argument(3));
        SGlobalToning toning;
        // Maps positions in "lab" to the record's fields: 0 to 2 are the first tint's L, a, b and
        // 3 to 5 the second's, so index 3 lands in second_l. read-toning prints the same order.
        float* const lab[] = {&toning.first_l,  &toning.first_a,  &toning.first_b,
                              &toning.second_l, &toning.second_a, &toning.second_b};
        for (int i = 0; i < 6; ++i)
            *lab[i] = static_cast<float>(in["lab"].toArray()[i].toDouble());
        toning.blend = in["blend"].toInt();
        toning.split_tones = in["split"].toBool();
        return WriteTintsDocument(toning, path) ? 0 : 1;
    }
    if (command == "read-toning") {
        SGlobalToning toning;
        // A failed read still prints the record as it stands and ends with 0, so callers must look
        // at "ok" and not at the exit code.
        const bool ok = ReadTintsDocument(toning, path);
        Print({{"ok", ok},
               {"lab", QJsonArray{double(toning.first_l), double(toning.first_a), double(toning.first_b),
                                  double(toning.second_l), double(toning.second_a), double(toning.second_b)}},
               {"blend", toning.blend},
               {"split", toning.split_tones}});
        return 0;
    }
    if (command == "write-tints") {
        // The scale takes argument 3 here, which moves the JSON to argument 4.
        const QJsonObject in = ObjectOf(argument(4));
        const TintScale scale = ScaleOf(argument(3));
        STints tints;
        tints.HandleLeft = static_cast<float>(in["left"].toDouble());
        tints.HandleRight = static_cast<float>(in["right"].toDouble());
        // The percents must be whole numbers: toInt() gives 0 for a fraction, so 49.5 would be
        // stored as 0 percent. The scale that turns them into handle values is also the one handed
        // to the writer.
        for (int i = 0; i < 8; ++i)
            tints.AB[i] = PercentToTintHandle(static_cast<std::int16_t>(in["ab"].toArray()[i].toInt()), scale);
        tints.RangeCount = in["count"].toInt();
        return WriteNarrowGamutTints(tints, path, scale) ? 0 : 1;
    }
    if (command == "read-tints") {
        const TintScale scale = ScaleOf(argument(3));
        STints tints;
        const bool ok = ReadNarrowGamutTints(tints, path, scale);
        QJsonArray ab;
        // These are the record's 16-bit handle values, not the percents that write-tints takes, so
        // a round trip does not return the numbers passed in.
        for (const std::uint16_t value : tints.AB)
            ab.append(int(value));
        Print({{"ok", ok},
               {"left", double(tints.HandleLeft)},
               {"right", double(tints.HandleRight)},
               {"ab", ab},
               {"count", tints.RangeCount}});
        return 0;
    }
    if (command == "write-corrections") {
        const QJsonObject in = ObjectOf(argument(3));
        imaging::CCorrectionParams set;
        set.cast.Saturation = static_cast<float>(in["saturation"].toDouble());
        TakeTable(in["color"].toArray(), set.cast.ColorData);
        TakeTable(in["pastel"].toArray(), set.cast.PastelData);
        const QJsonArray curves = in["curves"].toArray();
        // Curves are matched by position. The knots are appended, so those a new curve may already
        // have are cleared first; a curve absent from the JSON is therefore written with no knots.
        for (int c = 0; c < imaging::kToneCurveCount; ++c) {
            std::vector<imaging::Knot>& knots = set.tone.curves[c].knots;
            knots.clear();
            for (const QJsonValue knot : curves[c].toArray())
                knots.push_back({static_cast<float>(knot.toArray()[0].toDouble()),
                                 static_cast<float>(knot.toArray()[1].toDouble())});
        }
        return WriteCorrectionsDocument(set, path) ? 0 : 1;
    }
    if (command == "read-corrections") {
        imaging::CCorrectionParams set;
        const bool ok = ReadCorrectionsDocument(set, path);
        QJsonArray curves;
        for (const imaging::ToneCurve& curve : set.tone.curves) {
            QJsonArray knots;
            for (const imaging::Knot& knot : curve.knots)
                knots.append(QJsonArray{double(knot.x), double(knot.y)});
            curves.append(knots);
        }
        // The keys and shapes are those write-corrections takes, and it ignores "ok", so this
        // output can be passed back to it unchanged.
        Print({{"ok", ok},
               {"saturation", double(set.cast.Saturation)},
               {"color", Table(set.cast.ColorData)},
               {"pastel", Table(set.cast.PastelData)},
               {"curves", curves}});
        return 0;
    }
    // Reads no file: the path argument is just a placeholder, "-", that satisfies the count check
    // above.
    if (command == "polyline") {
        imaging::CToneCurves curves;
        std::vector<imaging::Knot>& knots = curves.curves[imaging::kGradCurve].knots;
        knots.clear();
        for (const QJsonValue knot : QJsonDocument::fromJson(argument(3)).array())
            knots.push_back(
                {static_cast<float>(knot.toArray()[0].toDouble()), static_cast<float>(knot.toArray()[1].toDouble())});
        // The knots were replaced directly, so the points must be worked out again before they are
        // read below.
        curves.UpdatePolylines();
        QJsonArray points;
        for (const imaging::Knot& point : curves.curves[imaging::kGradCurve].Polyline)
            points.append(QJsonArray{double(point.x), double(point.y)});
        Print({{"points", points}});
        return 0;
    }
    if (command == "tint-plane") {
        QByteArray bytes;
        // Row after row with three bytes a pixel and no header. With 512 columns, the pixel at row
        // 1, column 2 starts at byte (512 + 2) * 3 = 1542.
        for (int row = 0; row < kTintPlaneSide; ++row)
            for (int column = 0; column < kTintPlaneSide; ++column)
                for (const std::uint8_t channel : TintPlaneColour(row, column))
                    bytes.append(static_cast<char>(channel));
        QFile file(path);
        // A short write counts as a failure too, since the number of bytes written is compared
        // with the whole.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
    }
    if (command == "wide-lab") {
        std::vector<std::uint16_t> rgb;
        // Flattens the colours into one run of channels, three to a colour. Channels must lie in 0
        // to 65535, as the cast wraps larger ones: 65536 becomes 0.
        for (const QJsonValue colour : QJsonDocument::fromJson(argument(3)).array())
            for (const QJsonValue channel : colour.toArray())
                rgb.push_back(static_cast<std::uint16_t>(channel.toInt()));
        std::vector<float> lab(rgb.size());
        WideRgb16ToLab(rgb, lab);
        // Converted from the float Lab values just computed, so "rgb" shows what one trip to Lab
        // and back does to each input colour.
        std::vector<std::uint16_t> back(rgb.size());
        LabToWideRgb16(lab, back);
        QJsonArray labs, rgbs;
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap to a huge
        // number for an empty list, while this form skips the loop.
        for (std::size_t i = 0; i + 2 < lab.size(); i += 3) {
            labs.append(QJsonArray{double(lab[i]), double(lab[i + 1]), double(lab[i + 2])});
            rgbs.append(QJsonArray{back[i], back[i + 1], back[i + 2]});
        }
        Print({{"lab", labs}, {"rgb", rgbs}});
        return 0;
    }
    return 2;
}

} // namespace

// A core application is enough, as the commands handle documents and colour arithmetic but no
// widgets, so the probe needs no display.
int main(int argc, char** argv)
{
    // The application takes the user's locale, as the program does.
    QCoreApplication application(argc, argv);
    return Run(application.arguments());
}

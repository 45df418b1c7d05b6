/*
 * Holds a fixed table of cutter models, looked up by position, and reads the hanger size back out
 * of the text of its input box.
 */
#include "contours/records/cutter_models.h"

#include <array>

namespace ov::app {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Takes millimetres and stores inches: 29.7 becomes about 1.169.
constexpr CutterModelRecord Model(const char* name, bool network, double left, double right, double top, double bottom)
{
    return {name,
            network,
            left / kMillimetresPerInch,
            right / kMillimetresPerInch,
            top / kMillimetresPerInch,
            bottom / kMillimetresPerInch};
}

// Saved model numbers are positions in this table, so new entries belong at the end.
constexpr std::array kModels{
    Model("Graphtec CE6000", false, 29.7, 29.7, 29.7, 49.7),     Model("Graphtec FC8600", true, 29.7, 29.7, 37.7, 67.7),
    Model("Graphtec CE Lite-50", false, 23.7, 23.7, 23.7, 48.7), Model("Graphtec CE7000", true, 29.7, 29.7, 32.7, 52.7),
    Model("Graphtec FC9000", true, 29.7, 29.7, 32.7, 52.7),
};

} // namespace

std::span<const CutterModelRecord> CutterModelList()
{
    return kModels;
}

std::optional<CutterModelRecord> CutterModelAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kModels.size()))
        return std::nullopt;
    return kModels[static_cast<std::size_t>(index)];
}

int HangerSizeTenthsFromText(const QString& text, const QString& special_text, const QString& suffix)
{
    if (text == special_text)
        return 0;
    if (!suffix.isEmpty() && text.contains(suffix)) {
        bool ok = false;
        // With the suffix " mm", "12 mm" gives 12. The suffix is cut by its length from the end; a
        // remainder that is no whole number gives 0, not the default.
        const int tenths = text.left(text.size() - suffix.size()).trimmed().toInt(&ok);
        return ok ? tenths : 0;
    }
    return kDefaultHangerSizeTenths;
}

} // namespace ov::app

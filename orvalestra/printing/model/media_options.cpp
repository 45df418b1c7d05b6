/*
 * Turns the option entries of a printer description into dialog controls, and converts between the
 * stored switch text and the state of those controls. ParseMediaOptions builds the controls,
 * SwitchTokens and StatesFromSwitches read their states from the stored text, and BuildSwitches
 * writes the text again. States carry no name: a state belongs to the option at the same position,
 * so both lists must keep the order that ParseMediaOptions returned. A slider's state is its
 * whole-number position, which is the switch value times the option's scale.
 */
#include "printing/model/media_options.h"

#include <QVariantMap>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace ov::app {

namespace {

/// The token after `command`, when there is one.
std::optional<QString> ValueAfter(const QStringList& tokens, const QString& command)
{
    const int at = tokens.indexOf(command);
    if (at < 0 || at + 1 >= tokens.size())
        return std::nullopt;
    return tokens[at + 1];
}

// Calls itself for the controls inside a group box, which therefore pass the same ink set and type
// tests and keep the description's order.
std::optional<MediaOption> ParseOption(const QVariantMap& entry, int ink_set)
{
    // The mask names the ink sets that hide the entry: mask 2 hides it for ink sets 2 and 3 but
    // not for 1. A missing mask reads as 0 and hides nothing.
    const int mask = entry.value(QStringLiteral("InksetMask")).toInt();
    if (mask != 0 && (mask & ink_set) != 0)
        return std::nullopt;
    MediaOption option;
    const QString type = entry.value(QStringLiteral("Type")).toString();
    const QString name = entry.value(QStringLiteral("Name")).toString();
    option.command = entry.value(QStringLiteral("Command")).toString();
    if (type.compare(QLatin1String("CheckBox"), Qt::CaseInsensitive) == 0) {
        option.kind = MediaOptionKind::CheckBox;
        option.text = name;
    } else if (type.compare(QLatin1String("GroupBox"), Qt::CaseInsensitive) == 0) {
        option.kind = MediaOptionKind::GroupBox;
        option.text = name;
        for (const QVariant& inner : entry.value(QStringLiteral("EnclosedControls")).toList())
            if (auto enclosed = ParseOption(inner.toMap(), ink_set))
                option.enclosed.push_back(std::move(*enclosed));
    } else if (type.compare(QLatin1String("ComboBox"), Qt::CaseInsensitive) == 0 ||
               type.compare(QLatin1String("Slider"), Qt::CaseInsensitive) == 0) {
        const bool combo = type.compare(QLatin1String("ComboBox"), Qt::CaseInsensitive) == 0;
        option.kind = combo ? MediaOptionKind::ComboBox : MediaOptionKind::Slider;
        // The name carries both label and items: "Gap:0,50,20,10" gives the label "Gap:" and four
        // items. With fewer than two non-empty parts the control gets the stock label and no
        // items.
        const QStringList parts = name.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        option.text = parts.size() >= 2 ? parts[0] + QLatin1Char(':') : QStringLiteral("Label:");
        const QStringList items =
            parts.size() >= 2 ? parts[1].split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
        if (combo) {
            option.items = items;
        } else {
            // By position the slider values are minimum, maximum, starting position and scale.
            // BuildSwitches divides by the scale, so a 0 is passed over and the default of 1
            // stays.
            for (const QString& item : items)
                option.values.append(item.trimmed().toDouble());
            if (option.values.size() >= 4 && option.values[3] != 0)
                option.scale = option.values[3];
        }
    } else {
        // An unknown type yields no control, and the callers skip the entry.
        return std::nullopt;
    }
    return option;
}

// Starts from the default state, so a control whose switch is not stored is unchecked, at index 0
// or, for a slider, at its starting position.
MediaOptionState StateFrom(const MediaOption& option, const QStringList& tokens)
{
    MediaOptionState state;
    switch (option.kind) {
    case MediaOptionKind::CheckBox:
        state.checked = tokens.contains(option.command);
        break;
    case MediaOptionKind::GroupBox:
        state.checked = tokens.contains(option.command);
        // The enclosed states are read even when the group box's own switch is absent, so its list
        // still matches the enclosed options by position.
        state.enclosed = StatesFromSwitches(option.enclosed, tokens);
        break;
    case MediaOptionKind::ComboBox:
        if (auto value = ValueAfter(tokens, option.command))
            state.index = value->toInt();
        break;
    case MediaOptionKind::Slider:
        if (option.values.size() >= 3)
            state.value = static_cast<int>(std::lround(option.values[2]));
        // The stored value is in the switch's unit: with scale 10, "1.5" becomes position 15, and
        // BuildSwitches writes 15 / 10 as "1.5" again.
        if (auto value = ValueAfter(tokens, option.command))
            state.value = static_cast<int>(std::lround(value->toDouble() * option.scale));
        // std::clamp needs its lower bound first, so the two ends are put in order in case the
        // description gives them reversed.
        state.value = std::clamp(state.value, std::min(option.SliderMinimum(), option.SliderMaximum()),
                                 std::max(option.SliderMinimum(), option.SliderMaximum()));
        break;
    }
    return state;
}

} // namespace

int MediaOption::SliderMinimum() const
{
    return values.size() >= 2 ? static_cast<int>(std::lround(values[0])) : 0;
}

int MediaOption::SliderMaximum() const
{
    // A slider without a range keeps the control's own.
    return values.size() >= 2 ? static_cast<int>(std::lround(values[1])) : 99;
}

int MediaOption::TickInterval() const
{
    // The default range of 0 to 99 gives 19; a range narrower than 5 gives 0.
    return (SliderMaximum() - SliderMinimum()) / 5;
}

std::vector<MediaOption> ParseMediaOptions(const QVariantList& entries, int ink_set)
{
    std::vector<MediaOption> options;
    for (const QVariant& entry : entries)
        if (auto option = ParseOption(entry.toMap(), ink_set))
            options.push_back(std::move(*option));
    // The enum's numbers are the sort key, so renumbering the kinds reorders the dialog. The
    // stable sort keeps the description's order within a kind.
    std::ranges::stable_sort(options, {}, [](const MediaOption& option) { return static_cast<int>(option.kind); });
    return options;
}

QStringList SwitchTokens(const QString& switches)
{
    return switches.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::vector<MediaOptionState> StatesFromSwitches(const std::vector<MediaOption>& options, const QStringList& tokens)
{
    std::vector<MediaOptionState> states;
    states.reserve(options.size());
    for (const MediaOption& option : options)
        states.push_back(StateFrom(option, tokens));
    return states;
}

QString FormatSwitchNumber(double value)
{
    char buffer[64];
    // to_chars ignores the locale and writes no terminating null, so the length comes from the
    // returned pointer. Six significant digits fit easily in the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString BuildSwitches(const std::vector<MediaOption>& options, const std::vector<MediaOptionState>& states,
                      std::optional<int> thickness)
{
    QString text;
    // Stops at the end of the shorter list, so an option without a state writes no switch. Each
    // piece brings its own leading space, which SwitchTokens drops on reading.
    for (std::size_t at = 0; at < options.size() && at < states.size(); ++at) {
        const MediaOption& option = options[at];
        const MediaOptionState& state = states[at];
        switch (option.kind) {
        case MediaOptionKind::CheckBox:
            if (state.checked)
                text += QLatin1Char(' ') + option.command;
            break;
        case MediaOptionKind::ComboBox:
            text += QStringLiteral(" %1 %2").arg(option.command).arg(state.index);
            break;
        case MediaOptionKind::Slider:
            text += QStringLiteral(" %1 %2").arg(option.command, FormatSwitchNumber(state.value / option.scale));
            break;
        case MediaOptionKind::GroupBox:
            // An unchecked group box also leaves out the switches of the check boxes inside it,
            // whatever their states.
            if (!state.checked)
                break;
            text += QLatin1Char(' ') + option.command;
            // Only the check boxes inside a group box have switches of their own.
            for (std::size_t inner = 0; inner < option.enclosed.size() && inner < state.enclosed.size(); ++inner)
                if (option.enclosed[inner].kind == MediaOptionKind::CheckBox && state.enclosed[inner].checked)
                    text += QLatin1Char(' ') + option.enclosed[inner].command;
            break;
        }
    }
    if (thickness)
        text += QStringLiteral(" -K %1").arg(*thickness);
    return text;
}

int ThicknessFromSwitches(const QStringList& tokens, const QStringList& media_names, const QList<int>& thicknesses,
                          const QString& media_name)
{
    // The list is searched first, so a stored "-K" value is not used for a medium that the list
    // lacks.
    const int medium = media_names.indexOf(media_name);
    if (medium < 0)
        return thicknesses.isEmpty() ? 0 : thicknesses.first();
    const int at = tokens.indexOf(QStringLiteral("-K"));
    if (at < 0)
        return thicknesses.value(medium);
    // A "-K" at the very end, or one followed by something other than a whole number, gives 0.
    return at + 1 < tokens.size() ? tokens[at + 1].toInt() : 0;
}

} // namespace ov::app

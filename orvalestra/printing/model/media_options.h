// The printer-specific options of the printer options dialog: the controls that a description's extended parameters
// ask for, their states read from the stored option switches, and the switch text that the states give again.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace ov::app {

/// In the order the dialog lays them out.
enum class MediaOptionKind { CheckBox = 0, ComboBox = 1, Slider = 2, GroupBox = 3 };

struct MediaOption {
    MediaOptionKind kind = MediaOptionKind::CheckBox;
    /// The check box's or group box's text; the label of a combo box or slider ("Label:" without one).
    QString text;
    QString command;
    QStringList items;
    /// Slider values as the description writes them.
    QList<double> values;
    double scale = 1.0;
    std::vector<MediaOption> enclosed;

    int SliderMinimum() const;
    int SliderMaximum() const;
    /// (maximum - minimum) / 5, truncated.
    int TickInterval() const;
};

/// The state of one control.
struct MediaOptionState {
    bool checked = false;
    int index = 0;
    int value = 0;
    std::vector<MediaOptionState> enclosed;

    bool operator==(const MediaOptionState&) const = default;
};

/// The controls of `entries` shown for `ink_set`, ordered by kind: check boxes, combo boxes, sliders, group boxes.
std::vector<MediaOption> ParseMediaOptions(const QVariantList& entries, int ink_set);

/// The switch text split at spaces.
QStringList SwitchTokens(const QString& switches);

/// The states that the stored tokens give the controls.
std::vector<MediaOptionState> StatesFromSwitches(const std::vector<MediaOption>& options, const QStringList& tokens);

/// A number as the C format %g writes it, with a point whatever the locale.
QString FormatSwitchNumber(double value);

/// " -k 0 -A 0": the switches of every control, then " -K" and the thickness when there is a thickness row.
QString BuildSwitches(const std::vector<MediaOption>& options, const std::vector<MediaOptionState>& states,
                      std::optional<int> thickness);

/// The thickness a medium opens with: the stored "-K" value when the medium is one of the list, else the medium's own;
/// the first medium's when the name is not in the list.
int ThicknessFromSwitches(const QStringList& tokens, const QStringList& media_names, const QList<int>& thicknesses,
                          const QString& media_name);

} // namespace ov::app

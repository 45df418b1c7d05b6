// A record kept in the settings store is described by rows, one per key: which member it fills, its default and how
// it is stored. Loading and saving both walk the same rows, so a key cannot be read under one name and written under
// another.
#pragma once

#include <QColor>
#include <QFont>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

namespace ov::app {

/// How a row's value lies in the store.
enum class StoredForm {
    /// As the member's type; floats as doubles.
    Plain,
    /// One component of a colour, 0 to 255, as an int.
    Red,
    Green,
    Blue,
    /// A colour whose reading as opaque black means fully transparent.
    ColourBlackIsClear,
    /// Written, but read back as the default at every load.
    WriteOnly,
};

template <typename Record>
struct SettingRow {
    using Member = std::variant<bool Record::*, int Record::*, std::uint32_t Record::*, float Record::*,
                                double Record::*, QString Record::*, QColor Record::*, QFont Record::*>;

    const char* key;
    Member member;
    /// Of the member's type; a colour by its name.
    QVariant default_value;
    StoredForm form = StoredForm::Plain;
};

namespace detail {

inline QColor colour_from(const QVariant& value)
{
    // Colours come back through their name, so a stored alpha is lost.
    return QColor(value.value<QColor>().name());
}

/// A colour held as components is opaque RGB before the first of them is set.
inline QColor& opaque(QColor& colour)
{
    if (!colour.isValid())
        colour = QColor(0, 0, 0);
    return colour;
}

template <typename Record, typename T>
void set_default(Record& record, T Record::*member, const SettingRow<Record>& row)
{
    if constexpr (std::is_same_v<T, QColor>) {
        switch (row.form) {
        case StoredForm::Red:
            opaque(record.*member).setRed(row.default_value.toInt());
            break;
        case StoredForm::Green:
            opaque(record.*member).setGreen(row.default_value.toInt());
            break;
        case StoredForm::Blue:
            opaque(record.*member).setBlue(row.default_value.toInt());
            break;
        default:
            record.*member = QColor(row.default_value.toString());
        }
    } else {
        record.*member = row.default_value.template value<T>();
    }
}

template <typename Record, typename T>
void load_row(Record& record, T Record::*member, const SettingRow<Record>& row, QSettings& settings)
{
    const QVariant stored = row.form == StoredForm::WriteOnly ? QVariant() : settings.value(row.key);
    if (!stored.isValid())
        return set_default(record, member, row);
    if constexpr (std::is_same_v<T, QColor>) {
        switch (row.form) {
        case StoredForm::Red:
            opaque(record.*member).setRed(stored.toInt());
            break;
        case StoredForm::Green:
            opaque(record.*member).setGreen(stored.toInt());
            break;
        case StoredForm::Blue:
            opaque(record.*member).setBlue(stored.toInt());
            break;
        default: {
            QColor colour = colour_from(stored);
            if (row.form == StoredForm::ColourBlackIsClear && colour == QColor(0, 0, 0))
                colour = QColor(Qt::transparent);
            record.*member = colour;
        }
        }
    } else {
        record.*member = stored.template value<T>();
    }
}

template <typename Record, typename T>
void save_row(const Record& record, T Record::*member, const SettingRow<Record>& row, QSettings& settings)
{
    const T& value = record.*member;
    if constexpr (std::is_same_v<T, QColor>) {
        switch (row.form) {
        case StoredForm::Red:
            settings.setValue(row.key, value.red());
            return;
        case StoredForm::Green:
            settings.setValue(row.key, value.green());
            return;
        case StoredForm::Blue:
            settings.setValue(row.key, value.blue());
            return;
        default:
            settings.setValue(row.key, value);
            return;
        }
    } else if constexpr (std::is_same_v<T, float>) {
        settings.setValue(row.key, static_cast<double>(value));
    } else {
        settings.setValue(row.key, value);
    }
}

} // namespace detail

/// Every member that a row names takes its default.
template <typename Record>
void ApplyDefaults(Record& record, std::span<const SettingRow<Record>> rows)
{
    for (const SettingRow<Record>& row : rows)
        std::visit([&](auto member) { detail::set_default(record, member, row); }, row.member);
}

/// Reads the rows from the settings' open group; a missing key gives the row's default.
template <typename Record>
void LoadRows(Record& record, std::span<const SettingRow<Record>> rows, QSettings& settings)
{
    for (const SettingRow<Record>& row : rows)
        std::visit([&](auto member) { detail::load_row(record, member, row, settings); }, row.member);
}

template <typename Record>
void SaveRows(const Record& record, std::span<const SettingRow<Record>> rows, QSettings& settings)
{
    for (const SettingRow<Record>& row : rows)
        std::visit([&](auto member) { detail::save_row(record, member, row, settings); }, row.member);
}

} // namespace ov::app

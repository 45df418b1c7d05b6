// A list of named colours to choose from, with an entry that opens the colour dialog for any other.
#pragma once

#include <QColor>
#include <QComboBox>

namespace ov::qt {

/// Entries are colours with names; two entries are the same colour when their `rgba()` values are equal, so that a
/// fully transparent entry stands apart from black. While the colour dialog is enabled the last entry is "More...",
/// which opens it.
class ColorComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget* parent = nullptr);

    /// Appends Qt's seventeen named colours.
    void setStandardColors();
    /// Inserts before `index`; a negative or too large index appends, before "More..." when it is there.
    void insertColor(int index, const QColor& color, const QString& name);
    /// Inserts `color` under "Custom color N" before "More..." unless an entry has it already, and selects its
    /// entry. Each box numbers its own custom colours from 0. Returns the entry's index.
    int insertCustomColor(const QColor& color);

    /// The colour of entry `index`; invalid for "More..." or outside the entries.
    QColor color(int index) const;
    QColor currentColor() const;
    /// Selects the entry of `color`; false, and nothing changes, when no entry has it.
    bool setCurrentColor(const QColor& color);
    /// The entry of `color`, or -1.
    int findColor(const QColor& color) const;

    void setColorDialogEnabled(bool enabled = true);
    bool isColorDialogEnabled() const { return dialogEntry_; }

signals:
    /// The user chose a colour, from the entries or from the colour dialog. A colour from the dialog that no entry
    /// has leaves the selection where it was: the receiver decides whether to insert it.
    void activated(const QColor& color);

private:
    void OnActivated(int index);
    int MoreIndex() const { return dialogEntry_ ? count() - 1 : -1; }

    bool dialogEntry_ = false;
    int customCount_ = 0;
    int lastIndex_ = -1;
};

} // namespace ov::qt

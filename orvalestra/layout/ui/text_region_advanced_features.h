// The text editor's fold-out panel: the text, background and shadow colours, transparency, alignment, and the drop
// shadow's angle and distance.
#pragma once

#include "layout/records/region/text_settings.h"

#include <QWidget>

class QDial;
class QGroupBox;
class QSlider;
class QSpinBox;
class QToolButton;

namespace ov::qt {
class ColorComboBox;
}

namespace ov::app {

struct SAppPreferences;

// Holds no copy of the settings: the state of its controls is the only record, and the accessors
// give whatever they show at that moment. The preferences are read in the constructor and neither
// kept nor written.
class CTextRegionAdvancedFeatures : public QWidget {
    Q_OBJECT

public:
    CTextRegionAdvancedFeatures(const SAppPreferences& preferences, QWidget* parent = nullptr);

    void LoadSettings(const CTextSettings& settings);

    qt::ColorComboBox& TextColours() const { return *text_; }
    qt::ColorComboBox& BackgroundColours() const { return *background_; }
    qt::ColorComboBox& ShadowColours() const { return *shadowColour_; }
    // Runs from 0 to 255 in the opposite sense to the alpha of CTextSettings, and is disabled over
    // a coloured background.
    QSlider& Transparency() const { return *transparency_; }
    QGroupBox& DropShadow() const { return *shadow_; }
    QDial& Angle() const { return *angle_; }
    QSpinBox& Distance() const { return *distance_; }
    // Gives Qt::AlignLeft, Qt::AlignRight, or Qt::AlignHCenter combined with Qt::AlignAbsolute.
    int Alignment() const;
    // The same group box as DropShadow(), handed out as a plain widget.
    QWidget& ShadowGroup() const;

signals:
    void SignalTextColorChanged(const QColor& color);
    void SignalBackgroundColorChanged(const QColor& color);
    void SignalDropShadowColorChanged(const QColor& color);
    // Sent alike for transparency, alignment, angle, distance and the shadow's switch, without
    // saying which one changed.
    void SignalDropPropertiesChanged();
    /// An alignment button turned on with these flags.
    void SignalAlignmentChosen(int flags);

public slots:
    void OnTextColor(const QColor& inColor);
    void OnBackgroundColor(const QColor& inColor);
    void OnDropShadowColor(const QColor& inColor);
    void OnAngleChanged(int inValue);
    void OnAlignLeftToggled(bool inNewState);
    void OnAlignCenterToggled(bool inNewState);
    void OnAlignJustifyToggled(bool inNewState);
    void OnAlignRightToggled(bool inNewState);
    void OnDropShadowsToggled(bool on);
    void OnTransparencyChanged(int inNewValue);
    void OnDistanceChanged(int value);

private:
    void Aligned(bool on, int flags);
    void CheckAlignment(int flags);
    /// Transparency applies to a text over no background only.
    void FollowBackground();

    // The constructor sets all these pointers; the widgets belong to Qt's parent tree and are
    // deleted with the panel.
    qt::ColorComboBox* text_;
    qt::ColorComboBox* background_;
    qt::ColorComboBox* shadowColour_;
    QSlider* transparency_;
    // One of the three is checked from construction on, since an exclusive button cannot be
    // clicked off.
    QToolButton* left_;
    QToolButton* center_;
    QToolButton* right_;
    QGroupBox* shadow_;
    QDial* angle_;
    QSpinBox* distance_;
};

} // namespace ov::app

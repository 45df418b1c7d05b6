// The global toning panel of colour printers: one tint, or a shadow and a highlight tint mixed at a blend, each
// picked as a colour of the wide RGB space and kept as CIELAB; saved and loaded as global toning documents. Setters
// tell nobody; every change by the user ends in GlobalToningChanged.
#pragma once

#include <QRgb>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QSpacerItem;
class QVBoxLayout;

namespace ov::app {

class QColorLuminancePicker;
class QColorPicker;
class QColorShower;

class CWideGamutControls : public QWidget {
    Q_OBJECT

public:
    explicit CWideGamutControls(QWidget* parent = nullptr);

    /// Shadow L*, a*, b*, then highlight L*, a*, b*; without split tones the shadow tint twice and blend 50.
    void GetTintParams(float tints[6], int* blend) const;
    void SetTintParams(const float tints[6], int blend, bool split, bool enabled);
    void SetShadowColor(QRgb rgb);
    void SetHighlightColor(QRgb rgb);

    QGroupBox& GlobalGroup() const { return *global_; }
    QGroupBox& ShadowGroup() const { return *shadowGroup_; }
    QGroupBox& HighlightGroup() const { return *highlightGroup_; }
    QCheckBox& SplitBox() const { return *split_; }
    QSlider& BlendSlider() const { return *blend_; }
    QColorPicker& ShadowPicker() const { return *shadowPicker_; }
    QColorPicker& HighlightPicker() const { return *highlightPicker_; }
    QColorLuminancePicker& ShadowValueBar() const { return *shadowValue_; }
    QColorLuminancePicker& HighlightValueBar() const { return *highlightValue_; }
    QColorShower& ShadowShower() const { return *shadowShower_; }
    QColorShower& HighlightShower() const { return *highlightShower_; }
    QPushButton& LoadButton() const { return *load_; }
    QPushButton& SaveButton() const { return *save_; }
    QPushButton& ResetButton() const { return *reset_; }

signals:
    void GlobalToningChanged(bool wasEnabled);

public slots:
    void Slot_newHsvShadow(int h, int s, int v);
    void Slot_newHsvHighLight(int h, int s, int v);
    void Slot_newColorTypedInShadow(QRgb rgb);
    void Slot_newColorTypedInHighLight(QRgb rgb);
    void SlotToSetGlobalToning(bool inSet);

private slots:
    void OnSplitTones(bool isSplit);
    void OnBlendChanged(int inValue);
    void OnLoadButton();
    void OnSaveButton();
    void OnResetButton();

private:
    struct Tint {
        QColorPicker* picker;
        QColorLuminancePicker* value;
        QColorShower* shower;
    };
    QGroupBox* MakeTintGroup(const QString& title, Tint& tint);
    void ShowHsv(const Tint& tint, int h, int s, int v);
    void ShowTyped(const Tint& tint, QRgb rgb);
    void SetColour(const Tint& tint, QRgb rgb);
    void ChangeLayout(bool isSplit);

    QGroupBox* global_;
    QGroupBox* shadowGroup_;
    QGroupBox* highlightGroup_;
    QCheckBox* split_;
    QSlider* blend_;
    QColorPicker* shadowPicker_;
    QColorPicker* highlightPicker_;
    QColorLuminancePicker* shadowValue_;
    QColorLuminancePicker* highlightValue_;
    QColorShower* shadowShower_;
    QColorShower* highlightShower_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* reset_;
    QVBoxLayout* tintGroups_;
    /// The stretch under the single tint, while split tones are off.
    QSpacerItem* singleStretch_ = nullptr;
    Tint shadow_{};
    Tint highlight_{};
};

} // namespace ov::app

// The shadow point control: the darkest tone of the source profiles, 1 to 300, on a slider that reports when it is
// released and in a field. The print-settings panel shows the current picture's with it; the preferences keep the
// default for new pictures with it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QSlider;

namespace ov::app {

class Cv10Region;

class CShadowSlider : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 300;
    static constexpr int kStart = 50;

    explicit CShadowSlider(QWidget* parent = nullptr);

    int Value() const;
    /// Shows a value without reporting it.
    void ShowValue(int value);
    /// Told of each value the user chooses.
    void SetChosen(std::function<void(int)> chosen) { chosen_ = std::move(chosen); }

    QSlider& Slider() const { return *slider_; }
    QLineEdit& Field() const { return *field_; }

protected:
    /// A value the user chose on the slider or typed; the slider already shows it.
    virtual void ValueChosen(int value);

private slots:
    void BlackPtChanged();
    void BlackPtEdited();

private:
    QSlider* slider_;
    QLineEdit* field_;
    std::function<void(int)> chosen_;
};

/// The SHADOW POINT row of the panel: the current picture's shadow point. Without a picture both controls are off.
class CShadowPointChooser : public CShadowSlider {
    Q_OBJECT

public:
    explicit CShadowPointChooser(QWidget* parent = nullptr);

    /// The region whose shadow point is shown; none disables the controls.
    void SetRegion(Cv10Region* region);
    Cv10Region* Region() const;
    void EmitSummary();

signals:
    void SignalShadowPointChanged(QString outStr);

protected:
    void ValueChosen(int value) override;

private:
    QPointer<Cv10Region> region_;
};

} // namespace ov::app

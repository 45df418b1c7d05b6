// The "Size and Position" item of the settings panel: the current picture's page-relative place, size and scales,
// to read and to type, as one undo step.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CScaleProperties : public QWidget {
    Q_OBJECT

public:
    explicit CScaleProperties(Cv10RegionsScene& scene, QWidget* parent = nullptr);

    void SetRegion(Cv10Region* region);
    void Refresh();

    /// X, Y, Width, Height, H Scale, V Scale.
    QLineEdit& Field(int index) const { return *fields_[index]; }
    QCheckBox& Constrain() const { return *constrain_; }

signals:
    void SignalScaleProperties(QString outStr);

private slots:
    void AssignScaleDataToRegion();

private:
    QString Summary() const;
    /// X, Y, Width and Height in the display unit, X and Y on the region's page, and the scales.
    std::array<double, 6> Shown(const Cv10Region& region) const;

    Cv10RegionsScene& scene_;
    QPointer<Cv10Region> region_;
    QLineEdit* fields_[6] = {};
    QCheckBox* constrain_;
};

} // namespace ov::app

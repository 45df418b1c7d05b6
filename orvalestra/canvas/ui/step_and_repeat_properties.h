// The "Step and Repeat" item of the settings panel: how many copies of the current picture go across and down, their
// spacing and the tiled size, and how rows are offset, each change one undo step.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QDoubleValidator;
class QIntValidator;
class QLineEdit;

namespace ov::app {

class Cv10Region;
class Cv10RegionsScene;

class CStepAndRepeatProperties : public QWidget {
    Q_OBJECT

public:
    explicit CStepAndRepeatProperties(Cv10RegionsScene& scene, QWidget* parent = nullptr);

    void SetRegion(Cv10Region* region);
    void Refresh();

    /// Step, spacing across, Repeat, spacing down, Width, Height.
    QLineEdit& Field(int index) const { return *fields_[index]; }
    QComboBox& Mode() const { return *mode_; }

signals:
    void SignalStepAndRepeatProperties(QString outStr);

private slots:
    void AssignStepAndRepeatDataToRegion();

private:
    void ChooseValidators();
    QString Summary() const;

    Cv10RegionsScene& scene_;
    QPointer<Cv10Region> region_;
    QLineEdit* fields_[6] = {};
    QComboBox* mode_;
    QDoubleValidator* counts_;
    QIntValidator* wholeCounts_;
};

} // namespace ov::app

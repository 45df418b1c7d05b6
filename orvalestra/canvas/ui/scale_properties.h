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
    ~CScaleProperties() override;

    void SetRegion(Cv10Region* region);
    /// Every number anew, as after a change of units.
    void Refresh();
    /// The region's place, size or turn changed: when it is the one shown, its numbers are taken anew once the change
    /// is over, however many steps it took and however many other regions moved with it.
    void FollowRegion(const Cv10Region& region);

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
    /// The region's numbers in the fields; with `all` false, a field whose number did not change keeps what is typed
    /// in it.
    void ShowNumbers(const Cv10Region& region, bool all);
    void ScheduleFollow();
    void Follow();

    Cv10RegionsScene& scene_;
    QPointer<Cv10Region> region_;
    QLineEdit* fields_[6] = {};
    QCheckBox* constrain_;
    /// What the fields showed last, to tell a changed number from a field being typed in.
    std::array<QString, 6> shown_;
    bool followPending_ = false;
};

} // namespace ov::app

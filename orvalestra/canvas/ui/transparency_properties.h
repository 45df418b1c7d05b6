// The "Transparency" item of the settings panel: the current picture's or text's opacity.
#pragma once

#include <QPointer>
#include <QWidget>

class QSlider;

namespace ov::app {

class Cv10Region;

class CTransparencyProperties : public QWidget {
    Q_OBJECT

public:
    explicit CTransparencyProperties(QWidget* parent = nullptr);

    void SetRegion(Cv10Region* region);
    QSlider& Slider() const { return *slider_; }

signals:
    void SignalTransparency(QString outStr);

private slots:
    void AssignTransparencyToRegion();

private:
    QString Summary() const;

    QPointer<Cv10Region> region_;
    QSlider* slider_;
};

} // namespace ov::app

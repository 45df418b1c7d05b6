// One channel's group in the histograms page: its histogram, the levels slider and the black, mid and white fields.
#pragma once

#include <QGroupBox>

class QLineEdit;

namespace ov::app {

class CHistogramPane;
class CHistogramSlider;

class CHistogramAggregate : public QGroupBox {
    Q_OBJECT

public:
    explicit CHistogramAggregate(const QString& title, QWidget* parent = nullptr);

    QLineEdit& BlackField() const { return *black_; }
    QLineEdit& MidField() const { return *mid_; }
    QLineEdit& WhiteField() const { return *white_; }
    CHistogramPane& Pane() const { return *pane_; }
    CHistogramSlider& Slider() const { return *slider_; }

private:
    QLineEdit* black_;
    QLineEdit* mid_;
    QLineEdit* white_;
    CHistogramPane* pane_;
    CHistogramSlider* slider_;
};

} // namespace ov::app

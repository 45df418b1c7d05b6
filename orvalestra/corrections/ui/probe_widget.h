// The probe: the values under the mouse, one row a channel, in three columns: the picture's samples, the source
// pane's printer values and the after pane's, both in percent.
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;

namespace ov::app {

class CProbeWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRows = 4;

    explicit CProbeWidget(QWidget* parent = nullptr);

    /// The raw column's text colours, by the picture's channel count: gray, red-green-blue or
    /// cyan-magenta-yellow-black.
    void ColourRawValues(int channels);

    QLabel& RawLabel(int row) const { return *raw_[row]; }
    QLabel& BeforeLabel(int row) const { return *before_[row]; }
    QLabel& AfterLabel(int row) const { return *after_[row]; }

public slots:
    void SetInput(int i, QString inText);
    void SetOutput(int i, QString inText);
    void SetCorrOutput(int i, QString inText);

private:
    void Show(std::array<QLabel*, kRows>& column, int i, const QString& text);

    QGroupBox* group_;
    std::array<QLabel*, kRows> raw_{};
    std::array<QLabel*, kRows> before_{};
    std::array<QLabel*, kRows> after_{};
};

} // namespace ov::app

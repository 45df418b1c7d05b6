// The crop-marks panel's small picture of a picture with its four marks, drawn from the settings at each paint.
#pragma once

#include <QFrame>

namespace ov::app {

struct SAppPreferences;

class CCropMarksPreviewFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr int kSide = 96;

    explicit CCropMarksPreviewFrame(const SAppPreferences& preferences, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SAppPreferences& preferences_;
};

} // namespace ov::app

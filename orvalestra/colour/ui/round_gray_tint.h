// A small disc of near-neutral colours on which the a/b tint of one knot of a gray toning is picked with a press of
// the mouse. The picker writes the picked values into its owner's two line edits and reports the pick; SetAB shows a
// tint without a word.
#pragma once

#include "colour/core/gray_tint_plane.h"
#include "corrections/records/tints.h"

#include <QFrame>

#include <functional>

class QLineEdit;

namespace ov::app {

class CRoundGrayTint : public QFrame {
    Q_OBJECT

public:
    explicit CRoundGrayTint(QWidget* parent = nullptr);

    /// The scale of the current printer, asked at each pick and paint; the narrow one when none is given.
    void SetTintScaleSource(std::function<TintScale()> source) { scale_ = std::move(source); }
    /// Held within the printer's range.
    void SetAB(int a, int b);

    QSize sizeHint() const override { return {128, 128}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    /// The owner's edits of the a and the b value; a pick reaches them only when both are there.
    QLineEdit* aEdit = nullptr;
    QLineEdit* bEdit = nullptr;
    int a = 50;
    int b = 50;

signals:
    void SignalABClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Extended() const;
    void ShowTint(TintAB tint);

    std::function<TintScale()> scale_;
};

} // namespace ov::app

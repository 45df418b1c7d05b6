// A small framed patch that shows one colour, as the dialogs that choose a fill show their choice.
#pragma once

#include <QColor>
#include <QFrame>

#include <optional>

namespace ov::app {

class CColorSwatch : public QFrame {
    Q_OBJECT

public:
    explicit CColorSwatch(QWidget* parent = nullptr);

    /// The colour shown; the palette's button colour while none is set.
    QColor Color() const;
    void SetColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> colour_;
};

} // namespace ov::app

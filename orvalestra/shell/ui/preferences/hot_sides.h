// A small picture of the smart-alignment targets: a page with an image on it, and a line at each side or centre that
// pictures snap to.
#pragma once

#include <QWidget>

#include <cstdint>

namespace ov::app {

class CHotSides : public QWidget {
    Q_OBJECT
public:
    explicit CHotSides(QWidget* parent = nullptr);

    /// The bits of `HotSidesMask`.
    void SetMask(std::uint32_t mask);
    std::uint32_t Mask() const { return mask_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t mask_ = 0;
};

} // namespace ov::app

// Driving windows as a user would: by what they show, with mouse and keys. A control that is not there throws.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

class QAbstractButton;

/// Lets GoogleTest show texts.
void PrintTo(const QString& text, std::ostream* out);

namespace ov::test {

/// The n-th visible widget of a class.
template <class Widget>
Widget& visible(const QWidget& window, int n = 0)
{
    for (Widget* widget : window.findChildren<Widget*>())
        if (widget->isVisible() && n-- == 0)
            return *widget;
    throw std::runtime_error(std::string("no visible ") + Widget::staticMetaObject.className());
}

/// The visible button with this text, its mnemonic mark aside.
QAbstractButton& button(const QWidget& window, const QString& text);
void click(const QWidget& window, const QString& text);
/// Gives `field` the focus and types over its content; the keys follow the focus.
void type_into(QWidget& field, const QString& text);

/// Handles events until `condition` is true; false when it did not come true in time.
bool process_until(const std::function<bool()>& condition);

/// Runs `open`, which blocks in a modal dialog or a popup, and `drive` on that window meanwhile. A window that
/// `drive` leaves open is closed. Message boxes are left to MessageBoxes, and windows of another `kind` to a second
/// call inside `open`.
void with_dialog(const std::function<void()>& open, const std::function<void(QWidget&)>& drive,
                 const QMetaObject& kind = QWidget::staticMetaObject);

/// Answers every message box while it lives.
class MessageBoxes {
public:
    MessageBoxes();

    /// For questions, Yes or else OK; any other box is dismissed.
    bool answer_yes = false;

    /// "Title: text" of each box since the last call.
    std::vector<std::string> take() { return std::exchange(shown_, {}); }
    /// Handles events until there are that many.
    std::vector<std::string> await(std::size_t count = 1);

private:
    void answer();

    QTimer poll_;
    std::vector<std::string> shown_;
};

/// Saves the window as NAME.png when OV_SCREENSHOTS names a folder.
void screenshot(QWidget& window, const QString& name);

} // namespace ov::test

#include "tests/support/qt/widgets.h"

#include "tests/support/support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ov::test {
namespace {

constexpr int kPollMs = 5;

QWidget* blocking_window()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

} // namespace

QAbstractButton& button(const QWidget& window, const QString& text)
{
    for (QAbstractButton* candidate : window.findChildren<QAbstractButton*>())
        if (candidate->isVisible() && candidate->text().remove('&') == text)
            return *candidate;
    throw std::runtime_error("no visible button " + text.toStdString());
}

void click(const QWidget& window, const QString& text)
{
    // A radio button or check box takes clicks on its mark and text only, which begin at its left edge.
    QAbstractButton& target = button(window, text);
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(target.height() / 2, target.height() / 2));
}

void type_into(QWidget& field, const QString& text)
{
    QWidget* window = field.window();
    QApplication::setActiveWindow(window);
    field.setFocus();
    QTest::keySequence(window->focusWidget(), QKeySequence::SelectAll);
    QTest::keyClick(window->focusWidget(), Qt::Key_Delete);
    for (const QChar key : text)
        QTest::keyClicks(window->focusWidget(), key);
}

bool process_until(const std::function<bool()>& condition)
{
    return eventually([&] {
        // Inside the delivery of a posted event (a drive started by a timer due at once, say), processing events
        // under GLib's dispatcher takes only what is posted after that delivery began: an event already queued behind
        // it, such as a worker's report, would wait for the drive to end, which waits for it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return condition();
    });
}

void with_dialog(const std::function<void()>& open, const std::function<void(QWidget&)>& drive, const QMetaObject& kind)
{
    const QWidget* before = blocking_window();
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("no dialog opened"));
    QTimer poll;
    poll.callOnTimeout([&] {
        const QPointer<QWidget> dialog = blocking_window();
        if (!kind.cast(dialog.data()) || dialog == before || qobject_cast<QMessageBox*>(dialog))
            return;
        poll.stop();
        try {
            failure = nullptr;
            drive(*dialog);
        } catch (...) {
            failure = std::current_exception();
        }
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    poll.start(kPollMs);
    open();
    if (failure)
        std::rethrow_exception(failure);
}

MessageBoxes::MessageBoxes()
{
    poll_.callOnTimeout([this] { answer(); });
    poll_.start(kPollMs);
}

std::vector<std::string> MessageBoxes::await(std::size_t count)
{
    process_until([&] { return shown_.size() >= count; });
    return take();
}

void MessageBoxes::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    shown_.push_back((box->windowTitle() + ": " + box->text()).toStdString());
    screenshot(*box, "box " + box->windowTitle());
    QAbstractButton* choice = box->button(answer_yes ? QMessageBox::Yes : QMessageBox::No);
    if (!choice && answer_yes)
        choice = box->button(QMessageBox::Ok); // a question asked with OK and Cancel
    if (choice)
        choice->click();
    else
        box->close();
}

void screenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.grab().save(folder + "/" + name + ".png");
}

} // namespace ov::test

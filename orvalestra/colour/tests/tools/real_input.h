// Real input for the tools that show widgets on an X display: xdotool moves and presses the X pointer and types keys,
// and the widget receives them through the display as it does from the user, while this program goes on handling
// its events. The tools that use it run on a display that the test started.
#pragma once

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <functional>

namespace ov::app::real_input {

/// Handles events until `condition` holds or `milliseconds` have passed; whether it held.
inline bool HandleEventsUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Runs xdotool with `arguments`, handling events meanwhile and for a short while after, so that what it sent has
/// arrived; false when it could not run or failed.
inline bool Xdotool(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    if (!HandleEventsUntil([&] { return process.state() == QProcess::NotRunning; }, 30000))
        return false;
    HandleEventsUntil([] { return false; }, 60);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Raises the widget's window and gives it the keyboard, as a window manager does when it is clicked.
inline bool Focus(QWidget& widget)
{
    const QString window = QString::number(widget.window()->winId());
    return Xdotool({"windowraise", window}) && Xdotool({"windowfocus", "--sync", window});
}

/// Presses and releases the first button at `at` in the widget.
inline bool Click(QWidget& widget, QPoint at)
{
    const QPoint screen = widget.mapToGlobal(at);
    return Xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
}

inline bool Click(QWidget& widget)
{
    return Click(widget, widget.rect().center());
}

/// Clicks the check box in a checkable group's title.
inline bool ClickTitleBox(QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.state |= group.isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect box = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &group);
    return Click(group, box.center());
}

/// Sends the keys, named as xdotool names them ("ctrl+a", "Tab", "Up"), `times` over.
inline bool Keys(const QString& keys, int times = 1)
{
    return Xdotool({"key", "--delay", "15", "--repeat", QString::number(times), keys});
}

/// Clicks into a number box, types `value` over its content and leaves it with Tab, key by key.
inline bool TypeInto(QAbstractSpinBox& box, int value)
{
    return Click(box, QPoint(box.width() / 3, box.height() / 2)) && Keys(QStringLiteral("ctrl+a")) &&
           Xdotool({"type", "--delay", "30", QString::number(value)}) && Keys(QStringLiteral("Tab"));
}

} // namespace ov::app::real_input

// Steps through the add-printer wizard.
#pragma once

#include "tests/support/qt/widgets.h"

#include <QComboBox>
#include <QLineEdit>

namespace ov::setup {

inline void go_on(QWidget& wizard)
{
    test::click(wizard, "Continue");
}

/// From the model page to the name page.
inline void choose_model(QWidget& wizard, const QString& model)
{
    test::visible<QComboBox>(wizard).setCurrentText(model);
    go_on(wizard);
}

/// From the introduction to the name page.
inline void start_with_model(QWidget& wizard, const QString& model)
{
    go_on(wizard);
    go_on(wizard);
    choose_model(wizard, model);
}

inline void type_text(QWidget& window, const QString& text)
{
    test::type_into(test::visible<QLineEdit>(window), text);
}

} // namespace ov::setup

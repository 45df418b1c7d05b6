// The signals and slots that a class declares itself, written as its declaration gives them, for comparing with the
// interface that other parts connect to by name.
#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QString>

#include <string>
#include <vector>

namespace ov::app {

/// "name(type parameter, ...)" of every method the class itself declares, signals marked.
inline std::vector<std::string> Methods(const QMetaObject& meta)
{
    std::vector<std::string> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QString text = QString::fromLatin1(method.name()) + '(';
        const QList<QByteArray> names = method.parameterNames();
        for (int p = 0; p < method.parameterCount(); ++p) {
            QString type = QString::fromLatin1(method.parameterTypes()[p]);
            type.remove(QStringLiteral("ov::app::"));
            text += (p ? ", " : "") + type + ' ' + QString::fromLatin1(names[p]);
        }
        text += ')';
        if (method.methodType() == QMetaMethod::Signal)
            text.prepend(QStringLiteral("signal "));
        else if (method.access() == QMetaMethod::Private)
            text.prepend(QStringLiteral("private "));
        methods.push_back(text.toStdString());
    }
    return methods;
}

} // namespace ov::app

#include "qt/application.h"

#include "platform/paths.h"
#include "platform/program.h"
#include "qt/translation.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QTranslator>
#include <cstdio>

namespace ov::qt {
namespace {

constexpr QRgb kLinkColour = 0x73C7FF;

QString resource_text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

void apply_dark_style(QApplication& application)
{
    const QString sheet = resource_text(":qdarkstyle/style.qss");
    if (sheet.isEmpty()) {
        std::puts("Unable to set stylesheet, file not found");
        return;
    }
    // The sheet lies over one fixed style, so that the windows look the same on every desktop.
    QApplication::setStyle("Fusion");
    application.setStyleSheet(sheet + resource_text(":/qt/refinements.qss"));

    // Links in rich text are beyond a style sheet's reach.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Link, kLinkColour);
    QApplication::setPalette(palette);
}

void announce_data_root()
{
    try {
        InitDataRoot();
    } catch (const std::system_error&) {
        // The first use of a file in it tells the user, who would not see a message on standard error.
    }
}

} // namespace

int run_application(int argc, char** argv, const ProgramIdentity& identity, const std::function<int()>& body)
{
    return run_application(
        argc, argv, identity, [](int& count, char** vector) { return std::make_unique<QApplication>(count, vector); },
        body);
}

int run_application(int argc, char** argv, const ProgramIdentity& identity, const ApplicationFactory& make,
                    const std::function<int()>& body)
{
    return run_program([&] {
        announce_data_root();

        QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
        // The windows are drawn on the processor alone. Windows that could host OpenGL would have the X platform
        // load the system's OpenGL driver and choose an OpenGL visual for each window it makes, a tenth of a second
        // of each start.
        QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        const std::unique_ptr<QApplication> application = make(argc, argv);
        QApplication::setOrganizationName(kOrganisation);
        QApplication::setOrganizationDomain("quillmere.example");
        QApplication::setApplicationName(identity.settings_name);
        QApplication::setApplicationVersion(identity.version);
        QApplication::setDesktopFileName(identity.program);
        QApplication::setWindowIcon(QIcon(identity.icon));

        QTranslator translator;
        LoadTranslation(identity.program, translator);
        apply_dark_style(*application);
        return body();
    });
}

} // namespace ov::qt

/*
 * Hands RunLayoutApplication a callable that reads the arguments when invoked, as they need an
 * application object.
 */
#include "shell/ui/layout_program.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return ov::app::RunLayoutApplication(argc, argv,
                                         [] { return ov::app::RunLayoutProgram(QCoreApplication::arguments()); });
}

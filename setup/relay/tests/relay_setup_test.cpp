/*
 * Runs the linked GoogleTest tests while a Qt application object exists.
 */
#include "setup/relay/relay_ppd.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

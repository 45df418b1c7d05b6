// The entry point of the test programs without windows: each runs in a home of its own.

#include "tests/support/support.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const ov::test::OwnHome home;
    return RUN_ALL_TESTS();
}

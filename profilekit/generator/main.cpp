/*
 * Writes the default or the test profiles into a folder, as the first argument says; anything else
 * ends in the usage message.
 */
#include "platform/program.h"
#include "profilekit/generator/default_profiles.h"
#include "profilekit/generator/test_profiles.h"

int main(int argc, char** argv)
{
    using namespace ov::profile_generator;
    return ov::run_program([&] {
        const ov::Arguments arguments(argv, argv + argc);
        // The count is tested first, so that arguments[1] exists when it is compared.
        if (arguments.size() != 3 || (arguments[1] != "default" && arguments[1] != "test"))
            throw ov::ProgramError(2, "Usage: make_profiles default|test FOLDER\n");
        std::filesystem::create_directories(arguments[2]);
        (arguments[1] == "default" ? write_default_profiles : write_test_profiles)(arguments[2]);
        return 0;
    });
}

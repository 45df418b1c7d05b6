/*
 * Runs the engine on the whole command line, program name included.
 */
#include "ovbatch/engine/ovbatch.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::engine::run({argv, argv + argc}); });
}

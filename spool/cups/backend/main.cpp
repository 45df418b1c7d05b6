/*
 * Runs the backend on the whole command line, program name included.
 */
#include "spool/cups/backend/backend.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::relay::run_backend({argv, argv + argc}); });
}

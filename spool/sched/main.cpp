/*
 * Passes all arguments, program name included, to the scheduler's run function.
 */
#include "spool/sched/sched.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::sched::run({argv, argv + argc}); });
}

/*
 * Hands the print server's entry function to the shared program runner.
 */
#include "platform/program.h"
#include "spool/server/server.h"

int main()
{
    return ov::run_program(ov::print_server::run);
}

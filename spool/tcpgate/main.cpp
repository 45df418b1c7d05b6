/*
 * Hands the listener to run_program, whose result becomes the exit code.
 */
#include "platform/program.h"
#include "spool/tcpgate/tcpgate.h"

int main()
{
    return ov::run_program(ov::tcpgate::run);
}

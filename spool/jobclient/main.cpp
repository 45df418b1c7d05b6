#include "spool/jobclient/jobclient.h"

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::jobclient::run({argv, argv + argc}); });
}

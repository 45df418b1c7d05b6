// await_event NAME MILLISECONDS: waits for a named event as the engine does. Ends with 0 when it was set.
#include "platform/named.h"

int main(int argc, char** argv)
{
    return argc == 3 && ov::NamedEvent(argv[1]).wait(ov::Duration(std::stoi(argv[2]))) ? 0 : 1;
}

// discovery_probe MODEL MILLISECONDS: searches with the stored settings and this limit for each wait, and writes the
// address that it found to standard error.

#include "discovery/discovery.h"

#include <cstdio>

int main(int, char** argv)
{
    using namespace ov::discovery;
    // What goes wrong goes to standard output, away from the answer.
    DiscoverySettings settings = stored_discovery_settings(stdout);
    settings.first_pass = settings.second_pass = settings.direct_question = ov::Duration(std::stoi(argv[2]));
    std::fputs(DiscoverNetworkPrinter(argv[1], settings).c_str(), stderr);
}

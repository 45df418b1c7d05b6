// Reads each profile named on the command line into a profile record, as the catalogue does, and prints one line per
// file: whether it was read, its kind in hexadecimal, and and after a colon its description's UTF-8 bytes in
// hexadecimal.
#include "colour/core/profile_info.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        ov::app::CProfileInfo info;
        info.SetPath(argv[i]);
        info.fileName = std::filesystem::path(argv[i]).filename().string();
        info.description = info.fileName;
        const bool read = info.ReadFromFile(argv[i]);
        std::printf("%d %x :", read ? 1 : 0, info.kind);
        for (const unsigned char byte : info.description)
            std::printf("%02x", byte);
        std::printf("\n");
    }
    return 0;
}

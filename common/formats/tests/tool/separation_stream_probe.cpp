// Reads the PDF converter's separated planes from standard input as the layout program does, for tests that check
// them against the converter's own rules.
//
//   separation_stream_probe FOLDER [unnamed] [no-names] [limit=BYTES]
//
// Writes FOLDER/plane-N (one byte a pixel), FOLDER/names (one a line), FOLDER/inks and FOLDER/labs (the reports), and
// prints "COLUMNS ROWS PLANES". A stream that cannot be read gives its reason and exit code 1, one beyond the limit 3.
#include "formats/separation_stream.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void write_file(const std::string& path, const ov::Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: separation_stream_probe FOLDER [unnamed] [no-names] [limit=BYTES]\n";
        return 2;
    }
    const std::string folder = argv[1];
    ov::SeparationReading how;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "unnamed")
            how.named = false;
        else if (option == "no-names")
            how.names = false;
        else if (option.starts_with("limit="))
            how.byte_limit = std::stoull(option.substr(6));
    }
    try {
        ov::InputStream in(0);
        const ov::SeparationStream stream = ov::read_separation_stream(in, how);
        for (std::size_t i = 0; i < stream.planes.size(); ++i)
            write_file(folder + "/plane-" + std::to_string(i), stream.planes[i]);
        std::ofstream names(folder + "/names", std::ios::binary);
        for (const std::string& name : stream.names)
            names << name << '\n';
        write_file(folder + "/inks", stream.ink_list);
        write_file(folder + "/labs", stream.ink_colours);
        std::cout << stream.columns << ' ' << stream.rows << ' ' << stream.planes.size() << '\n';
    } catch (const ov::SeparationTooLarge& error) {
        std::cerr << error.what() << '\n';
        return 3;
    } catch (const ov::StreamError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

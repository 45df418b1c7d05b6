// psd_write TARGET [-dpi N] [-contour FILE] [-bottom-up] < stream: keeps a converter's picture as a Photoshop
// document, with the stream's profile, as the contour saving does. Ends with 1 and a line on standard error when the
// document cannot be written.
#include "converters/psd/writer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    try {
        if (argc < 2)
            throw std::invalid_argument("usage: psd_write TARGET [-dpi N] [-contour FILE] [-bottom-up] < stream");
        // Only the path is stored here. The file is made in WriteHeader, so a bad option leaves
        // nothing behind.
        ov::converters::CPSDWriter writer(argv[1]);
        std::optional<float> dpi;
        std::optional<std::string> contour;
        bool bottom_up = false;
        for (int at = 2; at < argc; ++at) {
            const std::string option = argv[at];
            // An option that needs a value but stands last fails the second test and ends up as
            // unknown.
            if (option == "-dpi" && at + 1 < argc)
                dpi = std::stof(argv[++at]);
            else if (option == "-contour" && at + 1 < argc)
                contour = ov::read_file(argv[++at]);
            else if (option == "-bottom-up")
                bottom_up = true;
            else
                throw std::invalid_argument("unknown option " + option);
        }
        ov::InputStream in(0);
        const ov::ConverterRasterHeader header = ov::read_converter_header(in);
        // The profile lies between the header and the rows, so it has to be taken from the stream
        // before the first row is read.
        if (header.block_length > 0)
            writer.AddICCProfileResource(in.read_bytes(static_cast<std::size_t>(header.block_length)));
        if (contour)
            writer.AddContourResource(ov::bytes_of(*contour));
        if (dpi)
            writer.AddResolutionResource(*dpi);
        writer.WriteHeader(header);
        // WriteHeader has already refused fewer than 1 or more than 30000 rows, so the cast cannot
        // wrap.
        std::vector<ov::Bytes> rows(static_cast<std::size_t>(header.data_rows));
        // Rows are read from first to last in both modes, since standard input cannot be rewound.
        // With -bottom-up they are held until all have arrived.
        for (std::int32_t row = 0; row < header.data_rows; ++row) {
            ov::Bytes& pixels = rows[static_cast<std::size_t>(row)];
            pixels.resize(header.row_bytes());
            in.read_exact(pixels);
            if (!bottom_up) {
                writer.WriteRows(row, pixels);
                pixels = {};
            }
        }
        // Three rows go out as 2, 1, 0. The document comes out the same, because the writer
        // computes the place of each row from its number.
        if (bottom_up)
            for (std::int32_t row = header.data_rows - 1; row >= 0; --row)
                writer.WriteRows(row, rows[static_cast<std::size_t>(row)]);
        writer.Finish();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "psd_write: %s\n", error.what());
        return 1;
    }
}

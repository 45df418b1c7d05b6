// The fast half of escp_decoder.py: splits an ESC/P stream into its commands and expands the run-length code.
//
// It links nothing of the product, so that a fault in the encoder cannot hide behind the same fault here.
// Each record on standard output is a name of four bytes, padded with blanks, a 32-bit length, and the parameters.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Works through the stream from front to back. `rest_` is a view of what is left, so the caller's
// string must outlive the splitter and stay unchanged.
class Splitter {
public:
    explicit Splitter(std::string_view stream) : rest_(stream) {}

    std::size_t remaining() const { return rest_.size(); }

    // Takes one command off the front; `rest_` must not be empty. The order of the tests matters:
    // the remote mode opening also begins with ESC ( and would otherwise be split as an ordinary
    // counted command.
    void split_next()
    {
        // The sv suffix keeps the zero bytes. Without it the view would end at the first one, be
        // empty and match everywhere.
        if (accept("\0\0\0\x1B\x01@EJL 1284.4\n@EJL     \n"sv))
            emit("EJL");
        else if (accept("\x1B(R\x08\0\0REMOTE1"sv))
            split_remote_mode();
        else if (accept("\x1B("))
            split_counted("(" + std::string(take(1)));
        else if (accept("\x1Bi"))
            split_raster();
        else if (accept("\x1BU"))
            emit("U", take(1));
        else if (accept("\x1B@"))
            emit("@");
        else if (accept("\r"))
            emit("CR");
        else if (accept("\f"))
            emit("FF");
        else if (rest_.front() == '\x11')
            emit("DC1", take(std::min(rest_.find_first_not_of('\x11'), rest_.size())));
        else
            throw std::runtime_error("unknown command");
    }

private:
    // Consumes the bytes only on a match, so a failed test leaves the stream ready for the next
    // one.
    bool accept(std::string_view bytes)
    {
        const bool found = rest_.starts_with(bytes);
        if (found)
            rest_.remove_prefix(bytes.size());
        return found;
    }

    std::string_view take(std::size_t count)
    {
        if (count > rest_.size())
            throw std::runtime_error("the stream ends inside a command");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Low byte first: 2C 01 gives 300. The casts keep a byte from 80 upwards from turning negative
    // where char is signed.
    static std::size_t number(std::string_view two_bytes)
    {
        return static_cast<std::uint8_t>(two_bytes[0]) | static_cast<std::uint8_t>(two_bytes[1]) << 8;
    }

    // The length goes out in the byte order of the machine, so the reader must run on the same
    // kind.
    static void emit(std::string name, std::string_view parameters = "")
    {
        name.resize(4, ' ');
        const auto length = static_cast<std::uint32_t>(parameters.size());
        std::fwrite(name.data(), 1, name.size(), stdout);
        std::fwrite(&length, sizeof length, 1, stdout);
        std::fwrite(parameters.data(), 1, parameters.size(), stdout);
    }

    void split_counted(const std::string& name) { emit(name, take(number(take(2)))); }

    // An empty "R:" record marks the entry; each command inside becomes "R:" and its two letters,
    // until ESC and three zero bytes.
    void split_remote_mode()
    {
        emit("R:");
        while (!accept("\x1B\0\0\0"sv))
            split_counted("R:" + std::string(take(2)));
    }

    /// Colour, compression, bits per dot, bytes per row and rows; then the rows.
    void split_raster()
    {
        // The seven header bytes stay at the front of the record, so its compression byte still
        // says how the rows arrived, although they are stored expanded.
        std::string record(take(7));
        const char compression = record[1];
        const std::size_t row_bytes = number(record.substr(3));
        const std::size_t rows = number(record.substr(5));
        if (compression != 0 && compression != 1)
            throw std::runtime_error("unknown compression");
        for (std::size_t row = 0; row < rows; ++row) {
            if (compression)
                expand_row(record, row_bytes);
            else
                record += take(row_bytes);
        }
        emit("i", record);
    }

    // A counter of 2 copies the next 3 bytes, and 254 repeats the next byte 257 - 254 = 3 times.
    void expand_row(std::string& record, std::size_t row_bytes)
    {
        const std::size_t end = record.size() + row_bytes;
        while (record.size() < end) {
            const auto counter = static_cast<std::uint8_t>(take(1)[0]);
            if (counter == 128)
                throw std::runtime_error("run-length counter 128");
            if (counter < 128)
                record += take(counter + 1u);
            else
                record.append(257u - counter, take(1)[0]);
        }
        // Each row is packed by itself, so a run that overshoots means a broken stream.
        if (record.size() != end)
            throw std::runtime_error("a run crosses the end of its row");
    }

    std::string_view rest_;
};

} // namespace

int main()
{
    std::string stream;
    std::string piece(1 << 20, '\0');
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), stdin))
        stream.append(piece, 0, count);

    Splitter splitter(stream);
    try {
        while (splitter.remaining() > 0)
            splitter.split_next();
    } catch (const std::runtime_error& error) {
        // Counts the bytes consumed so far. For an unknown command that is its first byte; for a
        // broken one it lies inside the command. Records already written stay in the output.
        std::fprintf(stderr, "%s at byte %zu\n", error.what(), stream.size() - splitter.remaining());
        return 1;
    }
    return 0;
}

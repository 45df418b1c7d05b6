/*
 * Feeds the readers of the converters' raster stream with streams built in memory and compares the
 * result byte by byte. A test fills a Stream, changes what it needs, serialises it with bytes()
 * and hands it to the preview read, the turned read or the full-resolution read. Turned results
 * are compared with turned_left, a plain model of one quarter turn repeated; the full-resolution
 * tests add flattening to that model. Sizes, progress and errors are checked beside the pixels.
 */
#include "import/core/converter_reader.h"

#include "formats/byte_io.h"
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <optional>
#include <string>

using namespace ov;
using namespace ov::app;
using testing::ElementsAre;

namespace {

// The parts are kept apart and the header is not derived from them, so a test can make the header
// disagree with what follows it.
struct Stream {
    ConverterRasterHeader header;
    Bytes block;
    Bytes rows;
    Bytes tail;

    // Twelve big-endian words, 48 bytes, then the parts in the order in which the reader meets
    // them. The block's length comes from the header, so a test that adds a block sets both.
    Bytes bytes() const
    {
        Bytes out;
        ByteWriter words(std::endian::big);
        words.i32(header.rows).i32(header.columns).i32(header.samples_per_pixel).i32(header.bytes_per_sample);
        words.i32(header.alpha).u32(header.flags).i32(0).i32(header.block_length);
        words.i32(header.data_rows).i32(header.data_columns).f32(header.width_in).f32(header.height_in);
        out = words.data();
        out.insert(out.end(), block.begin(), block.end());
        out.insert(out.end(), rows.begin(), rows.end());
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
};

// A picture delivered at its full size: the data rows and columns equal the picture's own. Flags
// and block length keep their defaults.
ConverterRasterHeader header_of(int columns, int rows, int samples, int bytes = 1, bool alpha = false)
{
    return {.rows = rows,
            .columns = columns,
            .samples_per_pixel = samples,
            .bytes_per_sample = bytes,
            .alpha = alpha,
            .data_rows = rows,
            .data_columns = columns,
            .width_in = 1,
            .height_in = 1};
}

/// Distinct bytes, so that a misplaced one shows.
Bytes counting(std::size_t count)
{
    // Times 7 alone would repeat after 256 bytes; the second term breaks that. Byte 0 is 0, while
    // byte 256 is 1792 + 1, which leaves 1.
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// The samples include the alpha, which comes first in a pixel: 4 samples with alpha are the alpha
// and three colours.
Stream picture_stream(int columns, int rows, int samples, int bytes = 1, bool alpha = false)
{
    Stream s{header_of(columns, rows, samples, bytes, alpha)};
    s.rows = counting(static_cast<std::size_t>(columns) * rows * samples * bytes);
    return s;
}

/// Turns pixels a quarter to the left, as many times as the code says: the model of the turned reads.
Bytes turned_left(Bytes pixels, int& columns, int& rows, std::size_t pixel, int times)
{
    // The caller's columns and rows are exchanged at each turn, so afterwards they describe the
    // result: 5 x 3 turned once or three times is 3 x 5, turned twice 5 x 3 again.
    for (int t = 0; t < times; ++t) {
        Bytes out(pixels.size());
        // Output row i is input column (columns - 1 - i), read from the top.
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                std::copy_n(pixels.data() + (j * columns + (columns - 1 - i)) * pixel, pixel,
                            out.data() + (i * rows + j) * pixel);
        pixels = std::move(out);
        std::swap(columns, rows);
    }
    return pixels;
}

} // namespace

TEST(RasterPreview, SizesThePreviewAsTheLimitAndTheDeliveredRowsSay)
{
    struct Case {
        int columns, rows, data_columns, data_rows, limit;
        bool quiet;
        int expected_columns, expected_rows;
    };
    // The limit applies to the longer side. In the last two cases, 200 x 150 were delivered of 800
    // x 600: the plain read keeps them without rounding 150, while the quiet one scales to the
    // limit by the full size, 600 * 512 / 800 = 384.
    const Case cases[] = {
        {1000, 3000, 1000, 3000, 512, false, 172, 512}, // 170 rounded up to a multiple of 4
        {3000, 2, 3000, 2, 512, false, 512, 4},         // a thin picture keeps a side
        {10000, 1, 10000, 1, 512, false, 512, 4},
        {10, 6, 10, 6, 512, false, 12, 8},          // small pictures keep their size, rounded
        {800, 600, 200, 150, 512, false, 200, 150}, // a reduced rendering is shown as delivered
        {800, 600, 200, 150, 512, true, 512, 384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        Stream s{header_of(c.columns, c.rows, 1)};
        s.header.data_columns = c.data_columns;
        s.header.data_rows = c.data_rows;
        // One value throughout, which averaging or repeating rows leaves unchanged, so the case
        // tests the size and that each output sample was filled.
        s.rows = Bytes(static_cast<std::size_t>(c.data_columns) * c.data_rows, 0x80);
        InputStream in(s.bytes());
        const ConverterPicture p = ReadRasterPreview(in, {.limit = c.limit, .quiet = c.quiet});
        EXPECT_EQ(p.columns, c.expected_columns);
        EXPECT_EQ(p.rows, c.expected_rows);
        ASSERT_EQ(p.pixels.size(), std::size_t(p.columns) * p.rows);
        EXPECT_THAT(p.pixels, testing::Each(0x80));
    }
}

TEST(RasterPreview, PassesAPictureWithinTheLimitThroughAndSplitsAlpha)
{
    // 16-bit alpha keeps its high byte, and the colour samples keep both of theirs.
    Stream s = picture_stream(8, 4, 4, 2, true);
    // The height still says 1 inch. A missing width is enough to take both sides from the
    // printer's resolution: 8 / 2 = 4 and 4 / 2 = 2 inches.
    s.header.width_in = 0;
    s.block = Bytes{1, 2, 3};
    s.header.block_length = 3;
    InputStream in(s.bytes());
    std::vector<int> percents;
    const ConverterPicture p =
        ReadRasterPreview(in, {.limit = 512, .printer_dpi = 2}, [&](int percent) { percents.push_back(percent); });
    EXPECT_EQ(p.channels, 3);
    EXPECT_TRUE(p.has_alpha);
    EXPECT_FLOAT_EQ(p.width_in, 4.0f);
    EXPECT_FLOAT_EQ(p.height_in, 2.0f);
    EXPECT_EQ(p.profile, (Bytes{1, 2, 3}));
    ASSERT_EQ(p.alpha.size(), 32u);
    ASSERT_EQ(p.pixels.size(), 32u * 6);
    // A pixel has 8 bytes, two of alpha and six of colour. Samples are little-endian, so the
    // alpha's high byte is at offset 1 and the colours start at offset 2.
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(p.alpha[i], s.rows[i * 8 + 1]);
        EXPECT_TRUE(std::equal(p.pixels.begin() + i * 6, p.pixels.begin() + i * 6 + 6, s.rows.begin() + i * 8 + 2));
    }
    EXPECT_THAT(percents, ElementsAre(0, 0));
}

TEST(RasterPreview, ReadsSpotNamesAfterARowsThatAReductionDoesNotNeed)
{
    Stream s = picture_stream(2000, 40, 3);
    ByteWriter tail(std::endian::little);
    // The count behind the rows is little-endian, unlike the header's words; the names follow it,
    // each ended by a line feed.
    tail.i32(2);
    s.tail = tail.data();
    for (const char* name : {"PANTONE 185 C\n", "Varnish\n"})
        s.tail.insert(s.tail.end(), name, name + std::strlen(name));
    // The 2000 x 40 picture shrinks to 100 columns, which need few of its rows. The reader still
    // has to consume the rest, or it would take picture bytes for the count.
    InputStream in(s.bytes());
    const ConverterPicture p = ReadRasterPreview(in, {.limit = 100, .spot_names = true});
    EXPECT_EQ(p.columns, 100);
    EXPECT_THAT(p.spot_names, ElementsAre("PANTONE 185 C", "Varnish"));
}

TEST(RasterPreview, RefusesStreamsThatDescribeNoPictureOrEndEarly)
{
    // Each case changes a 3 x 3 picture of one sample, whose parts otherwise agree.
    const auto with = [](auto change) {
        Stream s = picture_stream(3, 3, 1);
        change(s);
        return s;
    };
    // The count is given apart from the names, so that it can promise more than follow, as a
    // million with two names does, or be negative.
    const auto spots = [](std::int32_t count, std::string names) {
        return [=](Stream& s) {
            ByteWriter tail(std::endian::little);
            tail.i32(count);
            s.tail = tail.data();
            s.tail.insert(s.tail.end(), names.begin(), names.end());
        };
    };
    // The huge rendering claims 2^20 * (2^22 - 1) samples, about 4.4 * 10^12 bytes, while the
    // stream still holds nine. Its sides are within 2^22, so it is the end of the data that must
    // stop it; the two cases after it exceed that side by one.
    const Stream cases[] = {
        with([](Stream& s) { s.header.rows = -1; }),
        with([](Stream& s) { s.header.data_columns = 0; }),
        with([](Stream& s) { s.header.columns = 0; }),
        with([](Stream& s) { s.rows.pop_back(); }),
        with([](Stream& s) { s.header.samples_per_pixel = 9; }),
        // A claimed rendering of terabytes ends with its first rows; sides longer than any picture's, whose scaling
        // tables alone would fill the memory.
        with([](Stream& s) {
            s.header.columns = s.header.rows = 1 << 22;
            s.header.data_columns = 1 << 20;
            s.header.data_rows = (1 << 22) - 1;
        }),
        with([](Stream& s) { s.header.columns = (1 << 22) + 1; }),
        with([](Stream& s) { s.header.rows = s.header.data_rows = (1 << 22) + 1; }),
        with(spots(1, std::string(1024, 'x') + "\n")),
        with(spots(1000000, "One\nTwo\n")),
        with(spots(-1, "")),
    };
    for (const Stream& s : cases) {
        SCOPED_TRACE(&s - cases);
        InputStream in(s.bytes());
        std::vector<int> percents;
        EXPECT_THROW(ReadRasterPreview(in, {.spot_names = true}, [&](int percent) { percents.push_back(percent); }),
                     StreamError);
        // A stream refused by its header may report nothing. One that fails later must not have
        // gone beyond the first report, so the reader does not run through the claimed rows after
        // the data has ended.
        if (!percents.empty()) {
            EXPECT_EQ(percents.back(), 0);
        }
    }
}

TEST(RasterPreview, StopsAfterTheHeaderAndAnAbsentBlockInHeaderOnlyMode)
{
    Stream s{header_of(30, 20, 3)};
    s.header.block_length = 500; // announced, but a header-only run does not send it
    InputStream in(s.bytes());
    // The stream ends after the 48 bytes of the header, so an attempt to read the announced block
    // or a row would throw. The size is still the preview's, with 30 rounded up to 32.
    const ConverterPicture p = ReadRasterPreview(in, {.header_only = true});
    EXPECT_EQ(p.columns, 32);
    EXPECT_EQ(p.rows, 20);
    EXPECT_TRUE(p.pixels.empty());
    EXPECT_TRUE(p.profile.empty());
}

TEST(TurnedRaster, TurnsEveryPixelAsTheCodeSays)
{
    // A 2-column, 3-row picture turned by code 1 has 2 rows of 3, and its first row is the last column from the top.
    Stream small = picture_stream(2, 3, 1);
    InputStream small_in(small.bytes());
    const ConverterPicture left = ReadTurnedRaster(small_in, 1);
    EXPECT_EQ(left.columns, 3);
    EXPECT_EQ(left.rows, 2);
    EXPECT_THAT(left.pixels,
                ElementsAre(small.rows[1], small.rows[3], small.rows[5], small.rows[0], small.rows[2], small.rows[4]));

    // Both alpha cases matter: with 16-bit samples the alpha plane keeps one byte of two, with
    // 8-bit ones the whole sample.
    for (int code = 0; code < 4; ++code)
        for (const auto& [samples, bytes, alpha] : {std::tuple{3, 1, false}, {5, 2, true}, {2, 1, true}}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", " << samples << " x " << bytes);
            const Stream s = picture_stream(5, 3, samples, bytes, alpha);
            InputStream in(s.bytes());
            const ConverterPicture p = ReadTurnedRaster(in, code);
            int columns = 5, rows = 3;
            // Turns of 1 and 3 are quarter turns to the left and to the right.
            const int lefts = code == 3 ? 3 : code;
            const std::size_t pixel = std::size_t(samples) * bytes;
            // Also changes columns and rows, which from here on are the turned picture's.
            const Bytes model = turned_left(s.rows, columns, rows, pixel, lefts);
            EXPECT_EQ(p.columns, columns);
            EXPECT_EQ(p.rows, rows);
            // The alpha goes to its own plane. For 5 samples of 2 bytes, 10 bytes a pixel become
            // 8, so 15 pixels give 120 bytes of the model's 150.
            ASSERT_EQ(p.pixels.size(), model.size() / pixel * (pixel - (alpha ? bytes : 0)));
            for (int i = 0; i < columns * rows; ++i) {
                const std::size_t colour = pixel - (alpha ? bytes : 0);
                // Skips the alpha at the head of the model's pixel.
                EXPECT_TRUE(std::equal(p.pixels.begin() + i * colour, p.pixels.begin() + (i + 1) * colour,
                                       model.begin() + i * pixel + (pixel - colour)));
                if (alpha) {
                    // The last byte of the alpha sample: its high byte at 16 bits, the sample
                    // itself at 8.
                    EXPECT_EQ(p.alpha[i], model[i * pixel + bytes - 1]);
                }
            }
        }
}

TEST(FlattenAlpha, CompositesOverThePaperOfEachColourSpace)
{
    struct Case {
        Bytes in;
        int colours, bytes;
        Paper paper;
        Bytes expected;
    };
    // The colour's share is alpha / 255 and the paper takes the rest. Alpha 51 is a fifth, so over
    // no ink 255, 100, 0, 50 become 51, 20, 0, 10. Over white, alpha 128 leaves 127 of the paper:
    // 100 gives 50.2 + 127, truncated to 177. At 16 bits, alpha 0x8000 over black leaves 0x7FFF,
    // low byte first.
    const Case cases[] = {
        {{0, 10, 20, 30}, 3, 1, Paper::White, {255, 255, 255}},
        {{255, 10, 20, 30}, 3, 1, Paper::White, {10, 20, 30}},
        {{128, 0, 100, 200}, 3, 1, Paper::White, {127, 177, 227}}, // truncated
        {{0, 9, 9, 9, 9}, 4, 1, Paper::NoInk, {0, 0, 0, 0}},
        {{51, 255, 100, 0, 50}, 4, 1, Paper::NoInk, {51, 20, 0, 10}},
        {{0, 0, 5, 6, 7, 8}, 1, 2, Paper::White, {0xFF, 0xFF}}, // 16-bit: two pixels of gray
        {{0x00, 0x80, 0x00, 0x00}, 1, 2, Paper::White, {0xFF, 0x7F}},
        {{0, 0, 0, 0}, 3, 1, Paper::LabWhite, {255, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Bytes out(c.expected.size());
        FlattenAlphaOverWhite(c.in, out, c.colours, c.bytes, c.paper);
        EXPECT_EQ(out, c.expected);
    }
}

namespace {

/// The numbers of a full-resolution read.
struct HiResCase {
    // Counts the alpha, which the record does not keep.
    int samples;
    int bytes;
    bool alpha;
    int rotation;
    bool in_file;
    // The limit handed to the read for the rows it gathers at a time; the result must not depend
    // on it.
    std::uint64_t band_bytes;
};

/// What the record must hold: the stream's pixels flattened, then turned.
Bytes hires_model(const Stream& s, int rotation)
{
    // Flattening comes first, on the delivered rows, so the turn moves pixels that no longer hold
    // an alpha sample.
    const ConverterRasterHeader& h = s.header;
    const int colours = h.samples_per_pixel - h.alpha;
    const std::size_t pixel = std::size_t(colours) * h.bytes_per_sample;
    Bytes flat(std::size_t(h.data_columns) * h.data_rows * pixel);
    if (h.alpha)
        FlattenAlphaOverWhite(s.rows, flat, colours, h.bytes_per_sample, PaperOf(h));
    else
        flat = s.rows;
    // Copies, because turned_left exchanges what it is given.
    int columns = h.data_columns, rows = h.data_rows;
    return turned_left(flat, columns, rows, pixel, rotation == 3 ? 3 : rotation);
}

// Reads the whole record from offset 0, the same way for memory and for a work file.
Bytes held_pixels(const HiResDataRecord& record)
{
    Bytes held(record.ByteSize());
    record.Read(0, held);
    return held;
}

} // namespace

TEST(HiResRead, FillsMemoryAndWorkFilesTurnedAndFlattened)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // Four turns, two kinds of storage, five pixel formats and three band sizes give 120 cases.
    std::vector<HiResCase> cases;
    for (int rotation = 0; rotation < 4; ++rotation)
        for (bool in_file : {false, true})
            for (const auto& [samples, bytes, alpha] :
                 {std::tuple{3, 1, false}, {4, 2, false}, {5, 1, true}, {4, 2, true}, {1, 2, false}})
                // Bands of one, of three and of all rows.
                for (std::uint64_t band : {std::uint64_t(1), std::uint64_t(3 * 7 * 10), kHiResBandBytes})
                    cases.push_back({samples, bytes, alpha, rotation, in_file, band});
    for (const HiResCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.rotation << (c.in_file ? " file " : " memory ") << c.samples
                                        << " samples of " << c.bytes << (c.alpha ? " with alpha" : "") << ", band "
                                        << c.band_bytes);
        // The sides differ, so exchanged columns and rows cannot pass unnoticed.
        Stream s = picture_stream(7, 11, c.samples, c.bytes, c.alpha);
        HiResDataRecord record;
        // The record holds the picture as it lies turned.
        record.width = c.rotation % 2 ? 11 : 7;
        record.height = c.rotation % 2 ? 7 : 11;
        record.channels = c.samples - c.alpha;
        record.bytesPerSample = c.bytes;
        record.rotation = c.rotation;
        // The numbers above come first, because the storage has to be as large as they say.
        c.in_file ? record.HoldInWorkFile(folder) : record.HoldInMemory();
        InputStream in(s.bytes());
        std::vector<int> percents;
        const HiResOutcome outcome = ReadHiResData(
            in, record, [&](int percent) { percents.push_back(percent); }, c.band_bytes);
        ASSERT_TRUE(outcome.complete) << outcome.failure;
        EXPECT_EQ(held_pixels(record), hires_model(s, c.rotation));
        // Reports come at every 16th row, and a picture of 11 rows ends before the second one.
        EXPECT_THAT(percents, ElementsAre(0));
    }
}

namespace {

/// A line of the process's status in bytes ("VmRSS:", "VmHWM:"); nothing where the system does not say.
std::optional<std::uint64_t> StatusBytes(std::string_view key)
{
    // A line reads like "VmRSS:   1234 kB". The conversion skips the blanks and stops at the unit;
    // the factor turns it into bytes.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stoull(line.substr(key.size())) * 1024;
    return std::nullopt;
}

} // namespace

TEST(HiResRead, TurnsAPictureInMemoryWithLittleBesideIt)
{
    // 2000 x 3000 pixels of 16-bit RGB, 36 MB, delivered lying on their side: a band of all its rows would hold a
    // second picture while the first is filled.
    const Stream s = picture_stream(3000, 2000, 3, 2);
    // Serialised before the first measurement, so that neither the stream nor this copy counts as
    // added by the read.
    const Bytes bytes = s.bytes();
    HiResDataRecord record;
    record.width = 2000;
    record.height = 3000;
    record.channels = 3;
    record.bytesPerSample = 2;
    record.rotation = 1;
    record.HoldInMemory();
    InputStream in(bytes);
    // From here on the peak counts afresh; the record's pages become resident as they are written.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::optional<std::uint64_t> before = StatusBytes("VmRSS:");
    const std::optional<std::uint64_t> reset = StatusBytes("VmHWM:");
    // Linux resets the peak by clear_refs' 5 from 4.0 on: the measure this test stands on.
    ASSERT_TRUE(before && reset && *reset <= *before + (1 << 20))
        << "this kernel keeps no peak of resident memory that can be reset (/proc/self/clear_refs, Linux 4.0)";
    ASSERT_TRUE(ReadHiResData(in, record).complete);
    // The growth of the peak as a multiple of the picture's 36 MB.
    const double added = static_cast<double>(*StatusBytes("VmHWM:") - *before) / record.ByteSize();
    // The lower bound guards the measurement: the record's own pages must show up in it, or the
    // upper bound would prove nothing.
    EXPECT_GT(added, 0.9);
    // Leaves about 7 MB for the bands and buffers. A second whole picture beside the record would
    // bring the figure near 2.
    EXPECT_LT(added, 1.2);
}

TEST(HiResRead, RecordsWhatStopsIt)
{
    // Makes a record for an 8-bit picture that is not turned. The checks below rely on memory that
    // reads as zero where nothing was written.
    const auto record_for = [](int width, int height, int channels) {
        auto record = std::make_unique<HiResDataRecord>();
        record->width = width;
        record->height = height;
        record->channels = channels;
        record->bytesPerSample = 1;
        record->HoldInMemory();
        return record;
    };
    // A file that changed since it was measured.
    {
        const Stream s = picture_stream(8, 4, 3);
        InputStream in(s.bytes());
        // The record was measured with five rows and the stream has four. The mismatch must be
        // found from the header, before a pixel is written, and the failure names the size that
        // came.
        const auto record = record_for(8, 5, 3);
        const HiResOutcome outcome = ReadHiResData(in, *record);
        EXPECT_FALSE(outcome.complete);
        EXPECT_THAT(outcome.failure, testing::HasSubstr("8 x 4"));
        EXPECT_THAT(held_pixels(*record), testing::Each(0));
    }
    // One that ends early keeps the rows that came.
    {
        Stream s = picture_stream(8, 4, 3);
        // Two whole rows of 24 bytes and 5 bytes of the third.
        s.rows.resize(8 * 3 * 2 + 5);
        InputStream in(s.bytes());
        const auto record = record_for(8, 4, 3);
        const HiResOutcome outcome = ReadHiResData(in, *record);
        EXPECT_EQ(outcome.failure, "Error during reading hi res data.");
        const Bytes held = held_pixels(*record);
        // The two whole rows, 48 bytes, are kept; the broken third leaves no trace in the record.
        EXPECT_TRUE(std::equal(held.begin(), held.begin() + 48, s.rows.begin()));
        EXPECT_THAT(std::vector(held.begin() + 48, held.end()), testing::Each(0));
    }
    // A cancel before the first row reads nothing.
    {
        const Stream s = picture_stream(8, 40, 3);
        InputStream in(s.bytes());
        const auto record = record_for(8, 40, 3);
        // Set before the call, so the read has to look at it before it stores the first row. The
        // outcome tells this from a failure by its own flag.
        record->cancel = true;
        const HiResOutcome outcome = ReadHiResData(in, *record);
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_THAT(held_pixels(*record), testing::Each(0));
    }
    // Progress of a long read stops below 98 percent, at every 16th row.
    {
        // With 100 rows the row's number is also the percentage, so the list below shows the rows
        // at which reports came; 96 is the last multiple of 16.
        const Stream s = picture_stream(2, 100, 1);
        InputStream in(s.bytes());
        const auto record = record_for(2, 100, 1);
        std::vector<int> percents;
        ASSERT_TRUE(ReadHiResData(in, *record, [&](int percent) { percents.push_back(percent); }).complete);
        EXPECT_THAT(percents, ElementsAre(0, 16, 32, 48, 64, 80, 96));
    }
}

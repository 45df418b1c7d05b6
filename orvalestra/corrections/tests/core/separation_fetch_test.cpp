#include "corrections/core/separation_fetch.h"
#include "formats/byte_io.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace ov::app {
namespace {

using testing::ElementsAre;

/// A separated page of two planes as the converter writes it: big-endian header words, a profile of three bytes, the
/// count, the rows of both planes in turn and the names.
Bytes TwoPlanes(int columns, int rows)
{
    ByteWriter out(std::endian::big);
    out.i32(rows).i32(columns).i32(4).i32(1).i32(0).u32(0).i32(0).i32(3);
    out.i32(rows).i32(columns).f32(1).f32(1);
    out.bytes(std::string_view("icc"));
    out.bytes(ByteWriter(std::endian::little).i32(2).data());
    for (int row = 0; row < rows; ++row) {
        out.bytes(Bytes(columns, static_cast<std::uint8_t>(row)));
        out.bytes(Bytes(columns, static_cast<std::uint8_t>(100 + row)));
    }
    out.bytes(std::string_view("Gold\nWhiteUC\n"));
    return out.take();
}

std::filesystem::path Saved(const test::TempDir& folder, const Bytes& bytes)
{
    const std::filesystem::path path = folder / "stream";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(SeparationFetch, ReadsWhatTheConverterWritesAndNothingOfAFailure)
{
    const test::TempDir folder;
    const Bytes stream = TwoPlanes(4, 3);
    const std::filesystem::path file = Saved(folder, stream);

    const SeparationFetchOutcome read = FetchSeparations({"/bin/cat", {file.string()}}, {});
    ASSERT_TRUE(read.planes) << read.failure;
    EXPECT_THAT(read.planes->names, ElementsAre("Gold", "WhiteUC"));
    EXPECT_EQ(read.planes->planes[1], (Bytes{100, 100, 100, 100, 101, 101, 101, 101, 102, 102, 102, 102}));

    const SeparationFetchOutcome cut =
        FetchSeparations({"/usr/bin/head", {"-c", std::to_string(stream.size() - 8), file.string()}}, {});
    EXPECT_FALSE(cut.planes);
    EXPECT_EQ(cut.failure, "Can't read plane in read_separ.");
    EXPECT_FALSE(FetchSeparations({"/bin/false", {}}, {}).planes);
    const SeparationFetchOutcome absent = FetchSeparations({folder / "pdfraster", {}}, {});
    EXPECT_FALSE(absent.planes);
    EXPECT_THAT(absent.failure,
                testing::StartsWith("Error: couldn't establish connection with pdfraster in read_separs(), "));

    const SeparationFetchOutcome large = FetchSeparations({"/bin/cat", {file.string()}}, {.byte_limit = 20});
    EXPECT_TRUE(large.tooLarge);
    EXPECT_FALSE(large.planes);
}

TEST(SeparationFetch, AStopEndsTheConverterAtOnce)
{
    Interrupter stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop.raise();
    });
    const auto start = std::chrono::steady_clock::now();
    const SeparationFetchOutcome outcome = FetchSeparations({"/bin/sleep", {"30"}}, {}, {.interrupter = &stop});
    stopper.join();
    EXPECT_FALSE(outcome.planes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

SeparationStream Fetched(int columns, int rows, std::vector<Bytes> planes, std::vector<std::string> names)
{
    SeparationStream stream;
    stream.columns = columns;
    stream.rows = rows;
    stream.planes = std::move(planes);
    stream.names = std::move(names);
    return stream;
}

TEST(SeparationFetch, EachListKeepsTheSizeOfItsOwnPlanes)
{
    SeparationPlaneSet set;
    // A quarter-turned page: 3 x 2 planes, which lie 2 x 3 before the turn.
    StoreSeparationFetch(set, Fetched(3, 2, std::vector<Bytes>(4, Bytes(6, 1)), {"C", "M", "Y", "K"}), true, 1, true);
    EXPECT_EQ(set.screenSize, (ViewSize{3, 2}));
    EXPECT_EQ(set.beforeRotation, (ViewSize{2, 3}));

    // At the printer's resolution with a white underlay: the white, scaled to the screen planes, is their fifth.
    Bytes white(6 * 4);
    for (std::size_t i = 0; i < white.size(); ++i)
        white[i] = static_cast<std::uint8_t>(i);
    std::vector<Bytes> printer(4, Bytes(24, 2));
    printer.push_back(white);
    StoreSeparationFetch(set, Fetched(6, 4, printer, {"C", "M", "Y", "K", "WhiteUC"}), false, 1, true);
    EXPECT_EQ(set.printerSize, (ViewSize{6, 4}));
    EXPECT_EQ(set.screenSize, (ViewSize{3, 2})) << "kept, as the screen planes are";
    ASSERT_EQ(set.screen.size(), 5u);
    // Rows 0 and 2 and columns 0, 2 and 4 of the white.
    EXPECT_EQ(set.screen[4], (Bytes{0, 2, 4, 12, 14, 16}));
    EXPECT_EQ(set.screen[0], Bytes(6, 1));

    // A second printer fetch replaces the fifth plane rather than adding a sixth.
    printer.back() = Bytes(24, 9);
    StoreSeparationFetch(set, Fetched(6, 4, printer, {"C", "M", "Y", "K", "WhiteUC"}), false, 1, true);
    ASSERT_EQ(set.screen.size(), 5u);
    EXPECT_EQ(set.screen[4], Bytes(6, 9));
    EXPECT_EQ(set.names.back(), "WhiteUC");
}

} // namespace
} // namespace ov::app

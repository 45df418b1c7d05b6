// Feeds the request loop a client's whole input, against a spool folder with a queued and a saved job.
//
//     python3 make_seeds.py CORPUS && TMPDIR=/dev/shm request_loop_fuzzer CORPUS
#include "formats/spool_folder.h"
#include "platform/files.h"
#include "spool/server/server.h"
#include "tests/support/support.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOptionFile = "J job\nh 0\nu 0\nH host\nU user\nO -N\n";

// Rebuilds the folders from nothing, so that what one input changed cannot reach the next, and a
// failing input fails again on its own. Job 1 is queued, job 2 is saved.
void lay_out_spool_folder(const ov::test::TempDir& root)
{
    for (const char* folder : {"spool", "color", "run"})
        fs::remove_all(root / folder);
    root.write("spool/tmp/f", "file");
    root.write("spool/printers/P/que", "r-1\n");
    for (const char* file : {"reqs/r-1", "reqs/d-1", "saved/r-2", "saved/d-2", "imgs/d-2-img0", "previews/p-2"})
        root.write(fs::path("spool/printers/P") / file, kOptionFile);
}

// Aborts on a name outside the list, which the fuzzer counts as a crash. A listed name that is
// missing passes.
void require_only(const fs::path& folder, std::initializer_list<std::string_view> names)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (std::find(names.begin(), names.end(), entry.path().filename().native()) == names.end())
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both are made once and serve all later inputs of the process.
    static const ov::test::TempDataRoot root;
    static const ov::Fd nowhere = ov::open_file("/dev/null", ov::Open::Append);
    lay_out_spool_folder(root);

    ov::InputStream in(ov::Bytes(data, data + size));
    ov::OutputStream out(nowhere.get());
    // trusted keeps its default of false, so the input is handled as if it came over the network.
    ov::print_server::serve(in, out, {.scheduler = "/no/scheduler", .second_connection_wait = ov::Duration(1)});

    // A stray file or folder at these levels shows here: spool/printers/Q, for one, ends the run.
    require_only(root.path(), {"spool", "color", "run"});
    require_only(ov::spool_folder(), {"printers", "tmp", "log"});
    require_only(ov::spool_printers_folder(), {"P"});
    return 0;
}

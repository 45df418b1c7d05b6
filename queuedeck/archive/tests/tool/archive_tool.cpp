// Archives and restores saved jobs of the data root in ZEDIDIRI without the viewer's windows, for the end-to-end tests.
//
//     archive_tool archive PRINTER JOB FOLDER            archives the saved job into FOLDER/Job_JOB_PRINTER
//     archive_tool restore PRINTER JOB_FOLDER SOURCES    prints the restored job's number
//
// A failure prints its message and ends with exit code 1.

#include "queuedeck/archive/job_archive.h"
#include "queuedeck/archive/job_restore.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace ov::queuedeck;
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 4 && words[0] == "archive") {
            archive_job(ov::QueueFolder(words[1]), std::stoi(words[2]), words[3], {});
            return 0;
        }
        if (words.size() == 4 && words[0] == "restore") {
            const std::optional<ArchivedJob> archived = recognise_archived_job(words[2]);
            if (!archived) {
                std::fputs("Chosen folder has no job data.\n", stderr);
                return 1;
            }
            std::printf("%d\n", restore_job(*archived, ov::QueueFolder(words[1]), words[3]));
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fputs("usage: archive_tool archive PRINTER JOB FOLDER | restore PRINTER JOB_FOLDER SOURCES\n", stderr);
    return 2;
}

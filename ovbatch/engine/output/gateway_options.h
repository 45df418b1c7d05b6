// How a job's settings reach a gateway. Which options a gateway knows differs from family to family, and a letter
// that a gateway does not know would end its scan, so each family is a row of one table.
#pragma once

#include "formats/job_description.h"
#include "imaging/inverted_lab.h"

namespace ov::engine {

/// The option letter for each setting; 0 where the family has none.
struct GatewayLetters {
    char resolution = 0;
    char quality = 0;
    char ink_set = 0;
    char paper_source = 0;
    char media_name = 0;
    char page_size = 0;
    char width = 0;
    char length = 0;
    char sheet = 0;
    char autocut = 0;
    char borderless = 0;
    char center_margins = 0;
    char inked_area = 0;
    char profile = 0;
    char ink_limit = 0;
    char job_name = 0;
    /// Without it, a job that prints to a folder never reaches the gateway: the engine writes the file itself.
    char file = 0;
    /// `width` and `length` take the printable size, the page less the job's margins, instead of the page's.
    bool printable_size = false;
};

struct GatewayFamily {
    /// The program that the models' names are links to.
    std::string_view program;
    GatewayLetters letters;
    /// The switches, each with a number, that the printer options dialog can write for this family.
    std::string_view extra_switches;
    /// Those that stand alone.
    std::string_view extra_flags;
    /// Its query reply tells whether the ink set is one of the gray sets.
    bool reports_gray_ink_sets = false;
    /// It makes use of the job's printer context or XML.
    bool reads_block = false;
    /// It takes the pages of the gray ink sets 2 and 3 as inverted CIELAB, which it turns back into RGB through this
    /// row; its query reply does not say so.
    const imaging::LabMatrix* gray_ink_sets_as_lab = nullptr;
};

/// Null for a program that the engine cannot drive.
const GatewayFamily* find_gateway_family(std::string_view program);

/// What the engine adds to the description's settings.
struct GatewayFiles {
    /// Either may be empty.
    std::filesystem::path profile;
    std::filesystem::path output;
};

/// With `context_follows`, the job's printer context comes on the query's standard input, after `-z`.
std::vector<std::string> query_arguments(const GatewayFamily& family, const std::string& printer,
                                         const JobHeaderRecord& header, bool context_follows = false);
std::vector<std::string> print_arguments(const GatewayFamily& family, const std::string& printer,
                                         const JobDescription& job, const GatewayFiles& files);

} // namespace ov::engine

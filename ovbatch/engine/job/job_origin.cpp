/*
 * Holds a job that came over the network to the files that it may use. Each public function reads
 * the job's origin anew from the option file and returns at once for any other job.
 * confine_to_origin checks pictures and profiles and settles the print folder, confine_drawings
 * searches the text of drawings for outside references, and confine_cut checks contour names. The
 * first breach throws, so nothing is silently dropped from the job.
 */
#include "ovbatch/engine/job/job_origin.h"

#include "formats/option_file.h"
#include "formats/text.h"
#include "ovbatch/engine/failure.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/settings.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace ov::engine {
namespace {

/// The option file "r-N" lies beside the description "d-N".
JobOrigin origin_of(const fs::path& request)
{
    const std::string name = request.filename();
    if (!name.starts_with("d-"))
        return {};
    // Only the first letter changes: "d-12" leads to "r-12" in the same folder.
    const fs::path option_file = request.parent_path() / ("r" + name.substr(1));
    std::error_code ignored;
    if (!fs::is_regular_file(option_file, ignored))
        return {};
    // An option file that is there but cannot be read stops the job, as its origin would otherwise
    // be unknown.
    try {
        return get_origin(read_file(option_file));
    } catch (const std::system_error& error) {
        fail("couldn't open {} ({}).", option_file.string(), error.code().message());
    }
}

// The mark need not open the file, but it must lie wholly within the first 1024 bytes.
bool holds_pdf(std::string_view content)
{
    constexpr std::size_t kHeaderRoom = 1024;
    return content.substr(0, kHeaderRoom).find("%PDF-") != content.npos;
}

/// What follows `at` up to its end, past blanks, an equals sign and a quote where they stand.
std::string_view reference_at(std::string_view text, std::size_t at, std::string_view ends)
{
    text.remove_prefix(at);
    // If only skipped characters are left, the search gives npos; the minimum turns that into the
    // whole rest, and the reference is empty. After "href", the text ="a.png" gives a.png.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n=\"'"), text.size()));
    return text.substr(0, text.find_first_of(ends));
}

// A leading # points to a part of the same drawing, and a data: reference carries its content with
// it.
bool refers_to_itself(std::string_view reference)
{
    return reference.empty() || reference.starts_with('#') || starts_with_ignoring_case(reference, "data:");
}

/// The first reference of the drawing to anything beyond itself, if any. A reference that is not plainly to the drawing
/// itself counts, character entities and all.
std::optional<std::string> outside_reference(std::string_view drawing)
{
    // An entity can stand for text that the search below would not recognise, so its mere
    // declaration is enough to refuse the drawing.
    if (drawing.find("<!ENTITY") != drawing.npos)
        return "an entity";
    // Marks are found in the lowered copy but references are cut from the original, so both must
    // have the same length. The message then shows the reference as it was written.
    const std::string lower = to_lower(drawing);
    // Each mark has its own closing characters. "@import url(#a)" passes the search for "url(" but
    // not the one for "@import", where the reference reads "url(#a)" and does not begin with #.
    for (const auto& [mark, ends] : {std::pair<std::string_view, std::string_view>{"href", "\"' \t\r\n>"},
                                     {"url(", ")\"'"},
                                     {"@import", ";\"' \t\r\n"}}) {
        for (std::size_t at = lower.find(mark); at != lower.npos; at = lower.find(mark, at + 1)) {
            const std::string_view reference = reference_at(drawing, at + mark.size(), ends);
            if (!refers_to_itself(reference))
                return std::string(reference);
        }
    }
    return std::nullopt;
}

} // namespace

void confine_drawings(const JobDescription& job, const JobFiles& files, const CommandLine& command_line)
{
    if (!origin_of(command_line.request).network)
        return;
    // The two lists run in parallel: files[block] belongs to job.regions[block].
    for (std::size_t block = 0; block < files.size(); ++block) {
        const JobRegionRecord& region = job.regions[block];
        if (files[block].empty() || (region.file_kind != FileKind::Svg && !region.has_side_file()))
            continue;
        std::string content;
        try {
            content = read_file(files[block]);
        } catch (const std::system_error& error) {
            fail("couldn't open the picture {} ({}).", files[block].string(), error.code().message());
        }
        // A side file can be a PDF instead of a drawing, and the search for references does not
        // apply to it.
        if (region.has_side_file() && holds_pdf(content))
            continue;
        if (const std::optional<std::string> reference = outside_reference(content))
            fail("the job came over the network, so its drawing {} may refer to nothing outside itself, not to {}.",
                 files[block].filename().string(), *reference);
    }
}

void confine_cut(const std::vector<std::string>& contour_files, const CommandLine& command_line)
{
    const JobOrigin origin = origin_of(command_line.request);
    if (!origin.network)
        return;
    // Names are compared as exact text, so another spelling of an allowed path is refused.
    for (const std::string& file : contour_files)
        if (std::find(origin.outside_files.begin(), origin.outside_files.end(), file) == origin.outside_files.end())
            fail("the job came over the network, so its cut may use only the contours that it named when it was added "
                 "on this computer, not {}.",
                 file);
}

void confine_to_origin(JobDescription& job, const CommandLine& command_line)
{
    const JobOrigin origin = origin_of(command_line.request);
    if (!origin.network)
        return;
    const auto allowed = [&](const std::string& file) {
        return std::find(origin.outside_files.begin(), origin.outside_files.end(), file) != origin.outside_files.end();
    };
    // Transferred pictures are found by their number, whatever the blocks call them.
    if (!command_line.transferred)
        for (const std::string& file : image_files(job))
            if (!allowed(file))
                fail("the job came over the network, so it may print only the pictures that it brought, not {}.", file);
    // Profiles are checked for transferred jobs as well, because only pictures are found by
    // number.
    for (const std::string& profile : outside_profiles(job))
        if (!allowed(profile))
            fail("the job came over the network, so it may use only the profiles of the colour folder, not {}.",
                 profile);

    if (std::optional<std::string>& folder = job.header.print_to_file) {
        const fs::path prints = prints_folder();
        const fs::path wanted = prints / *folder; // an absolute folder stays as it is
        // This test comes before the folder is created, so a refused job leaves no folder behind.
        // The accepted path then replaces the one in the job's header.
        if (!lies_within(wanted, prints))
            fail("the job came over the network, so it may print to files only in the prints folder, not in {}.",
                 *folder);
        try {
            ensure_folder(wanted);
        } catch (const std::system_error& error) {
            fail("couldn't create {} ({}).", wanted.string(), error.code().message());
        }
        *folder = wanted;
    }
}

} // namespace ov::engine

// The converter options that render one plane of a separated PDF page as a film: no smoothing, the block's profiles
// and output intent, and the separations of its group. The engine prints a film with them and the layout program
// fetches its separations with them, so that a plane on screen differs from the printed one by resolution only.
#pragma once

#include "jobcolour/job_colours.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::jobcolour {

/// The plane that the page rendered through a gray profile stands for.
inline constexpr std::string_view kGrayscalePlane = "Grayscale";

/// Of a stream of separations, which of how many.
struct FilmPlane {
    int index = 0;
    int count = 1;

    auto operator<=>(const FilmPlane&) const = default;
};

struct FilmOptions {
    std::vector<std::string> options;
    /// Nothing for the grayscale plane, which comes as a picture of one channel.
    std::optional<FilmPlane> plane;
};

/// Everything but the page's geometry and resolution. Throws ProgramError with an "Error: " line for an addendum with
/// other options than those of separations, and for a grayscale plane whose block names no gray profile.
FilmOptions film_options(const JobRegionRecord& block, const JobSeparation& plane, JobColours& colours);

/// The separations of the plane's group: all planes of the group are asked for, as an ink that is not named would be
/// mixed into the process colours. Throws as `film_options` does.
FilmOptions separation_options(const JobSeparation& plane);

/// The block's source profiles, and the proofer and the printer named, that the job knows; a PDF page is rendered for
/// the first of these.
void add_profile_options(std::vector<std::string>& options, const JobProfiles& profiles, JobColours& colours,
                         std::string_view proofer, std::string_view printer);
/// Whether the page's output intent is applied, and at which intent.
void add_output_intent(std::vector<std::string>& options, const JobProfiles& profiles);

/// The first of the block's proofer, printer and gray profiles that turns a page gray. Throws as `film_options` does.
std::string gray_profile_name(const JobRegionRecord& block, JobColours& colours);

/// Words between blanks. Double quotes keep blanks in a word, and a backslash escapes a quote or a backslash.
std::vector<std::string> split_addendum(std::string_view text);
/// One word as `split_addendum` gives it back: between double quotes, a quote or a backslash inside escaped.
std::string addendum_word(std::string_view word);

} // namespace ov::jobcolour

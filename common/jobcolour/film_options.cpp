/*
 * Puts together the converter's option list for the film of one plane. The grayscale plane gets
 * colour profiles only, with a gray one as its proofer; other planes also get the output intent
 * and their separation options. An addendum is split into words and checked option by option
 * before its words join the list. addendum_word writes the quoting that split_addendum reads, so
 * the two must change together.
 */
#include "jobcolour/film_options.h"

#include "formats/job_text.h"
#include "formats/text.h"
#include "platform/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ov::jobcolour {

namespace {

constexpr std::string_view kWhitePlane = "WhiteUC";

template <class Value>
void add(std::vector<std::string>& options, std::string_view name, const Value& value)
{
    // Name and value stay separate entries, so a value with blanks needs no quoting here.
    options.emplace_back(name);
    options.push_back(fmt::format("{}", value));
}

/// The addendum comes from outside, and the converter has options that write files. 0 for any that is not allowed.
std::size_t argument_count(std::string_view option)
{
    constexpr std::pair<std::string_view, std::size_t> kAllowed[] = {
        {"-sc", 1}, {"-wuc", 2}, {"-wi", 1}, {"-whiteUC", 1}};
    for (const auto& [name, count] : kAllowed)
        if (option == name)
            return count;
    return 0;
}

} // namespace

std::string gray_profile_name(const JobRegionRecord& block, JobColours& colours)
{
    const JobProfiles& profiles = block.profiles;
    // The order is the preference: proofer, then printer, then the block's gray profile. A name
    // that is unknown, not gray, or whose profile has gray data is passed over.
    for (const std::string& name : {profiles.proofer.name, profiles.printer, profiles.gray.name}) {
        const NamedProfile* found = colours.find(name);
        if (found && found->profile.space() == imaging::ColourSpace::Gray && !found->profile.has_gray_data())
            return name;
    }
    throw ProgramError(
        1, fmt::format("Error: block {} names no gray profile for its plane {}.\n", block.number, kGrayscalePlane));
}

std::vector<std::string> split_addendum(std::string_view text)
{
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!quoted && (text[at] == ' ' || text[at] == '\t')) {
            in_word = false;
            continue;
        }
        // A word begins at its first character that is not a blank, even if that is a quote, so ""
        // yields an empty word. Quotes may also open inside a word: a"b c"d is the single word ab
        // cd.
        if (!std::exchange(in_word, true))
            words.emplace_back();
        const std::string_view rest = text.substr(at);
        // A backslash escapes only a quote or another backslash, inside quotes or out; before
        // anything else it is an ordinary character, so C:\temp stays whole. This test must
        // precede the one for a quote, or an escaped quote would end the quoted part.
        if (rest.starts_with("\\\"") || rest.starts_with("\\\\"))
            words.back() += text[++at];
        else if (text[at] == '"')
            quoted = !quoted;
        else
            words.back() += text[at];
    }
    return words;
}

std::string addendum_word(std::string_view word)
{
    std::string quoted = "\"";
    for (const char c : word) {
        // Spot "A" becomes "Spot \"A\"". Backslashes are doubled too, since one at the end of the
        // word would otherwise escape the closing quote.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

FilmOptions separation_options(const JobSeparation& plane)
{
    std::vector<std::string> options = split_addendum(plane.addendum);
    std::vector<std::string> inks;
    bool has_white = false;
    // Each step passes over an option and its arguments, so an ink that is named like an option is
    // not taken for one.
    for (std::size_t at = 0; at < options.size(); at += 1 + argument_count(options[at])) {
        const std::size_t count = argument_count(options[at]);
        // Besides unknown options this catches missing arguments: -wuc followed by one last word
        // has 0 + 2 >= 2 and is refused.
        if (count == 0 || at + count >= options.size())
            throw ProgramError(1, cannot_parse_message("SEPARATION_ADDENDUM:" + plane.addendum));
        if (options[at] == "-sc")
            inks.push_back(options[at + 1]);
        has_white |= options[at] == "-wuc";
    }

    const bool is_white = has_white && equals_ignoring_case(plane.name, kWhitePlane);
    // A name that is not found gets the number of inks as its index, which is the very place where
    // push_back below puts it. With inks Orange and Green, the plane Violet has index 2 and the
    // count becomes 3.
    const auto index = static_cast<int>(std::find(inks.begin(), inks.end(), plane.name) - inks.begin());
    if (inks.empty() || (!is_white && index == std::ssize(inks))) {
        inks.push_back(plane.name);
        options.insert(options.end(), {"-sc", plane.name});
    }
    options.insert(options.begin(), "-separ");
    // The white underlay follows the inks.
    const auto ink_count = static_cast<int>(inks.size());
    // With inks Orange and Green and a -wuc option, the white plane has index 2 of 3, and Green
    // has index 1 of 3.
    return {std::move(options), FilmPlane{.index = is_white ? ink_count : index, .count = ink_count + has_white}};
}

void add_profile_options(std::vector<std::string>& options, const JobProfiles& profiles, JobColours& colours,
                         std::string_view proofer, std::string_view printer)
{
    const auto add_profile = [&](std::string_view option, std::string_view name) {
        const NamedProfile* found = colours.find(std::string(name));
        // A profile that is not found is left out without an error. The result lets the calls
        // below leave out its intent as well, so no intent is passed without its profile.
        if (found)
            add(options, option, found->path.string());
        return found != nullptr;
    };
    if (add_profile("-brp", profiles.rgb.name))
        add(options, "-bri", profiles.rgb.intent);
    if (add_profile("-bcp", profiles.cmyk.name))
        add(options, "-bci", profiles.cmyk.intent);
    if (add_profile("-bgp", profiles.gray.name))
        add(options, "-bgi", profiles.gray.intent);
    if (add_profile("-pp", proofer))
        add(options, "-pi", profiles.proofer.intent);
    add_profile("-op", printer);
}

void add_output_intent(std::vector<std::string>& options, const JobProfiles& profiles)
{
    // A block that says nothing about embedded intents counts as Ignore, and the rendering intent
    // is passed only with Apply.
    const bool applies = profiles.apply_embedded.value_or(false);
    add(options, "-ep", applies ? "Apply" : "Ignore");
    if (applies)
        add(options, "-ei", profiles.embedded_intent);
}

FilmOptions film_options(const JobRegionRecord& block, const JobSeparation& plane, JobColours& colours)
{
    // Smoothing would fray every edge with screen dots.
    FilmOptions film{{"-aaOff"}, std::nullopt};
    const JobProfiles& profiles = block.profiles;
    if (plane.name == kGrayscalePlane) {
        // The gray profile goes in as the proofer, with the proofer's intent, whichever entry of
        // the block it came from. gray_profile_name throws if there is none. The film's plane
        // stays empty, as no separation is asked for.
        add_profile_options(film.options, profiles, colours, gray_profile_name(block, colours), "");
        return film;
    }
    // Done first, so an addendum that cannot be parsed throws before any profile is looked up. Its
    // options still go last in the list.
    const FilmOptions separations = separation_options(plane);
    add_profile_options(film.options, profiles, colours, profiles.proofer.name, profiles.printer);
    add_output_intent(film.options, profiles);
    film.options.insert(film.options.end(), separations.options.begin(), separations.options.end());
    film.plane = separations.plane;
    return film;
}

} // namespace ov::jobcolour

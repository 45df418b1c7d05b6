/*
 * Reads the command line into Settings through a table that maps each option to an action. Words
 * hands out the arguments one by one, and an action takes as many values from it as its option
 * has. The table and the reading loop therefore share one position, and an action that took too
 * few or too many would shift everything after it.
 */
#include "converters/pdfraster/settings.h"

#include "converters/pdfraster/pdfraster.h"
#include "formats/text.h"

#include <algorithm>
#include <map>

namespace ov::pdfraster {
namespace {

// Values outside these limits are moved to the nearest one, not refused. Text that is no number
// counts as 0, so it gives 50 dpi, or a supersampling of 1. A supersampling of 2.7 is cut to 2.
constexpr double kLowestDpi = 50;
constexpr double kHighestDpi = 1440;
constexpr double kMostSupersampling = 16;

[[noreturn]] void fail_with_usage()
{
    throw ProgramError(ExitCode::Usage, "usage: pdfraster [options] input output\n"
                                        "where options are:\n"
                                        " -hdronly\treturn header information only\n");
}

/// The arguments that are still to be read. Text that is no number counts as 0.
class Words {
public:
    explicit Words(const Arguments& arguments) : arguments_(arguments) {}

    /// The last argument is the document, whatever it looks like.
    bool at_option() const { return next_ + 1 < arguments_.size() && arguments_[next_].starts_with('-'); }

    const std::string& text()
    {
        // Reached when an option has used up the last argument, as in "-dpi 300" with no document
        // after it, or when there are no arguments at all.
        if (next_ >= arguments_.size())
            fail_with_usage();
        return arguments_[next_++];
    }
    int integer() { return leading_number<int>(text()).value_or(0); }
    double number() { return leading_number<double>(text()).value_or(0); }

private:
    const Arguments& arguments_;
    // Starts past the program name.
    std::size_t next_ = 1;
};

using Options = std::map<std::string_view, std::function<void()>>;

// The actions hold references to `s` and `words`, so the table must not outlive either. Options
// given twice overwrite the earlier value, except "-sc" and "-wuc", which add an entry each time.
Options options_for(Settings& s, Words& words)
{
    Options options = {
        {"-outfile", [&] { s.output = words.text(); }},
        {"-page", [&] { s.page = words.integer(); }},

        {"-tn", [&] { s.preview_size = words.integer(); }},
        {"-dpi", [&] { s.dpi = std::clamp(words.number(), kLowestDpi, kHighestDpi); }},
        {"-supersample",
         [&] { s.supersampling = static_cast<int>(std::clamp(words.number(), 1.0, kMostSupersampling)); }},
        {"-xs", [&] { s.x_scale = words.number(); }},
        {"-ys", [&] { s.y_scale = words.number(); }},
        {"-cl", [&] { s.crop.left = words.number(); }},
        {"-ct", [&] { s.crop.top = words.number(); }},
        {"-cw", [&] { s.crop.width = words.number(); }},
        {"-ch", [&] { s.crop.height = words.number(); }},
        {"-rot", [&] { s.quarter_turns = words.integer(); }},
        {"-aaOff", [&] { s.smooth = false; }},

        {"-bgp", [&] { s.gray.path = words.text(); }},
        {"-bgi", [&] { s.gray.intent = words.integer(); }},
        {"-brp", [&] { s.rgb.path = words.text(); }},
        {"-bri", [&] { s.rgb.intent = words.integer(); }},
        {"-bcp", [&] { s.cmyk.path = words.text(); }},
        {"-bci", [&] { s.cmyk.intent = words.integer(); }},
        {"-pp", [&] { s.proofer_profile = words.text(); }},
        {"-op", [&] { s.printer_profile = words.text(); }},
        {"-ep", [&] { s.use_output_intent = words.text() != "Ignore"; }},
        {"-ei", [&] { s.output_intent = words.integer(); }},

        {"-getAlpha", [&] { s.alpha = true; }},
        {"-hdronly", [&] { s.header_only = true; }},
        {"-dump", [&] { s.dump = true; }},
        {"-contours", [&] { s.contours = ContourMode::Find; }},
        {"-contoursOff", [&] { s.contours = ContourMode::Hide; }},

        {"-separ", [&] { s.separate = true; }},
        {"-sc", [&] { s.separations.push_back(words.text()); }},
        {"-wuc",
         [&] {
             // The braces guarantee that the name is read before the number; the arguments of a
             // plain call could be read in either order. Only the low byte of the number counts:
             // 256 leaves the colour ungraded, 257 makes it graded.
             s.underlay.colours.push_back({words.text(), (words.integer() & 0xFF) != 0});
         }},
        {"-whiteUC", [&] { s.underlay.spread_in = words.number(); }},
        {"-wi", [&] { s.underlay.white_ink = words.integer(); }},
        {"-sendSpots", [&] { s.send_spots = true; }},
        {"-sid", [&] { s.send_ink_list = true; }},
        {"-ssl", [&] { s.send_spot_labs = true; }},
    };
    // Callers pass these, and they have no effect here.
    for (const char* name :
         {"-quality", "-bpc", "-vrp", "-vcp", "-vpl", "-redirect", "-vri", "-vci", "-pi", "-eps_width", "-eps_height"})
        options[name] = [&] { words.text(); };
    // These stand alone, while the ones above swallow a value. In the wrong group, an option would
    // eat the next one or leave its value to be taken for the document.
    for (const char* name : {"-profile", "-useinit", "-docmyk"})
        options[name] = [] {};
    return options;
}

} // namespace

Settings parse_command_line(const Arguments& arguments)
{
    Settings settings;
    Words words(arguments);
    // Built after the objects that its actions write to and read from, and used only while both
    // exist.
    const Options options = options_for(settings, words);
    // For "-page 2 in.pdf" the action of "-page" takes the 2, and the loop ends at in.pdf as the
    // last argument. A word without a leading dash ends it earlier and becomes the input.
    while (words.at_option()) {
        const auto option = options.find(words.text());
        if (option == options.end())
            fail_with_usage();
        // The option's own name is already consumed, so the action starts at its first value.
        option->second();
    }
    settings.input = words.text();
    return settings;
}

} // namespace ov::pdfraster

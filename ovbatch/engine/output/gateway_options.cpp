#include "ovbatch/engine/output/gateway_options.h"

#include <fmt/core.h>

namespace ov::engine {
namespace {

/// Every family that has a setting takes it under the same letter; a family's row names the letters it knows.
constexpr GatewayLetters letters_of(std::string_view known, bool printable_size = false)
{
    const auto has = [known](char letter) -> char { return known.find(letter) != std::string_view::npos ? letter : 0; };
    return {.resolution = has('R'),
            .quality = has('d'),
            .ink_set = has('I'),
            .paper_source = has('t'),
            .media_name = has('M'),
            .page_size = has('s'),
            .width = has('w'),
            .length = has('h'),
            .sheet = has('c'),
            .autocut = has('a'),
            .borderless = has('b'),
            .center_margins = has('C'),
            .inked_area = has('D'),
            .profile = has('P'),
            .ink_limit = has('l'),
            .job_name = has('j'),
            .file = has('o'),
            .printable_size = printable_size};
}

constexpr GatewayFamily kFamilies[] = {
    {.program = "gw_stylus7600",
     .letters = letters_of("RdItMswhcabCDPlo"),
     .extra_switches = "Ak",
     .reports_gray_ink_sets = true},
    {.program = "gw_stylus10600", .letters = letters_of("RdIMswhcabCDPl"), .extra_switches = "A"},
    {.program = "gw_stylus10000", .letters = letters_of("RdIMswhcaDPl", true), .extra_switches = "A"},
    // It writes no files, and needs -R to be the raster's resolution.
    {.program = "gw_designjet", .letters = letters_of("RdItMswhcaCDPl"), .reports_gray_ink_sets = true},
    // The SureColor P6000 to P9000 through their system queue.
    {.program = "gw_osdriver", .letters = letters_of("RdItMswhcabDPo"), .extra_switches = "Ak", .extra_flags = "BL"},
    // Any system printer: the job's printer context names it and holds its settings.
    {.program = "vokdriver", .letters = letters_of("RswhPjo"), .reads_block = true},
    // The SureColor P5000, P7500, P9500, P10000 and P20000 through the maker's print-engine kit.
    {.program = "gw_surecolor_htm",
     .letters = letters_of("dItMswhcabCDPljo"),
     .extra_switches = "AkHKLT",
     .extra_flags = "Ov",
     .gray_ink_sets_as_lab = &imaging::kKitLabMatrix},
    // The SureColor P900 and P700 through the maker's print-engine kit.
    {.program = "gw_surecolor_p900",
     .letters = letters_of("dItMswhcbCDPljo"),
     .extra_switches = "g",
     .extra_flags = "OGB",
     .gray_ink_sets_as_lab = &imaging::kKitLabMatrix},
    // It may look for its printer for a while before it reads the raster.
    {.program = "gw_canon_xml",
     .letters = letters_of("dItMswhcabCDPjo"),
     .extra_flags = "L",
     .gray_ink_sets_as_lab = &imaging::kCanonLabMatrix},
};

/// Leaves out the options for which a family has no letter.
class ArgumentList {
public:
    explicit ArgumentList(const std::string& printer) : words{"-p", printer} {}

    void flag(char letter, bool set)
    {
        if (letter && set)
            words.push_back({'-', letter});
    }

    void text(char letter, const std::string& value)
    {
        if (letter && !value.empty())
            words.insert(words.end(), {{'-', letter}, value});
    }

    /// A negative one means that the job leaves the choice to the gateway.
    void index(char letter, int value) { text(letter, value < 0 ? "" : std::to_string(value)); }
    void inches(char letter, float value) { text(letter, fmt::format("{:.4f}", value)); }

    std::vector<std::string> words;
};

/// These words come from outside, and a gateway has options that send or write any file.
void add_extra_switches(ArgumentList& list, const GatewayFamily& family, std::string_view extra)
{
    const std::vector<std::string_view> words = split_words(extra);
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        if (word.size() != 2 || word[0] != '-')
            continue;
        if (family.extra_flags.find(word[1]) != std::string_view::npos)
            list.flag(word[1], true);
        else if (family.extra_switches.find(word[1]) != std::string_view::npos && at + 1 < words.size() &&
                 parse_number<double>(words[at + 1]))
            list.text(word[1], std::string(words[++at]));
    }
}

} // namespace

const GatewayFamily* find_gateway_family(std::string_view program)
{
    for (const GatewayFamily& family : kFamilies)
        if (family.program == program)
            return &family;
    return nullptr;
}

std::vector<std::string> query_arguments(const GatewayFamily& family, const std::string& printer,
                                         const JobHeaderRecord& header, bool context_follows)
{
    ArgumentList list(printer);
    list.index(family.letters.ink_set, header.ink_set);
    list.flag('q', true);
    list.flag('z', context_follows);
    return list.words;
}

std::vector<std::string> print_arguments(const GatewayFamily& family, const std::string& printer,
                                         const JobDescription& job, const GatewayFiles& files)
{
    const JobHeaderRecord& header = job.header;
    const GatewayLetters& letter = family.letters;
    ArgumentList list(printer);
    list.text(letter.resolution, fmt::format("{:.0f}", header.dpi));
    list.index(letter.quality, header.media_type);
    list.index(letter.ink_set, header.ink_set);
    list.index(letter.paper_source, header.paper_source);
    list.text(letter.media_name, header.media_name);
    if (letter.page_size && header.media_size.value_or(-1) >= 0) {
        list.index(letter.page_size, *header.media_size);
    } else {
        const JobPageMargins margins =
            letter.printable_size ? header.margins.value_or(JobPageMargins()) : JobPageMargins();
        list.inches(letter.width, header.custom_width_in - margins.left - margins.right);
        list.inches(letter.length, header.custom_length_in - margins.top - margins.bottom);
    }
    list.flag(letter.sheet, header.cut_sheet);
    list.flag(letter.autocut, header.autocut);
    list.flag(letter.borderless, header.borderless);
    list.flag(letter.center_margins, header.center_margins);
    list.flag(letter.inked_area, header.inked_area);
    list.text(letter.profile, files.profile);
    list.index(letter.ink_limit, job.regions.front().ink_reduction.front());
    list.text(letter.job_name, header.job_name);
    list.text(letter.file, files.output);
    add_extra_switches(list, family, header.extra_params);
    return list.words;
}

} // namespace ov::engine

/*
 * Checks how a separation's name and addendum become option words for rendering one film, and
 * which plane of the output that film is. The addendum is split into words, checked, and put after
 * "-separ"; the block's profiles add their options in front. A grayscale film takes another path,
 * with no separation options and no plane.
 */
#include "jobcolour/film_options.h"
#include "platform/program.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::jobcolour {
namespace {

using testing::ElementsAre;

JobSeparation Plane(std::string name, std::string addendum = "")
{
    JobSeparation plane;
    plane.name = std::move(name);
    plane.addendum = std::move(addendum);
    return plane;
}

TEST(FilmOptions, AskForEveryPlaneOfTheGroupAndFindTheirOwn)
{
    const FilmOptions named = separation_options(Plane("Gold", "-sc Cyan -sc \"Pantone 871 C\" -sc Gold"));
    EXPECT_THAT(named.options, ElementsAre("-separ", "-sc", "Cyan", "-sc", "Pantone 871 C", "-sc", "Gold"));
    // Gold is the third of three planes: index 2 counted from zero, then the count.
    EXPECT_EQ(named.plane, (FilmPlane{2, 3}));

    // A plane that the addendum leaves out is added last; the white underlay's plane follows the inks.
    EXPECT_EQ(separation_options(Plane("Black", "-sc Cyan")).plane, (FilmPlane{1, 2}));
    const FilmOptions white = separation_options(Plane("whiteuc", "-sc Gold -wuc Gold 1 -whiteUC -0.01"));
    // The one ink, Gold, is plane 0, so the white underlay is plane 1 of 2.
    EXPECT_EQ(white.plane, (FilmPlane{1, 2}));
    EXPECT_THAT(white.options, ElementsAre("-separ", "-sc", "Gold", "-wuc", "Gold", "1", "-whiteUC", "-0.01"));
    // Within quotes a backslash makes the next quote or backslash a plain character, so the whole
    // stays one word.
    EXPECT_THAT(split_addendum(R"(-sc "a \"b\" \\c")"), ElementsAre("-sc", R"(a "b" \c)"));
    // A word written for the addendum comes back as it was, whatever it holds.
    for (const std::string word : {"\xC3\x89mail \"$(x)", R"(back\slash \" end\)", ""})
        EXPECT_THAT(split_addendum("-sc " + addendum_word(word)), ElementsAre("-sc", word)) << word;

    // The addendum comes from outside: an option that writes a file, or one cut short, is refused.
    for (const char* hostile : {"-sc Cyan -outfile /tmp/x", "-wuc Gold", "Cyan"})
        EXPECT_THROW(separation_options(Plane("Cyan", hostile)), ProgramError) << hostile;
}

TEST(FilmOptions, RenderAFilmUnsmoothedInTheBlocksProfilesAndAGrayscaleThroughItsGrayProfile)
{
    const test::TempDataRoot root;
    const std::string printer = (test::build_dir() / "test_profiles/cmyk_printer.icm").string();
    const std::string gray = (test::product_dir() / "tmpl/color/Gray Gamma 2.2.icc").string();
    JobDescription job;
    JobRegionRecord block;
    block.number = 3;
    block.profiles.printer = printer;
    block.profiles.gray = {gray, 1};
    block.profiles.apply_embedded = true;
    block.profiles.embedded_intent = 2;
    job.regions.push_back(block);
    JobColours colours(job);

    const FilmOptions film = film_options(block, Plane("Gold"), colours);
    EXPECT_THAT(film.options, ElementsAre("-aaOff", "-bgp", gray, "-bgi", "1", "-op", printer, "-ep", "Apply", "-ei",
                                          "2", "-separ", "-sc", "Gold"));
    EXPECT_EQ(film.plane, (FilmPlane{0, 1}));

    const FilmOptions grayscale = film_options(block, Plane(std::string(kGrayscalePlane)), colours);
    // The gray profile appears twice, under -bgp and under -pp, and the CMYK printer's profile not
    // at all.
    EXPECT_THAT(grayscale.options, ElementsAre("-aaOff", "-bgp", gray, "-bgi", "1", "-pp", gray, "-pi", "0"));
    EXPECT_FALSE(grayscale.plane);

    // The job holds its own copy of the block, so this clears the gray profile just in the block
    // passed to film_options. A grayscale film has no profile to go through then, and the call
    // throws.
    block.profiles.gray = {};
    EXPECT_THROW(film_options(block, Plane(std::string(kGrayscalePlane)), colours), ProgramError);
}

} // namespace
} // namespace ov::jobcolour

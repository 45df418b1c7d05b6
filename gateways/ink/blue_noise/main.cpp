// make_threshold_array NAME FILE: writes the source of one of the ink library's threshold arrays.
#include "void_and_cluster.h"

#include "platform/files.h"
#include "platform/program.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::ink {

namespace {

constexpr int kCornerRows = 2;
constexpr int kCornerColumns = 8;

// What sets one array apart from another. The values in the corner lie between 0 and `top` and
// must differ, since each becomes the key of a fixed cell.
struct ArrayRecipe {
    std::string_view name;
    int rows;
    int columns;
    int top;
    // How many times wider the blur is across the columns than across the rows.
    double aspect;
    std::uint32_t seed;
    /// The thresholds that the array begins with; the others are grown around them.
    int corner[kCornerRows][kCornerColumns];
};

// clang-format off
constexpr ArrayRecipe kRecipes[] = {
    {.name = "kScreenA", .rows = 256, .columns = 512, .top = 2048, .aspect = 2, .seed = 1,
     .corner = {{0, 280, 1044, 1738, 1256, 313, 1107, 117}, {194, 622, 1203, 761, 1460, 1922, 829, 424}}},
    {.name = "kScreenB", .rows = 512, .columns = 512, .top = 2048, .aspect = 1, .seed = 2,
     .corner = {{0, 1298, 599, 1772, 100, 353, 1152, 1975}, {1043, 1574, 479, 940, 1592, 537, 1326, 182}}},
    {.name = "kScreenC", .rows = 256, .columns = 512, .top = 2048, .aspect = 2, .seed = 3,
     .corner = {{0, 1364, 1629, 754, 1276, 894, 178, 1420}, {1892, 1085, 116, 213, 1931, 278, 1670, 1754}}},
    {.name = "kDesignJetFineScreen", .rows = 512, .columns = 512, .top = 4096, .aspect = 1, .seed = 4,
     .corner = {{0, 3459, 1888, 2191, 3056, 1286, 2560, 1580}, {475, 1026, 2755, 125, 3170, 161, 869, 1366}}},
    {.name = "kDesignJetScreen", .rows = 256, .columns = 256, .top = 2048, .aspect = 1, .seed = 5,
     .corner = {{0, 1532, 442, 926, 333, 1785, 53, 679}, {967, 1325, 1924, 1106, 1488, 1169, 240, 1421}}},
};
// clang-format on

std::string source_of(const ArrayRecipe& recipe)
{
    // Spreads the ranks over the levels 0 to `top`: 256 by 256 cells and a top of 2048 give 65535
    // / 2048, just under 32 ranks to a level.
    const double ranks_per_level = (recipe.rows * recipe.columns - 1.0) / recipe.top;
    BlueNoiseTile tile{.rows = recipe.rows, .columns = recipe.columns, .aspect = recipe.aspect, .seed = recipe.seed};
    // Turns the corner's levels into ranks, which the division below turns back: with those 32
    // ranks to a level, 1532 becomes rank 49023, and that rounds to 1532 again.
    for (int row = 0; row < kCornerRows; ++row)
        for (int column = 0; column < kCornerColumns; ++column)
            tile.fixed_cells[std::lround(recipe.corner[row][column] * ranks_per_level)] = row * recipe.columns + column;

    // A string literal compiles many times faster than a list of numbers.
    std::string thresholds;
    int count = 0;
    for (const int rank : rank_cells(tile)) {
        // A hex escape has no fixed width and ends at the next backslash: 0 and 280 are written as
        // \x0\x118.
        thresholds += fmt::format("\\x{:x}", std::lround(rank / ranks_per_level));
        // Begins a new literal after each row of cells. The one begun after the last row stays
        // empty and adds nothing when the literals are joined.
        if (++count % recipe.columns == 0)
            thresholds += "\"\nu\"";
    }
    return fmt::format("#include \"gateways/ink/screen/threshold_array.h\"\n"
                       "const ov::ink::ThresholdArray ov::ink::{}{{{}, {}, {},\nu\"{}\"}};\n",
                       recipe.name, recipe.rows, recipe.columns, recipe.top, thresholds);
}

int run(const Arguments& arguments)
{
    for (const ArrayRecipe& recipe : kRecipes)
        if (arguments.size() == 3 && arguments[1] == recipe.name) {
            // The whole text is made before replace_file is entered.
            replace_file(std::filesystem::absolute(arguments[2]), source_of(recipe));
            return 0;
        }
    // Reached with an unknown name as well as with a wrong number of arguments.
    throw ProgramError(2, "Usage: make_threshold_array NAME FILE\n");
}

} // namespace

} // namespace ov::ink

int main(int argc, char** argv)
{
    return ov::run_program([&] { return ov::ink::run({argv, argv + argc}); });
}

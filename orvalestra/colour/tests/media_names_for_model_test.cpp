/*
 * Checks the lists of media names per printer model code: nine codes give an empty list, while
 * related codes give equal or shared ones.
 */
#include "colour/records/media_names_for_model.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(MediaNamesForModel, FamiliesThatPrintAlikeShareOneListOfTheMakersNames)
{
    for (const int code : {36, 38, 49, 52, 75, 79, 81, 90, 100})
        EXPECT_TRUE(MediaNamesForModel(code).isEmpty()) << code;
    EXPECT_EQ(MediaNamesForModel(57), MediaNamesForModel(62));
    EXPECT_EQ(MediaNamesForModel(57).size(), 12);
    EXPECT_EQ(MediaNamesForModel(64).size(), 34);
    // Equal texts are not enough here: isSharedWith holds only when both results use the same
    // underlying storage, so two separately built lists would fail.
    EXPECT_TRUE(MediaNamesForModel(74).isSharedWith(MediaNamesForModel(59)));
    EXPECT_EQ(MediaNamesForModel(73), MediaNamesForModel(60));
    EXPECT_EQ(MediaNamesForModel(54).size(), 23) << "a list without a model text";
    EXPECT_EQ(MediaNamesForModel(50)[9], "Premium Glossy Photo Paper(250)");
    EXPECT_EQ(MediaNamesForModel(37)[18], "Tyvek Brillion");
    EXPECT_EQ(MediaNamesForModel(80).back(), "Hagaki");
}

} // namespace
} // namespace ov::app

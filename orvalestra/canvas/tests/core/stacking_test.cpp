/*
 * Exercises reordering of a list of item pointers that runs from back to front, so the last entry
 * is painted on top. The functions edit the list in place and report either whether anything
 * changed or which item now follows the moved one.
 */
#include "canvas/core/stacking.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

struct Item {
    int id;
};

class Stacking : public ::testing::Test {
protected:
    Stacking()
    {
        // Items are all stored before their addresses are taken, because push_back may reallocate
        // and leave earlier pointers dangling.
        for (int i = 0; i < 10; ++i)
            items.push_back({i});
        for (Item& item : items)
            list.push_back(&item);
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const Item* item : list)
            ids.push_back(item->id);
        return ids;
    }

    std::vector<Item> items;
    std::vector<Item*> list;
};

TEST_F(Stacking, FrontAndBack)
{
    list.resize(3);
    EXPECT_FALSE(BringToFront(list, &items[2]));
    EXPECT_TRUE(BringToFront(list, &items[0]));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(SendToBack(list, &items[1]));
    EXPECT_TRUE(SendToBack(list, &items[0]));
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2}));
    // Item 9 was cut off by the resize, and an item that is not in the list changes nothing.
    EXPECT_FALSE(BringToFront(list, &items[9]));
}

TEST_F(Stacking, AReinsertedItemIsPaintedBelowItsSuccessor)
{
    list.resize(3);
    Item extra{42};
    EXPECT_EQ(InsertAt(list, &extra, 1), &items[1]);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 42, 1, 2}));
    Item top{43};
    // A position past the end appends, and null says that nothing lies above.
    EXPECT_EQ(InsertAt(list, &top, 99), nullptr);
    EXPECT_EQ(Ids().back(), 43);
}

TEST_F(Stacking, ABoundaryMovesBelowWhatItEnclosesOnlyWhenAboveIt)
{
    // At 8, enclosing 4 and 6: to 4, the two move up by one.
    Item* const enclosed[] = {&items[6], &items[4]};
    // The enclosed items are given out of order; the lowest in the list, 4, decides the position.
    EXPECT_EQ(MoveBoundaryBelow(list, &items[8], std::span<Item* const>(enclosed)), &items[4]);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3, 8, 4, 5, 6, 7, 9}));

    // At 2, below both already: it stays.
    std::vector<Item*> before = list;
    EXPECT_EQ(MoveBoundaryBelow(list, &items[2], std::span<Item* const>(enclosed)), nullptr);
    EXPECT_EQ(list, before);

    // Between them: below the lower one.
    Item* const around[] = {&items[1], &items[7]};
    EXPECT_EQ(MoveBoundaryBelow(list, &items[3], std::span<Item* const>(around)), &items[1]);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 3, 1, 2, 8, 4, 5, 6, 7, 9}));
}

} // namespace
} // namespace ov::app

#include "printing/ui/photo_size_menu.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(PhotoSizeMenu, HasEverySizeInOrderAndEachEntryCarriesItsRow)
{
    QMenu menu;
    FillPhotoSizeMenu(menu);
    const QList<QAction*> entries = menu.actions();
    ASSERT_EQ(entries.size(), 23);
    EXPECT_EQ(entries.front()->text(), "8\"x 10\"");
    EXPECT_EQ(entries.back()->text(), "10 cm x 15 cm");
    // The entry is found by its row, so a translated text matches too.
    entries[20]->setText("6 × 9 cm");
    const std::optional<SPhotoPrintSize> size = PhotoSizeOf(*entries[20]);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 2.3622048f);
    EXPECT_EQ(size->height, 3.5433071f);
    QAction stranger("elsewhere");
    EXPECT_FALSE(PhotoSizeOf(stranger));
}

} // namespace
} // namespace ov::app

#include "layout/ui/picture_pages.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace ov::app {
namespace {

constexpr qint64 kMB = 1 << 20;

/// A picture of `side` pixels a side whose every row differs, so that a page read back from the wrong place shows.
QImage gradient(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = qRgba((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255, 255);
    }
    return image;
}

qint64 resident_bytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

/// What a whole read of the pixels gives, as a painter's drawing would read them.
quint64 sum_of(const QImage& image)
{
    quint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += row[x];
    }
    return sum;
}

TEST(PicturePages, AHeldPictureKeepsItsPixelsAndGivesItsMemoryBackWhenNotRead)
{
    PicturePages pages;
    const QImage original = gradient(4096); // 64 MB
    const quint64 expected = sum_of(original);
    QImage held = pages.Hold(original);
    ASSERT_NE(held.constBits(), original.constBits()) << "no work file could be had";
    EXPECT_EQ(held.format(), original.format());
    EXPECT_EQ(held, original);
    EXPECT_EQ(pages.HeldBytes(), original.sizeInBytes());
    // Held once: the same picture again, or a copy of it, is not held a second time.
    EXPECT_EQ(pages.Hold(held).constBits(), held.constBits());
    // A small picture stays as it is.
    const QImage small = gradient(64);
    EXPECT_EQ(pages.Hold(small).cacheKey(), small.cacheKey());

    pages.Touch(held);
    EXPECT_EQ(sum_of(held), expected);
    EXPECT_TRUE(pages.Resident(held));
    const qint64 in_memory = resident_bytes();
    // Nothing reads it: its pages go, whatever the budget, on the thread that runs what `Trim` gives back.
    const std::function<void()> release = pages.Trim([](const uchar*) { return std::nullopt; });
    ASSERT_TRUE(release);
    EXPECT_FALSE(pages.Resident(held));
    release();
    EXPECT_LT(resident_bytes(), in_memory - 48 * kMB);
    // Read again, the pixels are the same.
    EXPECT_EQ(sum_of(held), expected);
    EXPECT_EQ(held, original);

    // The last copy's end gives the file back.
    held = QImage();
    EXPECT_EQ(pages.HeldBytes(), 0);
}

TEST(PicturePages, OverTheBudgetThoseFarthestFromTheViewGoFirstAndThoseBeingReadStay)
{
    PicturePages pages;
    const qint64 each = 1024 * 1024 * 4;
    pages.SetBudget(2 * each + each / 2);
    // Four pictures that the view reads, at these distances; the farthest is being read on another thread.
    std::vector<QImage> held;
    std::map<const uchar*, double> distance;
    for (const double d : {0.0, 400.0, 100.0, 900.0}) {
        held.push_back(pages.Hold(gradient(1024)));
        ASSERT_TRUE(held.back().constBits());
        pages.Touch(held.back());
        distance[held.back().constBits()] = d;
    }
    const std::shared_ptr<void> reading = pages.Reading(held[3]);
    const PicturePages::Distance from_view = [&](const uchar* bits) -> std::optional<double> {
        return distance.at(bits);
    };
    // Of the three that may go, two must for what is left, the one being read counted too, to fit: 400 first, then
    // 100.
    const std::function<void()> release = pages.Trim(from_view);
    ASSERT_TRUE(release);
    release();
    EXPECT_TRUE(pages.Resident(held[0]));
    EXPECT_FALSE(pages.Resident(held[1]));
    EXPECT_FALSE(pages.Resident(held[2]));
    EXPECT_TRUE(pages.Resident(held[3]));
    // Within the budget, with what the canvas holds besides, nothing else goes.
    EXPECT_FALSE(pages.Trim(from_view, each / 4));
    EXPECT_EQ(pages.ResidentBytes(), 2 * each);

    // A picture that goes between the choice and the giving back is passed over.
    pages.SetBudget(0);
    const std::function<void()> late = pages.Trim(from_view);
    ASSERT_TRUE(late);
    held[0] = QImage();
    late();
    EXPECT_TRUE(pages.Resident(held[3]));
    EXPECT_EQ(pages.HeldBytes(), 3 * each);
}

} // namespace
} // namespace ov::app

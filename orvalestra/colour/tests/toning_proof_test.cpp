/*
 * Proofs the tint strip's gray ramp through a gray printer profile and measures the cast and the
 * darkening of the result. A job record carries the toning as pairs of a and b, ProofToningRamp
 * turns it into an image of the ramp's size, and an empty result means that it could not be
 * proofed. The picker view supplies the ramp and is also checked for its height, handles and
 * outline.
 */
#include "colour/model/toning_proof.h"
#include "colour/ui/tint_pickers_view.h"
#include "tests/support/support.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

std::string TestProfile(const std::string& name)
{
    return (test::build_dir() / "test_profiles" / name).string();
}

// Writes the same a and b into all four pairs, so the whole ramp gets one tint. 32768 is neutral
// in both; higher values are warmer and lower ones cooler.
JobRegionRecord Toned(int a, int b)
{
    JobRegionRecord record;
    record.toning.black_point = 0;
    record.toning.gray_range_count = 3;
    record.toning.gray_range_borders = {0.33f, 0.66f};
    for (std::size_t k = 0; k < 8; k += 2) {
        record.toning.gray_ab[k] = a;
        record.toning.gray_ab[k + 1] = b;
    }
    return record;
}

TEST(ToningProof, TheStripShowsTheToningOfAGrayInkSetAndThePlainRampWhenItCannot)
{
    const CTintPickersView view;
    const QImage& ramp = view.RampImage();
    ASSERT_EQ(ramp.size(), QSize(35, 480));
    // Column 17 is the middle of the 35, and the ramp runs from white at the top to almost black
    // at the bottom.
    EXPECT_EQ(QColor(ramp.pixel(17, 0)).value(), 255);
    EXPECT_LE(QColor(ramp.pixel(17, 479)).value(), 1);

    jobcolour::ChainCache chains;
    const std::string gray = TestProfile("gray_printer_qmgd.icm");
    const std::optional<QImage> neutral = ProofToningRamp(ramp, Toned(32768, 32768), gray, chains, std::nullopt);
    ASSERT_TRUE(neutral.has_value());
    ASSERT_EQ(neutral->size(), ramp.size());
    // A warm tint: more a and b than neutral, on the handles' scale.
    const std::optional<QImage> warm = ProofToningRamp(ramp, Toned(34300, 34800), gray, chains, std::nullopt);
    ASSERT_TRUE(warm.has_value());
    int darker = 0;
    double neutral_cast = 0, warm_cast = 0;
    for (int row = 0; row < 480; ++row) {
        const QColor plain = neutral->pixelColor(17, row);
        const QColor toned = warm->pixelColor(17, row);
        neutral_cast = std::max(neutral_cast, std::abs(plain.red() - plain.blue()) * 1.0);
        // Rows 121 to 359 are summed, 239 in all, which is the divisor of the mean below. The ends
        // are left out because paper and full ink show little tint.
        if (row > 120 && row < 360)
            warm_cast += toned.red() - toned.blue();
        // Equal neighbours count as darkening. Of the 479 steps at least 470 must pass, which
        // leaves room for a few small reversals.
        if (row > 0)
            darker += QColor(neutral->pixel(17, row)).value() <= QColor(neutral->pixel(17, row - 1)).value();
    }
    EXPECT_LE(neutral_cast, 6) << "a neutral toning stays gray";
    EXPECT_GT(warm_cast / 239, 4) << "a warm toning shows red over blue in the middle tones";
    EXPECT_GE(darker, 470) << "the ramp darkens downward";

    QString message;
    // A profile that does not exist gives no image and a message instead.
    EXPECT_FALSE(ProofToningRamp(ramp, Toned(32768, 32768), TestProfile("none.icm"), chains, std::nullopt, &message));
    EXPECT_FALSE(message.isEmpty());
}

TEST(ToningProof, ZeroRangesAreASingleTintAndAJobWithoutTheLinesHasThree)
{
    const CTintPickersView view;
    jobcolour::ChainCache chains;
    JobRegionRecord record = Toned(30500, 30500);
    // The paper's knot warm, the others cool.
    record.toning.gray_ab[0] = 35000;
    record.toning.gray_ab[1] = 35000;
    const auto middle_cast = [&](const JobRegionRecord& toned) {
        const std::optional<QImage> proof =
            ProofToningRamp(view.RampImage(), toned, TestProfile("gray_printer_qmgd.icm"), chains, std::nullopt);
        EXPECT_TRUE(proof.has_value());
        // Row 240 is halfway down the strip, and red minus blue is positive for a warm tint and
        // negative for a cool one.
        const QColor colour = proof ? proof->pixelColor(17, 240) : QColor();
        return colour.red() - colour.blue();
    };
    record.toning.gray_range_count = 0;
    record.toning.gray_range_count_given = record.toning.gray_range_borders_given = true;
    EXPECT_GT(middle_cast(record), 3) << "the single tint is the paper's knot";
    // The count in the record is still 0, but it no longer counts as given, so three ranges apply
    // and the middle takes a cool knot.
    record.toning.gray_range_count_given = record.toning.gray_range_borders_given = false;
    EXPECT_LT(middle_cast(record), -3) << "without the lines three ranges take the cool knots";
}

TEST(TintPickersView, RangesGiveTheStripItsHeightAndHandlesAndItsOutlineIsACapsule)
{
    CTintPickersView view;
    EXPECT_EQ(view.height(), 393);
    view.SetRangesCount(0);
    EXPECT_EQ(view.height(), 195);
    EXPECT_EQ(view.FirstHandle(), nullptr);
    // Two ranges need one border between them, so only the first handle exists.
    view.SetRangesCount(2);
    ASSERT_NE(view.FirstHandle(), nullptr);
    EXPECT_EQ(view.SecondHandle(), nullptr);
    EXPECT_DOUBLE_EQ(view.FirstHandle()->y(), 147);
    EXPECT_EQ(view.FirstHandle()->type(), QGraphicsItem::UserType + 1);

    const QPainterPath capsule = CTintPickersView::MakeCapsulePath(QRect(0, 0, 35, 195));
    EXPECT_TRUE(capsule.contains(QPointF(17, 100)));
    EXPECT_TRUE(capsule.contains(QPointF(17, 2)));
    // With half circles of radius 17.5 as ends, this corner is about 23 from the centre at 17.5,
    // 17.5 and so outside, while the point at 17, 2 is 15.5 away and inside.
    EXPECT_FALSE(capsule.contains(QPointF(1, 1))) << "the ends are round";
    EXPECT_FALSE(capsule.contains(QPointF(33, 193)));

    // Without a picture to proof, the strip keeps what it shows.
    view.UpdateTintImage();
    EXPECT_TRUE(view.TintImage().isNull());
}

} // namespace
} // namespace ov::app

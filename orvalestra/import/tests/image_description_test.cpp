/*
 * Checks how an image description starts out, is copied and is cleared. Plain values travel with a
 * copy, while the colour transforms stay with the object they were set on. The reference counts of
 * the transforms serve as proof, as they show how many holders each one has at a given moment.
 */
#include "import/records/image_description.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

icOwned<icXform_t_tag> lab_transform()
{
    icOwned<icXform_t_tag> xform;
    EXPECT_EQ(icMakeLabXform(8, 8, 8, icOut(xform)), icOk);
    return xform;
}

// Fills fields with values that differ both from the defaults and from zero, so that a field lost
// in copying or left over after clearing would be noticed.
CImageDescription read_image()
{
    CImageDescription image;
    image.valid = 1;
    image.sourceKind = 3;
    image.channels = 3;
    image.scaleX = 0.5;
    image.cropWidth = 0.25;
    image.orientation = 1;
    image.reservedWide = 9;
    image.filePath = "/pictures/a.pdf";
    image.previewPixels = QByteArray(12, '\x7f');
    image.spotNames = QStringList{"Gold"};
    return image;
}

TEST(ImageDescription, StartsWithFullScaleAndCrop)
{
    const CImageDescription image;
    EXPECT_EQ(image.valid, 0);
    EXPECT_EQ(image.scaleX, 1.0);
    EXPECT_EQ(image.scaleY, 1.0);
    EXPECT_EQ(image.cropX, 0.0);
    EXPECT_EQ(image.cropY, 0.0);
    EXPECT_EQ(image.cropWidth, 1.0);
    EXPECT_EQ(image.cropHeight, 1.0);
    EXPECT_EQ(image.orientation, 0);
    EXPECT_EQ(image.proofTransform(), nullptr);
}

TEST(ImageDescription, CopiesLeaveTheTransformsWithTheirOwner)
{
    const icOwned<icXform_t_tag> proof = lab_transform();
    const icOwned<icXform_t_tag> input = lab_transform();
    {
        CImageDescription source = read_image();
        source.SetProofTransform(proof.get());
        source.SetInputTransform(input.get());
        // One reference belongs to the test and one to the source, which takes its own when the
        // transform is set.
        EXPECT_EQ(proof->refCount, 2);

        const CImageDescription copy(source);
        EXPECT_EQ(copy.proofTransform(), nullptr);
        EXPECT_EQ(copy.inputTransform(), nullptr);
        EXPECT_EQ(copy.filePath, source.filePath);
        EXPECT_EQ(copy.previewPixels, source.previewPixels);
        EXPECT_EQ(copy.orientation, 1);
        EXPECT_EQ(copy.reservedWide, 9);
        EXPECT_EQ(source.proofTransform(), proof.get());

        CImageDescription target;
        target.SetProofTransform(input.get());
        // Assignment takes over the values but leaves the target's own transforms: its proof
        // transform stays as set, and the source's input transform does not come along.
        target = source;
        EXPECT_EQ(target.sourceKind, 3);
        EXPECT_EQ(target.proofTransform(), input.get());
        EXPECT_EQ(target.inputTransform(), nullptr);

        // Through a queued signal's variant as well.
        const QVariant travelled = QVariant::fromValue(source);
        EXPECT_EQ(travelled.value<CImageDescription>().spotNames, QStringList{"Gold"});
        EXPECT_EQ(travelled.value<CImageDescription>().proofTransform(), nullptr);
        // Still the test and the source: neither the copy, the assignment nor the variant has
        // taken a reference.
        EXPECT_EQ(proof->refCount, 2);
    }
    // The objects of the block are gone and have given their references back, leaving the test's
    // own.
    EXPECT_EQ(proof->refCount, 1);
    EXPECT_EQ(input->refCount, 1);
}

TEST(ImageDescription, ClearingZeroesTheScalesAndCropToo)
{
    CImageDescription image = read_image();
    // Clearing does not bring back the state of a new object: a scale or crop size that starts at
    // 1.0 becomes 0.0.
    image.Clear();
    EXPECT_EQ(image.valid, 0);
    EXPECT_EQ(image.sourceKind, 0);
    EXPECT_EQ(image.scaleX, 0.0);
    EXPECT_EQ(image.scaleY, 0.0);
    EXPECT_EQ(image.cropWidth, 0.0);
    EXPECT_EQ(image.cropHeight, 0.0);
    EXPECT_EQ(image.orientation, 0);
    EXPECT_TRUE(image.filePath.isEmpty());
    EXPECT_TRUE(image.previewPixels.isEmpty());
    EXPECT_TRUE(image.spotNames.isEmpty());
}

} // namespace
} // namespace ov::app

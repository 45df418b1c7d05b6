// The description of one image on its way into the layout: what a converter or the SVG and contour readers found,
// and where automatic placement put it. The opening thread's signals carry it by value to the user-interface thread,
// where a region is made from it.
#pragma once

#include "profilekit/profilekit.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ov::app {

/// The values of a description, which copy like any others.
struct ImageDescriptionFields {
    std::uint8_t valid = 0;
    /// The converter's index in the converter list; 2 SVG, 3 PDF page, 5 border through the PSD converter, 7 contour
    /// document.
    std::int32_t sourceKind = 0;
    std::int32_t sourceColumns = 0;
    std::int32_t sourceRows = 0;
    double widthInches = 0;
    double heightInches = 0;
    /// For SVG files and contour documents, thousandths of an inch.
    std::int32_t pixelColumns = 0;
    std::int32_t pixelRows = 0;
    double placedWidthInches = 0;
    double placedHeightInches = 0;
    std::int32_t previewColumns = 0;
    std::int32_t previewRows = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    /// Colour channels, without alpha.
    std::int32_t channels = 0;
    std::int32_t bytesPerSample = 0;
    /// The alpha and flags words of the converter's raster header.
    std::int32_t alphaWord = 0;
    std::int32_t rasterFlags = 0;
    /// Bit 0: a separation plane made from this description takes its raster width and height exchanged.
    std::int64_t orientation = 0;
    std::int32_t reservedWord = 0;
    std::uint8_t hasAlpha = 0;
    /// Placed position in inches, scene coordinates.
    double posX = 0;
    double posY = 0;
    /// Turn the region a quarter turn to match the cell it was placed in.
    std::uint8_t rotateToCell = 0;
    /// Room was found only for the quarter-turned rectangle.
    std::uint8_t placedRotated = 0;
    double fitScale = 0;
    std::uint8_t fitted = 0;
    std::int64_t reservedWide = 0;
    /// The visible part, as fractions of the image's size.
    double cropX = 0;
    double cropY = 0;
    double cropWidth = 1.0;
    double cropHeight = 1.0;
    std::int32_t pageNumber = 0;
    std::uint32_t regionFlags = 0;
    QString filePath;
    /// Interleaved, `channels` x `bytesPerSample` bytes a pixel.
    QByteArray previewPixels;
    QByteArray embeddedProfile;
    /// One sample a pixel.
    QByteArray previewAlpha;
    /// Spot colours that the PDF converter reported.
    QStringList spotNames;
    /// The colour arguments of the PDF converter's run that gave the pixels; empty when they are not known.
    QStringList pdfColourArguments;
    /// Why a file that could not be read was not, in its reader's words; empty when nobody said.
    QString failure;
};

class CImageDescription : public ImageDescriptionFields {
public:
    CImageDescription() = default;
    /// A copy starts without the transforms: they stay with the description that made them.
    CImageDescription(const CImageDescription& other) : ImageDescriptionFields(other) {}
    /// Takes every value but the transforms, which each side keeps.
    CImageDescription& operator=(const CImageDescription& other)
    {
        ImageDescriptionFields::operator=(other);
        return *this;
    }
    CImageDescription(CImageDescription&&) = default;
    CImageDescription& operator=(CImageDescription&&) = default;

    /// Every number becomes 0, the scales and crop fractions too, and the texts and arrays empty.
    void Clear();

    /// The soft-proof transforms, each one reference that this description releases.
    icXform_t_tag* proofTransform() const { return proofTransform_.get(); }
    icXform_t_tag* inputTransform() const { return inputTransform_.get(); }
    /// Takes a reference of its own.
    void SetProofTransform(icXform_t_tag* xform);
    void SetInputTransform(icXform_t_tag* xform);

private:
    icOwned<icXform_t_tag> proofTransform_;
    icOwned<icXform_t_tag> inputTransform_;
};

} // namespace ov::app

Q_DECLARE_METATYPE(ov::app::CImageDescription)

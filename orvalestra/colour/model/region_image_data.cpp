// What the corrections window's full-resolution reader is told to read of a region's picture.
#include "corrections/core/hires_data_record.h"
#include "formats/converter_stream.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/cv10_region.h"

#include <QDebug>

#include <cstring>
#include <system_error>

namespace ov::app {
namespace {

/// The size that a page's header gives is at 90 dots per inch, enough to say the page's proportions.
constexpr int kHeaderResolution = 90;

} // namespace

void Cv10Region::FillHiResRequest(HiResDataRecord& request) const
{
    const CImageDescription& description = state_.source.description;
    request.path = description.filePath.toStdString();
    request.kind = description.sourceKind;
    request.width = description.pixelColumns;
    request.height = description.pixelRows;
    request.channels = description.channels;
    request.bytesPerSample = description.bytesPerSample;
    request.rotation = state_.placement.rotation;
    request.page = description.pageNumber;
}

bool Cv10Region::ReadHiResPdfRaster(HiResDataRecord& request, const PdfRasterSettings& settings) const
{
    const CImageDescription& description = state_.source.description;
    const std::string path = description.filePath.toStdString();
    CPDFRasterRequest pdf(path, description.pageNumber, settings);
    const ConverterCall call = pdf.MakeHiResCommandLine(kHeaderResolution);
    ConverterRasterHeader header;
    try {
        ConverterProcess converter(call);
        try {
            // A failure header (rows -1) throws as a short stream does.
            header = read_converter_header(converter.stream());
        } catch (const StreamError& error) {
            converter.close();
            qDebug().noquote() << "Error: couldn't read the page's header from pdfraster," << error.what();
            return false;
        }
        converter.close();
    } catch (const std::system_error& error) {
        qDebug().noquote() << QStringLiteral("Error: couldn't establish connection with pdfraster, %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(error.code().value())));
        return false;
    }
    const bool turned = state_.placement.rotation % 2 != 0;
    request.path = path;
    request.kind = description.sourceKind;
    request.width = turned ? header.rows : header.columns;
    request.height = turned ? header.columns : header.rows;
    request.channels = description.channels;
    request.bytesPerSample = description.bytesPerSample;
    request.rotation = state_.placement.rotation;
    request.page = description.pageNumber;
    return true;
}

} // namespace ov::app

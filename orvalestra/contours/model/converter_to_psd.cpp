/*
 * Writes the stored contours into an in-memory document, passes it to the conversion call, and
 * turns progress and outcome into signals; the calling thread is held until `Done`.
 */
#include "contours/model/converter_to_psd.h"

#include "contours/records/contour_files.h"

#include <QDebug>

namespace ov::app {

CConverterToPSD::CConverterToPSD(ConverterCall call, QObject* parent) : QObject(parent), call_(std::move(call)) {}

void CConverterToPSD::ProcessSync(const QString& outputName)
{
    const QByteArray document = WriteContourDocument(contours_, true);
    // `stop_` goes by address, so `Stop` can reach the conversion while this call holds the
    // thread.
    const PsdConversionOutcome outcome = ConvertToPsd(
        call_, bytes_of(document), outputName.toStdString(), [this](int percent) { emit ReportProgress(percent); },
        &stop_);
    if (!outcome.debug_line.empty())
        qDebug().noquote() << QString::fromStdString(outcome.debug_line);
    emit Done(outcome.code, QString::fromStdString(outcome.message));
}

} // namespace ov::app

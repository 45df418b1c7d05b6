// The worker that fetches the full-resolution pixels of a region's picture for the corrections window: the
// converter runs once more without reduction, and every pixel lands turned in the record's memory or work file.
#pragma once

#include "import/core/pdf_raster_request.h"

#include <QThread>

#include <mutex>

namespace ov::app {

/// The run that delivers the record's picture: a PDF page through the PDF converter at full resolution, else the
/// converter of the record's kind.
ConverterCall HiResCallFor(const HiResDataRecord& record, const ConverterList& converters,
                           const PdfRasterSettings& pdf);

class CHiResThread : public QThread {
    Q_OBJECT

public:
    /// The record belongs to the corrections window and outlives the thread.
    CHiResThread(HiResDataRecord& record, ConverterCall call);
    ~CHiResThread() override;

    /// How the last run ended.
    HiResOutcome outcome() const;

signals:
    void ReportProgress(int inPercent);

public slots:
    /// The pixels read so far stay; the converter is ended at once, so that the run ends even while it waits for a
    /// converter that says nothing.
    void RespondToCancelEvent();

protected:
    void run() override;

private:
    HiResDataRecord& record_;
    ConverterCall call_;
    /// The thread's end is told through the toolkit's own locks, which the thread checker does not see; this one it
    /// does.
    mutable std::mutex mutex_;
    HiResOutcome outcome_;
    Interrupter stop_;
};

} // namespace ov::app

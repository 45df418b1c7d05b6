// The conversion of a picture into a Photoshop document with its contour, as an object that lives on a worker thread
// of the save dialog and hears its requests and answers through queued signals.
#pragma once

#include "contours/core/contour_set.h"
#include "contours/core/psd_conversion.h"

#include <QObject>
#include <QString>

namespace ov::app {

class CConverterToPSD : public QObject {
    Q_OBJECT

public:
    explicit CConverterToPSD(ConverterCall call, QObject* parent = nullptr);

    /// Before the request is sent.
    void SetContours(const CContourSet& contours) { contours_ = contours; }
    /// From any thread: a running conversion kills its converter and writes nothing; later ones are refused.
    void Stop() { stop_.raise(); }

public slots:
    /// The whole conversion; ends with exactly one `Done`.
    void ProcessSync(const QString& outputName);

signals:
    void ReportProgress(int percentage);
    /// 0 when the document was written; 1 with the reason when not.
    void Done(int inCode, const QString& message);

private:
    ConverterCall call_;
    CContourSet contours_;
    Interrupter stop_;
};

} // namespace ov::app

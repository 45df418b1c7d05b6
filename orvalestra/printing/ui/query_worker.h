// The description query's worker: it lives on a thread of its own, runs the gateway and hands the parsed answer back.
#pragma once

#include "printing/model/description_fetch.h"

#include <QObject>

Q_DECLARE_METATYPE(ov::app::DescriptionQuery)
Q_DECLARE_METATYPE(ov::app::FetchedDescription)

namespace ov::app {

class CQueryWorker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void resultReady(const ov::app::FetchedDescription& result);

public slots:
    void doWork(const ov::app::DescriptionQuery& query);
};

} // namespace ov::app

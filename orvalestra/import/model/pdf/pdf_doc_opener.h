// Reads the page sizes of a PDF file on the worker thread of its CPDFDocument.
#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>

namespace ov::app {

class CPDFDocOpener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void doOpenDoc(QString inName);

signals:
    /// `status` 1 for success with the sizes in points, one per page, 0 for failure with the reader's reason.
    void docIsOpen(int status, QList<QSizeF> pageSizes, QString failure);
};

} // namespace ov::app

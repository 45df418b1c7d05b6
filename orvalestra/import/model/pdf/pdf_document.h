// The layout program's handle on one PDF file for the page strip and the PDF browser: its pages and their sizes,
// read on a worker thread, and its state as it changes.
#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QThread>

namespace ov::app {

class CPDFDocOpener;

class CPDFDocument : public QObject {
    Q_OBJECT
public:
    enum State { StateNone = 0, StateOpening = 1, StateOpen = 2, StateClosed = 3, StateFailed = 4 };

    explicit CPDFDocument(QObject* parent = nullptr);
    ~CPDFDocument() override;

    void Open(const QString& path);
    void Close();

    int state() const { return state_; }
    /// In points, one per page; valid in StateOpen.
    const QList<QSizeF>& pageSizes() const { return pageSizes_; }
    int pageCount() const { return pageSizes_.size(); }
    /// Why the document did not open, in the reader's words; valid in StateFailed.
    const QString& failure() const { return failure_; }

signals:
    void initiateOpening(QString name);
    void StateChanged(int state);

private slots:
    void docWasOpen(int status, QList<QSizeF> pageSizes, QString failure);

private:
    void setState(int state);

    QThread* thread_;
    CPDFDocOpener* opener_;
    int state_ = StateNone;
    QList<QSizeF> pageSizes_;
    QString failure_;
};

/// The number of pages of a PDF file; 0 when it cannot be read.
int GetPdfPageCount(const QString& path);

} // namespace ov::app

/*
 * Opens a PDF without blocking the caller: Open sends the path to an opener on a worker thread,
 * and docWasOpen takes the answer back on this object's thread. Queued signals carry both ways, so
 * the members need no lock.
 */
#include "import/model/pdf/pdf_document.h"

#include "converters/pdf/document.h"
#include "import/model/pdf/pdf_doc_opener.h"
#include "import/model/pdf/pdf_library_lock.h"

namespace ov::app {

CPDFDocument::CPDFDocument(QObject* parent) : QObject(parent), thread_(new QThread(this)), opener_(new CPDFDocOpener)
{
    // The queued docIsOpen can only carry the list once its type is registered.
    qRegisterMetaType<QList<QSizeF>>();
    connect(this, &CPDFDocument::initiateOpening, opener_, &CPDFDocOpener::doOpenDoc, Qt::QueuedConnection);
    connect(opener_, &CPDFDocOpener::docIsOpen, this, &CPDFDocument::docWasOpen, Qt::QueuedConnection);
    opener_->moveToThread(thread_);
    thread_->start();
}

CPDFDocument::~CPDFDocument()
{
    Close();
    thread_->quit();
    thread_->wait();
    // The opener has no parent, as an object with one cannot change threads, and is deleted only
    // when its thread has stopped.
    delete opener_;
}

void CPDFDocument::Open(const QString& path)
{
    Close();
    setState(StateOpening);
    emit initiateOpening(path);
}

void CPDFDocument::Close()
{
    pageSizes_.clear();
    if (state_ != StateNone)
        setState(StateClosed);
}

void CPDFDocument::docWasOpen(int status, QList<QSizeF> pageSizes, QString failure)
{
    failure_ = status != 0 ? QString() : std::move(failure);
    pageSizes_ = status != 0 ? std::move(pageSizes) : QList<QSizeF>();
    setState(status != 0 ? StateOpen : StateFailed);
}

void CPDFDocument::setState(int state)
{
    state_ = state;
    emit StateChanged(state);
}

int GetPdfPageCount(const QString& path)
{
    try {
        const std::lock_guard lock(pdf_library_lock());
        return pdf::Document(path.toStdString()).page_count();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace ov::app

/*
 * Reads the page sizes under the library lock and answers with a single docIsOpen signal, for
 * success or failure.
 */
#include "import/model/pdf/pdf_doc_opener.h"

#include "converters/pdf/document.h"
#include "import/model/pdf/pdf_library_lock.h"

namespace ov::app {

void CPDFDocOpener::doOpenDoc(QString inName)
{
    QList<QSizeF> sizes;
    try {
        const std::lock_guard lock(pdf_library_lock());
        const pdf::Document document(inName.toStdString());
        for (int page = 0; page < document.page_count(); ++page) {
            const pdf::PageSize size = document.page_size(page);
            sizes.append(QSizeF(size.width_pt, size.height_pt));
        }
    } catch (const std::exception& error) {
        // Unwinding has already closed the document and freed the lock; sizes read before the
        // failure are dropped.
        emit docIsOpen(0, {}, QString::fromStdString(error.what()));
        return;
    }
    emit docIsOpen(1, sizes, {});
}

} // namespace ov::app

// The chain of a linked template: templates dragged in from the editor's templates list, one box each, top to
// bottom in chain order.
#pragma once

#include <QGraphicsView>
#include <QStringList>

#include <vector>

class QMimeData;

namespace ov::app {

class CLink;
class CLinkedTemplate;

class CLinkedTemplatesView : public QGraphicsView {
    Q_OBJECT
public:
    CLinkedTemplatesView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~CLinkedTemplatesView() override;

    /// Only drags from `list` add templates to the chain.
    void SetTemplatesSource(const QWidget* list) { source_ = list; }

    void Clear();
    void Relayout();
    void ShowTemplates(const QStringList& names);
    QStringList TemplateNames() const;
    /// A drop of `data` from `source`: a template from the templates list joins the end of the chain.
    bool TakeDrop(const QMimeData& data, const QObject* source);
    /// Takes the first box of that name out of the chain.
    void Unlink(const QString& name);
    const std::vector<CLinkedTemplate*>& Items() const { return items_; }
    const std::vector<CLink*>& Links() const { return links_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool FromTemplatesList(const QMimeData& data, const QObject* source) const;
    void ClearLinks();

    std::vector<CLinkedTemplate*> items_;
    std::vector<CLink*> links_;
    const QWidget* source_ = nullptr;
};

} // namespace ov::app

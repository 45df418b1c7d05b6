/*
 * Checks the Links tab, where templates are dragged from the editor's list into a chain that is
 * saved as a named file, from the pure layout of boxes and arrows up to the files on disk. The
 * fixture sets up a data root of its own with two templates, and the tests drive the tab as a user
 * would: drops go to the chain view, a name goes into the line edit, buttons are clicked. Results
 * are read back from the chain, the saved list, the message boxes and the bytes written.
 */
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_chain.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/templates/linked_template_item.h"
#include "layout/ui/templates/linked_templates_view.h"
#include "layout/ui/templates/links_widget.h"
#include "layout/ui/templates/template_link_item.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace ov::app {
namespace {

TEST(TemplateChain, StandsTheBoxesCentredOneUnderTheOtherWithArrowsBetween)
{
    // The boxes step by 40, and x is half of what the width leaves beyond 225: (425 - 225) / 2 =
    // 100. A width of 200 leaves nothing, so there is no x.
    const ChainLayout wide = LayOutChain(425, 3);
    EXPECT_EQ(wide.x, 100.0);
    EXPECT_EQ(wide.ys, (std::vector<double>{0, 40, 80}));
    EXPECT_EQ(wide.sceneRect, QRectF(-115, -15, 220, 120));
    EXPECT_FALSE(LayOutChain(200, 3).x.has_value());

    // Ten units come off each end, so 40 to 80 becomes 50 to 70. From (0, 0) to (12, 16) is just
    // 20 long, which the trimming uses up, and a null line results. The bounds add 3 on each side
    // of the line.
    const QLineF line = LinkLine({100, 40}, {100, 80});
    EXPECT_EQ(line, QLineF(100, 50, 100, 70));
    EXPECT_EQ(LinkLine({0, 0}, {12, 16}), QLineF(0, 0, 0, 0));
    EXPECT_EQ(LinkBounds(line), QRectF(97, 47, 6, 26));
    // Pointing down, each head's tip is the line's end and its base lies 5 · sin(60°) along the line.
    const auto heads = LinkArrowHeads(line);
    EXPECT_EQ(heads[0][0], line.p1());
    EXPECT_NEAR(heads[0][1].y(), 50 + 5 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(heads[1][1].y(), 70 - 5 * std::sqrt(3.0) / 2, 1e-9);
}

TEST(TemplateChain, BoxColoursAreDarkSteps)
{
    // Channels are pooled from 200 colours, enough for each of the four steps to turn up; the
    // exact comparison also rules out anything brighter than 153.
    std::set<int> channels;
    for (int i = 0; i < 200; ++i) {
        const QColor colour = RandomTemplateColor();
        EXPECT_EQ(colour.alpha(), 255);
        channels.insert({colour.red(), colour.green(), colour.blue()});
    }
    EXPECT_EQ(channels, (std::set<int>{0, 51, 102, 153}));
}

/// The Links tab over a data root with the templates Poster and Card, and a list of them as the editor shows it.
class LinksTab : public ::testing::Test {
protected:
    // The template files are written before the tab is built. Expectations here are non-fatal
    // ones, as googletest's fatal assertions cannot be used in a constructor. Row 0 is Poster and
    // row 1 is Card, which the tests rely on when they call Dragged.
    LinksTab()
    {
        for (const char* name : {"Poster", "Card"}) {
            CTemplateData record;
            auto frame = std::make_unique<STemplateFrame>();
            frame->width = frame->height = 2;
            record.frames.push_back(std::move(frame));
            EXPECT_EQ(
                CTemplateData::Write(record, QDir(TemplatesFolder()).filePath(QString::fromLatin1(name) + ".xml")), 0);
            new QListWidgetItem(QString::fromLatin1(name), &list);
        }
        tab = std::make_unique<CLinksWidget>(list);
        tab->resize(425, 400);
        tab->show();
    }

    /// What the list's drag of the entry carries.
    std::unique_ptr<QMimeData> Dragged(int row) const
    {
        // The model hands over a new object that the caller must delete, hence the unique_ptr.
        return std::unique_ptr<QMimeData>(list.model()->mimeData({list.model()->index(row, 0)}));
    }

    void Name(const QString& name) { tab->findChild<QLineEdit*>()->setText(name); }
    // Finds the tab's own list of saved chains by skipping the editor's list, should that be among
    // the tab's children. Throwing fails the test at once instead of leaving a null reference to
    // be used.
    QListWidget& Saved() const
    {
        for (QListWidget* found : tab->findChildren<QListWidget*>())
            if (found != &list)
                return *found;
        throw std::runtime_error("no saved list");
    }
    QString Linked(const QString& file) const { return QDir(LinkedTemplatesFolder()).filePath(file); }
    // A file that cannot be opened reads as empty, so two missing files would compare equal; the
    // tests first establish that the file is there.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these members matters: the data root comes first and so outlives the widgets,
    // and the list outlives the tab that was given a reference to it.
    test::TempDataRoot root;
    CTemplatesListWidget list;
    std::unique_ptr<CLinksWidget> tab;
    test::MessageBoxes boxes;
};

TEST_F(LinksTab, PosterDraggedInTwiceIsSavedReopenedByBaseNameAndSavedAgainAlike)
{
    CLinkedTemplatesView& chain = tab->ChainView();
    EXPECT_TRUE(chain.TakeDrop(*Dragged(0), &list));
    EXPECT_TRUE(chain.TakeDrop(*Dragged(0), &list));
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Poster", "Poster"}));
    ASSERT_EQ(chain.Links().size(), 1u);
    // The same centring as in LayOutChain, cut to a whole number. The boxes stand at 0 and 40, so
    // the trimmed link runs from 10 to 30.
    const double x = static_cast<int>((chain.width() - 225) * 0.5);
    EXPECT_EQ(chain.Links()[0]->Line(), QLineF(x, 10, x, 30));

    Name(QStringLiteral("Sets"));
    test::click(*tab, QStringLiteral("Save"));
    test::screenshot(*tab, QStringLiteral("links_tab"));
    const QByteArray saved = Bytes(Linked("Sets.xml"));
    // The exact bytes pin the format: keys are numbered in chain order, which lets the same
    // template appear twice.
    EXPECT_EQ(saved, QByteArray("<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>Name_0</key>\n"
                                "  <string>Poster</string>\n  <key>Name_1</key>\n  <string>Poster</string>\n"
                                " </dict>\n</plist>\n"));
    ASSERT_NE(Saved().currentItem(), nullptr);
    EXPECT_EQ(Saved().currentItem()->text(), QStringLiteral("Sets"));

    test::click(*tab, QStringLiteral("New"));
    EXPECT_TRUE(chain.TemplateNames().isEmpty());
    // Making an entry current is enough to load its chain; no click is needed.
    Saved().setCurrentRow(0);
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Poster", "Poster"}));
    test::click(*tab, QStringLiteral("Save"));
    EXPECT_EQ(Bytes(Linked("Sets.xml")), saved);
    // Saving over the chain's own file raises no question or message.
    EXPECT_TRUE(boxes.take().empty());
}

TEST_F(LinksTab, ABoxStartsADragOutOnlyOncePulledFurtherThanTheStartDragDistance)
{
    CLinkedTemplatesView& chain = tab->ChainView();
    chain.TakeDrop(*Dragged(0), &list);
    ASSERT_EQ(chain.Items().size(), 1u);
    QWidget& viewport = *chain.viewport();
    const QPoint box = chain.mapFromScene(chain.Items()[0]->scenePos());
    // Taken from the running application, so the cases below are built from it and hold for odd
    // and even distances alike.
    const int d = QApplication::startDragDistance();
    // The distance is the pull's Manhattan length, which must pass it.
    const std::pair<QPoint, bool> cases[] = {
        {{d, 0}, false},    {{d / 2, d - d / 2}, false},    {{0, -d}, false},
        {{d + 1, 0}, true}, {{d / 2 + 1, d - d / 2}, true}, {{0, -d - 1}, true},
    };
    // Events are delivered straight to the viewport and handled before sendEvent returns, so the
    // outcome can be checked on the next line.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &event);
    };
    for (const auto& [by, drags] : cases) {
        send(QEvent::MouseButtonPress, box, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, box + by, Qt::NoButton, Qt::LeftButton);
        // A drag that started is a child of the view's viewport until its end is handled.
        EXPECT_EQ(viewport.findChild<QDrag*>() != nullptr, drags) << by.x() << ", " << by.y();
        send(QEvent::MouseButtonRelease, box + by, Qt::LeftButton, Qt::NoButton);
        // A deferred deletion waits for the event loop, which does not run here. Flushing it by
        // hand keeps one case's drag from being found in the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(viewport.findChild<QDrag*>(), nullptr);
    }
    // Pulling a box out does not by itself take it from the chain.
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Poster"}));
}

TEST_F(LinksTab, ANameEndingInAnUpperCaseXmlKeepsItAndGainsTheLowerCaseSuffix)
{
    CLinkedTemplatesView& chain = tab->ChainView();
    chain.TakeDrop(*Dragged(1), &list);
    Name(QStringLiteral("Sets.XML"));
    test::click(*tab, QStringLiteral("Save"));
    EXPECT_TRUE(boxes.take().empty());
    // The suffix test is exact in case: the file is Sets.XML.xml, listed and selected as Sets.XML.
    EXPECT_EQ(QDir(LinkedTemplatesFolder()).entryList(QDir::Files), QStringList({"Sets.XML.xml"}));
    ASSERT_NE(Saved().currentItem(), nullptr);
    EXPECT_EQ(Saved().currentItem()->text(), QStringLiteral("Sets.XML"));
    EXPECT_EQ(tab->findChild<QLineEdit*>()->text(), QStringLiteral("Sets.XML"));

    // Reopened from its entry and saved again, it is the same one file.
    const QByteArray saved = Bytes(Linked("Sets.XML.xml"));
    test::click(*tab, QStringLiteral("New"));
    Saved().setCurrentRow(0);
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Card"}));
    test::click(*tab, QStringLiteral("Save"));
    // Had reopening cut the name at its first dot, the second save would have made another file,
    // Sets.xml.
    EXPECT_EQ(QDir(LinkedTemplatesFolder()).entryList(QDir::Files), QStringList({"Sets.XML.xml"}));
    EXPECT_EQ(Bytes(Linked("Sets.XML.xml")), saved);
    EXPECT_TRUE(boxes.take().empty());
}

TEST_F(LinksTab, OnlyTheEditorsListAddsToTheChain)
{
    QListWidget other;
    new QListWidgetItem(QStringLiteral("Poster"), &other);
    // This data comes from an ordinary list with the same entry text, so it is the source widget
    // that rules it out. The two drops after it fail for a missing source and for plain text from
    // the right list.
    std::unique_ptr<QMimeData> foreign(other.model()->mimeData({other.model()->index(0, 0)}));
    EXPECT_FALSE(tab->ChainView().TakeDrop(*foreign, &other));
    EXPECT_FALSE(tab->ChainView().TakeDrop(*Dragged(0), nullptr));
    QMimeData text;
    text.setText(QStringLiteral("Poster"));
    EXPECT_FALSE(tab->ChainView().TakeDrop(text, &list));
    EXPECT_TRUE(tab->ChainView().TemplateNames().isEmpty());
}

TEST_F(LinksTab, ABoxDroppedOnTheListLeavesTheChainAndTheRestMoveUp)
{
    CLinkedTemplatesView& chain = tab->ChainView();
    for (const int row : {0, 1, 0})
        chain.TakeDrop(*Dragged(row), &list);
    // The chain is Poster, Card, Poster. Only the first match goes, the other Poster stays, and
    // the boxes close up to 0 and 40 with one link between them.
    emit list.SignalToUnlinkTemplate(QStringLiteral("Poster"));
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Card", "Poster"}));
    EXPECT_EQ(chain.Items()[0]->pos().y(), 0);
    EXPECT_EQ(chain.Items()[1]->pos().y(), 40);
    EXPECT_EQ(chain.Links().size(), 1u);
}

TEST_F(LinksTab, ASaveThatCannotBeMadeSaysSoAndKeepsTheChain)
{
    CLinkedTemplatesView& chain = tab->ChainView();
    struct Case {
        const char* name;
        bool chained;
        std::string box;
    };
    const std::string refused =
        "A linked template's name can't contain \"/\" or a null character, nor be \".\" or \"..\".";
    // A name of just ".xml" counts as none, since nothing is left without the suffix. The last
    // case has a good name, so that the empty chain is the only thing to complain about.
    const Case cases[] = {
        {"", true, "No name provided: Please provide the name for linked template."},
        {".xml", true, "No name provided: Please provide the name for linked template."},
        {"a/b", true, "Invalid name: " + refused},
        {"..", true, "Invalid name: " + refused},
        {"../Escaped", true, "Invalid name: " + refused},
        {"../templates/Poster", true, "Invalid name: " + refused},
        {"Sets", false, "No templates selected: Please select templates to link."},
    };
    // Nothing is written anywhere, not even where a name would lead.
    ASSERT_TRUE(QDir(LinkedTemplatesFolder()).mkdir(QStringLiteral("a")));
    const QString data_root = QString::fromStdString(root.path().string());
    // Taken after the folder is made and compared after each case, contents included, so an
    // overwritten template would show as well as a new file.
    const std::map<QString, QByteArray> files = test::files_under(data_root);
    for (const Case& c : cases) {
        chain.Clear();
        if (c.chained)
            chain.TakeDrop(*Dragged(1), &list);
        Name(QString::fromUtf8(c.name));
        test::click(*tab, QStringLiteral("Save"));
        EXPECT_EQ(boxes.await(), std::vector<std::string>{c.box}) << c.name;
        // Hidden files are listed too, because a file named ".xml" would otherwise go unnoticed on
        // Unix.
        EXPECT_TRUE(QDir(LinkedTemplatesFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.name;
        EXPECT_EQ(test::files_under(data_root), files) << c.name;
        EXPECT_EQ(chain.TemplateNames().size(), c.chained ? 1 : 0);
    }

    // A folder that cannot hold the file.
    chain.TakeDrop(*Dragged(1), &list);
    // A folder already sits at the file's path, so the name passes the checks and the failure
    // comes from the write itself. Chain and name must stay for another try.
    QDir(LinkedTemplatesFolder()).mkdir(QStringLiteral("Sets.xml"));
    Name(QStringLiteral("Sets"));
    test::click(*tab, QStringLiteral("Save"));
    EXPECT_EQ(boxes.await(), std::vector<std::string>{"Error: Can't save linked template Sets"});
    EXPECT_EQ(chain.TemplateNames(), QStringList({"Card"}));
    EXPECT_EQ(tab->findChild<QLineEdit*>()->text(), QStringLiteral("Sets"));
}

TEST_F(LinksTab, AnUnreadableChainChangesTheNameShownButNotTheChain)
{
    QFile damaged(Linked("Broken.xml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A tag cut short, which no XML parser accepts.
    damaged.write("<plist");
    damaged.close();
    tab->ChainView().TakeDrop(*Dragged(0), &list);
    // The file was written behind the tab's back, so the saved list has to be read again before it
    // can show the entry.
    tab->ReloadList({});
    Saved().setCurrentRow(0);
    EXPECT_EQ(tab->findChild<QLineEdit*>()->text(), QStringLiteral("Broken"));
    EXPECT_EQ(tab->ChainView().TemplateNames(), QStringList({"Poster"}));
    // Deleting removes the file named by the current entry and leaves alone the chain on screen,
    // which never came from it.
    test::click(*tab, QStringLiteral("Delete"));
    EXPECT_FALSE(QFile::exists(Linked("Broken.xml")));
    EXPECT_EQ(tab->ChainView().TemplateNames(), QStringList({"Poster"}));
}

} // namespace
} // namespace ov::app

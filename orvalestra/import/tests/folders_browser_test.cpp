/*
 * Runs the folders browser on a real temporary folder and checks what it lists, sorts, drags,
 * opens and draws. The fixture fills the folder before a browser is made, and rows and icons then
 * come in while events are processed, so the tests wait for a condition before they look at the
 * model or the screen. Browsers of one test share the fixture's preferences and shell host, which
 * record the chosen view mode and the opened files. The last test leaves the browser out and
 * paints one item directly through the delegate that keeps drawn items.
 */
#include "../../canvas/tests/hosts/test_hosts.h"
#include "canvas/records/drag_formats.h"
#include "import/ui/browser_item_delegate.h"
#include "import/ui/browser_list_view.h"
#include "import/ui/browser_popups.h"
#include "import/ui/folders_browser.h"
#include "import/ui/icon_provider_proxy.h"
#include "shell/records/app_preferences.h"
#include "tests/support/qt/widgets.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include <utime.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;

// The members outlive the browsers, which are locals of the tests and work with the preferences
// and the shell kept here.
class FoldersBrowser : public ::testing::Test {
protected:
    /// A file of `bytes` bytes, `age` seconds old.
    void file(const QString& name, int bytes, int age)
    {
        const QString path = folder_.filePath(name);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(bytes, 'x'));
        out.close();
        // The times are set after the file is closed, since writing would bring the modification
        // time back to now. Sorting by date depends on these ages.
        const utimbuf times{time(nullptr) - age, time(nullptr) - age};
        ::utime(path.toLocal8Bit().constData(), &times);
    }

    // Makes a browser of the given kind on the fixture's folder and waits until enough rows are
    // listed. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    std::unique_ptr<CMyFoldersBrowser> browser(int kind)
    {
        auto made = std::make_unique<CMyFoldersBrowser>(kind, preferences_, &shell_, ThumbnailCaches{});
        made->SetRootFolder(folder_.path());
        made->resize(500, 400);
        EXPECT_TRUE(test::process_until([&] { return names(*made).size() >= shownFiles(kind); }));
        return made;
    }

    // Kind 0 shows images, kind 1 borders and kind 2 shapes. The numbers count the matching files
    // from SetUp, without the folder, and serve as the least number of rows to wait for.
    int shownFiles(int kind) const { return kind == 0 ? 4 : 1; }

    // Gives the names directly below the view's root in the order of the model, so the sorting
    // tests can read the order from it.
    static QStringList names(const CMyFoldersBrowser& browser)
    {
        QStringList names;
        const QAbstractItemModel& model = *browser.view().model();
        for (int row = 0; row < model.rowCount(browser.view().rootIndex()); ++row)
            names << model.index(row, 0, browser.view().rootIndex()).data().toString();
        return names;
    }

    void SetUp() override
    {
        // Size and age are chosen to tell the orders apart: the largest file is also the oldest,
        // and frame.psd is both the smallest image and the newest. The text file matches no kind
        // and must stay hidden.
        QDir(folder_.path()).mkdir("sub");
        file("big.tif", 3000, 300);
        file("a.JPG", 200, 100);
        file("b.jpeg", 1000, 200);
        file("frame.psd", 10, 10);
        file("shape.ovcontour", 10, 10);
        file("notes.txt", 10, 10);
    }

    QTemporaryDir folder_;
    SAppPreferences preferences_;
    testing::TestShellHost shell_;
};

TEST_F(FoldersBrowser, IconSizesFollowTheFactorWithinItsRange)
{
    const auto images = browser(0);
    // A factor of 50 gives 80, midway between 32 and the 128 of factor 100. A factor above the
    // range falls back to the smallest size, as a negative one does, and not to the largest.
    for (const auto& [factor, side] : {std::pair{150, 32}, {-5, 32}, {100, 128}, {50, 80}}) {
        images->SetIconSize(factor);
        EXPECT_EQ(images->view().iconSize(), QSize(side, side)) << factor;
    }
}

TEST_F(FoldersBrowser, SortsBySizeDateAndKind)
{
    const auto images = browser(0);
    // Choosing the same order again turns its direction, so two calls end with the largest first:
    // 3000, 1000, 200 and 10 bytes, then the folder.
    images->onSortBySize();
    images->onSortBySize();
    EXPECT_THAT(names(*images), ElementsAre("big.tif", "b.jpeg", "a.JPG", "frame.psd", "sub"));
    images->onSortByDate();
    EXPECT_FALSE(images->ascending());
    // Newest first: the folder was made just now, and the files follow at 10, 100 and 200 seconds.
    // Only the first four of the five rows are compared.
    EXPECT_EQ(names(*images).mid(0, 4), QStringList({"sub", "frame.psd", "a.JPG", "b.jpeg"}));
    images->onSortByType();
    images->onSortByType();
    EXPECT_EQ(names(*images).front(), "big.tif");
    EXPECT_EQ(names(*images).back(), "sub");
}

TEST_F(FoldersBrowser, DragsCarryNamesAndPathsButNothingWithAFolder)
{
    const auto images = browser(0);
    QAbstractItemModel& model = *images->view().model();
    const QModelIndex root = images->view().rootIndex();
    QModelIndexList files, withFolder;
    for (int row = 0; row < model.rowCount(root); ++row) {
        const QModelIndex index = model.index(row, 0, root);
        if (index.data().toString().startsWith('a') || index.data().toString().startsWith('b'))
            files << index;
        if (index.data().toString() == "sub")
            withFolder << index;
    }
    ASSERT_EQ(files.size(), 3);
    // Three names start with a or b. Two are kept, so that the text below must hold exactly one
    // separator.
    files.removeOne(files.back());
    // The caller owns the data that mimeData returns, hence the unique_ptr.
    const std::unique_ptr<QMimeData> data(model.mimeData(files));
    // The strip format begins with the file names as consecutive strings, in the order of the
    // dragged indexes.
    QDataStream stream(data->data(kFilmStripDragFormat));
    QString first, second;
    stream >> first >> second;
    EXPECT_EQ(QStringList({first, second}), QStringList({files[0].data().toString(), files[1].data().toString()}));
    EXPECT_EQ(data->text().count(';'), 1);
    EXPECT_EQ(data->urls().size(), 2);
    // One folder among the dragged rows empties the whole drag, even though a file that could be
    // dragged alone is with it.
    withFolder << files.front();
    const std::unique_ptr<QMimeData> none(model.mimeData(withFolder));
    EXPECT_TRUE(none->formats().isEmpty());
}

TEST_F(FoldersBrowser, EachKindShowsItsFilesWhateverTheirCaseAndEveryFolder)
{
    file("EDGE.Psd", 10, 10);
    file("Outline.SVG", 10, 10);
    // Only the last suffix counts, so this one is a text file. The folder notes.d has a suffix of
    // no kind and is still listed.
    file("photo.psd.txt", 10, 10);
    QDir(folder_.path()).mkdir("notes.d");
    QDir(folder_.path()).mkdir("sub/deeper");
    file("sub/inner.Jpeg", 10, 10);
    file("sub/inner.txt", 10, 10);
    const auto images = browser(0);
    EXPECT_THAT(names(*images), ::testing::UnorderedElementsAre("big.tif", "a.JPG", "b.jpeg", "frame.psd", "EDGE.Psd",
                                                                "sub", "notes.d"));
    EXPECT_THAT(names(*browser(1)), ::testing::UnorderedElementsAre("frame.psd", "EDGE.Psd", "sub", "notes.d"));
    EXPECT_THAT(names(*browser(2)),
                ::testing::UnorderedElementsAre("shape.ovcontour", "Outline.SVG", "sub", "notes.d"));

    // A folder walked into is filtered as the first one was.
    images->SetRootFolder(folder_.filePath("sub"));
    // The new root is filled anew, so its two visible rows have to be waited for. The text file in
    // it must not become a third.
    ASSERT_TRUE(test::process_until([&] { return names(*images).size() >= 2; }));
    EXPECT_THAT(names(*images), ::testing::UnorderedElementsAre("inner.Jpeg", "deeper"));
}

TEST_F(FoldersBrowser, SearchKeepsMatchingNamesUntilThePopupCloses)
{
    const auto images = browser(0);
    images->onSearch();
    ASSERT_TRUE(images->searchPopup());
    // The letters are found anywhere in the name and in either case: in the suffix of a.JPG and in
    // that of b.jpeg. The folder is hidden too while the search lasts.
    test::type_into(images->searchPopup()->field(), "jp");
    EXPECT_THAT(names(*images), ::testing::UnorderedElementsAre("a.JPG", "b.jpeg"));
    images->searchPopup()->close();
    EXPECT_EQ(names(*images).size(), 5);
}

TEST_F(FoldersBrowser, DoubleClicksOpenImagesAndShapesButNotBordersAndWalkFolders)
{
    // Emits the view's signal for the named row in place of a real mouse click. The root is asked
    // for in each round because a double click on a folder moves it while the loop runs.
    const auto double_click = [](CMyFoldersBrowser& browser, const QString& name) {
        const QAbstractItemModel& model = *browser.view().model();
        for (int row = 0; row < model.rowCount(browser.view().rootIndex()); ++row)
            if (const QModelIndex index = model.index(row, 0, browser.view().rootIndex()); index.data() == name)
                browser.view().doubleClicked(index);
    };
    const auto borders = browser(1);
    EXPECT_THAT(names(*borders), ::testing::UnorderedElementsAre("frame.psd", "sub"));
    // This comes before the shapes are opened, because all browsers here report to the same shell
    // and its list must still be empty.
    double_click(*borders, "frame.psd");
    EXPECT_TRUE(shell_.opened.isEmpty());

    const auto shapes = browser(2);
    double_click(*shapes, "shape.ovcontour");
    EXPECT_THAT(shell_.opened, ElementsAre(folder_.filePath("shape.ovcontour")));

    const auto images = browser(0);
    QStringList roots;
    // Connected after the browser has its first root, so only the later moves are recorded. The
    // signal carries the bare folder name, not the path.
    QObject::connect(images.get(), &CMyFoldersBrowser::RootChanged, [&](const QString& root) { roots << root; });
    double_click(*images, "sub");
    EXPECT_EQ(images->CurrentFolder(), folder_.filePath("sub"));
    EXPECT_TRUE(images->upButton().isEnabled());
    images->onUpFolder();
    // Back at the folder the browser was given, there is no further way up.
    EXPECT_FALSE(images->upButton().isEnabled());
    EXPECT_THAT(roots, ElementsAre("sub", QDir(folder_.path()).dirName()));
}

TEST_F(FoldersBrowser, PicturesArriveFromThePoolAndLateOnesFindNobody)
{
    QImage picture(300, 200, QImage::Format_RGB888);
    picture.fill(QColor(200, 40, 40));
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(picture.save(folder_.filePath(QString("photo%1.jpg").arg(i))));
    {
        // This browser goes away at the end of the block while pictures are still being loaded for
        // it.
        const auto leaving = browser(0);
        leaving->show();
        ASSERT_TRUE(test::process_until([&] { return leaving->icons().pendingLoads() > 0; }));
    }
    // Gives the loads left behind time to finish and deliver their results with the browser gone.
    QTest::qWait(300);

    const auto images = browser(0);
    images->SetIconSize(30);
    images->resize(640, 520);
    images->show();
    ASSERT_TRUE(test::process_until([&] {
        for (int i = 0; i < 4; ++i)
            if (!images->icons().hasCachedIcon(folder_.filePath(QString("photo%1.jpg").arg(i))))
                return false;
        return true;
    }));
    test::screenshot(*images, "folders_browser_icons");
    // The button switches from icons to the list and stores the choice in the shared preferences.
    images->viewModeButton().click();
    EXPECT_EQ(images->view().viewMode(), QListView::ListMode);
    EXPECT_TRUE(preferences_.BrowserIsAListView);
    QTest::qWait(200);
    test::screenshot(*images, "folders_browser_list");
}

TEST_F(FoldersBrowser, AFolderThatComesInAtOnceIsDrawnWholeOverSeveralPaints)
{
    QImage picture(300, 200, QImage::Format_RGB888);
    for (int i = 0; i < 12; ++i) {
        // Each picture gets its own colour, from (0, 40, 200) to (220, 40, 90), so an icon drawn
        // in the wrong place would change the image.
        picture.fill(QColor(20 * i, 40, 200 - 10 * i));
        ASSERT_TRUE(picture.save(folder_.filePath(QString("photo%1.jpg").arg(i))));
    }
    const auto images = browser(0);
    auto& view = dynamic_cast<CBrowserListView&>(images->view());
    // Each paint draws one item not drawn before and leaves the others for the next.
    view.setNewItemsPerPaint(std::chrono::milliseconds(0));
    images->resize(640, 520);
    images->show();
    // Three things have to be over: the icons are cached, no load is pending, and the view has no
    // items left to draw in a later paint.
    ASSERT_TRUE(test::process_until([&] {
        for (int i = 0; i < 12; ++i)
            if (!images->icons().hasCachedIcon(folder_.filePath(QString("photo%1.jpg").arg(i))))
                return false;
        return images->icons().pendingLoads() == 0 && !view.drawingLater();
    }));
    // Takes the pixels from the screen. Rendering the widget into an image would paint it again
    // and hide what the several paints had left there.
    const auto on_screen = [&] { return images->screen()->grabWindow(images->winId()).toImage(); };
    const QImage shown = on_screen();
    // With an hour to spend, one repaint can draw all items at once. The result must equal the
    // picture built up over many paints.
    view.setNewItemsPerPaint(std::chrono::hours(1));
    view.viewport()->repaint();
    EXPECT_EQ(shown, on_screen());
}

TEST(BrowserItems, AreDrawnAgainWhenTheirLookChangesAndOnlyThen)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("photo.jpg"));
    QListView view;
    view.setModel(&model);
    view.setViewMode(QListView::IconMode);
    const QModelIndex item = model.index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = QRect(0, 0, 60, 60);
    option.decorationSize = QSize(32, 32);
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    // Paints into a fresh white image. The option is captured by reference, so the changes made
    // further down reach the next drawing. The 70 pixel sides leave room for the larger item of
    // the size change.
    const auto drawn = [&](const QStyledItemDelegate& items) {
        QImage out(70, 70, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter painter(&out);
        items.paint(&painter, option, item);
        return out;
    };
    CBrowserItemDelegate kept;
    const QImage first = drawn(kept);
    // The second drawing must come from what was kept: same pixels, and the count stays at 1.
    EXPECT_EQ(drawn(kept), first);
    EXPECT_EQ(kept.drawnItems(), 1);
    // As the style draws it on its own.
    EXPECT_EQ(first, drawn(QStyledItemDelegate()));

    QPixmap red(32, 32);
    red.fill(Qt::red);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"name", [&] { model.setData(item, "renamed.jpg"); }},
        {"picture", [&] { model.setData(item, QIcon(red), Qt::DecorationRole); }},
        {"selection", [&] { option.state |= QStyle::State_Selected; }},
        {"size", [&] { option.rect = QRect(0, 0, 70, 70); }},
        {"font", [&] { option.font.setPointSize(option.font.pointSize() + 4); }},
    };
    int count = 1;
    // The changes add up, each starting from the look the one before left. Drawing before the
    // change must not raise the count, or the expected 2 to 6 would be missed.
    for (const auto& [change, make] : changes) {
        const QImage before = drawn(kept);
        make();
        const QImage after = drawn(kept);
        EXPECT_NE(after, before) << change;
        // A new delegate has nothing kept, so it shows how the item looks when drawn from scratch.
        EXPECT_EQ(after, drawn(CBrowserItemDelegate())) << change;
        EXPECT_EQ(kept.drawnItems(), ++count) << change;
    }
}

} // namespace
} // namespace ov::app

// Times the layout program from inside its own process, for the tints benchmark. Qt loads it as a generic plugin
// when QT_PLUGIN_PATH names the folder that holds "generic/tints_stopwatch.so" and QT_QPA_GENERIC_PLUGINS says
// "tints_stopwatch:MODE"; the program has no part in it. It finds the online profile tab by its object name, as a user
// finds it by its place, writes lines of "NAME VALUE" (milliseconds) to the file TINTS_STOPWATCH_RESULTS names, and
// then closes the main window as the user would. A run that cannot measure writes "failed REASON" instead.
//
//   arrange   a first run on the data root, which lays out the windows: closes once they are
//   fetch     the program fetching from a content server, until the media index updater has unpacked every archive
//             (TINTS_STOPWATCH_MEDIA_COUNT of them, into TINTS_STOPWATCH_MEDIA), the index archives in
//             TINTS_STOPWATCH_INDEXES
//             (":"-separated, the current printer's first) are in place and the tab has filled its lists:
//               first_frame   the main event loop's start until the window's first frame is painted, which lays out
//                             and paints all of it, the last of its start-up
//               stall_worst   the longest the user-interface thread went without handling its events after that frame
//               fill_after    the current printer's archive put in place until the tab's lists hold its brands
//               arrived_at    when that archive was put in place, from the main event loop's start (below zero
//                             while the program was still starting)
//   refill    20 brands chosen one after the other by the Down key in the tab's brand list, each paced 50 ms:
//               refill_worst  the key until the lists are filled anew and the event loop is back, what it painted
//                             included
//               refill_median
//               brands        the entries of the list it chose from
//               brand_paints  how often that list was painted meanwhile
//   graph, hue  once the picture that the program was started with is the current one, Edit's Tone or Narrow/Wide
//             gamut entry; when the corrections window has the pixels and has painted them, 300 steps of a drag, paced
//             16 ms, over the Toolset's tone graph, or over the shadow tint's hue field with the global tint ticked:
//               drag_p99      the move until the window's answer and the repaint are done and the event loop is back
//               drag_worst
//               drag_stall    the longest the user-interface thread went without handling its events meanwhile
//               drag_paints   how often the dragged part was painted
//               open_stall    the longest the user-interface thread went without handling its events from the main
//                             window's first frame until the corrections window had painted its pixels, its opening
//                             among them
//   strip     once the picture is the current one, Edit's Narrow/Wide gamut entry on a printer profile with gray data;
//             when the corrections window has painted its pixels and three ranges show, 50 clicks on the knots'
//             pickers, 50 handles released after a drag and 50 keys typed into the knots' fields, one after the other,
//             each paced 50 ms after the strip's repaint:
//               click_worst, release_worst, typed_worst
//                             the event until the strip has painted again, the window's answer and the new soft
//                             proof before it, and the event loop is back
//               strip_median  of all 150
//               strip_stall   the longest the user-interface thread went without handling its events meanwhile
//               strip_toned   1 when the strip shows the ramp toned at the end, as the typed tints make it
//               open_stall    as above
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGenericPlugin>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSaveFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRefills = 20;
constexpr int kRefillPaceMs = 50;
constexpr int kArrangeMs = 3000;
constexpr int kDragSteps = 300;
constexpr int kDragPaceMs = 16;
constexpr int kOpenMs = 30000;
constexpr int kGiveUpMs = 120000;
constexpr int kStripEvents = 50;
constexpr int kStripPaceMs = 50;
constexpr int kRepaintGiveUpMs = 10000;
/// The item type of the strip's handles, the first user type plus one.
constexpr int kHandleType = QGraphicsItem::UserType + 1;

double Ms(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

QString Variable(const char* name)
{
    return qEnvironmentVariable(name);
}

/// Stamps the moment a file appears, on a thread of its own, so that a busy user-interface thread does not delay it.
class ArrivalWatch {
public:
    explicit ArrivalWatch(fs::path path)
        : thread_([this, path = std::move(path)](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::error_code ignored;
                  if (fs::exists(path, ignored)) {
                      at_ = Clock::now().time_since_epoch().count();
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          })
    {
    }

    std::optional<Clock::time_point> At() const
    {
        const Clock::rep at = at_.load();
        return at < 0 ? std::nullopt : std::optional(Clock::time_point(Clock::duration(at)));
    }

private:
    std::atomic<Clock::rep> at_ = -1;
    std::jthread thread_;
};

class Stopwatch : public QObject {
    Q_OBJECT

public:
    explicit Stopwatch(QString mode) : mode_(std::move(mode)), results_(Variable("TINTS_STOPWATCH_RESULTS"))
    {
        const QStringList indexes = Variable("TINTS_STOPWATCH_INDEXES").split(u':', Qt::SkipEmptyParts);
        for (const QString& index : indexes)
            indexes_.emplace_back(index.toStdString());
        if (!indexes_.empty())
            arrival_.emplace(indexes_.front());
        media_ = Variable("TINTS_STOPWATCH_MEDIA").toStdString();
        mediaCount_ = Variable("TINTS_STOPWATCH_MEDIA_COUNT").toInt();
        // Ticks a millisecond apart: the gap between two is how long the thread handled nothing else.
        ticks_.setTimerType(Qt::PreciseTimer);
        connect(&ticks_, &QTimer::timeout, this, &Stopwatch::Tick);
        ticks_.start(1);
    }

private:
    void Tick()
    {
        const Clock::time_point now = Clock::now();
        if (!loopStart_) {
            last_ = now;
            if (!MainLoopRuns())
                return;
            loopStart_ = now;
            if (!Begin())
                return;
        }
        // The window's first frame lays out and paints all of it, the end of its start-up: gaps count after it.
        if (firstFrame_)
            worst_ = std::max(worst_, Ms(now - last_));
        else if (painted_)
            firstFrame_ = Ms(now - *loopStart_);
        last_ = now;
        if (finished_)
            return;
        if (Ms(now - *loopStart_) > kGiveUpMs)
            return Fail(QStringLiteral("gave up waiting: %1").arg(Waiting()));
        if (mode_ == u"arrange") {
            if (Ms(now - *loopStart_) > kArrangeMs)
                Finish({});
        } else if (mode_ == u"fetch") {
            if (!filledAt_ && brands_ && brands_->count() > 0)
                filledAt_ = now;
            if (Waiting().isEmpty())
                FinishFetch();
        } else if (mode_ == u"refill" && !refilling_ && brands_ && brands_->count() > 0) {
            refilling_ = true;
            QTimer::singleShot(kRefillPaceMs, this, &Stopwatch::Refill);
        } else if (InCorrections() && firstFrame_) {
            OpenCorrections();
        }
    }

    /// Start-up handles events of its own while it builds the window, in dialogs of its own among them; what counts
    /// is the main event loop with the window shown.
    bool MainLoopRuns()
    {
        if (QThread::currentThread()->loopLevel() != 1 || QApplication::activeModalWidget())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
                window_ = window;
        return window_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted_ = painted_ || watched == window_;
            brandPaints_ += watched == brands_ && refilling_;
            targetPaints_ += watched == target_;
            stripPaints_ += strip_ && watched == strip_->viewport();
            panePaints_ += watched == pane_;
        }
        return false;
    }

    bool InCorrections() const { return mode_ == u"graph" || mode_ == u"hue" || mode_ == u"strip"; }

    bool Begin()
    {
        window_->installEventFilter(this);
        if (mode_ == u"arrange" || InCorrections())
            return true;
        auto* chooser = window_->findChild<QWidget*>(QStringLiteral("CChooseProfileByName"));
        if (!chooser) {
            Fail(QStringLiteral("no online profile tab"));
            return false;
        }
        // The tab's first list is its brands.
        brands_ = chooser->findChild<QComboBox*>();
        if (brands_)
            brands_->installEventFilter(this);
        ShowTab(*chooser);
        for (QObject* object : window_->findChildren<QObject*>())
            if (qstrcmp(object->metaObject()->className(), "ov::app::CMediaIndicesUpdater") == 0)
                updater_ = object;
        if (mode_ == u"fetch" && !updater_) {
            Fail(QStringLiteral("no media index updater runs"));
            return false;
        }
        return true;
    }

    /// Opens the settings rows that hold the tab, as clicks on them would, so that its lists paint as they change.
    static void ShowTab(QWidget& chooser)
    {
        for (QWidget* at = &chooser; at; at = at->parentWidget())
            if (auto* tree = qobject_cast<QTreeWidget*>(at)) {
                for (QTreeWidgetItemIterator item(tree); *item; ++item)
                    if (QWidget* shown = tree->itemWidget(*item, 0); shown && shown->isAncestorOf(&chooser))
                        for (QTreeWidgetItem* row = (*item)->parent(); row; row = row->parent())
                            row->setExpanded(true);
                return;
            }
    }

    static QWidget* FindByClass(QObject& root, const char* name)
    {
        for (QWidget* widget : root.findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), name) == 0 && widget->isVisible())
                return widget;
        return nullptr;
    }

    /// Edit's tone or gamut entry once the picture is the current one, as the user chooses it; then, when the window
    /// has its pixels, the drag.
    void OpenCorrections()
    {
        if (corrections_ || dragging_)
            return;
        QAction* entry = window_->findChild<QAction*>(mode_ == u"graph" ? QStringLiteral("actionTone")
                                                                        : QStringLiteral("actionGamut"));
        if (!entry || !entry->isEnabled()) {
            if (Ms(Clock::now() - *loopStart_) > kOpenMs)
                Fail(QStringLiteral("Edit's corrections entry stayed disabled: no picture became the current one"));
            return;
        }
        entry->trigger();
        for (QWidget* widget : window_->findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), "ov::app::CCorrectionsHR") == 0)
                corrections_ = widget;
        if (!corrections_)
            return Fail(QStringLiteral("no corrections window opened"));
        connect(corrections_, SIGNAL(Ready()), this, SLOT(StartDrag()));
    }

    /// The window lays out and paints its panes once it has the pixels; the user's events come after that frame.
    Q_SLOT void StartDrag()
    {
        dragging_ = true;
        pane_ = FindByClass(*corrections_, "ov::app::CCorrectionsHRRegion");
        if (!pane_)
            return Fail(QStringLiteral("the corrections window shows no pane"));
        pane_->installEventFilter(this);
        AfterPaint(panePaints_, panePaints_, Clock::now(), QStringLiteral("the corrections window's pane"),
                   [this](double) {
                       QTimer::singleShot(kStripPaceMs, this, [this] {
                           openStall_ = worst_;
                           worst_ = 0;
                           mode_ == u"strip" ? StartStrip() : StartMove();
                       });
                   });
    }

    void StartMove()
    {
        if (mode_ == u"hue") {
            QWidget* wide = FindByClass(*corrections_, "ov::app::CWideGamutControls");
            // The toning's group, whose title is its tick box: the space key ticks it.
            QGroupBox* toning = wide ? wide->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            if (!toning || !toning->isCheckable())
                return Fail(QStringLiteral("no wide-gamut panel with its toning group shows"));
            if (!toning->isChecked())
                QTest::keyClick(toning, Qt::Key_Space);
            if (!toning->isChecked())
                return Fail(QStringLiteral("the toning group took no tick"));
        }
        target_ = FindByClass(*corrections_, mode_ == u"graph" ? "ov::app::CToneGraphFrame" : "ov::app::QColorPicker");
        if (!target_ || !target_->isEnabled())
            return Fail(QStringLiteral("nothing to drag shows"));
        target_->installEventFilter(this);
        QTest::mousePress(target_, Qt::LeftButton, {}, target_->rect().center());
        QTimer::singleShot(kDragPaceMs, this, &Stopwatch::DragStep);
    }

    /// The narrow-gamut panel with three ranges; then the first of the strip's events.
    void StartStrip()
    {
        panel_ = FindByClass(*corrections_, "ov::app::CNarrowGamutControls");
        if (!panel_)
            return Fail(QStringLiteral("no narrow-gamut panel shows: the printer profile has no gray data"));
        strip_ = qobject_cast<QGraphicsView*>(FindByClass(*panel_, "ov::app::CTintPickersView"));
        if (!strip_)
            return Fail(QStringLiteral("the narrow-gamut panel shows no strip"));
        strip_->viewport()->installEventFilter(this);
        if (Handles().size() < 2) {
            QRadioButton* three = nullptr;
            for (QRadioButton* button : panel_->findChildren<QRadioButton*>())
                if (button->text().remove(u'&') == u"Three")
                    three = button;
            if (!three)
                return Fail(QStringLiteral("the panel has no button for three ranges"));
            QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(three->height() / 2, three->height() / 2));
            if (Handles().size() < 2)
                return Fail(QStringLiteral("three ranges give the strip %1 handles").arg(Handles().size()));
        }
        QTimer::singleShot(kStripPaceMs, this, &Stopwatch::StripStep);
    }

    /// The strip's handles, top first.
    std::vector<QGraphicsItem*> Handles() const
    {
        std::vector<QGraphicsItem*> handles;
        for (QGraphicsItem* item : strip_->scene()->items())
            if (item->type() == kHandleType)
                handles.push_back(item);
        std::sort(handles.begin(), handles.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return handles;
    }

    std::vector<QWidget*> Pickers() const
    {
        std::vector<QWidget*> pickers;
        for (QWidget* widget : panel_->findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), "ov::app::CRoundGrayTint") == 0 && widget->isVisible())
                pickers.push_back(widget);
        return pickers;
    }

    void SendMouse(QEvent::Type type, QWidget* to, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }

    /// One event of the three kinds in turn, each its own tint or limits.
    void StripStep()
    {
        if (!strip_ || !panel_)
            return Fail(QStringLiteral("the strip went"));
        const int step = static_cast<int>(stripTimes_[0].size() + stripTimes_[1].size() + stripTimes_[2].size());
        if (step == 3 * kStripEvents)
            return FinishStrip();
        const int kind = step % 3;
        const int round = step / 3;
        if (kind == 0) {
            // A click on a knot's disc, around its middle, where each point is another tint.
            const std::vector<QWidget*> pickers = Pickers();
            if (pickers.empty())
                return Fail(QStringLiteral("the panel shows no tint picker"));
            QWidget* picker = pickers[static_cast<std::size_t>(round) % pickers.size()];
            const double angle = round * 2.4;
            const double reach = picker->width() * (0.1 + 0.03 * (round % 10));
            const QPoint at = picker->rect().center() + QPoint(static_cast<int>(reach * std::cos(angle)),
                                                               static_cast<int>(reach * std::sin(angle)));
            const int before = stripPaints_;
            const Clock::time_point clicked = Clock::now();
            QTest::mouseClick(picker, Qt::LeftButton, {}, at);
            return AwaitStrip(kind, before, clicked);
        }
        if (kind == 1) {
            // A handle taken and moved a little up or down; the release after the pace is what is timed.
            const std::vector<QGraphicsItem*> handles = Handles();
            if (handles.size() < 2)
                return Fail(QStringLiteral("the strip has %1 handles").arg(handles.size()));
            QGraphicsItem* handle = handles[static_cast<std::size_t>(round) % 2];
            QWidget* viewport = strip_->viewport();
            const QPoint from = strip_->mapFromScene(handle->scenePos());
            const QPoint to = from + QPoint(0, round % 4 < 2 ? 9 : -9);
            SendMouse(QEvent::MouseButtonPress, viewport, from, Qt::LeftButton);
            SendMouse(QEvent::MouseMove, viewport, from + (to - from) / 2, Qt::LeftButton);
            SendMouse(QEvent::MouseMove, viewport, to, Qt::LeftButton);
            QTimer::singleShot(kStripPaceMs, this, [this, kind, to] {
                if (!strip_)
                    return Fail(QStringLiteral("the strip went"));
                const int before = stripPaints_;
                const Clock::time_point released = Clock::now();
                SendMouse(QEvent::MouseButtonRelease, strip_->viewport(), to, Qt::NoButton);
                AwaitStrip(kind, before, released);
            });
            return;
        }
        // A key typed into a knot's field: two digits a value, each key its own change; the first selects what
        // was there.
        const QList<QLineEdit*> fields = panel_->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (fields.isEmpty())
            return Fail(QStringLiteral("the panel shows no knot field"));
        QLineEdit* field = fields[round / 2 % fields.size()];
        const int value = 20 + (round / 2 * 37) % 61;
        const bool first = round % 2 == 0;
        if (first)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        const int digit = first ? value / 10 : value % 10;
        const QString before_text = field->text();
        const int before = stripPaints_;
        const Clock::time_point typed = Clock::now();
        QTest::keyClick(field, static_cast<Qt::Key>(Qt::Key_0 + digit));
        if (field->text() == before_text)
            return Fail(QStringLiteral("the knot's field took no key: %1").arg(before_text));
        AwaitStrip(kind, before, typed);
    }

    /// Hands `done` the time since `from` once `paints` has grown past `before`. The repaint that an event asks for is
    /// posted at a lower priority than a timer due at once, so the check comes again until the paint has come.
    void AfterPaint(const int& paints, int before, Clock::time_point from, const QString& what,
                    std::function<void(double)> done)
    {
        QTimer::singleShot(0, this, [this, &paints, before, from, what, done = std::move(done)]() mutable {
            if (paints == before) {
                if (Ms(Clock::now() - from) > kRepaintGiveUpMs)
                    return Fail(QStringLiteral("%1 was not painted again").arg(what));
                return AfterPaint(paints, before, from, what, std::move(done));
            }
            done(Ms(Clock::now() - from));
        });
    }

    /// Stamps the event's time once the strip has painted after it; the next event follows at the pace.
    void AwaitStrip(int kind, int paints, Clock::time_point from)
    {
        AfterPaint(stripPaints_, paints, from, QStringLiteral("the strip"), [this, kind](double ms) {
            if (!strip_)
                return Fail(QStringLiteral("the strip went"));
            stripTimes_[static_cast<std::size_t>(kind)].push_back(ms);
            QTimer::singleShot(kStripPaceMs, this, &Stopwatch::StripStep);
        });
    }

    void FinishStrip()
    {
        // The typed tints lie far from neutral: a toned ramp differs between its channels.
        const QImage shown = strip_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int spread = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                spread =
                    std::max({spread, std::abs(qRed(pixel) - qBlue(pixel)), std::abs(qGreen(pixel) - qBlue(pixel))});
            }
        std::vector<double> all;
        std::array<double, 3> worst{};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            all.insert(all.end(), stripTimes_[kind].begin(), stripTimes_[kind].end());
            worst[kind] = *std::max_element(stripTimes_[kind].begin(), stripTimes_[kind].end());
        }
        std::sort(all.begin(), all.end());
        Finish({{"click_worst", worst[0]},
                {"release_worst", worst[1]},
                {"typed_worst", worst[2]},
                {"strip_median", all[all.size() / 2]},
                {"strip_stall", worst_},
                {"open_stall", openStall_},
                {"strip_toned", spread > 8 ? 1.0 : 0.0}});
    }

    void DragStep()
    {
        if (!target_)
            return Fail(QStringLiteral("the dragged part went"));
        if (steps_.size() == kDragSteps) {
            const double stall = worst_;
            QTest::mouseRelease(target_, Qt::LeftButton, {}, target_->mapFromGlobal(QCursor::pos()));
            std::vector<double> sorted = steps_;
            std::sort(sorted.begin(), sorted.end());
            return Finish({{"drag_p99", sorted[sorted.size() * 99 / 100]},
                           {"drag_worst", sorted.back()},
                           {"drag_stall", stall},
                           {"open_stall", openStall_},
                           {"drag_paints", static_cast<double>(targetPaints_)}});
        }
        // Across the part and back, a few pixels a step, as a hand moves.
        const int step = static_cast<int>(steps_.size());
        const QRect inside = target_->rect().adjusted(8, 8, -8, -8);
        const QPoint at(inside.left() + (step * 5) % inside.width(), inside.top() + (step * 3) % inside.height());
        const int before = targetPaints_;
        const Clock::time_point moved = Clock::now();
        QMouseEvent move(QEvent::MouseMove, at, target_->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target_, &move);
        AfterPaint(targetPaints_, before, moved, QStringLiteral("the dragged part"), [this](double ms) {
            steps_.push_back(ms);
            QTimer::singleShot(kDragPaceMs, this, &Stopwatch::DragStep);
        });
    }

    /// What the fetch still waits for; empty when nothing.
    QString Waiting() const
    {
        if (InCorrections()) {
            QString shown;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown =
                    QStringLiteral(", a %1 \"%2\" shows").arg(modal->metaObject()->className(), modal->windowTitle());
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    shown += QStringLiteral(": ") + box->text();
            }
            return (corrections_ ? QStringLiteral("the corrections window's pixels") : QStringLiteral("Edit's entry")) +
                   shown;
        }
        if (mode_ != u"fetch")
            return mode_ == u"refill" ? QStringLiteral("the lists") : QString();
        if (updater_)
            return QStringLiteral("the media index updater");
        std::error_code ignored;
        for (const fs::path& index : indexes_)
            if (!fs::exists(index, ignored))
                return QString::fromStdString(index.filename().string());
        int unpacked = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(media_, ignored))
            unpacked += entry.path().extension() == ".xml";
        if (unpacked < mediaCount_)
            return QStringLiteral("media indexes (%1 of %2)").arg(unpacked).arg(mediaCount_);
        if (!filledAt_)
            return QStringLiteral("the lists");
        if (!firstFrame_)
            return QStringLiteral("the window's first frame");
        return {};
    }

    void FinishFetch()
    {
        const std::optional<Clock::time_point> arrived = arrival_ ? arrival_->At() : std::nullopt;
        if (!arrived)
            return Fail(QStringLiteral("the current printer's archive was not seen"));
        if (!brands_->isVisible())
            return Fail(QStringLiteral("the online profile tab does not show"));
        Finish({{"first_frame", *firstFrame_},
                {"stall_worst", worst_},
                {"fill_after", Ms(*filledAt_ - *arrived)},
                {"arrived_at", Ms(*arrived - *loopStart_)}});
    }

    void Refill()
    {
        if (refills_.size() == kRefills) {
            std::vector<double> sorted = refills_;
            std::sort(sorted.begin(), sorted.end());
            return Finish({{"refill_worst", sorted.back()},
                           {"refill_median", sorted[sorted.size() / 2]},
                           {"brands", static_cast<double>(brands_->count())},
                           {"brand_paints", static_cast<double>(brandPaints_)}});
        }
        if (!brands_->isVisible())
            return Fail(QStringLiteral("the online profile tab does not show"));
        const int before = brands_->currentIndex();
        if (before + 1 >= brands_->count())
            return Fail(QStringLiteral("too few brands: %1").arg(brands_->count()));
        const int paints = brandPaints_;
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(brands_, Qt::Key_Down);
        if (brands_->currentIndex() != before + 1)
            return Fail(QStringLiteral("the Down key chose no other brand"));
        AfterPaint(brandPaints_, paints, pressed, QStringLiteral("the brand list"), [this](double ms) {
            refills_.push_back(ms);
            QTimer::singleShot(kRefillPaceMs, this, &Stopwatch::Refill);
        });
    }

    void Fail(const QString& reason) { Write(QStringLiteral("failed %1\n").arg(reason)); }

    void Finish(const std::vector<std::pair<const char*, double>>& figures)
    {
        QString text;
        for (const auto& [name, value] : figures)
            text += QStringLiteral("%1 %2\n").arg(QLatin1String(name)).arg(value, 0, 'f', 3);
        Write(text);
    }

    void Write(const QString& text)
    {
        finished_ = true;
        ticks_.stop();
        QSaveFile out(results_);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(text.toUtf8());
            out.commit();
        }
        if (window_)
            window_->close();
        else
            QCoreApplication::exit(1);
    }

    QString mode_;
    QString results_;
    std::vector<fs::path> indexes_;
    fs::path media_;
    int mediaCount_ = 0;
    std::optional<ArrivalWatch> arrival_;
    QTimer ticks_;
    std::optional<Clock::time_point> loopStart_;
    Clock::time_point last_;
    double worst_ = 0;
    QPointer<QMainWindow> window_;
    bool painted_ = false;
    std::optional<double> firstFrame_;
    QPointer<QComboBox> brands_;
    QPointer<QObject> updater_;
    std::optional<Clock::time_point> filledAt_;
    bool refilling_ = false;
    QPointer<QWidget> corrections_;
    QPointer<QWidget> target_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> pane_;
    int panePaints_ = 0;
    double openStall_ = 0;
    QPointer<QGraphicsView> strip_;
    int stripPaints_ = 0;
    std::array<std::vector<double>, 3> stripTimes_;
    bool dragging_ = false;
    std::vector<double> steps_;
    int targetPaints_ = 0;
    int brandPaints_ = 0;
    std::vector<double> refills_;
    bool finished_ = false;
};

} // namespace

class TintsStopwatchPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "tints_stopwatch.json")

public:
    QObject* create(const QString& key, const QString& arguments) override
    {
        return key == u"tints_stopwatch" ? new Stopwatch(arguments) : nullptr;
    }
};

#include "tints_stopwatch.moc"

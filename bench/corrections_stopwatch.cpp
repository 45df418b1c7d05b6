// Times the corrections window from inside the layout program, for the corrections benchmark. Qt loads it as a
// generic plugin when QT_PLUGIN_PATH names the folder that holds "generic/corrections_stopwatch.so" and
// QT_QPA_GENERIC_PLUGINS says "corrections_stopwatch:MODE"; the program has no part in it. Once the picture the
// program was started with is the current one, it chooses Edit's Tone entry, makes the window 1920 x 1080, ticks the
// wide-gamut panel's global toning and, in mode "full", chooses "at 100%" from the zoom menu ("fit" keeps the "To fit"
// the window opens at). Then it moves the master curve's middle knot in the tone graph by press, drag and release, 50
// times one after the other and 20 times 10 ms apart, and closes the window by its close button. It writes lines of
// "NAME VALUE" to the file CORRECTIONS_STOPWATCH_RESULTS names, then closes the main window; a run that cannot
// measure writes "failed REASON" instead. Times in milliseconds, memory in megabytes:
//   open_ms         the entry chosen until both panes have painted every tile they show from the gathered pixels
//   move_median     a release until the after pane has painted every tile it shows from the new curve
//   move_worst
//   burst_ms        the last of the 20 quick moves until the same
//   stall_worst     the longest the user-interface thread went without handling its events during the moves
//   busy_worst      the most processor time it took meanwhile without handling its events: the stall but for the
//                   time it waited for a processor
//   open_stall      the same two while the window opened and gathered
//   open_busy
//   added_mb        the process's peak resident memory while the window was open, over what it held before
//   kept_mb         its resident memory once the window has gone, over what it held before
//   tiles           how many tiles the after pane shows
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMoves = 50;
constexpr int kBurst = 20;
constexpr int kBurstPaceMs = 10;
constexpr int kMovePauseMs = 40;
constexpr int kSettleMs = 2000;
constexpr int kGiveUpMs = 240000;
constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;

double Ms(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

/// The processor time that the calling thread has had, in milliseconds.
double ThreadMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// A line of /proc/self/status in megabytes.
double StatusMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

/// From here on the peak resident memory counts afresh.
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

class Stopwatch : public QObject {
    Q_OBJECT

public:
    explicit Stopwatch(QString mode) : mode_(std::move(mode))
    {
        ticks_.setTimerType(Qt::PreciseTimer);
        connect(&ticks_, &QTimer::timeout, this, &Stopwatch::Tick);
        ticks_.start(1);
    }

private:
    /// Paints that come while pausing between two steps are not counted.
    enum class Phase { Starting, Settling, Opening, Toning, Zooming, Pausing, Moving, Burst, Closing, Done };

    void Tick()
    {
        const Clock::time_point now = Clock::now();
        if (!start_) {
            last_ = now;
            lastCpu_ = ThreadMs();
            if (!MainLoopRuns())
                return;
            start_ = now;
        }
        const double gap = Ms(now - last_);
        // Of the gap, the time the thread worked; the rest it waited for a processor.
        const double cpu = ThreadMs();
        const double busy = cpu - lastCpu_;
        last_ = now;
        lastCpu_ = cpu;
        if (moving_) {
            stall_ = std::max(stall_, gap);
            busy_ = std::max(busy_, busy);
        } else if (phase_ == Phase::Opening) {
            openStall_ = std::max(openStall_, gap);
            openBusy_ = std::max(openBusy_, busy);
        }
        if (phase_ == Phase::Done)
            return;
        if (Ms(now - *start_) > kGiveUpMs)
            return Fail(QStringLiteral("gave up waiting in phase %1%2").arg(static_cast<int>(phase_)).arg(Shown()));
        if (phase_ == Phase::Starting)
            WaitForPicture(now);
        else if (phase_ == Phase::Settling && Ms(now - settleFrom_) > kSettleMs)
            Open();
    }

    bool MainLoopRuns()
    {
        if (QThread::currentThread()->loopLevel() != 1 || QApplication::activeModalWidget())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
                window_ = window;
        return window_;
    }

    /// Edit's Tone entry is enabled once the picture is the current one; the program then settles before the window
    /// opens, so that its memory is measured at rest.
    void WaitForPicture(Clock::time_point now)
    {
        entry_ = window_->findChild<QAction*>(QStringLiteral("actionTone"));
        if (entry_ && entry_->isEnabled()) {
            phase_ = Phase::Settling;
            settleFrom_ = now;
        }
    }

    static QWidget* FindByClass(QObject& root, const char* name, bool visible = true)
    {
        for (QWidget* widget : root.findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), name) == 0 && (!visible || widget->isVisible()))
                return widget;
        return nullptr;
    }

    void Open()
    {
        phase_ = Phase::Opening;
        baseline_ = StatusMb("VmRSS:");
        ResetPeak();
        openedAt_ = Clock::now();
        entry_->trigger();
        corrections_ = FindByClass(*window_, "ov::app::CCorrectionsHR", false);
        if (!corrections_)
            return Fail(QStringLiteral("no corrections window opened"));
        corrections_->setGeometry(0, 0, kWindowWidth, kWindowHeight);
        for (QWidget* view : corrections_->findChildren<QWidget*>())
            if (qstrcmp(view->metaObject()->className(), "ov::app::CCorrectionsHRRegion") == 0) {
                bool after = false;
                for (QWidget* at = view; at && !after; at = at->parentWidget())
                    if (auto* group = qobject_cast<QGroupBox*>(at))
                        after = group->title() == u"Image After";
                (after ? after_ : source_) = view;
                connect(view, SIGNAL(TilesPainted()), this, SLOT(OnTilesPainted()));
            }
        if (!after_ || !source_)
            return Fail(QStringLiteral("the window has no before and after panes"));
        connect(corrections_, SIGNAL(Ready()), this, SLOT(OnReady()));
    }

    Q_SLOT void OnReady() { ready_ = true; }

    /// Each pane's paint that drew every tile it covered from the present colours.
    Q_SLOT void OnTilesPainted()
    {
        if (!ready_)
            return;
        QObject* view = sender();
        const Clock::time_point now = Clock::now();
        switch (phase_) {
        case Phase::Opening:
            sourcePainted_ |= view == source_;
            afterPainted_ |= view == after_;
            if (sourcePainted_ && afterPainted_) {
                openMs_ = Ms(now - openedAt_);
                StartToning();
            }
            break;
        case Phase::Toning:
            if (view == after_)
                Pause(mode_ == u"full" ? &Stopwatch::ZoomToFull : &Stopwatch::Move);
            break;
        case Phase::Zooming:
            if (view == after_)
                Pause(&Stopwatch::Move);
            break;
        case Phase::Moving:
            if (view == after_ && releasedAt_) {
                moves_.push_back(Ms(now - *releasedAt_));
                releasedAt_.reset();
                Pause(moves_.size() < kMoves ? &Stopwatch::Move : &Stopwatch::Burst);
            }
            break;
        case Phase::Burst:
            if (view == after_ && releasedAt_ && burstLeft_ == 0) {
                burstMs_ = Ms(now - *releasedAt_);
                releasedAt_.reset();
                Pause(&Stopwatch::Close);
            }
            break;
        default:
            break;
        }
    }

    void Pause(void (Stopwatch::*next)())
    {
        phase_ = Phase::Pausing;
        QTimer::singleShot(kMovePauseMs, this, next);
    }

    void StartToning()
    {
        phase_ = Phase::Toning;
        QWidget* wide = FindByClass(*corrections_->window(), "ov::app::CWideGamutControls", false);
        if (!wide)
            for (QWidget* top : QApplication::topLevelWidgets())
                if ((wide = FindByClass(*top, "ov::app::CWideGamutControls", false)))
                    break;
        // The toning's group, whose title is its tick box.
        QGroupBox* toning = wide ? wide->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!toning || !toning->isCheckable())
            return Fail(QStringLiteral("no wide-gamut panel with its toning group"));
        toning->setChecked(true);
        if (!toning->isChecked())
            return Fail(QStringLiteral("the toning group took no tick"));
    }

    void ZoomToFull()
    {
        phase_ = Phase::Zooming;
        for (QPushButton* button : corrections_->findChildren<QPushButton*>())
            if (button->text() == u"Set Zoom" && button->menu())
                for (QAction* action : button->menu()->actions())
                    if (action->text() == u"at 100%") {
                        action->trigger();
                        return;
                    }
        Fail(QStringLiteral("no \"at 100%\" in the zoom menu"));
    }

    QWidget* Graph()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (QWidget* graph = FindByClass(*top, "ov::app::CToneGraphFrame"))
                return graph;
        return nullptr;
    }

    /// One press, drag and release of the master curve's middle knot, up and down in turn and a little further each
    /// time, so that every release makes a curve not seen before.
    bool MoveKnot()
    {
        QWidget* graph = Graph();
        if (!graph)
            return false;
        const int step = static_cast<int>(moves_.size()) + kBurst - burstLeft_;
        const double to = 0.5 + (step % 2 ? 0.04 : -0.04) + 0.001 * step;
        const auto at = [graph](double y) {
            return QPoint(graph->width() / 2, static_cast<int>((1 - y) * graph->height()));
        };
        QTest::mousePress(graph, Qt::LeftButton, {}, at(knot_));
        const QPoint target = at(to);
        QMouseEvent move(QEvent::MouseMove, target, graph->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(graph, &move);
        releasedAt_ = Clock::now();
        QTest::mouseRelease(graph, Qt::LeftButton, {}, target);
        knot_ = 1 - static_cast<double>(target.y()) / graph->height();
        return true;
    }

    void Move()
    {
        phase_ = Phase::Moving;
        moving_ = true;
        if (!MoveKnot())
            return Fail(QStringLiteral("no tone graph shows"));
    }

    void Burst()
    {
        phase_ = Phase::Burst;
        if (burstLeft_ == 0)
            return;
        --burstLeft_;
        if (!MoveKnot())
            return Fail(QStringLiteral("no tone graph shows"));
        if (burstLeft_ > 0)
            QTimer::singleShot(kBurstPaceMs, this, &Stopwatch::Burst);
    }

    void Close()
    {
        phase_ = Phase::Closing;
        moving_ = false;
        added_ = StatusMb("VmHWM:") - baseline_;
        tiles_ = TilesShown();
        connect(corrections_, &QObject::destroyed, this, [this] {
            // What the region does with the corrections it took, and what the pool keeps, settles first.
            QTimer::singleShot(kSettleMs, this, &Stopwatch::Finish);
        });
        corrections_->close();
    }

    /// The tiles that the after pane shows: cells of 512 pixels of the copy that the zoom draws from, reduced by
    /// halves below 50 %; CORRECTIONS_STOPWATCH_COLUMNS gives the picture's width.
    int TilesShown() const
    {
        const int columns = qEnvironmentVariableIntValue("CORRECTIONS_STOPWATCH_COLUMNS");
        if (!after_ || columns <= 0)
            return 0;
        const double zoom = static_cast<double>(after_->width()) / columns;
        int reduction = 1;
        if (zoom < 0.5)
            while (zoom * reduction * 2 <= 1)
                reduction *= 2;
        const int cell = static_cast<int>(zoom * reduction * 512);
        const QWidget* pane = after_->parentWidget();
        const QRect shown = QRect(after_->mapFrom(pane, QPoint(0, 0)), pane->size()).intersected(after_->rect());
        if (cell <= 0 || shown.isEmpty())
            return 0;
        return (shown.right() / cell - shown.left() / cell + 1) * (shown.bottom() / cell - shown.top() / cell + 1);
    }

    QString Shown() const
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QString shown =
                QStringLiteral(", a %1 \"%2\" shows").arg(modal->metaObject()->className(), modal->windowTitle());
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown += QStringLiteral(": ") + box->text();
            return shown;
        }
        return {};
    }

    void Finish()
    {
        std::vector<double> sorted = moves_;
        std::sort(sorted.begin(), sorted.end());
        Write({{"open_ms", openMs_},
               {"move_median", sorted[sorted.size() / 2]},
               {"move_worst", sorted.back()},
               {"burst_ms", burstMs_},
               {"stall_worst", stall_},
               {"busy_worst", busy_},
               {"open_stall", openStall_},
               {"open_busy", openBusy_},
               {"added_mb", added_},
               {"kept_mb", StatusMb("VmRSS:") - baseline_},
               {"tiles", static_cast<double>(tiles_)}});
    }

    void Fail(const QString& reason) { WriteText(QStringLiteral("failed %1\n").arg(reason)); }

    void Write(const std::vector<std::pair<const char*, double>>& figures)
    {
        QString text;
        for (const auto& [name, value] : figures)
            text += QStringLiteral("%1 %2\n").arg(QLatin1String(name)).arg(value, 0, 'f', 3);
        WriteText(text);
    }

    void WriteText(const QString& text)
    {
        phase_ = Phase::Done;
        ticks_.stop();
        QSaveFile out(qEnvironmentVariable("CORRECTIONS_STOPWATCH_RESULTS"));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(text.toUtf8());
            out.commit();
        }
        if (corrections_)
            corrections_->close();
        if (window_)
            window_->close();
        else
            QCoreApplication::exit(1);
    }

    QString mode_;
    Phase phase_ = Phase::Starting;
    QTimer ticks_;
    std::optional<Clock::time_point> start_;
    Clock::time_point last_;
    Clock::time_point settleFrom_;
    Clock::time_point openedAt_;
    QPointer<QMainWindow> window_;
    QPointer<QAction> entry_;
    QPointer<QWidget> corrections_;
    QPointer<QWidget> source_;
    QPointer<QWidget> after_;
    bool ready_ = false;
    bool moving_ = false;
    bool sourcePainted_ = false;
    bool afterPainted_ = false;
    double knot_ = 0.5;
    std::optional<Clock::time_point> releasedAt_;
    std::vector<double> moves_;
    int burstLeft_ = kBurst;
    double openMs_ = 0;
    double burstMs_ = 0;
    double lastCpu_ = 0;
    double stall_ = 0;
    double busy_ = 0;
    double openStall_ = 0;
    double openBusy_ = 0;
    double baseline_ = 0;
    double added_ = 0;
    int tiles_ = 0;
};

} // namespace

class CorrectionsStopwatchPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "corrections_stopwatch.json")

public:
    QObject* create(const QString& key, const QString& arguments) override
    {
        return key == u"corrections_stopwatch" ? new Stopwatch(arguments) : nullptr;
    }
};

#include "corrections_stopwatch.moc"

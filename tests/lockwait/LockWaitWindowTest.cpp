// A pupil's window while a save waits for a lock that another process holds: the window
// goes on painting and says why it waits, the keys and clicks made meanwhile act once the
// wait is over, in their order, and a wait that runs out keeps the work on this computer.

#include "LockWaitNotice.h"
#include "ModuleFunctions.h"
#include "ProgressRecord.h"
#include "RecoveryPlace.h"
#include "U_ReportDataType.h"
#include "XDisplay.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const QString WaitText = QStringLiteral("Ждём, пока другой компьютер сохранит работу…");
constexpr std::int32_t MarkOfTheSession = 80;

// What the pupil works in: a field for the keys, and a button for a click that writes into
// the field too (it takes no focus, so the keys after it still go to the field).
class Workbench : public QWidget {
public:
    Workbench()
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(field);
        column->addWidget(button);
        column->addStretch();
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, field, [this] { field->insert(QStringLiteral("|")); });
        resize(640, 480);
    }

    QLineEdit *field = new QLineEdit;
    QPushButton *button = new QPushButton(QStringLiteral("Отметить"));
};

QLabel *noticeOver(const QWidget &window)
{
    return window.findChild<QLabel *>(QLatin1String(platform::LockWaitNoticeName));
}

// The window as one moment of the wait shows it.
struct Sighting {
    bool notice = false;
    QString text;
    QString field;
    double paintedShare = 0; // of the notice's pixels that the X server shows in its place
    QImage onScreen;
};

Sighting sight(Workbench &window)
{
    Sighting seen;
    seen.field = window.field->text();
    QLabel *notice = noticeOver(window);
    if (!notice || !notice->isVisible())
        return seen;
    seen.notice = true;
    seen.text = notice->text();
    const QRect place(notice->mapTo(&window, QPoint(0, 0)), notice->size());
    seen.onScreen =
        window.screen()->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height()).toImage();
    const QImage own = notice->grab().toImage().convertToFormat(seen.onScreen.format());
    qint64 same = 0;
    for (int y = 0; y < std::min(own.height(), seen.onScreen.height()); ++y)
        for (int x = 0; x < std::min(own.width(), seen.onScreen.width()); ++x)
            same += own.pixel(x, y) == seen.onScreen.pixel(x, y) ? 1 : 0;
    seen.paintedShare = static_cast<double>(same) / static_cast<double>(own.width() * own.height());
    return seen;
}

// Looks at the window at moments after its start, from the window's own thread through its
// event queue: a look is taken only while that thread goes on processing events.
class Watcher {
public:
    Watcher(Workbench &window, std::vector<std::chrono::milliseconds> moments)
        : m_thread([this, &window, moments, start = Clock::now()] {
              for (const auto moment : moments) {
                  std::this_thread::sleep_until(start + moment);
                  QMetaObject::invokeMethod(
                      &window, [this, &window] { m_sightings.push_back(sight(window)); }, Qt::QueuedConnection);
              }
          })
    {
    }
    ~Watcher() { finish(); }

    // Once the thread has posted its last look.
    void finish()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    const std::vector<Sighting> &sightings() const { return m_sightings; }

private:
    std::vector<Sighting> m_sightings; // on the window's thread only
    std::thread m_thread;
};

// A process that may have ended while a wait processed the events of its pipes.
bool hasEnded(QProcess &process, std::chrono::milliseconds waitAtMost)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(static_cast<int>(waitAtMost.count()));
}

int secondsLeftIn(const QString &text)
{
    static const QRegularExpression left(QStringLiteral("Осталось ждать не больше (\\d+) с\\."));
    const QRegularExpressionMatch match = left.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class LockWaitWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pupil.isValid() && m_state.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
        platform::installLockWaitNotice();
        ASSERT_EQ(ReadReport(folder().constData()), 0);
        SetRepExec(1, 1, progressRecord(KindResPercentPassed, MarkOfTheSession));
        m_window.show();
        ASSERT_TRUE(xdisplay::giveKeyboard(&m_window));
        m_window.field->setFocus();
    }

    void TearDown() override
    {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
        qunsetenv("XDG_STATE_HOME");
    }

    QByteArray folder() const { return QFile::encodeName(m_pupil.path()); }

    // Another session's save, which holds the pupil's report for that long.
    void holdTheReport(std::chrono::milliseconds holdFor)
    {
        m_holder.start(QStringLiteral(TIMED_LOCK_HOLDER),
                       {QDir(m_pupil.path()).filePath(QStringLiteral("Progress.lock")), QString::number(holdFor.count())});
        ASSERT_TRUE(m_holder.waitForReadyRead(10000)) << m_holder.readAllStandardError().toStdString();
        ASSERT_EQ(m_holder.readLine().trimmed(), "held");
    }

    // The mark of (1, 1) in the report as the pupil's folder holds it now.
    std::int32_t savedMark()
    {
        EXPECT_EQ(ReadReport(folder().constData()), 0);
        TRecReport record{};
        GetRepExec(&record, 1, 1);
        return record.MarkRes;
    }

    QTemporaryDir m_pupil;
    QTemporaryDir m_state;
    QProcess m_holder;
    Workbench m_window;
};

TEST_F(LockWaitWindowTest, TheWindowPaintsWhileASaveWaitsAndTheInputActsAfterIt)
{
    holdTheReport(4000ms);
    // Typed and clicked while the save waits, as the X server delivers them.
    const QPoint button = m_window.button->mapToGlobal(m_window.button->rect().center());
    QProcess pupil;
    pupil.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                       QStringLiteral("sleep 0.4 && xdotool type --delay 60 ab && xdotool mousemove --sync "
                                                      "%1 %2 click 1 && xdotool type --delay 60 cd")
                                           .arg(button.x())
                                           .arg(button.y())});
    Watcher watcher(m_window, {1500ms, 2700ms});

    EXPECT_NO_THROW(SaveReport(folder().constData()));
    EXPECT_EQ(pupil.state(), QProcess::NotRunning) << "the keys were not typed while the save waited";
    EXPECT_TRUE(m_window.field->text().isEmpty()) << "the input acted inside the save";
    watcher.finish();
    ASSERT_TRUE(hasEnded(m_holder, 5s));
    EXPECT_EQ(m_holder.readAll().trimmed(), "released") << "the save did not wait for the other one";
    ASSERT_TRUE(hasEnded(pupil, 10s));
    ASSERT_EQ(pupil.exitCode(), 0) << pupil.readAllStandardError().toStdString();

    EXPECT_TRUE(xdisplay::waitUntil([&] { return m_window.field->text() == QLatin1String("ab|cd"); }))
        << "the field holds " << qPrintable(m_window.field->text());
    EXPECT_EQ(noticeOver(m_window), nullptr);
    ASSERT_EQ(watcher.sightings().size(), 2u);
    const Sighting &first = watcher.sightings()[0];
    const Sighting &second = watcher.sightings()[1];
    for (const Sighting &seen : watcher.sightings()) {
        ASSERT_TRUE(seen.notice);
        EXPECT_TRUE(seen.text.startsWith(WaitText)) << qPrintable(seen.text);
        EXPECT_TRUE(seen.field.isEmpty()) << "input acted during the wait: " << qPrintable(seen.field);
        EXPECT_GT(seen.paintedShare, 0.95) << "the screen does not show the notice";
    }
    EXPECT_GT(secondsLeftIn(first.text), secondsLeftIn(second.text)) << qPrintable(first.text) << " / " << qPrintable(second.text);
    EXPECT_GT(secondsLeftIn(second.text), 0);
    EXPECT_NE(first.onScreen, second.onScreen) << "the time left was not painted again";
    EXPECT_EQ(savedMark(), MarkOfTheSession);
}

TEST_F(LockWaitWindowTest, AWaitThatRunsOutKeepsTheWorkOnThisComputerAndSaysWhere)
{
    holdTheReport(60s);
    Watcher watcher(m_window, {1500ms});
    QString failure;
    try {
        SaveReport(folder().constData());
    } catch (const std::runtime_error &error) {
        failure = QString::fromUtf8(error.what());
    }
    watcher.finish();
    EXPECT_EQ(noticeOver(m_window), nullptr) << "the notice stays after the wait";
    const QStringList kept = QDir(platform::recoveryFolder()).entryList({QStringLiteral("*.rep")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << qPrintable(failure);
    EXPECT_TRUE(failure.contains(QDir(platform::recoveryFolder()).filePath(kept.front()))) << qPrintable(failure);
    xdisplay::waitUntil([&] { return !watcher.sightings().empty(); });
    ASSERT_EQ(watcher.sightings().size(), 1u);
    EXPECT_TRUE(watcher.sightings().front().notice);
    EXPECT_GT(secondsLeftIn(watcher.sightings().front().text), 0) << qPrintable(watcher.sightings().front().text);

    // Once the other computer lets go, the next start on this computer brings the work back.
    m_holder.kill();
    m_holder.waitForFinished();
    EXPECT_EQ(savedMark(), MarkOfTheSession);
    EXPECT_NO_THROW(SaveReport(folder().constData()));
    EXPECT_TRUE(QDir(platform::recoveryFolder()).entryList({QStringLiteral("*.rep")}, QDir::Files).isEmpty());
}

TEST_F(LockWaitWindowTest, ASaveOnAnotherThreadWaitsWithoutTouchingTheWindow)
{
    holdTheReport(1500ms);
    std::atomic<bool> saved = false;
    QString failure;
    std::thread save([&] {
        try {
            SaveReport(folder().constData());
        } catch (const std::runtime_error &error) {
            failure = QString::fromUtf8(error.what());
        }
        saved = true;
    });
    bool noticeSeen = false;
    const bool done = xdisplay::waitUntil([&] {
        noticeSeen = noticeSeen || noticeOver(m_window);
        return saved.load();
    }, 15s);
    save.join();
    EXPECT_TRUE(done);
    EXPECT_TRUE(failure.isEmpty()) << qPrintable(failure);
    EXPECT_FALSE(noticeSeen);
    EXPECT_EQ(savedMark(), MarkOfTheSession);
}

} // namespace

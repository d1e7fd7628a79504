#include "LockWaitNotice.h"

#include "LockWaiting.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace platform {

namespace {

using std::chrono::milliseconds;

// A wait shorter than this (two saves of this computer, one just after the other) shows
// nothing: the notice would only flicker.
constexpr milliseconds NoticeAfter{250};
// How often a pause looks at the window system's events.
constexpr milliseconds LookAtEventsEvery{10};
constexpr int NoticeMargin = 20;
constexpr int NoticeWidest = 560;

// `inputWaits`: the keys and clicks of the window under the notice act after the wait.
QString noticeText(std::optional<milliseconds> left, const QString &holder, bool inputWaits)
{
    QString text = QStringLiteral("Ждём, пока другой компьютер сохранит работу…");
    if (left) {
        const qint64 seconds = std::max<qint64>(1, (left->count() + 999) / 1000);
        text += QStringLiteral("\nОсталось ждать не больше %1 с.").arg(seconds);
    }
    if (inputWaits)
        text += QStringLiteral("\nНажатые сейчас клавиши и кнопки сработают после ожидания.");
    if (!holder.isEmpty())
        text += QStringLiteral("\n(Файл занят: его держит %1.)").arg(holder);
    return text;
}

// The window the pupil looks at: a modal dialog, the active window, or any that shows;
// nothing when the program shows none (it is ending, its window closed already).
QWidget *windowToCover()
{
    const auto shows = [](QWidget *window) { return window && window->isVisible() ? window : nullptr; };
    if (QWidget *modal = shows(QApplication::activeModalWidget()))
        return modal;
    if (QWidget *active = shows(QApplication::activeWindow()))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    });
    return shown == windows.end() ? nullptr : *shown;
}

// Over the window, or a small window of its own in the middle of the screen, which never
// takes the keyboard from where it is.
QLabel *makeNotice(QWidget *window)
{
    auto *notice = window ? new QLabel(window)
                          : new QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                                    | Qt::WindowDoesNotAcceptFocus);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setObjectName(QLatin1String(LockWaitNoticeName));
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setLineWidth(2);
    notice->setMargin(16);
    QPalette colours = notice->palette();
    colours.setColor(QPalette::Window, QColor(LockWaitNoticeColour));
    colours.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    notice->setPalette(colours);
    notice->setAutoFillBackground(true);
    QFont font = notice->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    notice->setFont(font);
    return notice;
}

class LockWaitNotice final : public LockWaitView {
public:
    LockWaitNotice() { m_waited.start(); }
    ~LockWaitNotice() override { delete m_notice; }

    LockWaitNotice(const LockWaitNotice &) = delete;
    LockWaitNotice &operator=(const LockWaitNotice &) = delete;

    void pause(milliseconds slice, std::optional<milliseconds> left, const QString &holder) override
    {
        if (m_waited.elapsed() >= NoticeAfter.count())
            say(left, holder);
        spend(slice);
    }

private:
    void say(std::optional<milliseconds> left, const QString &holder)
    {
        if (!m_notice && !m_shownOnce) {
            m_notice = makeNotice(windowToCover());
            m_shownOnce = true;
        }
        if (!m_notice)
            return;
        const QString text = noticeText(left, holder, !m_notice->isWindow());
        if (m_notice->text() == text)
            return;
        m_notice->setText(text);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = !m_notice->isWindow() ? m_notice->parentWidget()->rect()
                           : screen                ? screen->availableGeometry()
                                                   : QRect(0, 0, NoticeWidest, NoticeWidest);
        m_notice->setFixedWidth(std::min(NoticeWidest, std::max(0, area.width() - 2 * NoticeMargin)));
        m_notice->setFixedHeight(m_notice->heightForWidth(m_notice->width()));
        m_notice->move(area.center() - QPoint(m_notice->width() / 2, m_notice->height() / 2));
        m_notice->show();
        m_notice->raise();
    }

    // Paints what needs painting and leaves user input and timers for after the wait.
    static void spend(milliseconds slice)
    {
        const QDeadlineTimer over(slice, Qt::PreciseTimer);
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
            const qint64 rest = over.remainingTime();
            if (rest <= 0)
                return;
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(rest, LookAtEventsEvery.count())));
        }
    }

    QElapsedTimer m_waited;
    QPointer<QLabel> m_notice;
    bool m_shownOnce = false; // a notice whose window went meanwhile is not made again
};

} // namespace

void installLockWaitNotice()
{
    installLockWaitView([]() -> std::unique_ptr<LockWaitView> {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return nullptr;
        return std::make_unique<LockWaitNotice>();
    });
}

} // namespace platform

/*
 * Runs handlers that finish or throw and checks what the user would be shown. A Recorder takes the
 * place of the message box, so runEventHandler and showErrorReport leave their request in a list
 * instead of opening a window. A Title sets the application's name for the length of a test, as
 * the caption is taken from it.
 */
#include "ErrorReport.h"

#include "Bitmaps.h"
#include "MessageBox.h"
#include "ScopedBackend.h"
#include "TemporaryCourse.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

// The list is declared before the guard, so it exists before the backend can write to it and is
// destroyed after the guard. The backend holds this, so a Recorder must stay where it was made.
struct Recorder {
    std::vector<MessageBoxRequest> shown;
    ScopedBackend<std::function<int(const MessageBoxRequest &)>> guard{
        messageBoxBackend(), [this](const MessageBoxRequest &request) {
            shown.push_back(request);
            return MessageBoxOk;
        }};
};

struct Title {
    // Initialised before the constructor's body runs, so it holds the name from before the change.
    QString saved = QApplication::applicationName();
    explicit Title(const QString &title) { QApplication::setApplicationName(title); }
    ~Title() { QApplication::setApplicationName(saved); }
};

} // namespace

TEST(ErrorReport, ShowsAnErrorFromAHandlerAndGoesOn)
{
    Recorder recorder;
    Title title(QStringLiteral("MirvellEnglish"));
    struct ReportCase {
        const char *what;
        std::function<void()> handler;
        bool finished;
        QString text;
    };
    const ReportCase cases[] = {
        {"a handler that finishes", [] {}, true, QString()},
        {"an empty handler", nullptr, true, QString()},
        {"a standard error", [] { throw std::runtime_error("Раздел не найден."); }, false,
         QStringLiteral("Раздел не найден.")},
        {"a picture that cannot be loaded", [] { throw BitmapError(QStringLiteral("BitMap\\07.bmp"), "файл не найден"); },
         false, QStringLiteral("Не удалось загрузить рисунок \"BitMap\\07.bmp\": файл не найден.")},
        {"something that is no standard error", [] { throw 42; }, false, QStringLiteral("Неизвестная ошибка.")},
    };
    for (const ReportCase &c : cases) {
        // The recorder serves all cases, so the requests of the previous one must go before the
        // count is checked.
        recorder.shown.clear();
        EXPECT_EQ(runEventHandler(c.handler), c.finished) << c.what;
        if (c.finished) {
            EXPECT_TRUE(recorder.shown.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(recorder.shown.size(), 1u) << c.what;
        EXPECT_EQ(recorder.shown[0].text, c.text) << c.what;
        EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("MirvellEnglish")) << c.what;
        EXPECT_EQ(recorder.shown[0].style, 16u) << c.what;
    }
}

TEST(ErrorReport, TheCaptionIsTheApplicationsName)
{
    Recorder recorder;
    Title title{QString()}; // no display name set: Qt falls back to the application's name
    showErrorReport(std::runtime_error("x"));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, QApplication::applicationName());
    // Without this the comparison above would also pass with both names empty.
    EXPECT_FALSE(recorder.shown[0].caption.isEmpty());
}

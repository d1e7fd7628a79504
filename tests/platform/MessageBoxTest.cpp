/*
 * Checks showMessageBox in both its forms: handed to an installed backend, and shown as a real
 * QMessageBox. The first test records the request and looks at its fields, the second answers the
 * open box from a timer. The last one covers the handles by which a request names its owner
 * window.
 */
#include "MessageBox.h"
#include "ScopedBackend.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageBox, AnInstalledRecorderSeesEveryRequestAndAnswers)
{
    std::vector<MessageBoxRequest> seen;
    ScopedBackend guard(messageBoxBackend(), std::function<int(const MessageBoxRequest &)>([&](const MessageBoxRequest &r) {
                            seen.push_back(r);
                            // An answer of the recorder's own, which must come back from
                            // showMessageBox unchanged.
                            return 2;
                        }));
    EXPECT_EQ(showMessageBox({42, QStringLiteral("Текст"), QStringLiteral("Ошибка"), 64}), 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].owner, 42u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Текст"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(seen[0].style, 64u);
}

TEST(MessageBox, ShowsAModalBoxOverItsOwnerWithTheStylesIcon)
{
    QWidget owner;
    owner.show();
    struct Case {
        std::uint32_t style;
        QMessageBox::Icon icon;
    };
    // The last case, 16 | 4 = 20, shows that a further bit in the style does not disturb the
    // choice of icon.
    const Case cases[] = {{16, QMessageBox::Critical},   {32, QMessageBox::Question},
                          {48, QMessageBox::Warning},    {64, QMessageBox::Information},
                          {0, QMessageBox::NoIcon},      {16 | 4, QMessageBox::Critical}};
    for (const Case &c : cases) {
        QMessageBox *shown = nullptr;
        // Has to be queued before the call below, which returns only when the box is closed. The
        // timer fires inside the box's own event loop, finds it as the active modal widget and
        // ends it by clicking Ok.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->icon(), c.icon) << c.style;
            EXPECT_EQ(shown->parentWidget(), &owner);
            EXPECT_EQ(shown->text(), QStringLiteral("Нет нужного номера диска."));
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("Ошибка"));
            shown->button(QMessageBox::Ok)->click();
        });
        const int answer = showMessageBox(
            {handleOf(&owner), QStringLiteral("Нет нужного номера диска."), QStringLiteral("Ошибка"), c.style});
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(answer, MessageBoxOk);
    }
}

TEST(MessageBox, AHandleOfNoLiveWidgetMeansNoOwner)
{
    EXPECT_EQ(widgetOf(0), nullptr);
    auto *gone = new QWidget;
    const auto handle = handleOf(gone);
    // The handle is kept past the widget's life on purpose: widgetOf must notice that the widget
    // is gone and not return the old address.
    delete gone;
    EXPECT_EQ(widgetOf(handle), nullptr);
}

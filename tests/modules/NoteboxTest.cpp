/*
 * Checks that MessageBoxQX turns code page 1251 bytes into Unicode and hands owner, style and the
 * user's answer through unchanged. A scoped backend stands in for the real box: it records the
 * request in `seen` and returns `answer`, both reset for each case.
 */
#include "Cp1251.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "ScopedBackend.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace common;

TEST(Notebox, DecodesItsTextsAndPassesOwnerStyleAndAnswerThrough)
{
    std::vector<MessageBoxRequest> seen;
    int answer = 0;
    ScopedBackend guard(messageBoxBackend(), std::function<int(const MessageBoxRequest &)>([&](const MessageBoxRequest &r) {
                            seen.push_back(r);
                            return answer;
                        }));
    struct Case {
        WindowHandle owner;
        const char16_t *text; // null: a null address is passed
        const char16_t *caption;
        std::uint32_t style;
        int answer;
    };
    const Case cases[] = {
        {0x5A17, u"Нет нужного номера диска.", u"Ошибка", 64, MessageBoxOk},
        {0, u"Ёлка, ёж и «кавычки» — №1", u"Error Lesson", 16, MessageBoxOk},
        {~WindowHandle(0), u"", u"", 48 | 1, 2},
        {7, nullptr, nullptr, 32, MessageBoxOk},
    };
    for (const Case &c : cases) {
        seen.clear();
        answer = c.answer;
        // The byte arrays are locals because the call gets bare pointers into them. Sample texts
        // must fit code page 1251, since the conversion result is dereferenced without a check.
        const QByteArray text = c.text ? *toCp1251(c.text) : QByteArray();
        const QByteArray caption = c.caption ? *toCp1251(c.caption) : QByteArray();
        const std::int32_t result =
            MessageBoxQX(c.owner, c.text ? text.constData() : nullptr, c.caption ? caption.constData() : nullptr, c.style);
        const QString expectedText = c.text ? QString::fromUtf16(c.text) : QString();
        SCOPED_TRACE(expectedText.toStdString());
        EXPECT_EQ(result, c.answer);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].owner, c.owner);
        EXPECT_EQ(seen[0].text, expectedText);
        // Qt compares a null and an empty QString as equal, so a null caption passes whichever of
        // the two arrives.
        EXPECT_EQ(seen[0].caption, c.caption ? QString::fromUtf16(c.caption) : QString());
        EXPECT_EQ(seen[0].style, c.style);
    }
}

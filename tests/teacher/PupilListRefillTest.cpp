// The teacher's pupil list shown again over a list it showed before: the rows look into
// the decoded list, so each showing must give the new list's rows and entries, whatever
// the old list was.

#include "U_Teacher.h"
#include "ViewerTest.h"

#include <QListWidget>

namespace {

class PupilListRefill : public ViewerTest {};

TEST_F(PupilListRefill, ShowingAgainGivesTheNewListsRowsAndEntries)
{
    const QString ivanovKey = QStringLiteral("Иванов Петя");
    const QString smirnovaKey = QStringLiteral("Смирнова Аня");
    const QString yolkinKey = QStringLiteral("Ёлкин Фёдор №3 «Б»");
    struct Case {
        const char *name;
        std::vector<Pupil> before;
        std::vector<Pupil> after;
    };
    const Case cases[] = {
        {"a longer list",
         {{ivanovKey, QStringLiteral("P\\1")}},
         {{smirnovaKey, QStringLiteral("P\\2")}, {yolkinKey, QStringLiteral("P\\3")}, {ivanovKey, QStringLiteral("P\\1")}}},
        {"a shorter list",
         {{smirnovaKey, QStringLiteral("P\\2")}, {yolkinKey, QStringLiteral("P\\3")}, {ivanovKey, QStringLiteral("P\\1")}},
         {{yolkinKey, QStringLiteral("P\\3")}}},
        {"the same list",
         {{ivanovKey, QStringLiteral("P\\1")}, {smirnovaKey, QStringLiteral("P\\2")}},
         {{ivanovKey, QStringLiteral("P\\1")}, {smirnovaKey, QStringLiteral("P\\2")}}},
        {"an empty list", {{ivanovKey, QStringLiteral("P\\1")}, {smirnovaKey, QStringLiteral("P\\2")}}, {}},
        {"after an empty list", {}, {{smirnovaKey, QStringLiteral("P\\2")}, {ivanovKey, QStringLiteral("P\\1")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().reset();
        fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
        givePupils(c.before);
        TFormTeacher form;
        form.FormShow();

        givePupils(c.after);
        fake().calls.clear();
        form.FormShow();

        QStringList expected;
        for (const Pupil &pupil : c.after)
            expected.append(pupil.entry);
        EXPECT_EQ(rowsOf(form.ListBoxUsers), expected);
        if (expected.isEmpty()) {
            EXPECT_TRUE(fake().callsTo("PupilbaseGetRecord").empty());
            continue;
        }
        // The first row is chosen on showing; the last row, chosen, names its own entry.
        std::vector<std::string> chosen{"PupilbaseGetRecord(" + expected.first().toStdString() + ")"};
        if (expected.size() > 1)
            chosen.push_back("PupilbaseGetRecord(" + expected.last().toStdString() + ")");
        form.ListBoxUsers->setCurrentRow(static_cast<int>(expected.size()) - 1);
        EXPECT_EQ(fake().callsTo("PupilbaseGetRecord"), chosen);
        EXPECT_TRUE(messages.empty());
    }
}

// A byte that code page 1251 leaves without a letter still stands for one character, so
// the rows after it keep their own texts and entries.
TEST_F(PupilListRefill, AByteWithoutALetterKeepsTheRowsAfterItInStep)
{
    const std::string odd = "\xC0\x98\xC1"; // А, no letter, Б
    const QString smirnovaKey = QStringLiteral("Смирнова Аня");
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
    givePupils({{smirnovaKey, QStringLiteral("P\\2")}});
    fake().usersByEntry[odd] = FakeModules::user(QStringLiteral("P\\1"), QStringLiteral("Odd"));
    fake().userListText = odd + '\r' + cp1251(smirnovaKey);
    TFormTeacher form;
    form.FormShow();

    ASSERT_EQ(form.ListBoxUsers->count(), 2);
    EXPECT_EQ(form.ListBoxUsers->item(0)->text().size(), 3);
    EXPECT_EQ(form.ListBoxUsers->item(1)->text(), smirnovaKey);
    fake().calls.clear();
    form.ListBoxUsers->setCurrentRow(1);
    EXPECT_EQ(fake().callsTo("PupilbaseGetRecord"),
              std::vector<std::string>{"PupilbaseGetRecord(" + smirnovaKey.toStdString() + ")"});
}

} // namespace

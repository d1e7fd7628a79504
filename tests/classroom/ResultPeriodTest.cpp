/*
 * Checks the period that limits which results count, from its text form up to the dialog that
 * offers it. Dates are first parsed from command-line text, then tested against a period's ends,
 * then paired into a period, which is refused when it runs backwards. The dialog test follows one
 * dialog through a sequence of changes, so each step there depends on the state left by the one
 * before. An invalid QDate stands for a missing date throughout: a refused text, an open end or a
 * result without a day.
 */
#include "ResultPeriod.h"
#include "ResultPeriodDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A refusal must name both the option and the text as typed, so the expected message is built from
// the same text.
TEST(ResultPeriod, DatesOfTheCommandLine)
{
    struct Case {
        const char *text;
        QDate date; // invalid: refused
    };
    // The date must exist and fill the whole text in the one form: 29 February passes for the leap
    // year 2028 but not for 2026, and "2026-9-1" fails for its missing zeros.
    const Case cases[] = {
        {"2026-09-01", QDate(2026, 9, 1)},
        {"2028-02-29", QDate(2028, 2, 29)},
        {"2026-02-29", {}},
        {"2026-9-1", {}},
        {"01.09.2026", {}},
        {"2026-09-01x", {}},
        {"сентябрь", {}},
    };
    for (const Case &c : cases) {
        const auto date = periodDateOf(QStringLiteral("--from"), QString::fromUtf8(c.text));
        if (c.date.isValid()) {
            ASSERT_TRUE(date) << c.text;
            EXPECT_EQ(date.value(), c.date) << c.text;
        } else {
            ASSERT_FALSE(date) << c.text;
            EXPECT_EQ(date.error(), QStringLiteral("После --from нужна дата в виде ГГГГ-ММ-ДД (например 2026-09-01), а не «%1».")
                                        .arg(QString::fromUtf8(c.text)));
        }
    }
}

// Both ends belong to the period, and an end left invalid sets no limit on its side.
TEST(ResultPeriod, WhichDaysCount)
{
    const QDate first(2026, 12, 5), last(2026, 12, 20);
    struct Case {
        const char *what;
        ResultPeriod period;
        QDate day;
        bool counts;
    };
    // A result without a day counts only when the period has no ends at all: once there is a
    // limit, nothing shows that the result lies within it.
    const Case cases[] = {
        {"whole time, a day", {}, first, true},
        {"whole time, no day", {}, {}, true},
        {"the first day", {first, last}, first, true},
        {"the last day", {first, last}, last, true},
        {"the day before", {first, last}, first.addDays(-1), false},
        {"the day after", {first, last}, last.addDays(1), false},
        {"no day in a period", {first, last}, {}, false},
        {"open end", {first, {}}, QDate(2030, 1, 1), true},
        {"open start", {{}, last}, QDate(2000, 1, 1), true},
        {"open start, after the end", {{}, last}, last.addDays(1), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.period.contains(c.day), c.counts) << c.what;
}

TEST(ResultPeriod, APeriodEndingBeforeItBeginsIsRefused)
{
    const auto refused = resultPeriodOf(QDate(2026, 12, 20), QDate(2026, 12, 5));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), QStringLiteral("Начало периода (20.12.2026) позже его конца (05.12.2026)."));
    // Equal ends make a period of one day, and a missing start cannot be later than the end, so
    // neither is refused.
    EXPECT_TRUE(resultPeriodOf(QDate(2026, 12, 5), QDate(2026, 12, 5)));
    EXPECT_TRUE(resultPeriodOf({}, QDate(2026, 12, 5)));
}

// The dialog is given its day instead of using today's, which keeps the offered dates fixed.
TEST(ResultPeriodDialog, OffersTheSchoolYearAndRefusesAPeriodBackwards)
{
    // 5 January 2027 falls in the school year begun in the previous calendar year, hence the
    // offered start of 1 September 2026.
    ResultPeriodDialog dialog(QDate(2027, 1, 5));
    EXPECT_FALSE(dialog.periodChoice()->isChecked());
    EXPECT_TRUE(dialog.period().isWholeTime());
    EXPECT_FALSE(dialog.fromEdit()->isEnabled());
    EXPECT_EQ(dialog.fromEdit()->date(), QDate(2026, 9, 1));
    EXPECT_EQ(dialog.toEdit()->date(), QDate(2027, 1, 5));

    // Ticking the choice puts the dates already shown into effect; until then period() gives the
    // whole time even though the fields hold dates.
    dialog.periodChoice()->setChecked(true);
    EXPECT_TRUE(dialog.fromEdit()->isEnabled());
    EXPECT_EQ(dialog.period().from, QDate(2026, 9, 1));
    EXPECT_EQ(dialog.period().to, QDate(2027, 1, 5));
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // The start moves past the end, 5 January, which is still in force from the steps above.
    dialog.fromEdit()->setDate(QDate(2027, 2, 1));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.statusLine()->text(), QStringLiteral("Начало периода (01.02.2027) позже его конца (05.01.2027)."));

    dialog.periodChoice()->setChecked(false); // the whole time has no ends to disagree
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.statusLine()->text().isEmpty());
}

} // namespace

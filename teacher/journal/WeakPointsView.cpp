/*
 * Shows one exercise's weak points as rows of a flat table. From each readable pupil who tried the
 * exercise the view takes at most one attempt out of the journal, hands them all to weakPointsOf,
 * and writes a row for each returned item in the order given.
 */
#include "WeakPointsView.h"

#include "ClassJournal.h"
#include "WeakPoints.h"

// The journal is held by reference, so it must outlive the view.
WeakPointsView::WeakPointsView(const ClassJournal &journal, QWidget *parent) : QTreeWidget(parent), m_journal(journal)
{
    setObjectName(QStringLiteral("JournalWeakPoints"));
    setRootIsDecorated(false);
    setHeaderLabels({QStringLiteral("Задание"), QStringLiteral("Ошиблись"), QStringLiteral("Частые неверные ответы")});
}

void WeakPointsView::showExercise(std::int32_t section, std::int32_t exercise)
{
    clear();
    std::vector<Attempt> lastAttempts;
    for (const JournalPupil &pupil : m_journal.pupils()) {
        const auto found = pupil.attemptsByNode.find({section, exercise});
        if (!pupil.readable() || found == pupil.attemptsByNode.end())
            continue;
        // The last attempt that has items: a run left without an answer tells nothing.
        for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry) {
            // An attempt that cannot be read is passed over like an empty one, and the entry
            // before it is tried.
            auto attempt = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(*entry)]);
            if (attempt && !attempt.value().items.empty()) {
                lastAttempts.push_back(std::move(attempt).value());
                break;
            }
        }
    }
    for (const ItemWeakness &item : weakPointsOf(lastAttempts)) {
        QStringList answers;
        for (const auto &[answer, count] : item.commonWrongAnswers)
            answers
                << QStringLiteral("«%1» ×%2").arg(answer.isEmpty() ? QStringLiteral("нет ответа") : answer).arg(count);
        // With 2 wrong of 3 the share of 0.667 is shown as «2 из 3 (67%)».
        auto *row = new QTreeWidgetItem(
            {item.task,
             QStringLiteral("%1 из %2 (%3%)").arg(item.wrong).arg(item.answered).arg(qRound(100 * item.wrongShare())),
             answers.join(QStringLiteral(", "))});
        addTopLevelItem(row);
    }
    resizeColumnToContents(0);
}

/*
 * Walks the teacher through accepting one typed answer as a chain of modal message boxes, where a
 * refusal or failure ends the chain at that step. The change to the key is prepared first and
 * shown as the line before and after. Once the teacher agrees, the key is written, the affected
 * pupils are looked up, and a second question decides whether they are re-marked. The two
 * decisions are separate: refusing the second leaves the widened key in place.
 */
#include "AnswerAcceptanceFlow.h"

#include "AnswerAcceptance.h"
#include "ClassJournal.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("Засчитать ответ");

// Asks with a button that acts and one that does not, the latter the default for Enter
// and Escape alike; true when the first was pressed.
bool agreed(QWidget *parent, const QString &text, const QString &act, const QString &refrain)
{
    QMessageBox box(QMessageBox::Question, Title, text, QMessageBox::NoButton, parent);
    QPushButton *acting = box.addButton(act, QMessageBox::AcceptRole);
    QPushButton *refraining = box.addButton(refrain, QMessageBox::RejectRole);
    box.setDefaultButton(refraining);
    // Closing the box from its title bar counts as Escape too, so that also gives false.
    box.setEscapeButton(refraining);
    box.exec();
    return box.clickedButton() == acting;
}

void tell(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, Title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void acceptAnswerAsked(QWidget *parent, const ClassJournal &journal, const Attempt &attempt, int item)
{
    // A journal without a course folder falls back to the current directory of the process.
    auto prepared = AnswerAcceptance::prepare(
        journal.courseFolder().isEmpty() ? QDir::currentPath() : journal.courseFolder(), attempt, item);
    if (!prepared) {
        tell(parent, QMessageBox::Warning, QStringLiteral("Ответ не засчитан.\n\n") + prepared.error());
        return;
    }
    AnswerAcceptance acceptance = std::move(prepared).value();
    if (!agreed(parent,
                QStringLiteral("Добавить ответ «%1» в ключ упражнения?\n\nФайл «%2», строка %3:\n%4\nстанет:\n%5")
                    .arg(acceptance.answer(), acceptance.keyFile())
                    .arg(acceptance.keyLine())
                    .arg(acceptance.keyBefore().join(QStringLiteral("    ")),
                         acceptance.keyAfter().join(QStringLiteral("    "))),
                QStringLiteral("Добавить в ключ"), QStringLiteral("Отмена")))
        return;
    // The key has to be written before remarks() is called, because that marks attempts against
    // the key as it now reads.
    if (const auto added = acceptance.addToKey(); !added) {
        tell(parent, QMessageBox::Warning, QStringLiteral("Ответ не добавлен в ключ.\n\n") + added.error());
        return;
    }
    const std::vector<AnswerAcceptance::Remark> remarks = acceptance.remarks(journal);
    if (remarks.empty()) {
        tell(parent, QMessageBox::Information,
             QStringLiteral("Ответ добавлен в ключ. Последних попыток, которые он меняет, у учеников нет."));
        return;
    }
    QStringList changes;
    for (const AnswerAcceptance::Remark &remark : remarks) {
        // Remark::pupil is an index into the journal's pupils, as is RemarkOutcome::pupil below.
        const JournalPupil &pupil = journal.pupils()[static_cast<std::size_t>(remark.pupil)];
        changes << QStringLiteral("%1: %2").arg(pupil.name, remark.change());
    }
    if (!agreed(parent,
                QStringLiteral("Ответ добавлен в ключ. Он меняет последнюю попытку этих учеников:\n\n%1\n\n"
                               "Пересчитать их оценки? Лучшая оценка, полученная раньше, останется.")
                    .arg(changes.join(u'\n')),
                QStringLiteral("Пересчитать"), QStringLiteral("Не пересчитывать")))
        return;
    // An outcome may also carry the reason why nothing was stored, so this list can mix new marks
    // with refusals.
    QStringList outcomes;
    for (const AnswerAcceptance::RemarkOutcome &outcome : AnswerAcceptance::remark(journal, remarks))
        outcomes << QStringLiteral("%1: %2").arg(journal.pupils()[static_cast<std::size_t>(outcome.pupil)].name, outcome.text);
    tell(parent, QMessageBox::Information, QStringLiteral("Пересчитано:\n\n") + outcomes.join(u'\n'));
}

/*
 * Lets a teacher count a pupil's typed answer as right, by adding it to the exercise's key and
 * then raising the marks it affects. prepare() checks the logged attempt against the course as it
 * stands and yields an object holding the opened course and the key line. addToKey() extends that
 * line and saves; remarks() then works out, storing nothing, whose last attempt gains by the key;
 * remark() stores the changes given to it in the pupils' reports and answer logs. The report
 * functions share one loaded report, so remark() finishes with one pupil before it reads the next.
 */
#include "AnswerAcceptance.h"

#include "AnswerLog.h"
#include "ClassJournal.h"
#include "Cp1251.h"
#include "DayDate.h"
#include "GapSentence.h"
#include "Grading.h"
#include "MaterialFormat.h"
#include "ModuleFunctions.h"
#include "ResultMark.h"
#include "ResultMerge.h"
#include "SectionTally.h"
#include "ShortString.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint8_t SentenceTranslationKind = 14;
constexpr std::uint8_t GapFillingKind = 15;

// The key that an attempt's item `index` was checked against, and its line in the key
// file; none when the material no longer has the item.
struct ItemKey {
    int keyLine = 0;
    // Points into the LoadedMaterial given to keyOfItem, which must outlive it.
    const AnswerKey *key = nullptr;
};

// Finds today's key for an item of a past attempt. A translation goes by its sentence and ignores
// `index`. A gap goes by its place and must also carry the expected wording, so a text edited
// since the attempt gives none instead of another gap's key; the gap at index 2 may be named by
// its sentence or as «Пропуск 3».
std::optional<ItemKey> keyOfItem(const LoadedMaterial &material, std::uint8_t kind, const AttemptItem &item, int index)
{
    if (kind == SentenceTranslationKind) {
        // The sentences may have been shown shuffled: the item is found by its sentence.
        for (const TranslationItem &sentence : material.translation.items) {
            // Of two equal sentences the earlier one's key is taken.
            if (sentence.russian == item.task)
                return ItemKey{sentence.keyLine, &sentence.key};
        }
        return std::nullopt;
    }
    const std::vector<Gap> &gaps = material.gapText.gaps;
    if (index < 0 || static_cast<std::size_t>(index) >= gaps.size())
        return std::nullopt;
    // Logs written before a gap was told by its sentence name it by its number.
    if (item.task != gapSentence(material.gapText, static_cast<std::size_t>(index))
        && item.task != QStringLiteral("Пропуск %1").arg(index + 1))
        return std::nullopt;
    const Gap &gap = gaps[static_cast<std::size_t>(index)];
    return ItemKey{gap.keyLine, &gap.key};
}

QString markText(std::uint8_t kind, std::int32_t mark)
{
    const std::optional<ResultMark> shown = common::resultMarkOf(kind, mark);
    return shown && !shown->text.isEmpty() ? shown->text : QStringLiteral("без оценки");
}

// Why a typed answer cannot stand in a key file as it is; empty when it can.
QString answerProblem(const QString &answer)
{
    // Such an answer is refused, not escaped: "is (not)" in a key would be read as a pattern and
    // not as the text the pupil typed.
    static const QString patternCharacters = QStringLiteral("()[]|\t");
    if (std::any_of(answer.begin(), answer.end(), [](QChar c) { return patternCharacters.contains(c); }))
        return QStringLiteral("В ответе есть скобки, черта или табуляция: в ключе они значат выбор ответов. "
                              "Впишите этот ответ в ключ в редакторе курса.");
    if (const auto outside = common::firstOutsideCp1251(answer))
        return QStringLiteral("Знак %1 ответа не записать в файл курса.").arg(outside->named);
    return {};
}

} // namespace

// Both attempts must have a result. remarks() sees to it: it skips an attempt without one and
// gives the re-marked copy its own.
QString AnswerAcceptance::Remark::change() const
{
    return QStringLiteral("%1 → %2").arg(markText(attempt.result->kind, attempt.result->mark),
                                         markText(remarked.result->kind, remarked.result->mark));
}

// The checks go from the attempt alone to the opened course, then to the material and its key
// line, each relying on those before it. Nothing is written here, and an object comes back only
// when all of them pass.
common::Expected<AnswerAcceptance> AnswerAcceptance::prepare(const QString &courseFolder, const Attempt &attempt,
                                                               int item)
{
    using Failure = common::Expected<AnswerAcceptance>;
    if (attempt.kind != SentenceTranslationKind && attempt.kind != GapFillingKind)
        return Failure::failure(
            QStringLiteral("Засчитать ответ можно в переводе предложений и в тексте с пропусками."));
    // `item` counts from 0, the message from 1.
    if (item < 0 || static_cast<std::size_t>(item) >= attempt.items.size())
        return Failure::failure(QStringLiteral("В попытке нет задания %1.").arg(item + 1));
    const AttemptItem &answered = attempt.items[static_cast<std::size_t>(item)];
    const QString answer = answered.answer.trimmed();
    if (answer.isEmpty())
        return Failure::failure(QStringLiteral("Задание осталось без ответа: засчитывать нечего."));
    if (answered.right)
        return Failure::failure(QStringLiteral("Этот ответ уже засчитан."));
    if (const QString problem = answerProblem(answer); !problem.isEmpty())
        return Failure::failure(problem);

    auto opened = EditedCourse::open(courseFolder);
    if (!opened)
        return Failure::failure(opened.error());
    // From here the course lives in `acceptance`; the references below are into that member, as
    // the value in `opened` has been moved out.
    AnswerAcceptance acceptance(std::move(opened).value());
    EditedCourse &course = acceptance.m_course;
    const auto &sections = course.course().sections;
    // An attempt numbers sections and exercises from 1, the course's lists from 0: exercise 2.3 is
    // sections[1].exercises[2]. The section is checked in full before it is used to reach its
    // exercises.
    if (attempt.section < 1 || static_cast<std::size_t>(attempt.section) > sections.size()
        || attempt.exercise < 1
        || static_cast<std::size_t>(attempt.exercise) > sections[static_cast<std::size_t>(attempt.section - 1)].exercises.size())
        return Failure::failure(QStringLiteral("В курсе больше нет упражнения %1.%2.").arg(attempt.section).arg(attempt.exercise));
    acceptance.m_exercise = sections[static_cast<std::size_t>(attempt.section - 1)]
                                .exercises[static_cast<std::size_t>(attempt.exercise - 1)];
    acceptance.m_section = attempt.section;
    acceptance.m_exerciseNumber = attempt.exercise;
    const ExerciseEntry &exercise = acceptance.m_exercise;
    if (exercise.kind != attempt.kind)
        return Failure::failure(QStringLiteral("Упражнение %1.%2 теперь другого вида: ответ этой попытки к нему не относится.")
                                    .arg(attempt.section)
                                    .arg(attempt.exercise));
    if (!exercise.variant.isEmpty())
        return Failure::failure(QStringLiteral("В диктовке верный ответ — сама фраза; её меняют в редакторе курса."));

    const MaterialDescription *description = exerciseMaterialDescription(attempt.kind);
    const QStringList files = course.materialFiles(exercise);
    const auto material = loadMaterial(*description, files);
    if (!material)
        return Failure::failure(QStringLiteral("Материал упражнения не читается: %1").arg(material.error()));
    const std::optional<ItemKey> key = keyOfItem(material.value(), attempt.kind, answered, item);
    if (!key)
        return Failure::failure(QStringLiteral("Задания «%1» больше нет в материале упражнения: его изменили после этой попытки.")
                                    .arg(answered.task));
    // Possible even for an answer logged as wrong, when the key was widened after the attempt.
    if (key->key->accepts(answer))
        return Failure::failure(QStringLiteral("Ключ уже принимает этот ответ."));

    // The role's `field` is the key file's place in the list from materialFiles(). This relies on
    // the material of both accepted kinds having a file in the key format.
    const auto keyRole = std::find_if(description->files.begin(), description->files.end(),
                                      [](const MaterialFileRole &role) { return role.format == FormatName::Key; });
    acceptance.m_keyFile = files.value(keyRole->field);
    EditedCourse::MaterialFile &keyFile = course.materialFile(acceptance.m_keyFile, FormatName::Key);
    if (!keyFile.readOnly.isEmpty())
        return Failure::failure(keyFile.readOnly);
    // The material knows a key by its line in the file, the document by its item number; a
    // negative number means that no item stands at that line.
    const int keyItem = keyFile.document.itemAtLine(key->keyLine);
    if (keyItem < 0)
        return Failure::failure(QStringLiteral("В файле «%1» нет строки %2.").arg(acceptance.m_keyFile).arg(key->keyLine));
    acceptance.m_before = keyFile.document.item(keyItem);
    // Empty answers are dropped so that they do not count towards the limit below.
    acceptance.m_before.removeAll(QString());
    const int limit = materialFormat(FormatName::Key).limits.answersPerLine;
    // A line exactly at the limit is refused too, since one more answer has to fit: if the limit
    // were 8, a line of 7 would pass and a line of 8 would not.
    if (acceptance.m_before.size() >= limit)
        return Failure::failure(QStringLiteral("В строке %1 файла «%2» уже %3 верных ответов — больше строка не вмещает. "
                                               "Сократите её в редакторе курса, например скобками.")
                                    .arg(key->keyLine)
                                    .arg(acceptance.m_keyFile)
                                    .arg(acceptance.m_before.size()));
    acceptance.m_answer = answer;
    acceptance.m_keyLine = key->keyLine;
    return acceptance;
}

// Changes the key line in memory, tests the result and only then saves. A refusal before the save
// leaves the files as they were, while the changed line stays in m_course.
common::Outcome AnswerAcceptance::addToKey()
{
    EditedCourse::MaterialFile &keyFile = m_course.materialFile(m_keyFile, FormatName::Key);
    const int keyItem = keyFile.document.itemAtLine(m_keyLine);
    keyFile.document.setItem(keyItem, keyAfter());
    m_course.materialChanged(m_keyFile);
    // The answer must read as the exercise will read it, before anything is written.
    const MaterialFaults faults = m_course.materialFaults(m_exercise);
    // Only a fault on the changed line stops the answer; faults elsewhere in the exercise's
    // material do not hold it back.
    for (const MaterialFault &fault : faults.all()) {
        if (fault.file == m_keyFile && fault.line == m_keyLine)
            return common::Outcome::failure(fault.message);
    }
    // Asked just before the save, so that a key file changed by someone else since the course was
    // opened is not overwritten. Changes to other files are not a reason to stop here.
    if (const QStringList elsewhere = m_course.changedOnDisk(); elsewhere.contains(m_keyFile))
        return common::Outcome::failure(
            QStringLiteral("Файл «%1» изменили, пока ответ добавлялся; ответ не добавлен. Попробуйте ещё раз.").arg(m_keyFile));
    return m_course.save(false);
}

// Takes each readable pupil's last attempt at the exercise and keeps those where the key now
// accepts an answer that was wrong. The material is loaded anew from its files and not from the
// edited document, so the added answer counts once addToKey() has saved it. Material that cannot
// be read gives an empty list.
std::vector<AnswerAcceptance::Remark> AnswerAcceptance::remarks(const ClassJournal &journal) const
{
    std::vector<Remark> found;
    const auto material = loadMaterial(*exerciseMaterialDescription(m_exercise.kind), m_course.materialFiles(m_exercise));
    if (!material)
        return found;
    const int passThreshold = material.value().settings.value(SettingName::PassThreshold);
    for (std::size_t p = 0; p < journal.pupils().size(); ++p) {
        const JournalPupil &pupil = journal.pupils()[p];
        const auto attempts = pupil.attemptsByNode.find({m_section, m_exerciseNumber});
        if (!pupil.readable() || attempts == pupil.attemptsByNode.end() || attempts->second.empty())
            continue;
        // Only the last attempt is looked at. One that cannot be read back, has no graded result
        // or holds no items cannot be marked again, so the pupil is left out.
        const auto last = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(attempts->second.back())]);
        if (!last || !last.value().result || !isGraded(last.value().result->kind) || last.value().items.empty())
            continue;
        // Two copies of one attempt: the first stays as logged, the second takes the changes, and
        // change() shows the marks of both.
        Remark remark{static_cast<int>(p), last.value(), last.value()};
        bool better = false;
        std::vector<bool> right;
        for (std::size_t i = 0; i < remark.remarked.items.size(); ++i) {
            AttemptItem &item = remark.remarked.items[i];
            const std::optional<ItemKey> key = keyOfItem(material.value(), static_cast<std::uint8_t>(m_exercise.kind),
                                                         item, static_cast<int>(i));
            // Only wrong answers are tried again. One already counted right stays right even if
            // today's key would refuse it, so the number of right answers can only grow.
            if (!item.right && key && !item.answer.trimmed().isEmpty() && key->key->accepts(item.answer)) {
                item.right = true;
                item.accepted = key->key->rightAnswers();
                // The compact form is kept only where it says something other than the plain list
                // of right answers.
                item.key = key->key->compactForm() != key->key->rightAnswers() ? key->key->compactForm() : QStringList();
                better = true;
            }
            // Every item goes in, changed or not, as the score is for the whole attempt: 7 right
            // of 10 with one more accepted is 8 of 10, not 1 of 1.
            right.push_back(item.right);
        }
        if (!better)
            continue;
        // The threshold is that of the material as loaded now, so a threshold changed since the
        // attempt applies to the new mark.
        const Grade grade = gradeByPercentage(scoreOf(right), passThreshold);
        remark.remarked.result = AttemptResult{grade.kind, grade.mark};
        // The attempt's time ties the re-mark to it; a re-mark has no beginning of its own, so
        // that field is emptied.
        remark.remarked.remarkOf = remark.attempt.time;
        remark.remarked.began = QDateTime();
        found.push_back(std::move(remark));
    }
    return found;
}

// Gives one outcome for each remark, in the same order; one pupil's failure goes into that
// outcome's text and the others are still handled. `journal` must list its pupils as it did for
// remarks(), because a remark holds only the pupil's index.
std::vector<AnswerAcceptance::RemarkOutcome> AnswerAcceptance::remark(const ClassJournal &journal,
                                                                       const std::vector<Remark> &remarks)
{
    std::vector<RemarkOutcome> outcomes;
    for (const Remark &remark : remarks) {
        const JournalPupil &pupil = journal.pupils().at(static_cast<std::size_t>(remark.pupil));
        RemarkOutcome outcome{remark.pupil, false, {}};
        TRecUser user{};
        PupilbaseGetRecord(pupil.entry.constData(), &user);
        const std::string folder = toStdString(user.PathUser);
        const std::int32_t section = remark.attempt.section;
        const std::int32_t exercise = remark.attempt.exercise;
        // ReadReport loads the report that GetRepExec, SetRepExec and SaveReport then work on.
        // Going on after it failed could put another pupil's results into this folder.
        if (folder.empty() || ReadReport(folder.c_str()) != 0) {
            outcome.text = QStringLiteral("результаты ученика не читаются — оценка не изменена");
            outcomes.push_back(outcome);
            continue;
        }
        TRecReport stored{};
        GetRepExec(&stored, section, exercise);
        // Starts from the stored record so that the fields not set below keep their values.
        TRecReport current = stored;
        current.KindRes = remark.remarked.result->kind;
        current.MarkRes = remark.remarked.result->mark;
        // The result is dated by the day of the pupil's attempt, not by the day of the re-marking.
        current.DateEnd = dayCountOf(remark.attempt.time.date());
        // With nothing stored before there is no first day to keep, so the exercise begins and
        // ends on the same day.
        if (stored.KindRes == KindResNotDone)
            current.DateBegin = current.DateEnd;
        const QString change = remark.change();
        // The re-marked attempt is no new run: a better mark stored before stays, unasked.
        if (storesNewResult(stored, current, [] { return true; })) {
            // Must come before the tally, which reads the section's records back and has to meet
            // the new mark among them.
            SetRepExec(section, exercise, current);
            SectionTally tally;
            const auto &sections = journal.sections();
            const auto outline = std::find_if(sections.begin(), sections.end(),
                                              [&](const JournalSection &one) { return one.section == section; });
            // A section that the journal does not list adds no records to the tally.
            for (const JournalExercise &each : outline != sections.end() ? outline->exercises : std::vector<JournalExercise>{}) {
                TRecReport record{};
                GetRepExec(&record, section, each.exercise);
                tally.add(record);
            }
            // Exercise 0 holds the record of the section itself; it is completed only when the
            // tally gives a mark.
            if (const std::optional<std::int32_t> mark = tally.mark()) {
                TRecReport sectionRecord{};
                GetRepExec(&sectionRecord, section, 0);
                completeSection(sectionRecord, *mark);
                SetRepExec(section, 0, sectionRecord);
            }
            // Until the save the new marks stand only in the loaded report. If it fails, the loop
            // goes on before the answer log is reached, so the log gets no re-mark that was not
            // saved.
            try {
                SaveReport(folder.c_str());
            } catch (const std::exception &error) {
                outcome.text = QStringLiteral("оценка не сохранена: %1").arg(QString::fromLocal8Bit(error.what()));
                outcomes.push_back(outcome);
                continue;
            }
            outcome.stored = true;
            outcome.text = change;
        } else {
            // Not a failure: the better mark stays, `stored` remains false, and the re-mark is
            // still logged below.
            outcome.text = QStringLiteral("%1; в результатах остаётся лучшая оценка %2")
                               .arg(change, markText(stored.KindRes, stored.MarkRes));
        }
        Attempt noted = remark.remarked;
        // The entry carries the moment of the re-marking, while remarkOf keeps the time of the
        // attempt.
        noted.time = QDateTime::currentDateTime();
        // The report is settled by now, so a log that cannot be written only adds to the text and
        // undoes nothing.
        if (const auto appended = AnswerLog(pupil.folder).append(noted); !appended)
            outcome.text += QStringLiteral(" (в журнал ответов не записано: %1)").arg(appended.error());
        outcomes.push_back(outcome);
    }
    return outcomes;
}

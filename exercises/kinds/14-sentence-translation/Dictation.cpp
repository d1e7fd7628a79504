/*
 * Takes the pupil through the phrases one page at a time and keeps what is typed for each until it
 * is marked. Text goes from the field through answerEdited into m_answers; showItem reads it back
 * when a page is reopened, and checkedItems reads it for marking. Hearings are counted in
 * m_hearings: showItem asks it for the first one, hearAgain for the replays, and both end in
 * showReplays, so the button and its line follow the count. m_phrases, m_answers and m_hearings
 * share one zero-based phrase index.
 */
#include "Dictation.h"

#include "RussianPlural.h"

#include "AnswerField.h"
#include "AnswerKey.h"
#include "ExerciseStyle.h"
#include "SlowedSound.h"
#include "SoundPlayer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A slow replay takes ten sevenths of the phrase's time: slow enough to hear each word,
// and still the same voice.
constexpr double SlowTempo = 0.7;

// «раз» after a number, as Russian counts: 1 раз, 2 раза, 5 раз.
QString times(int count)
{
    return russianPlural(count, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз"));
}

} // namespace

// The base is built before the members, so it reads phrases.size() while the vector is still full.
// After the move only m_phrases may be asked for the size, and it is declared ahead of the two
// members sized from it.
Dictation::Dictation(const DrillContext &context, std::vector<Phrase> phrases, const MaterialSettings &settings)
    : PagedExercise(context, settings.value(SettingName::PassThreshold), static_cast<int>(phrases.size()),
                    QStringLiteral("Фраза %1 из %2")),
      m_phrases(std::move(phrases)),
      m_answers(m_phrases.size()),
      m_hearings(static_cast<int>(m_phrases.size()), settings.value(SettingName::Replays),
                 settings.value(SettingName::SlowFrom))
{
    m_again = exerciseStyle::makePanelButton(QStringLiteral("Ещё раз"), QStringLiteral("DrillPlay"), itemArea());
    m_again->setObjectName(QStringLiteral("HearAgain"));
    m_again->setMinimumSize(130, 36);
    m_replaysLine = new QLabel(itemArea());
    m_replaysLine->setObjectName(QStringLiteral("ReplaysLeft"));
    m_replaysLine->setFont(exerciseStyle::textFont(16));
    exerciseStyle::setInk(m_replaysLine, exerciseStyle::accent());
    m_answer = new AnswerField(itemArea(), 22);
    m_answer->setObjectName(QStringLiteral("DictationAnswer"));
    m_answer->setEnglishExpected(true);
    auto *enter = new QLabel(QStringLiteral("Enter — следующая фраза, ↑ — прослушать эту ещё раз."), itemArea());
    enter->setFont(exerciseStyle::textFont(15));
    exerciseStyle::setInk(enter, exerciseStyle::softInk());
    // Made after m_answer, because the text quotes the field's own limit.
    m_tooLong = new QLabel(QStringLiteral("Ответ слишком длинный: в поле помещается не больше %1 знаков.")
                               .arg(m_answer->maxLength()),
                           itemArea());
    m_tooLong->setObjectName(QStringLiteral("AnswerTooLong"));
    exerciseStyle::setInk(m_tooLong, QColor(0xC6, 0x28, 0x28));
    m_tooLong->hide();

    auto *again = new QHBoxLayout;
    again->setSpacing(12);
    again->addWidget(m_again);
    again->addWidget(m_replaysLine, 1);
    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(30, 20, 30, 10);
    layout->setSpacing(10);
    layout->addLayout(again);
    layout->addSpacing(16);
    layout->addWidget(m_answer);
    layout->addWidget(enter);
    layout->addWidget(m_tooLong);
    layout->addStretch();
    setFocusProxy(m_answer);
    // The button was created first, so without this Tab would not lead from the field to it.
    setTabOrder(m_answer, m_again);

    connect(m_again, &QPushButton::clicked, this, [this] {
        hearAgain();
        // Heard again, the phrase is written on: the keys go back to the field.
        m_answer->setFocus(Qt::OtherFocusReason);
    });
    connect(m_answer, &QLineEdit::textEdited, this, &Dictation::answerEdited);
    connect(m_answer, &QLineEdit::returnPressed, this, [this] {
        // An answer in Russian letters stays for the pupil to type again on the English layout.
        if (!m_answer->asksForEnglishLayout())
            itemAnswered(isAnswered(currentItem()));
    });
    // Comes last, when the widgets and connections the overrides rely on exist. In the base
    // constructor a virtual call would not yet reach this class.
    start();
}

QString Dictation::task() const
{
    return QStringLiteral("Послушайте фразы и напишите их по-английски, затем нажмите «Проверить».");
}

QString Dictation::help() const
{
    return QStringLiteral("Каждая фраза звучит сама, когда открывается. Напишите её по-английски в поле и "
                          "нажмите Enter — откроется и прозвучит следующая. Прослушать фразу ещё раз можно "
                          "кнопкой «Ещё раз» или клавишей ↑; сколько раз ещё можно, написано рядом с кнопкой, "
                          "а последние повторы звучат медленнее. Вернуться к фразе можно кнопкой «Назад» или "
                          "клавишей Page Up, перейти дальше — кнопкой «Вперёд» или Page Down.\n"
                          "Большие и маленькие буквы, точка в конце, запятые и краткие формы "
                          "(don't — do not, I'm — I am), числа цифрами или словами (11 — eleven) и "
                          "американское написание (color — colour) ошибкой не считаются.\n"
                          "Когда напишете все фразы, нажмите «Проверить»: вы увидите оценку, свои ошибки с "
                          "отмеченными буквами и верные фразы, которые можно послушать ещё раз.");
}

// setText does not emit textEdited, so putting an answer back does not pass through answerEdited,
// and the length warning has to be worked out here again. On a return to a phrase already heard
// nothing is played; stop() ends whatever the page before left sounding.
void Dictation::showItem(int index)
{
    m_answer->setText(m_answers[static_cast<std::size_t>(index)]);
    m_tooLong->setVisible(m_answer->text().size() >= m_answer->maxLength());
    m_answer->setFocus(Qt::OtherFocusReason);
    if (m_hearings.comesFirstTime(index))
        play(index, DictationHearings::Speed::Normal);
    else
        sound().stop();
    showReplays();
}

bool Dictation::isAnswered(int index) const
{
    // Spaces alone do not make an answer.
    return !m_answers[static_cast<std::size_t>(index)].trimmed().isEmpty();
}

// Stores every edit at once, so leaving the page by any route loses nothing. The field holds no
// more than maxLength() characters, so the warning shows as soon as it is full. The flag is false
// while typing; only Enter on an answer that is not blank passes true.
void Dictation::answerEdited(const QString &text)
{
    m_answers[static_cast<std::size_t>(currentItem())] = text;
    m_tooLong->setVisible(text.size() >= m_answer->maxLength());
    itemAnswered(false);
}

void Dictation::keyPressEvent(QKeyEvent *event)
{
    // The arrow on the numeric keypad carries KeypadModifier, so that one is let through, while
    // Shift, Ctrl or Alt with the arrow go to the base class. Once the answers are checked, the
    // key no longer spends replays.
    if (event->key() == Qt::Key_Up && !(event->modifiers() & ~Qt::KeypadModifier) && !isChecked()) {
        hearAgain();
        return;
    }
    PagedExercise::keyPressEvent(event);
}

// The button is disabled at zero replays, but the ↑ key still gets here; then m_hearings refuses
// and nothing is played.
void Dictation::hearAgain()
{
    const int phrase = currentItem();
    DictationHearings::Speed speed{};
    if (m_hearings.hearAgain(phrase, speed))
        play(phrase, speed);
    showReplays();
}

void Dictation::play(int phrase, DictationHearings::Speed speed)
{
    QString path = m_phrases[static_cast<std::size_t>(phrase)].soundPath;
    if (speed == DictationHearings::Speed::Slow) {
        // A phrase that cannot be slowed down is still heard, at its own speed.
        if (const QString slow = slowSound(phrase); !slow.isEmpty())
            path = slow;
    }
    sound().play(path);
}

// Gives the path of the slowed copy, made at the first request and found in m_slowSoundOf
// afterwards. An empty result means there is none, and play falls back to the ordinary sound. The
// phrase with index 0 is written to phrase1.wav. The copies live as long as m_slowSounds, whose
// destructor removes the folder.
QString Dictation::slowSound(int phrase)
{
    if (const auto made = m_slowSoundOf.find(phrase); made != m_slowSoundOf.end())
        return made->second;
    if (!m_slowSounds)
        m_slowSounds = std::make_unique<QTemporaryDir>();
    const QString target = m_slowSounds->filePath(QStringLiteral("phrase%1.wav").arg(phrase + 1));
    const auto written = m_slowSounds->isValid()
                             ? platform::writeSlowedSound(m_phrases[static_cast<std::size_t>(phrase)].soundPath, target,
                                                          SlowTempo)
                             : common::Outcome::failure(QStringLiteral("нет временной папки"));
    // A failure is not remembered, so the next slow replay of this phrase tries again.
    if (!written) {
        std::fprintf(stderr, "Dictation: the phrase is not slowed down: %s\n", qPrintable(written.error()));
        return {};
    }
    return m_slowSoundOf[phrase] = target;
}

// Has to run after a hearing is counted, since it shows what is left. With two replays left and
// the next one slow, the line reads «Можно прослушать ещё 2 раза, медленно.»; the speed named is
// that of the next replay only.
void Dictation::showReplays()
{
    const int phrase = currentItem();
    const int left = m_hearings.replaysLeft(phrase);
    m_again->setEnabled(left > 0);
    if (left == 0) {
        m_replaysLine->setText(QStringLiteral("Больше прослушать нельзя."));
        return;
    }
    const bool slow = m_hearings.nextReplaySpeed(phrase) == DictationHearings::Speed::Slow;
    m_replaysLine->setText(QStringLiteral("Можно прослушать ещё %1 %2%3.")
                               .arg(left)
                               .arg(times(left), slow ? QStringLiteral(", медленно") : QString()));
}

// Gives one item per phrase, in phrase order, blank answers included. The key holds the phrase's
// English as its single right answer.
std::vector<CheckedItem> Dictation::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_phrases.size(); ++i) {
        const Phrase &phrase = m_phrases[i];
        // Once checked, the phrase is named by its meaning: the pupil heard it, never read it.
        items.push_back(checkedTypedAnswer(phrase.russian, m_answers[i], AnswerKey({phrase.english}), phrase.soundPath));
    }
    return items;
}

ExerciseContent *Dictation::build(const DrillContext &context, LoadedMaterial material)
{
    return new Dictation(context, std::move(material.phrases), material.settings);
}

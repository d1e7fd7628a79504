/*
 * Runs the vocabulary quiz on top of PagedExercise, with one set of widgets reused for all
 * questions. showItem() fills the widgets from the question at an index, and the pupil's input is
 * written straight back to that question in m_questions, so paging back restores it. A click, a
 * digit key or Enter ends in answered(), which plays the word and reports to the base class.
 * checkedItems() finally compares the stored answers with the cards.
 */
#include "VocabularyQuiz.h"

#include "AnswerField.h"
#include "ExerciseShuffle.h"
#include "ExerciseStyle.h"
#include "SoundPlayer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

// The base class is initialised first, so cards.size() is read before the vector is moved into
// m_cards.
VocabularyQuiz::VocabularyQuiz(const DrillContext &context, std::vector<WordCard> cards, int passThreshold)
    : PagedExercise(context, passThreshold, static_cast<int>(cards.size()), QStringLiteral("Слово %1 из %2")),
      m_cards(std::move(cards))
{
    ExerciseShuffle shuffle;
    // Each dealt question becomes the base part of a Question with no option chosen (-1) and no
    // text typed. The indices in it refer to m_cards, which therefore must keep its order.
    for (QuizQuestion &dealt : dealQuizQuestions(m_cards, shuffle))
        m_questions.push_back(Question{std::move(dealt), -1, {}});

    m_prompt = new QLabel(itemArea());
    m_prompt->setObjectName(QStringLiteral("QuizPrompt"));
    m_prompt->setFont(exerciseStyle::textFont(17));
    m_prompt->setAlignment(Qt::AlignCenter);
    exerciseStyle::setInk(m_prompt, exerciseStyle::softInk());
    m_shown = new QLabel(itemArea());
    m_shown->setObjectName(QStringLiteral("QuizWord"));
    m_shown->setFont(exerciseStyle::textFont(34, true));
    m_shown->setAlignment(Qt::AlignCenter);
    m_shown->setWordWrap(true);
    exerciseStyle::setInk(m_shown, exerciseStyle::accent());
    m_picture = new QLabel(itemArea());
    m_picture->setAlignment(Qt::AlignCenter);

    m_choice = new QWidget(itemArea());
    auto *grid = new QGridLayout(m_choice);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    for (int option = 0; option < QuizOptions; ++option) {
        auto *button = exerciseStyle::makePanelButton(QString(), QString(), m_choice);
        button->setObjectName(QStringLiteral("Meaning%1").arg(option + 1));
        button->setCheckable(true);
        button->setMinimumHeight(50);
        button->setFont(exerciseStyle::textFont(19, true));
        button->setCheckedColour(exerciseStyle::accent());
        // Two columns filled row by row: options 0 and 1 go on top, 2 and 3 below.
        grid->addWidget(button, option / 2, option % 2);
        connect(button, &QPushButton::clicked, this, [this, option] { choose(option); });
        m_options.push_back(button);
    }
    m_typed = new AnswerField(itemArea(), 26);
    m_typed->setObjectName(QStringLiteral("TypedWord"));
    m_typed->setAlignment(Qt::AlignCenter);
    // textEdited comes only from the pupil's typing, not from setText(), so refilling the field in
    // showItem() is not taken for an answer. The text is stored at each edit, before Enter; only
    // answered() passes true.
    connect(m_typed, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_questions[static_cast<std::size_t>(currentItem())].typedAnswer = text;
        itemAnswered(false);
    });
    connect(m_typed, &QLineEdit::returnPressed, this, &VocabularyQuiz::typedAnswerGiven);

    m_typedHint = new QLabel(QStringLiteral("Напишите слово по-английски и нажмите Enter."), itemArea());
    m_typedHint->setFont(exerciseStyle::textFont(15));
    m_typedHint->setAlignment(Qt::AlignCenter);
    exerciseStyle::setInk(m_typedHint, exerciseStyle::softInk());
    auto *typedRow = new QHBoxLayout;
    typedRow->addStretch();
    typedRow->addWidget(m_typed, 3);
    typedRow->addStretch();
    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(30, 6, 30, 4);
    layout->setSpacing(8);
    layout->addWidget(m_prompt);
    layout->addWidget(m_shown);
    layout->addWidget(m_picture);
    layout->addSpacing(8);
    layout->addWidget(m_choice);
    layout->addLayout(typedRow);
    layout->addWidget(m_typedHint);
    layout->addStretch();
    // Comes last, since showing a question needs m_questions and all the widgets above.
    start();
}

QString VocabularyQuiz::task() const
{
    return QStringLiteral("Проверьте, как вы запомнили слова урока, и нажмите «Проверить».");
}

QString VocabularyQuiz::help() const
{
    return QStringLiteral("Слова урока идут по одному. Если показано английское слово, выберите его значение "
                          "из четырёх: щёлкните по нему или нажмите его номер (1–4). Если показано русское "
                          "значение, напишите английское слово и нажмите Enter.\n"
                          "После ответа слово прозвучит, и откроется следующее. Вернуться назад можно кнопкой "
                          "«Назад» или клавишей Page Up.\n"
                          "Ответив на все слова, нажмите «Проверить»: вы увидите оценку и свои ошибки, а "
                          "каждое слово можно послушать ещё раз.");
}

// Switches the shared widgets between the two forms of question and restores the earlier answer,
// if there is one. It also moves the focus, so that the pupil can type or choose at once.
void VocabularyQuiz::showItem(int index)
{
    const Question &question = m_questions[static_cast<std::size_t>(index)];
    const WordCard &card = m_cards[question.card];
    m_choice->setVisible(!question.typed);
    m_typed->setVisible(question.typed);
    m_typedHint->setVisible(question.typed);
    if (question.typed) {
        m_prompt->setText(QStringLiteral("Как это по-английски?"));
        m_shown->setText(card.meaning);
        // A missing path and a file that cannot be loaded both give a null pixmap, and the picture
        // label is then hidden. Otherwise the picture is fitted into 110 by 110 with its
        // proportions kept: 220 by 110 becomes 110 by 55.
        const QPixmap picture = card.picturePath.isEmpty() ? QPixmap() : QPixmap(card.picturePath);
        m_picture->setPixmap(picture.isNull() ? QPixmap()
                                              : picture.scaled(110, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_picture->setVisible(!picture.isNull());
        m_typed->setText(question.typedAnswer);
        setFocusProxy(m_typed);
        m_typed->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_prompt->setText(QStringLiteral("Что означает это слово?"));
    m_shown->setText(card.word);
    m_picture->hide();
    for (std::size_t option = 0; option < m_options.size(); ++option) {
        QPushButton *button = m_options[option];
        // Fewer than four meanings are offered when the vocabulary has too few different ones. The
        // spare buttons are hidden, as they may still show text from another question.
        const bool offered = option < question.options.size();
        button->setVisible(offered);
        if (!offered)
            continue;
        button->setText(QStringLiteral("%1.  %2").arg(option + 1).arg(m_cards[question.options[option]].meaning));
        button->setChecked(static_cast<int>(option) == question.chosen);
    }
    // With nothing chosen yet, -1 becomes 0 and the first option gets the focus. That button is
    // visible, because a question offers at least its own meaning.
    QPushButton *focused = m_options[static_cast<std::size_t>(std::max(question.chosen, 0))];
    setFocusProxy(focused);
    focused->setFocus(Qt::OtherFocusReason);
}

// Reached by mouse and by digit key. The key handler checks only for 1 to 4, so the bound is
// checked here: with two meanings offered, key 4 gives option 3 and is ignored.
void VocabularyQuiz::choose(int option)
{
    Question &question = m_questions[static_cast<std::size_t>(currentItem())];
    if (question.typed || option >= static_cast<int>(question.options.size()))
        return;
    question.chosen = option;
    // A checkable button toggles when clicked, so a second click on the chosen one would clear it.
    // Setting every button keeps exactly the chosen one checked.
    for (std::size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->setChecked(static_cast<int>(i) == option);
    answered();
}

void VocabularyQuiz::typedAnswerGiven()
{
    // A word in Russian letters stays for the pupil to type again on the English layout.
    if (isAnswered(currentItem()) && !m_typed->asksForEnglishLayout())
        answered();
}

// The card is looked up and its sound started before itemAnswered(true), after which the next
// question may be the current one.
void VocabularyQuiz::answered()
{
    const WordCard &card = m_cards[m_questions[static_cast<std::size_t>(currentItem())].card];
    if (!card.soundPath.isEmpty())
        sound().play(card.soundPath);
    itemAnswered(true);
}

void VocabularyQuiz::keyPressEvent(QKeyEvent *event)
{
    // The keys 1 to 4 choose the meaning of that number; a typed answer keeps its digits.
    const int number = event->key() - Qt::Key_0;
    // Key 3 gives number 3 and so option 2. Keypad digits count too, while digits with Shift, Ctrl
    // or Alt go on to the base class, as do all keys once the answers are checked.
    if (!isChecked() && m_choice->isVisible() && number >= 1 && number <= QuizOptions
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        choose(number - 1);
        return;
    }
    PagedExercise::keyPressEvent(event);
}

// Typed text of spaces alone does not count as an answer, so Enter on it does nothing.
bool VocabularyQuiz::isAnswered(int index) const
{
    const Question &question = m_questions[static_cast<std::size_t>(index)];
    return question.typed ? !question.typedAnswer.trimmed().isEmpty() : question.chosen >= 0;
}

// Gives one item per question, in the order dealt. A choice question left open gets an empty
// answer and counts as wrong.
std::vector<CheckedItem> VocabularyQuiz::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (const Question &question : m_questions) {
        const WordCard &card = m_cards[question.card];
        if (question.typed) {
            items.push_back(checkedTypedAnswer(card.meaning, question.typedAnswer, question.key, card.soundPath));
            continue;
        }
        const bool chose = question.chosen >= 0;
        const QString chosen = chose ? m_cards[question.options[static_cast<std::size_t>(question.chosen)]].meaning : QString();
        // Right or wrong is decided by card index, not by text; this is enough because no meaning
        // is offered twice.
        items.push_back({card.word, chosen, card.meaning,
                         chose && question.options[static_cast<std::size_t>(question.chosen)] == question.card,
                         card.soundPath});
    }
    return items;
}

ExerciseContent *VocabularyQuiz::build(const DrillContext &context, LoadedMaterial material)
{
    return new VocabularyQuiz(context, std::move(material.words), material.settings.value(SettingName::PassThreshold));
}

/*
 * Shows questions one at a time with shuffled options, as check boxes or as pictures, and lets the
 * pupil tick several. One set of buttons made in the constructor serves all the questions:
 * showItem() refills it from m_exercise and m_marks. A button's place on the screen is not its
 * option's index; the dealt list of the question's Marks leads from one to the other, while marked
 * follows the written order. Clicks and keys both end in a button's toggled signal, through which
 * optionToggled() stores the mark that checkedItems() later compares with the right options.
 */
#include "MultipleChoice.h"

#include "ExerciseShuffle.h"
#include "ExerciseStyle.h"
#include "MaterialFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The buttons of the most options a question may have.
int optionLimit()
{
    // This one limit sets how many buttons are made and which number keys are accepted, so no
    // question may have more options.
    return materialFormat(FormatName::ChoiceQuestions).limits.optionsLimit;
}

constexpr int PictureColumns = 4; // four pictures in one row, their captions in full
// As large as the material's description says the pictures are made for.
QSize pictureSize()
{
    return materialFormat(FormatName::ChoiceQuestions).columns.at(2).shownSize;
}

// The options as they are written, one after another: a comma between them, unless an
// option ends a sentence with its own mark.
QString optionsText(const ChoiceQuestion &question, const std::vector<int> &order, const std::vector<bool> &which)
{
    QString text;
    // The order is the one on the screen, while the flags are looked up by option index. With
    // options "red" and "blue", order {1, 0} and both flags set, the text is "blue, red".
    for (int index : order) {
        if (!which[static_cast<std::size_t>(index)])
            continue;
        const QString option = question.options[static_cast<std::size_t>(index)].text.trimmed();
        // The mark is looked for at the end of the text so far, which is why options are trimmed
        // first: "It is red." is followed by a space, "red" by a comma and a space. back() needs a
        // text that is not empty, as the condition above ensures.
        if (!text.isEmpty())
            text += QStringView(u".!?\u2026").contains(text.back()) ? QStringLiteral(" ") : QStringLiteral(", ");
        text += option;
    }
    return text;
}

std::vector<bool> rightOptions(const ChoiceQuestion &question)
{
    // The flags keep the written order of the options, so they can be compared directly with a
    // question's marked list.
    std::vector<bool> right;
    for (const ChoiceOption &option : question.options)
        right.push_back(option.right);
    return right;
}

} // namespace

// The base class is initialised before m_exercise, so the questions are counted before the
// parameter is moved from.
MultipleChoice::MultipleChoice(const DrillContext &context, ChoiceExercise exercise, int passThreshold)
    : PagedExercise(context, passThreshold, static_cast<int>(exercise.questions.size()),
                    QStringLiteral("Вопрос %1 из %2")),
      m_exercise(std::move(exercise)),
      m_pictures(materialDescription(context.material()).rules.picturesRequired)
{
    ExerciseShuffle shuffle;
    for (const ChoiceQuestion &question : m_exercise.questions) {
        const int count = static_cast<int>(question.options.size());
        // The shuffle happens once for each question, so its options keep their places and numbers
        // when the pupil pages back to it.
        m_marks.push_back({shuffle.order(count), std::vector<bool>(static_cast<std::size_t>(count), false)});
    }

    m_question = new QLabel(itemArea());
    m_question->setObjectName(QStringLiteral("Question"));
    m_question->setFont(exerciseStyle::textFont(22, true));
    m_question->setWordWrap(true);
    exerciseStyle::setInk(m_question, exerciseStyle::ink());
    auto *several = new QLabel(QStringLiteral("Отметьте все верные ответы — их может быть несколько."), itemArea());
    several->setFont(exerciseStyle::textFont(15));
    exerciseStyle::setInk(several, exerciseStyle::softInk());
    m_options = new QWidget(itemArea());
    m_options->setObjectName(QStringLiteral("Options"));
    m_grid = new QGridLayout(m_options);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(m_pictures ? 10 : 6);

    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(20, 8, 20, 4);
    layout->setSpacing(6);
    layout->addWidget(m_question);
    layout->addWidget(several);
    layout->addSpacing(6);
    layout->addWidget(m_options);
    layout->addStretch();

    // A button's index in m_buttons is its place on the screen. Pictures fill rows of four, so
    // place 5 goes to row 1, column 1, both counted from 0; check boxes stand in one column.
    for (int shown = 0; shown < optionLimit(); ++shown) {
        QAbstractButton *button = makeOption();
        button->setObjectName(QStringLiteral("Option%1").arg(shown + 1));
        button->installEventFilter(this);
        if (m_pictures)
            m_grid->addWidget(button, shown / PictureColumns, shown % PictureColumns);
        else
            m_grid->addWidget(button, shown, 0);
        // toggled is sent for setChecked() as well as for clicks, so marks made by keys in
        // tickShown() are stored the same way.
        connect(button, &QAbstractButton::toggled, this, [this, shown](bool marked) { optionToggled(shown, marked); });
        m_buttons.push_back(button);
    }

    // start() stays last, since showItem() needs the marks and the full set of buttons.
    start();
}

QString MultipleChoice::task() const
{
    return m_pictures ? QStringLiteral("Выберите все подходящие картинки и нажмите «Проверить».")
                      : QStringLiteral("Отметьте все верные ответы на вопросы и нажмите «Проверить».");
}

QString MultipleChoice::help() const
{
    const QString what = m_pictures ? QStringLiteral("картинку") : QStringLiteral("ответ");
    return QStringLiteral("Прочитайте вопрос и отметьте каждый верный %1: щёлкните по нему мышью или нажмите "
                          "его номер (1, 2, 3…). Стрелками можно переходить от варианта к варианту: Enter "
                          "отмечает вариант, пробел ставит и снимает отметку. Tab ведёт от вариантов к кнопкам.\n"
                          "Верных ответов может быть несколько: вопрос засчитывается, когда отмечены все "
                          "верные и ни одного неверного.\n"
                          "Следующий вопрос — кнопка «Вперёд» или Page Down, предыдущий — «Назад» или "
                          "Page Up. Ответив на все вопросы, нажмите «Проверить».")
        .arg(what);
}

QAbstractButton *MultipleChoice::makeOption()
{
    const QString sheet = QStringLiteral("color: %1;").arg(exerciseStyle::ink().name());
    if (!m_pictures) {
        auto *box = new QCheckBox(m_options);
        box->setFont(exerciseStyle::textFont(19));
        // The transparent border keeps room for the one shown on focus, so the text does not jump
        // when the focus moves.
        box->setStyleSheet(QStringLiteral("QCheckBox { %1 padding: 4px; border: 2px solid transparent;"
                                          " border-radius: 8px; }"
                                          "QCheckBox:focus { background: %2; border-color: %3; }"
                                          "QCheckBox::indicator { width: 24px; height: 24px; }")
                               .arg(sheet, exerciseStyle::highlight().name(), exerciseStyle::sun().name()));
        return box;
    }
    auto *button = new QToolButton(m_options);
    // A tool button is not checkable by default, and without this it would never send toggled.
    button->setCheckable(true);
    // By default a tool button shows only its icon, which would leave out the number and the
    // caption.
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(pictureSize());
    button->setFont(exerciseStyle::textFont(16, true));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    // A chosen picture stands in a blue frame with white letters, plain to see from afar.
    button->setStyleSheet(QStringLiteral("QToolButton { %1 background: white; border: 3px solid %2;"
                                         " border-radius: 12px; padding: 4px; }"
                                         "QToolButton:checked { color: white; background: %3; border-color: %4; }"
                                         "QToolButton:focus { border-color: %5; }")
                              .arg(sheet, exerciseStyle::highlight().name(), exerciseStyle::accent().lighter(125).name(),
                                   exerciseStyle::accent().name(), exerciseStyle::sun().name()));
    return button;
}

// The option's number is its key.
void MultipleChoice::showOption(QAbstractButton *button, int number, const ChoiceOption &option)
{
    // The number goes in first and the option's text last, so a "%1" within the text is left as it
    // is.
    button->setText(QStringLiteral("%1. %2").arg(number).arg(option.text));
    // The picture keeps its proportions, so it may fill the icon's area in one direction only. A
    // file that cannot be read gives a null image, and the button is left with its caption alone.
    if (m_pictures)
        button->setIcon(QIcon(QPixmap::fromImage(
            QImage(option.picturePath).scaled(pictureSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))));
}

void MultipleChoice::showItem(int index)
{
    const ChoiceQuestion &question = m_exercise.questions[static_cast<std::size_t>(index)];
    const Marks &marks = m_marks[static_cast<std::size_t>(index)];
    m_question->setText(question.text);
    // A question with three options uses the first three buttons and hides the rest, which may
    // still carry the text of an earlier question.
    for (std::size_t shown = 0; shown < m_buttons.size(); ++shown) {
        QAbstractButton *button = m_buttons[shown];
        const bool used = shown < marks.dealt.size();
        button->setVisible(used);
        if (!used)
            continue;
        const auto option = static_cast<std::size_t>(marks.dealt[shown]);
        showOption(button, static_cast<int>(shown) + 1, question.options[option]);
        // Without the blocker, setChecked() would run optionToggled() and report an answer merely
        // because a question was shown.
        const QSignalBlocker quiet(button);
        button->setChecked(marks.marked[option]);
    }
    // The first button takes the keys, so a question must have at least one option.
    giveKeysTo(0, Qt::OtherFocusReason);
}

void MultipleChoice::optionToggled(int shownPosition, bool marked)
{
    Marks &marks = m_marks[static_cast<std::size_t>(currentItem())];
    // With dealt {2, 0, 1}, the button in place 0 changes the mark of option 2.
    const auto option = static_cast<std::size_t>(marks.dealt[static_cast<std::size_t>(shownPosition)]);
    marks.marked[option] = marked;
    itemAnswered(false);
}

bool MultipleChoice::isShown(int shownPosition) const
{
    // The range is tested before the vector is indexed. Buttons that the current question does not
    // use are hidden, so they are refused as well.
    return shownPosition >= 0 && shownPosition < static_cast<int>(m_buttons.size())
           && m_buttons[static_cast<std::size_t>(shownPosition)]->isVisible();
}

// A key that ticks never unticks: pressed again, or by a pupil unsure whether it took,
// it leaves the mark as it is. Space alone takes a mark away.
void MultipleChoice::tickShown(int shownPosition)
{
    if (!isShown(shownPosition))
        return;
    giveKeysTo(shownPosition, Qt::ShortcutFocusReason);
    // On a button already checked this sends no toggled signal, so nothing is stored or reported a
    // second time.
    m_buttons[static_cast<std::size_t>(shownPosition)]->setChecked(true);
}

void MultipleChoice::giveKeysTo(int shownPosition, Qt::FocusReason reason)
{
    // The focus that follows comes back through eventFilter(), which sets the same tab stop again
    // without further effect.
    makeTabStop(shownPosition);
    m_buttons[static_cast<std::size_t>(shownPosition)]->setFocus(reason);
}

// Tab enters the options at the one last moved to and leaves them at once, as it leaves
// a group of radio buttons, and the keys come back there from the bar; a click still gives
// any option the keys.
void MultipleChoice::makeTabStop(int shownPosition)
{
    // Just one button accepts Tab; the others take the focus by a click or from the code.
    for (std::size_t shown = 0; shown < m_buttons.size(); ++shown)
        m_buttons[shown]->setFocusPolicy(static_cast<int>(shown) == shownPosition ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(m_buttons[static_cast<std::size_t>(shownPosition)]);
}

bool MultipleChoice::eventFilter(QObject *watched, QEvent *event)
{
    // The filter may be called for objects other than the options; those go straight to the base
    // class.
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (found == m_buttons.end())
        return PagedExercise::eventFilter(watched, event);
    const int at = static_cast<int>(found - m_buttons.begin());
    // The event is only noted here and still goes on to the button.
    if (event->type() == QEvent::FocusIn)
        makeTabStop(at); // a click, or the window's keys coming back
    if (event->type() != QEvent::KeyPress)
        return PagedExercise::eventFilter(watched, event);
    // Up and Down move by a whole row: among pictures, Down from place 1 leads to 5 and Up from 5
    // back to 1. Check boxes have one column, so there Up and Left do the same, as do Down and
    // Right.
    const int columns = m_pictures ? PictureColumns : 1;
    int to = at;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up: to = at - columns; break;
    case Qt::Key_Down: to = at + columns; break;
    case Qt::Key_Left: to = at - 1; break;
    case Qt::Key_Right: to = at + 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!isChecked())
            tickShown(at);
        // Enter stops here even after checking, when it no longer ticks anything.
        return true;
    // Other keys go on to the button, so Space still toggles it, and a number key the button does
    // not use passes up to keyPressEvent().
    default: return false;
    }
    // At an edge the target may be -3 or lie past the last option; isShown() refuses it and the
    // focus stays where it is.
    if (isShown(to))
        giveKeysTo(to, Qt::TabFocusReason);
    // The arrow key is used up even when there was nowhere to go, so the button's own handling of
    // arrows does not move the focus as well.
    return true;
}

void MultipleChoice::keyPressEvent(QKeyEvent *event)
{
    // The keys 1 to 6 mark the option of that number.
    const int number = event->key() - Qt::Key_0;
    // Digits on the number pad carry the keypad modifier and are accepted, while a digit with
    // Ctrl, Alt or Shift goes on to the base class.
    if (!isChecked() && number >= 1 && number <= optionLimit() && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Numbers start at 1 and places at 0. A number within the limit but above the question's
        // own count is refused by tickShown() and still used up here.
        tickShown(number - 1);
        return;
    }
    PagedExercise::keyPressEvent(event);
}

bool MultipleChoice::isAnswered(int index) const
{
    const std::vector<bool> &marked = m_marks[static_cast<std::size_t>(index)].marked;
    // One mark is enough, right or wrong, and taking the last one away makes the question
    // unanswered again.
    return std::find(marked.begin(), marked.end(), true) != marked.end();
}

std::vector<CheckedItem> MultipleChoice::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_exercise.questions.size(); ++i) {
        const ChoiceQuestion &question = m_exercise.questions[i];
        const Marks &marks = m_marks[i];
        const std::vector<bool> right = rightOptions(question);
        // Both texts follow the order on the screen, so they read as the pupil saw the options.
        // The verdict compares flags in written order and needs an exact match: with options 0 and
        // 2 right, marking only 0, or all three, is wrong.
        items.push_back({question.text, optionsText(question, marks.dealt, marks.marked),
                         optionsText(question, marks.dealt, right), marks.marked == right, {}});
    }
    return items;
}

ExerciseContent *MultipleChoice::build(const DrillContext &context, LoadedMaterial material)
{
    // Only the questions are moved out of the material, so its settings can still be read in the
    // same call.
    return new MultipleChoice(context, std::move(material.choice), material.settings.value(SettingName::PassThreshold));
}

/*
 * Shows vocabulary cards one at a time, plays each word as its card opens, and tracks which cards
 * have been seen. The buttons and the keys caught by eventFilter() both lead to showCard() or
 * listen(). showCard() is the one place that moves m_current, marks m_seen and refreshes the
 * progress line and buttons, so these stay in step. result() then reads m_seen alone.
 */
#include "WordCards.h"

#include "ExerciseStyle.h"
#include "SoundPlayer.h"
#include "WordCardView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// m_seen takes its size from the member m_cards, not from the parameter, which has been moved from
// by then. This relies on m_cards being declared before m_seen in the class.
WordCards::WordCards(std::vector<WordCard> cards, platform::SoundPlayer &sound, QWidget *parent)
    : ExerciseContent(parent), m_cards(std::move(cards)), m_seen(m_cards.size(), false), m_sound(sound)
{
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("CardProgress"));
    m_progress->setFont(exerciseStyle::textFont(15, true));
    m_progress->setAlignment(Qt::AlignCenter);
    exerciseStyle::setInk(m_progress, exerciseStyle::accent());

    m_card = new WordCardView(this);
    m_card->setFocusPolicy(Qt::StrongFocus);
    // The card holds the keyboard focus, so its key presses are caught here before the card itself
    // handles them.
    m_card->installEventFilter(this);

    m_previous = exerciseStyle::makePanelButton(QStringLiteral("Назад"), QStringLiteral("DrillBack"), this);
    m_listen = exerciseStyle::makePanelButton(QStringLiteral("Послушать"), QStringLiteral("DrillPlay"), this);
    m_following = exerciseStyle::makePanelButton(QStringLiteral("Вперёд"), QStringLiteral("DrillForward"), this);
    m_previous->setObjectName(QStringLiteral("PreviousCard"));
    m_listen->setObjectName(QStringLiteral("ListenToCard"));
    m_following->setObjectName(QStringLiteral("NextCard"));
    m_following->setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    for (QPushButton *button : {m_previous, m_listen, m_following})
        button->setMinimumSize(150, 36);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_previous);
    buttons->addWidget(m_listen);
    buttons->addWidget(m_following);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 6, 60, 4);
    layout->addWidget(m_progress);
    layout->addWidget(m_card, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFocusProxy(m_card);

    connect(m_previous, &QPushButton::clicked, this, [this] { showCard(m_current - 1); });
    connect(m_following, &QPushButton::clicked, this, [this] { showCard(m_current + 1); });
    connect(m_listen, &QPushButton::clicked, this, &WordCards::listen);
    // Comes last because showCard() writes to the widgets built above. m_current is still -1, so
    // card 0 is not taken for the card already open.
    showCard(0);
}

QString WordCards::task() const
{
    return QStringLiteral("Познакомьтесь с новыми словами: послушайте и запомните каждое.");
}

QString WordCards::help() const
{
    return QStringLiteral("На карточке — английское слово, его транскрипция и перевод. Слово звучит, "
                          "когда карточка открывается.\n"
                          "Следующую карточку открывают кнопка «Вперёд» или клавиша →, предыдущую — "
                          "кнопка «Назад» или клавиша ←. Послушать слово ещё раз: кнопка «Послушать», "
                          "Enter или пробел.\n"
                          "Просмотрите все карточки и нажмите «Далее».");
}

// There is a result at any moment: leaving early gives KindResInstructionOnly, and one unseen card
// is enough for that.
std::optional<DrillResult> WordCards::result() const
{
    const bool allSeen = std::all_of(m_seen.begin(), m_seen.end(), [](bool seen) { return seen; });
    return DrillResult{allSeen ? KindResViewed : KindResInstructionOnly, 0};
}

// Returning true consumes the key; returning false lets the card handle it as usual.
bool WordCards::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_card || event->type() != QEvent::KeyPress)
        return ExerciseContent::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad keys carry KeypadModifier, so it is ignored. With Shift, Ctrl or Alt held the key is
    // left alone.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Right: showCard(m_current + 1); return true;
    case Qt::Key_Left: showCard(m_current - 1); return true;
    case Qt::Key_Home: showCard(0); return true;
    case Qt::Key_End: showCard(static_cast<int>(m_cards.size()) - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: listen(); return true;
    default: return false;
    }
}

// An index out of range or equal to the current one is ignored, so callers may pass m_current - 1
// or + 1 unchecked, and Left on the first card does nothing.
void WordCards::showCard(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cards.size()) || index == m_current)
        return;
    m_current = index;
    // Marked before the count below, so that opening the last unseen card already shows the
    // completion text.
    m_seen[static_cast<std::size_t>(index)] = true;
    // The view gets a pointer into m_cards, so the vector must not be resized or reordered after
    // construction.
    m_card->setCard(&m_cards[static_cast<std::size_t>(index)]);
    const auto seen = std::count(m_seen.begin(), m_seen.end(), true);
    QString progress = QStringLiteral("Карточка %1 из %2").arg(index + 1).arg(m_cards.size());
    if (seen == static_cast<qsizetype>(m_cards.size()))
        progress += QStringLiteral(" — все слова просмотрены!");
    m_progress->setText(progress);
    m_previous->setEnabled(index > 0);
    m_following->setEnabled(index + 1 < static_cast<int>(m_cards.size()));
    m_listen->setEnabled(!m_cards[static_cast<std::size_t>(index)].soundPath.isEmpty());
    listen();
}

// Checks the path itself, because the keys and showCard() call it even when the button is disabled
// for a card with no sound.
void WordCards::listen()
{
    const WordCard &card = m_cards[static_cast<std::size_t>(m_current)];
    if (!card.soundPath.isEmpty())
        m_sound.play(card.soundPath);
}

ExerciseContent *WordCards::build(const DrillContext &context, LoadedMaterial material)
{
    return new WordCards(std::move(material.words), context.sound, context.contentArea);
}

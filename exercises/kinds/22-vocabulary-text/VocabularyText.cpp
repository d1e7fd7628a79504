/*
 * Shows a text with its vocabulary words as links, next to a list of those words and the card of
 * the chosen one. The current row of the list decides the choice: a click on a link only moves
 * that row, and the row change runs choose, which opens the card, redraws the text and plays the
 * word. Marks, links, m_chosen and m_opened all hold indices into m_cards, while list rows are
 * indices into m_listed. The result and the work left both come from comparing m_listed with
 * m_opened.
 */
#include "VocabularyText.h"

#include "ExerciseStyle.h"
#include "SoundPlayer.h"
#include "WordCardView.h"
#include "WorkLeft.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

const QString WordScheme = QStringLiteral("word");

QString joinedPhrases(const std::vector<Phrase> &phrases)
{
    QStringList english;
    // Phrases are joined by exactly one blank. The marks are offsets into this very string, so it
    // must be the one that is later displayed.
    for (const Phrase &phrase : phrases)
        english << phrase.english;
    return english.join(u' ');
}

} // namespace

VocabularyText::VocabularyText(QString text, std::vector<VocabularyMark> marks, std::vector<WordCard> cards,
                               platform::SoundPlayer &sound, QWidget *parent)
    : ExerciseContent(parent), m_cards(std::move(cards)), m_sound(sound), m_text(std::move(text)),
      m_marks(std::move(marks))
{
    // The set drops repeats and sorts: marks for cards 4, 1 and 4 give the list 1, 4. A word that
    // stands in the text three times thus gets one row and is counted once.
    std::set<int> inText;
    for (const VocabularyMark &mark : m_marks)
        inText.insert(mark.word);
    m_listed.assign(inText.begin(), inText.end());

    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("MarkedText"));
    // Keeps the browser from trying to load "word:4" as a page; anchorClicked is still emitted.
    m_view->setOpenLinks(false);
    // The list of words is the keyboard's way in: a click in the text leaves the keys
    // there, so that Enter repeats the word clicked.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFont(exerciseStyle::textFont(19));
    exerciseStyle::dressList(m_view);
    exerciseStyle::setInk(m_view, exerciseStyle::ink());
    m_view->document()->setDocumentMargin(10);
    // A default style sheet affects only HTML set after it, so this has to come before setHtml.
    m_view->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; font-weight: bold; text-decoration: none; }").arg(exerciseStyle::accent().name()));
    m_view->setHtml(markedText());

    auto *heading = new QLabel(QStringLiteral("Слова урока в тексте:"), this);
    heading->setFont(exerciseStyle::textFont(15, true));
    exerciseStyle::setInk(heading, exerciseStyle::accent());
    m_words = new QListWidget(this);
    m_words->setObjectName(QStringLiteral("TextWords"));
    m_words->setFont(exerciseStyle::textFont(16));
    // A long meaning wraps onto more lines of its row, never cut short.
    m_words->setWordWrap(true);
    m_words->setResizeMode(QListView::Adjust);
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_words->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    exerciseStyle::dressScrollBars(m_words);
    m_words->setStyleSheet(QStringLiteral(
        "QListWidget { border: 2px solid %1; border-radius: 8px; color: %2; outline: 0; }"
        "QListWidget:focus { border: 3px solid %3; }"
        "QListWidget::item { padding: 3px 6px; }"
        "QListWidget::item:selected { background: %4; color: %2; }")
                               .arg(exerciseStyle::highlight().darker(110).name(), exerciseStyle::ink().name(),
                                    exerciseStyle::sun().name(), exerciseStyle::highlight().name()));
    // Rows are added in the order of m_listed and must stay so, since a row number is used
    // directly as an index into it.
    for (int card : m_listed) {
        const WordCard &word = m_cards[static_cast<std::size_t>(card)];
        new QListWidgetItem(QStringLiteral("%1 — %2").arg(word.word, word.meaning), m_words);
    }
    m_words->installEventFilter(this);
    m_card = new WordCardView(this);
    m_card->setFixedHeight(150);

    auto *side = new QVBoxLayout;
    side->addWidget(heading);
    side->addWidget(m_words, 1);
    side->addWidget(m_card);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 3);
    layout->addLayout(side, 2);
    setFocusProxy(m_words);

    // Everything choose touches must exist and be connected before setCurrentRow(0) below. That
    // call emits currentRowChanged, so the first word is opened, counted and played during
    // construction; a text with a single listed word is fully viewed at once.
    connect(m_view, &QTextBrowser::anchorClicked, this, &VocabularyText::onAnchorClicked);
    connect(m_words, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item, and there is no card to choose then.
        if (row >= 0)
            choose(m_listed[static_cast<std::size_t>(row)]);
    });
    // Clicking the row that is already current changes no row, so this signal is what makes the
    // word sound again.
    connect(m_words, &QListWidget::itemClicked, this, [this] { listen(); });
    // The first word is chosen from the start, as the list would choose it when it takes
    // the focus: the card is never empty while the list has the keys.
    m_words->setCurrentRow(0);
}

QString VocabularyText::task() const
{
    return QStringLiteral("Выбирайте выделенные слова: вы увидите их карточки и услышите, как они звучат.");
}

QString VocabularyText::help() const
{
    return QStringLiteral("Слова урока выделены в тексте синим. Щёлкните слово — справа откроется его карточка "
                          "с транскрипцией и переводом, и слово прозвучит; в тексте оно подсветится везде, где "
                          "встречается.\n"
                          "С клавиатуры: выбирайте слова в списке справа клавишами ↑ и ↓; Enter или пробел "
                          "повторяют слово.\n"
                          "Когда просмотрите слова, нажмите «Далее».");
}

int VocabularyText::wordsNotOpened() const
{
    // Counts over m_listed, not m_cards, so vocabulary words absent from the text never keep the
    // exercise unfinished.
    return static_cast<int>(std::count_if(m_listed.begin(), m_listed.end(), [this](int card) { return !m_opened.count(card); }));
}

std::optional<DrillResult> VocabularyText::result() const
{
    return DrillResult{wordsNotOpened() == 0 ? KindResViewed : KindResInstructionOnly, 0};
}

QString VocabularyText::workLeft() const
{
    return workLeftText(QStringLiteral("открыть"), wordsNotOpened(),
                        {QStringLiteral("слово"), QStringLiteral("слова"), QStringLiteral("слов")});
}

bool VocabularyText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_words && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The Enter of the number pad arrives with KeypadModifier, so that one is let through;
        // with Ctrl, Shift or Alt held the key goes on to the list. Returning true keeps the list
        // from handling the key as well.
        if (!(key->modifiers() & ~Qt::KeypadModifier)
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            listen();
            return true;
        }
    }
    return ExerciseContent::eventFilter(watched, event);
}

void VocabularyText::onAnchorClicked(const QUrl &link)
{
    bool ok = false;
    const int card = link.path().toInt(&ok);
    // Links are written as "word:4", so the scheme is "word" and the path the card's index.
    // Anything else is ignored.
    if (link.scheme() != WordScheme || !ok)
        return;
    m_words->setFocus(Qt::MouseFocusReason);
    // Turns the card into its row: with m_listed 1, 4, card 4 is row 1. The card is found because
    // links and m_listed are made from the same marks.
    const auto row = std::find(m_listed.begin(), m_listed.end(), card) - m_listed.begin();
    // Setting the row that is already current emits nothing, so a repeated click has to play the
    // word itself; otherwise the row change does it through choose.
    if (row == m_words->currentRow())
        listen();
    else
        m_words->setCurrentRow(static_cast<int>(row));
}

void VocabularyText::choose(int card)
{
    m_chosen = card;
    // insert tells whether the card is new, so the work left is announced only at the first
    // opening of a card.
    if (m_opened.insert(card).second)
        emit workLeftChanged();
    // The card view is given a pointer into m_cards, which must not be resized or reordered after
    // construction.
    m_card->setCard(&m_cards[static_cast<std::size_t>(card)]);
    // setHtml replaces the document and loses the scroll position. It is put back first, so that
    // ensureCursorVisible moves the text only when the word's first occurrence is out of view.
    const int scrolled = m_view->verticalScrollBar()->value();
    m_view->setHtml(markedText());
    m_view->verticalScrollBar()->setValue(scrolled);
    const auto first = std::find_if(m_marks.begin(), m_marks.end(),
                                    [card](const VocabularyMark &mark) { return mark.word == card; });
    if (first != m_marks.end()) {
        QTextCursor at(m_view->document());
        // An offset in m_text serves as a position in the document, which relies on markedText
        // adding tags only and keeping the text in one paragraph.
        at.setPosition(static_cast<int>(first->start));
        m_view->setTextCursor(at);
        m_view->ensureCursorVisible();
    }
    listen();
}

void VocabularyText::listen()
{
    // m_chosen is -1 until the first choice, so it is tested before it is used as an index. A card
    // without a sound stays silent.
    if (m_chosen >= 0 && !m_cards[static_cast<std::size_t>(m_chosen)].soundPath.isEmpty())
        m_sound.play(m_cards[static_cast<std::size_t>(m_chosen)].soundPath);
}

QString VocabularyText::markedText() const
{
    QString html = QStringLiteral("<p style=\"line-height: 140%;\">");
    qsizetype at = 0;
    for (const VocabularyMark &mark : m_marks) {
        html += m_text.mid(at, mark.start - at).toHtmlEscaped();
        const QString word = m_text.mid(mark.start, mark.length).toHtmlEscaped();
        const QString lit = mark.word == m_chosen ? QStringLiteral(" style=\"background-color: #FFE08A;\"") : QString();
        // The last two values go in by one call, so a "%1" inside the word itself is not taken for
        // a placeholder.
        html += QStringLiteral("<a href=\"%1:%2\"%3>%4</a>").arg(WordScheme).arg(mark.word).arg(lit, word);
        at = mark.start + mark.length;
    }
    html += m_text.mid(at).toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

ExerciseContent *VocabularyText::build(const DrillContext &context, LoadedMaterial material)
{
    // The description has made sure that some word of the vocabulary stands in the text.
    QString text = joinedPhrases(material.phrases);
    // Every card gives one entry in the same order, so that the word index in a mark is also the
    // index of its card.
    QStringList words;
    for (const WordCard &card : material.words)
        words << card.word;
    // The marks have to be computed before the text is moved into the widget.
    auto marks = markVocabulary(text, words);
    return new VocabularyText(std::move(text), std::move(marks), std::move(material.words), context.sound,
                              context.contentArea);
}

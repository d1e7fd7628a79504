/*
 * Builds the page of one phrase and changes its texts and buttons on request. The constructor
 * makes the labels, the buttons and the recording bar once; the show methods then put new text
 * into them, and the panel keeps no step or row of its own. No signal is connected here, so
 * whoever owns the panel listens to the buttons through the accessors. The English line is emptied
 * with each new phrase, so showEnglish has to come after showPhrase.
 */
#include "TranslationPanel.h"

#include "ExerciseStyle.h"
#include "RecordingBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *makeLine(const QString &name, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // As plain text, a phrase holding < or & is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(label, colour);
    return label;
}

} // namespace

TranslationPanel::TranslationPanel(PupilRecording &recording, platform::SoundRecorder &recorder, QWidget *parent)
    : QWidget(parent)
{
    m_progress = makeLine(QStringLiteral("PhraseProgress"), exerciseStyle::textFont(15, true), exerciseStyle::accent(),
                          this);
    m_russian = makeLine(QStringLiteral("RussianPhrase"), exerciseStyle::textFont(26, true), exerciseStyle::ink(), this);
    m_english = makeLine(QStringLiteral("EnglishPhrase"), exerciseStyle::textFont(22), exerciseStyle::accent(), this);
    m_stepLine = makeLine(QStringLiteral("StepLine"), exerciseStyle::textFont(16, true), exerciseStyle::softInk(), this);
    m_repeat = exerciseStyle::makePanelButton(QStringLiteral("Ещё раз"), QStringLiteral("DrillBack"), this);
    m_take = exerciseStyle::makePanelButton(QStringLiteral("Моя запись"), QStringLiteral("DrillPlay"), this);
    m_model = exerciseStyle::makePanelButton(QStringLiteral("Образец"), QStringLiteral("DrillPlay"), this);
    // Made without a word: showPrimary has to name it for the step.
    m_primary = exerciseStyle::makePanelButton(QString(), QStringLiteral("DrillForward"), this);
    m_repeat->setObjectName(QStringLiteral("RepeatPhrase"));
    m_take->setObjectName(QStringLiteral("PlayTake"));
    m_model->setObjectName(QStringLiteral("PlayModel"));
    m_primary->setObjectName(QStringLiteral("NextStep"));
    m_primary->setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    for (QPushButton *button : {m_repeat, m_take, m_model, m_primary})
        button->setMinimumSize(130, 36);
    m_bar = new RecordingBar(recording, recorder, this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_repeat);
    buttons->addWidget(m_take);
    buttons->addWidget(m_model);
    buttons->addStretch();
    buttons->addWidget(m_primary);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 0, 8, 2);
    page->addWidget(m_progress);
    // This stretch and the one below the English share the spare height, which keeps the two
    // phrases in the middle.
    page->addStretch();
    page->addWidget(m_russian);
    page->addSpacing(10);
    page->addWidget(m_english);
    page->addStretch();
    page->addWidget(m_stepLine);
    page->addLayout(buttons);
    page->addWidget(m_bar);
    // Focus given to the panel lands on the step's button, though it stands last in the row. Each
    // pair below starts where the one before ended, which makes a single Tab chain.
    setFocusProxy(m_primary);
    setTabOrder(m_primary, m_repeat);
    setTabOrder(m_repeat, m_take);
    setTabOrder(m_take, m_model);
    setTabOrder(m_model, m_bar->button());
}

void TranslationPanel::showPlace(int row, int count)
{
    // Rows count from 0, so row 0 of 12 reads «Фраза 1 из 12».
    m_progress->setText(QStringLiteral("Фраза %1 из %2").arg(row + 1).arg(count));
}

void TranslationPanel::showPhrase(const QString &russian)
{
    m_russian->setText(russian);
    // Otherwise the last phrase's model would stand under the new one.
    m_english->clear();
}

void TranslationPanel::showEnglish(const QString &english)
{
    m_english->setText(english);
}

void TranslationPanel::showStepLine(const QString &text)
{
    m_stepLine->setText(text);
}

void TranslationPanel::showPrimary(const QString &text)
{
    m_primary->setText(text);
}

void TranslationPanel::enableReplays(bool take, bool model)
{
    m_take->setEnabled(take);
    m_model->setEnabled(model);
}

#include "SimultaneousTranslation.h"

#include "ExerciseStyle.h"
#include "MaterialText.h"
#include "RecordingBar.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "SoundSequence.h"
#include "TakesReview.h"
#include "WorkLeft.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::uint8_t WholeTextKind = 10;
constexpr std::uint8_t ByEarKind = 12;

QLabel *makeLine(const QString &name, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(label, colour);
    return label;
}

} // namespace

SimultaneousTranslation::SimultaneousTranslation(std::vector<Phrase> phrases, const QString &materialFile,
                                                 const QString &recordingFile, const DrillContext &context)
    : ExerciseContent(context.contentArea), m_phrases(std::move(phrases)), m_kind(context.kind()),
      m_materialFile(materialFile), m_recording(recordingFile), m_goneThrough(m_phrases.size(), false)
{
    m_sequence = new SoundSequence(context.sound, this);
    m_pages = new QStackedWidget(this);
    m_translation = new QWidget(m_pages);

    m_progress = makeLine(QStringLiteral("PhraseProgress"), exerciseStyle::textFont(15, true), exerciseStyle::accent(),
                          m_translation);
    m_russian = makeLine(QStringLiteral("RussianPhrase"), exerciseStyle::textFont(26, true), exerciseStyle::ink(),
                         m_translation);
    m_english = makeLine(QStringLiteral("EnglishPhrase"), exerciseStyle::textFont(22), exerciseStyle::accent(),
                         m_translation);
    m_stepLine = makeLine(QStringLiteral("StepLine"), exerciseStyle::textFont(16, true), exerciseStyle::softInk(),
                          m_translation);
    m_repeat = exerciseStyle::makePanelButton(QStringLiteral("Ещё раз"), QStringLiteral("DrillBack"), m_translation);
    m_take = exerciseStyle::makePanelButton(QStringLiteral("Моя запись"), QStringLiteral("DrillPlay"), m_translation);
    m_model = exerciseStyle::makePanelButton(QStringLiteral("Образец"), QStringLiteral("DrillPlay"), m_translation);
    m_primary = exerciseStyle::makePanelButton(QString(), QStringLiteral("DrillForward"), m_translation);
    m_repeat->setObjectName(QStringLiteral("RepeatPhrase"));
    m_take->setObjectName(QStringLiteral("PlayTake"));
    m_model->setObjectName(QStringLiteral("PlayModel"));
    m_primary->setObjectName(QStringLiteral("NextStep"));
    m_primary->setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    for (QPushButton *button : {m_repeat, m_take, m_model, m_primary})
        button->setMinimumSize(130, 36);
    m_bar = new RecordingBar(m_recording, context.recorder, m_translation);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_repeat);
    buttons->addWidget(m_take);
    buttons->addWidget(m_model);
    buttons->addStretch();
    buttons->addWidget(m_primary);
    auto *page = new QVBoxLayout(m_translation);
    page->setContentsMargins(8, 0, 8, 2);
    page->addWidget(m_progress);
    page->addStretch();
    page->addWidget(m_russian);
    page->addSpacing(10);
    page->addWidget(m_english);
    page->addStretch();
    page->addWidget(m_stepLine);
    page->addLayout(buttons);
    page->addWidget(m_bar);
    m_pages->addWidget(m_translation);

    const TakesReview::Manner manner{TakesReview::Whole::Alternating, englishShown(), true};
    m_review = new TakesReview(m_phrases, m_recording, *m_sequence, manner, m_pages);
    m_pages->addWidget(m_review);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    setFocusProxy(m_primary);
    setTabOrder(m_primary, m_repeat);
    setTabOrder(m_repeat, m_take);
    setTabOrder(m_take, m_model);
    setTabOrder(m_model, m_bar->button());

    connect(m_primary, &QPushButton::clicked, this, &SimultaneousTranslation::onPrimary);
    connect(m_repeat, &QPushButton::clicked, this, [this] { showPhrase(m_row); });
    connect(m_take, &QPushButton::clicked, this, &SimultaneousTranslation::playTake);
    connect(m_model, &QPushButton::clicked, this, &SimultaneousTranslation::playModel);
    connect(m_sequence, &SoundSequence::ended, this, &SimultaneousTranslation::onSoundsEnded);
    connect(m_bar, &RecordingBar::recordingStarted, m_sequence, &SoundSequence::stop);
    connect(m_bar, &RecordingBar::takeSaved, this, &SimultaneousTranslation::onTakeSaved);
    connect(m_bar, &RecordingBar::takeLost, this, &SimultaneousTranslation::onTakeLost);
    connect(&context.recorder, &platform::SoundRecorder::inputUnavailable, this,
            &SimultaneousTranslation::workLeftChanged);
    showPhrase(0);
}

bool SimultaneousTranslation::wholeText() const
{
    return m_kind == WholeTextKind;
}

bool SimultaneousTranslation::englishShown() const
{
    return m_kind != ByEarKind;
}

QString SimultaneousTranslation::task() const
{
    if (wholeText())
        return QStringLiteral("Переведите текст вслух по-английски, фразу за фразой, без остановок.");
    if (!englishShown())
        return QStringLiteral("Переведите фразу вслух по-английски, затем послушайте, как её говорит диктор.");
    return QStringLiteral("Переведите фразу вслух по-английски, затем послушайте и прочитайте образец.");
}

QString SimultaneousTranslation::help() const
{
    QString manner;
    if (wholeText())
        manner = QStringLiteral("Фразы идут одна за другой: после вашего ответа сразу звучит следующая. "
                                "Образцы вы услышите в конце, рядом со своими ответами.\n");
    else if (!englishShown())
        manner = QStringLiteral("После вашего ответа диктор говорит фразу по-английски. Английский текст "
                                "не показывается: учитесь понимать на слух.\n");
    else
        manner = QStringLiteral("После вашего ответа вы услышите и увидите, как фраза звучит по-английски.\n");
    return QStringLiteral("На экране появляется русская фраза, диктор читает её. Затем сама собой начинается "
                          "запись: скажите фразу по-английски и нажмите «Готово» (пробел или Enter).\n")
           + manner
           + QStringLiteral("«Ещё раз» повторяет фразу и записывает ответ заново; «Моя запись» и «Образец» "
                            "дают послушать ваш ответ и образец. Одна запись длится не больше минуты.\n"
                            "Без микрофона упражнение можно выполнить, отвечая вслух без записи. "
                            "Tab переходит к кнопкам, «Далее» — к следующему упражнению.");
}

int SimultaneousTranslation::phrasesWithoutTake() const
{
    int left = 0;
    for (int phrase = 1; phrase <= static_cast<int>(m_phrases.size()); ++phrase)
        left += !m_recording.take(phrase).has_value();
    return left;
}

int SimultaneousTranslation::phrasesNotGoneThrough() const
{
    return static_cast<int>(std::count(m_goneThrough.begin(), m_goneThrough.end(), false));
}

std::optional<DrillResult> SimultaneousTranslation::result() const
{
    const bool done = phrasesWithoutTake() == 0 || (m_bar->inputMissing() && phrasesNotGoneThrough() == 0);
    return DrillResult{done ? KindResViewed : KindResInstructionOnly, 0};
}

std::vector<ExerciseContent::SpokenPhrase> SimultaneousTranslation::spokenPhrases() const
{
    std::vector<SpokenPhrase> phrases;
    for (const Phrase &phrase : m_phrases)
        phrases.push_back({phrase.english, phrase.soundPath});
    return phrases;
}

QString SimultaneousTranslation::workLeft() const
{
    const std::array<QString, 3> phrases{QStringLiteral("фразу"), QStringLiteral("фразы"), QStringLiteral("фраз")};
    if (phrasesWithoutTake() == 0)
        return {};
    if (m_bar->inputMissing())
        return workLeftText(QStringLiteral("пройти"), phrasesNotGoneThrough(), phrases);
    return workLeftText(QStringLiteral("записать"), phrasesWithoutTake(), phrases);
}

std::optional<QString> SimultaneousTranslation::secondResultFile() const
{
    // The text whose phrases the takes are numbered by.
    return m_recorded ? std::optional<QString>(m_materialFile) : std::nullopt;
}

void SimultaneousTranslation::showPhrase(int row)
{
    // Only "Ещё раз" comes here while the pupil answers: the answer is said again.
    m_bar->cancel();
    m_row = row;
    m_step = Step::Prompt;
    m_answerGiven = false;
    m_bar->setPhrase(row + 1);
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(row)];
    m_russian->setText(phrase.russian);
    m_english->clear();
    m_stepLine->setText(QStringLiteral("Послушайте фразу…"));
    m_promptSounding = !phrase.russianSoundPath.isEmpty();
    updateControls();
    if (m_promptSounding)
        m_sequence->play({{phrase.russianSoundPath, {}, row}});
    else
        beginAnswer();
}

void SimultaneousTranslation::onSoundsEnded()
{
    if (m_step == Step::Prompt && std::exchange(m_promptSounding, false))
        beginAnswer();
}

void SimultaneousTranslation::beginAnswer()
{
    m_sequence->stop();
    m_promptSounding = false;
    m_step = Step::Answer;
    m_stepLine->setText(QStringLiteral("Скажите это по-английски и нажмите «Готово»."));
    updateControls();
    if (!m_bar->inputMissing())
        m_bar->start();
}

void SimultaneousTranslation::onPrimary()
{
    switch (m_step) {
    case Step::Prompt:
        beginAnswer();
        return;
    case Step::Answer:
        m_answerGiven = true;
        if (m_bar->isRecording())
            m_bar->stop(); // the take's end leads on
        else
            afterAnswer();
        return;
    case Step::Model:
        if (m_row + 1 < static_cast<int>(m_phrases.size()))
            showPhrase(m_row + 1);
        else
            showReview();
        return;
    case Step::Review:
        return;
    }
}

void SimultaneousTranslation::onTakeSaved()
{
    m_recorded = true;
    m_review->refresh();
    emit workLeftChanged();
    if (m_step == Step::Answer)
        afterAnswer(); // the answer ended, by the pupil or at the time limit
    else
        updateControls();
}

void SimultaneousTranslation::onTakeLost()
{
    if (m_step == Step::Answer && m_answerGiven)
        afterAnswer();
    else
        updateControls();
}

void SimultaneousTranslation::afterAnswer()
{
    m_answerGiven = false;
    m_goneThrough[static_cast<std::size_t>(m_row)] = true;
    emit workLeftChanged();
    if (!wholeText()) {
        showModel();
        return;
    }
    if (m_row + 1 < static_cast<int>(m_phrases.size()))
        showPhrase(m_row + 1);
    else
        showReview();
}

void SimultaneousTranslation::showModel()
{
    m_step = Step::Model;
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(m_row)];
    m_english->setText(englishShown() ? phrase.english : QStringLiteral("(английский текст скрыт — слушайте)"));
    m_stepLine->setText(QStringLiteral("Послушайте, как это говорят по-английски."));
    updateControls();
    playModel();
}

void SimultaneousTranslation::showReview()
{
    m_bar->stop();
    m_sequence->stop();
    m_step = Step::Review;
    m_review->refresh();
    m_pages->setCurrentWidget(m_review);
    setFocusProxy(m_review);
    m_review->setFocus(Qt::OtherFocusReason);
}

void SimultaneousTranslation::playTake()
{
    if (const auto take = m_recording.take(m_row + 1))
        m_sequence->play({{m_recording.hostPath(), {take->firstFrame, take->frames}, m_row}});
}

void SimultaneousTranslation::playModel()
{
    m_sequence->play({{m_phrases[static_cast<std::size_t>(m_row)].soundPath, {}, m_row}});
}

void SimultaneousTranslation::updateControls()
{
    const int count = static_cast<int>(m_phrases.size());
    m_progress->setText(QStringLiteral("Фраза %1 из %2").arg(m_row + 1).arg(count));
    const bool last = m_row + 1 >= count;
    switch (m_step) {
    case Step::Prompt: m_primary->setText(QStringLiteral("Отвечать")); break;
    case Step::Answer: m_primary->setText(QStringLiteral("Готово")); break;
    default: m_primary->setText(last ? QStringLiteral("Итоги") : QStringLiteral("Дальше")); break;
    }
    m_take->setEnabled(m_step == Step::Model && m_recording.take(m_row + 1).has_value());
    m_model->setEnabled(m_step == Step::Model);
}

ExerciseContent *SimultaneousTranslation::build(const DrillContext &context, LoadedMaterial material)
{
    return new SimultaneousTranslation(std::move(material.phrases), material.phrasesFile,
                                       common::textOf(context.record.FileRes1), context);
}

/*
 * Plays the pupil's earlier recording back beside the model text, in a manner chosen by the
 * exercise kind. One PupilRecording feeds the note above the text, the review and the count of
 * phrases without a take. TakesReview does the playing through the SoundSequence made here, and
 * each take it reports as heard is passed on as workLeftChanged. result() and workLeft() keep no
 * state of their own: both are worked out afresh from the takes not yet heard and the phrases not
 * recorded.
 */
#include "OwnRecordingReview.h"

#include "ExerciseStyle.h"
#include "SoundSequence.h"
#include "TakesReview.h"
#include "WorkLeft.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr std::uint8_t PhraseByPhraseKind = 9;
constexpr std::uint8_t AlternatingKind = 11;

// Kinds 9 and 13 both play the takes straight through as a whole and differ in the last flag, the
// translation, which 13 goes without. The flag before it shows the English text. Any kind not
// named here gets the manner of 13.
TakesReview::Manner mannerOf(std::uint8_t kind)
{
    switch (kind) {
    case PhraseByPhraseKind: return {TakesReview::Whole::Takes, true, true};
    case AlternatingKind: return {TakesReview::Whole::Alternating, true, true};
    default: return {TakesReview::Whole::Takes, true, false};
    }
}

} // namespace

// The parameter phrases is moved from in the initializer list, so the body must read m_phrases.
// The sequence has to exist before the review, which is given a reference to it.
OwnRecordingReview::OwnRecordingReview(std::vector<Phrase> phrases, const QString &recordingFile,
                                       const DrillContext &context)
    : ExerciseContent(context.contentArea), m_phrases(std::move(phrases)), m_kind(context.kind()),
      m_recording(recordingFile)
{
    m_sequence = new SoundSequence(context.sound, this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("RecordingNote"));
    m_note->setFont(exerciseStyle::textFont(15, true));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(m_note, QColor(0xC0, 0x39, 0x2B));
    // The note is worked out once, here, and stays as it is while the page is open. An empty note
    // is hidden, so that it takes no room above the review.
    m_note->setText(recordingNote());
    m_note->setVisible(!m_note->text().isEmpty());
    m_review = new TakesReview(m_phrases, m_recording, *m_sequence, mannerOf(m_kind), this);
    connect(m_review, &TakesReview::takeHeard, this, &OwnRecordingReview::workLeftChanged);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(m_note);
    layout->addWidget(m_review, 1);
    setFocusProxy(m_review);
}

// Tells the first thing that applies, from no recording at all down to single phrases missing; an
// empty text means that every phrase has its take.
QString OwnRecordingReview::recordingNote() const
{
    // The pupil is sent back to the exercise that records, without a file name to puzzle over.
    const QString recordThere = QStringLiteral("в упражнении, где их нужно сказать по-английски");
    const QString modelsNow = QStringLiteral(" Текст и образцы можно послушать и сейчас.");
    // An exercise that names no recording file counts as having none, and the state of the
    // recording is not asked for.
    switch (m_recording.coursePath().isEmpty() ? PupilRecording::State::Absent : m_recording.state()) {
    case PupilRecording::State::Absent:
        return QStringLiteral("Вашей записи пока нет: сначала запишите фразы %1.").arg(recordThere) + modelsNow;
    case PupilRecording::State::Unreadable:
        std::fprintf(stderr, "Drill02: %s\n", qPrintable(m_recording.problem()));
        return QStringLiteral("Вашу запись не удаётся воспроизвести: запишите фразы заново %1.").arg(recordThere)
               + modelsNow;
    case PupilRecording::State::Whole:
        return QStringLiteral("Ваша запись не разделена на фразы: её можно послушать только целиком.");
    case PupilRecording::State::Phrases:
        break;
    }
    // With 10 phrases and 3 of them without a take, the note says 7 из 10.
    if (const int missing = phrasesNotRecorded(); missing > 0) {
        const int phrases = static_cast<int>(m_phrases.size());
        return QStringLiteral("Записано фраз: %1 из %2. Запишите остальные %3, и прослушайте здесь все записи.")
            .arg(phrases - missing)
            .arg(phrases)
            .arg(recordThere);
    }
    return {};
}

// A recording that is absent or unreadable leaves every phrase missing; one without phrase marks
// leaves none, since its takes cannot be told apart.
int OwnRecordingReview::phrasesNotRecorded() const
{
    switch (m_recording.state()) {
    case PupilRecording::State::Whole: return 0;
    case PupilRecording::State::Phrases: break;
    default: return static_cast<int>(m_phrases.size());
    }
    int missing = 0;
    // Takes are numbered from 1, while m_phrases is indexed from 0.
    for (int phrase = 1; phrase <= static_cast<int>(m_phrases.size()); ++phrase)
        missing += m_recording.take(phrase) ? 0 : 1;
    return missing;
}

QString OwnRecordingReview::task() const
{
    switch (m_kind) {
    case PhraseByPhraseKind: return QStringLiteral("Послушайте свой перевод фраза за фразой и сравните его с образцом.");
    case AlternatingKind: return QStringLiteral("Послушайте свою запись и диктора по очереди и сравните.");
    default: return QStringLiteral("Послушайте свою запись целиком, следя по английскому тексту.");
    }
}

QString OwnRecordingReview::help() const
{
    QString whole = m_kind == AlternatingKind
                        ? QStringLiteral("Кнопка «Я и диктор по очереди» проигрывает весь текст: после каждой вашей "
                                         "фразы звучит та же фраза в исполнении диктора.")
                        : QStringLiteral("Кнопка «Вся моя запись» проигрывает все ваши фразы подряд; звучащая фраза "
                                         "отмечена в тексте.");
    return QStringLiteral("Это ваша запись из предыдущего упражнения. Выберите фразу клавишами ↑ и ↓ или мышью.\n"
                          "Enter, пробел, щелчок или кнопка «Сравнить» — сначала ваша запись фразы, потом образец. "
                          "«Моя запись» и «Образец» проигрывают их по отдельности.\n")
           + whole
           + QStringLiteral("\nЗаметьте, где ваше произношение отличается от образца. Tab переходит к кнопкам.");
}

std::optional<DrillResult> OwnRecordingReview::result() const
{
    // Both counts must be zero: having heard all the takes there are is not enough while some
    // phrases of the text still lack one.
    const bool viewed = m_review->takesNotHeard() == 0 && phrasesNotRecorded() == 0;
    return DrillResult{viewed ? KindResViewed : KindResInstructionOnly, 0};
}

// Listening is named before recording. With 2 takes unheard and 3 phrases unrecorded the text
// speaks of the 2 takes, and of the 3 phrases once those were heard. The three word forms follow
// Russian counting: 1 запись, 2 записи, 5 записей.
QString OwnRecordingReview::workLeft() const
{
    if (const int toHear = m_review->takesNotHeard(); toHear > 0)
        return workLeftText(QStringLiteral("прослушать"), toHear,
                            {QStringLiteral("запись"), QStringLiteral("записи"), QStringLiteral("записей")});
    return workLeftText(QStringLiteral("записать"), phrasesNotRecorded(),
                        {QStringLiteral("фразу"), QStringLiteral("фразы"), QStringLiteral("фраз")});
}

// The text comes from the loaded material, but the recording is the exercise's second file, which
// this page reads and does not record into.
ExerciseContent *OwnRecordingReview::build(const DrillContext &context, LoadedMaterial material)
{
    // Kind 9 without a text of its own shows the text its recording follows, which the
    // shell put into FileName5: the material's description reads that one instead.
    return new OwnRecordingReview(std::move(material.phrases), context.materialFile(2), context);
}

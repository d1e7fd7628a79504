/*
 * Builds the screen on which a pupil plays back an earlier recording next to the model phrases.
 * The constructor joins a sound sequence, a warning label and a TakesReview; the TakesReview keeps
 * track of which takes were heard, and this class turns its count into the result and the text on
 * remaining work. The kind, read once from the context, selects the manner of review and the task
 * and help wording. The state of the recording decides whether the warning label appears above the
 * phrases.
 */
#include "OwnRecordingReview.h"

#include "ExerciseStyle.h"
#include "SoundSequence.h"
#include "TakesReview.h"
#include "WorkLeft.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr std::uint8_t PhraseByPhraseKind = 9;
constexpr std::uint8_t AlternatingKind = 11;

// Kind 13 has no case of its own and takes the default, which differs from kind 9 only in the last
// flag. Any unknown kind is shown the same way.
TakesReview::Manner mannerOf(std::uint8_t kind)
{
    switch (kind) {
    case PhraseByPhraseKind: return {TakesReview::Whole::Takes, true, true};
    case AlternatingKind: return {TakesReview::Whole::Alternating, true, true};
    default: return {TakesReview::Whole::Takes, true, false};
    }
}

} // namespace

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
    // The note may carry a file path or an error text. Plain format keeps QLabel from guessing
    // that such text is markup and rendering it as such.
    m_note->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(m_note, QColor(0xC0, 0x39, 0x2B));
    m_note->setText(recordingNote());
    // Must follow setText(), since the text decides visibility. A hidden label takes no room in
    // the layout, so a recording in good order leaves no gap at the top.
    m_note->setVisible(!m_note->text().isEmpty());
    m_review = new TakesReview(m_phrases, m_recording, *m_sequence, mannerOf(m_kind), this);
    // Nothing is cached here: result() and workLeft() ask the review for its count at each call,
    // so passing the signal on is enough.
    connect(m_review, &TakesReview::takeHeard, this, &OwnRecordingReview::workLeftChanged);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(m_note);
    layout->addWidget(m_review, 1);
    setFocusProxy(m_review);
}

// Returns an empty string for a recording divided into phrases, which hides the label. The path is
// tested before the state, so an exercise that names no recording gets its own wording rather than
// a message about a file with an empty name.
QString OwnRecordingReview::recordingNote() const
{
    // Begins with a space because it is appended to a finished sentence. The undivided recording
    // does not get this advice, as it can still be played as a whole.
    const QString again = QStringLiteral(" Запишите её снова в упражнении, на котором построено это; текст и "
                                         "образцы можно слушать и сейчас.");
    if (m_recording.coursePath().isEmpty())
        return QStringLiteral("Для этого упражнения нет вашей записи.") + again;
    switch (m_recording.state()) {
    case PupilRecording::State::Absent:
        return QStringLiteral("Вашей записи «%1» нет на диске.").arg(m_recording.coursePath()) + again;
    case PupilRecording::State::Unreadable:
        return QStringLiteral("Вашу запись не удаётся воспроизвести. %1").arg(m_recording.problem()) + again;
    case PupilRecording::State::Whole:
        return QStringLiteral("Ваша запись не разделена на фразы: её можно послушать только целиком.");
    case PupilRecording::State::Phrases:
        break;
    }
    return {};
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
    // Kinds 9 and 13 share the second wording; only the alternating kind has a different button to
    // explain.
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
    // A single unheard take is enough to keep the result at instruction only: with five takes and
    // four heard, the count is 1 and the exercise is not yet viewed.
    return DrillResult{m_review->takesNotHeard() == 0 ? KindResViewed : KindResInstructionOnly, 0};
}

QString OwnRecordingReview::workLeft() const
{
    // The three noun forms are those Russian uses after numbers such as 1, 2 and 5.
    return workLeftText(QStringLiteral("прослушать"), m_review->takesNotHeard(),
                        {QStringLiteral("запись"), QStringLiteral("записи"), QStringLiteral("записей")});
}

ExerciseContent *OwnRecordingReview::build(const DrillContext &context, LoadedMaterial material)
{
    // Kind 9 without a text of its own shows the text its recording follows, which the
    // shell put into FileName5: the material's description reads that one instead.
    return new OwnRecordingReview(std::move(material.phrases), context.materialFile(2), context);
}

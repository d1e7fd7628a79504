/*
 * Shows the attempts of the cell chosen in the journal's table, the detail of one attempt and its
 * playable recordings. showCell fills the list of attempts, and choosing a row leads to
 * attemptChosen, which reads that attempt from the pupil's log, keeps it in m_shown and fills the
 * detail and the takes. Links in the detail either change m_openLists and redraw the same attempt
 * or start the accepting of an answer. List rows carry their own data in item roles, so handlers
 * work from the row and do not search the journal by text.
 */
#include "AttemptPanel.h"

#include "AnswerAcceptanceFlow.h"
#include "AttemptDetail.h"
#include "AudioServer.h"
#include "ClassJournal.h"
#include "CoursePath.h"
#include "SoundPlayer.h"
#include "SpentTimeText.h"
#include "TimeSpent.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Holds a list of three values: file path, first frame and number of frames. playTake ignores a
// row whose data has another shape.
constexpr int TakeRole = Qt::UserRole + 1;
// Holds the attempt's index in the pupil's log, which differs from its row because the list runs
// newest first.
constexpr int AttemptRole = Qt::UserRole + 2;

QString spentText(const TimeSpent &spent)
{
    // Zero seconds alone would look like no time spent, so attempts without a recorded time are
    // named instead. If some time was recorded, it is shown with a note that earlier attempts are
    // not counted.
    if (spent.seconds == 0 && spent.attemptsWithoutTime > 0)
        return QStringLiteral("не записано");
    return spentTimeText(spent.seconds) + (spent.attemptsWithoutTime > 0 ? QStringLiteral(" и ранее без учёта") : QString());
}

// Whose attempts are shown: the pupil, the section and the exercise by number and title,
// and the time the pupil spent on each.
QString headingOf(const ClassJournal &journal, const JournalPupil &pupil, const JournalGrid::Cell &cell)
{
    const auto section = std::find_if(journal.sections().begin(), journal.sections().end(),
                                      [&](const JournalSection &one) { return one.section == cell.section; });
    // A cell whose section the journal does not list still gets a heading, with the pupil's name
    // alone.
    if (section == journal.sections().end())
        return pupil.name.toHtmlEscaped();
    QString html = QStringLiteral("<b>%1</b> — раздел %2 «%3»")
                       .arg(pupil.name.toHtmlEscaped())
                       .arg(cell.section)
                       .arg(section->title.toHtmlEscaped());
    // Stays empty for a cell that is a whole section, so the line then gives only the section's
    // time.
    QString times;
    if (cell.isExercise()) {
        const auto exercise = std::find_if(section->exercises.begin(), section->exercises.end(),
                                           [&](const JournalExercise &one) { return one.exercise == cell.exercise; });
        if (exercise != section->exercises.end())
            html += QStringLiteral(", упражнение %1 «%2»").arg(cell.exercise).arg(exercise->title.toHtmlEscaped());
        times = QStringLiteral("на упражнение %1, ").arg(spentText(timeSpent(pupil, cell.section, cell.exercise)));
    }
    return html + QStringLiteral("<br>Время: %1на раздел %2")
                      .arg(times, spentText(timeSpent(pupil, cell.section, 0)));
}

} // namespace

// The player holds on to the server passed by reference, so the server must be built first.
// Members are initialised in the order the class declares them, whatever the order written here.
AttemptPanel::AttemptPanel(const ClassJournal &journal, QWidget *parent)
    : QWidget(parent),
      m_journal(journal),
      m_server(std::make_unique<platform::AudioServer>()),
      m_player(std::make_unique<platform::SoundPlayer>(*m_server))
{
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("JournalAttemptsHeading"));
    m_heading->setTextFormat(Qt::RichText);
    m_heading->setWordWrap(true);
    m_attempts = new QListWidget(this);
    m_attempts->setObjectName(QStringLiteral("JournalAttempts"));
    m_attemptView = new QTextBrowser(this);
    m_attemptView->setObjectName(QStringLiteral("JournalAttempt"));
    // The links are commands, not documents: with this off the browser does not try to load them,
    // yet still emits anchorClicked.
    m_attemptView->setOpenLinks(false);
    m_takes = new QListWidget(this);
    m_takes->setObjectName(QStringLiteral("JournalTakes"));
    m_takes->setMaximumHeight(90);
    auto *attemptSide = new QWidget(this);
    auto *attemptLayout = new QVBoxLayout(attemptSide);
    attemptLayout->setContentsMargins(0, 0, 0, 0);
    attemptLayout->addWidget(m_attemptView, 1);
    attemptLayout->addWidget(m_takes);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_attempts);
    split->addWidget(attemptSide);
    split->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(split, 1);

    connect(m_attempts, &QListWidget::currentRowChanged, this, &AttemptPanel::attemptChosen);
    connect(m_attemptView, &QTextBrowser::anchorClicked, this, &AttemptPanel::linkActivated);
    connect(m_takes, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { playTake(m_takes->row(item)); });
    connect(m_takes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { playTake(m_takes->row(item)); });
}

// Destroying the unique_ptr members needs the complete types of the server and the player, which
// this file includes.
AttemptPanel::~AttemptPanel() = default;

void AttemptPanel::showCell(const JournalGrid::Cell &cell)
{
    m_cell = cell;
    // Read before the list is cleared, so that refreshing the table keeps the teacher on the same
    // row.
    const int keptRow = m_attempts->currentRow();
    // Clearing and filling the list would otherwise call attemptChosen through currentRowChanged
    // while the rows are half built. The blocker lasts until the function returns.
    const QSignalBlocker quiet(m_attempts);
    m_attempts->clear();
    m_attemptView->clear();
    m_takes->clear();
    const JournalPupil *pupil = cell.pupil >= 0 ? &m_journal.pupils()[static_cast<std::size_t>(cell.pupil)] : nullptr;
    m_heading->setText(pupil ? headingOf(m_journal, *pupil, cell) : QString());
    // A pupil whose data could not be read has the problem shown in place of attempts, whichever
    // cell was chosen.
    if (pupil && !pupil->readable()) {
        m_attemptView->setPlainText(pupil->problem);
        return;
    }
    if (!cell.isExercise()) {
        m_attemptView->setPlainText(QStringLiteral("Выберите упражнение ученика в таблице."));
        return;
    }
    const auto found = pupil->attemptsByNode.find({cell.section, cell.exercise});
    if (found == pupil->attemptsByNode.end()) {
        m_attemptView->setPlainText(QStringLiteral("В журнале ответов нет попыток этого упражнения."));
        return;
    }
    const std::vector<AttemptHead> heads = pupil->attemptHeads(cell.section, cell.exercise);
    // `kept` is a position among the heads and is compared below with a position in the node's
    // list, so both must run in the same order.
    const int kept = storedAttemptIndex(pupil->result(cell.section, cell.exercise), heads);
    // Newest first: the teacher looks for the last attempts.
    for (int i = static_cast<int>(found->second.size()) - 1; i >= 0; --i) {
        // The node's list holds indices into the log. With entries 4, 9 and 11 the rows from the
        // top carry 11, 9 and 4.
        const int entry = found->second[static_cast<std::size_t>(i)];
        const auto attempt = pupil->log.attempt(pupil->log.attempts[static_cast<std::size_t>(entry)]);
        // A damaged line of the log still gets a row, with the error as its text, so the other
        // attempts stay reachable.
        auto *item = new QListWidgetItem(attempt ? attemptListLine(attempt.value(), i == kept)
                                                 : QStringLiteral("повреждённая строка: ") + attempt.error());
        item->setData(AttemptRole, entry);
        m_attempts->addItem(item);
    }
    // With no earlier row, -1 becomes 0, the newest attempt; a row past the end becomes the last
    // one, so 4 among 3 rows becomes 2.
    m_attempts->setCurrentRow(std::clamp(keptRow, 0, m_attempts->count() - 1));
    // Called directly because the list's signals are still blocked here.
    attemptChosen(m_attempts->currentRow());
}

void AttemptPanel::forgetCell()
{
    // Only the cell is reset; the lists and the attempt on view stay as they are.
    m_cell = {};
}

void AttemptPanel::connectToSoundServer()
{
    m_server->connectToServer();
}

void AttemptPanel::attemptChosen(int row)
{
    // Open lists are remembered by item index, which means nothing in another attempt, so they are
    // dropped together with the shown one.
    m_shown.reset();
    m_openLists.clear();
    m_attemptView->clear();
    m_takes->clear();
    if (!m_cell.isExercise() || row < 0 || row >= m_attempts->count())
        return;
    const JournalPupil &pupil = m_journal.pupils()[static_cast<std::size_t>(m_cell.pupil)];
    const int entry = m_attempts->item(row)->data(AttemptRole).toInt();
    const auto attempt = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(entry)]);
    if (!attempt) {
        m_attemptView->setPlainText(attempt.error());
        return;
    }
    m_shown = attempt.value();
    showAttempt();
    const QString recording = platform::hostPath(attempt.value().recording);
    for (const AttemptTake &take : attempt.value().takes) {
        const QString phrase = take.text.isEmpty() ? QStringLiteral("Фраза %1").arg(take.phrase)
                                                   : QStringLiteral("Фраза %1 «%2»").arg(take.phrase).arg(take.text);
        auto *item = new QListWidgetItem(QStringLiteral("%1: послушать запись ученика").arg(phrase));
        // The pupil's phrases share one recording, and each row plays its own stretch of it.
        item->setData(TakeRole, QVariantList{recording, qint64(take.firstFrame), qint64(take.frames)});
        m_takes->addItem(item);
        if (take.model.isEmpty())
            continue;
        if (!QFileInfo::exists(take.model)) {
            auto *missing = new QListWidgetItem(QStringLiteral("%1: образец не найден (%2)").arg(phrase, take.model));
            // The row stays to tell which file is absent, but is disabled and carries no TakeRole
            // data, so there is nothing to play.
            missing->setFlags(missing->flags() & ~Qt::ItemIsEnabled);
            m_takes->addItem(missing);
            continue;
        }
        auto *model = new QListWidgetItem(QStringLiteral("%1: послушать образец").arg(phrase));
        // A start of 0 with a length of -1 stands for the whole file.
        model->setData(TakeRole, QVariantList{take.model, qint64(0), qint64(-1)});
        m_takes->addItem(model);
    }
    if (!attempt.value().recording.isEmpty() && attempt.value().takes.empty())
        m_takes->addItem(QStringLiteral("Запись без отметок фраз: послушать целиком"));
    // Without takes the list can only hold the row added just above, which gets its data here.
    if (m_takes->count() > 0 && attempt.value().takes.empty())
        m_takes->item(0)->setData(TakeRole, QVariantList{recording, qint64(0), qint64(-1)});
}

void AttemptPanel::showAttempt()
{
    if (!m_shown)
        return;
    QScrollBar *scroll = m_attemptView->verticalScrollBar();
    // Replacing the text moves the view, so the position is put back and opening a list does not
    // lose the teacher's place. For a newly chosen attempt the view was just cleared.
    const int position = scroll->value();
    m_attemptView->setHtml(attemptDetailHtml(*m_shown, m_openLists));
    scroll->setValue(position);
}

// A link under an item's key opens its accepted answers, and closes them again; one beside
// a wrong answer offers to accept it.
void AttemptPanel::linkActivated(const QUrl &link)
{
    if (const std::optional<int> item = acceptedListOfLink(link)) {
        // erase returns how many elements it removed: 0 means the list was closed, so it is
        // opened.
        if (!m_openLists.erase(*item))
            m_openLists.insert(*item);
        showAttempt();
    } else if (const std::optional<int> answer = answerToAcceptOfLink(link); answer && m_shown) {
        // The message boxes run their own event loop, during which m_shown may be reset or
        // replaced, so the flow works on a copy.
        const Attempt shown = *m_shown;
        acceptAnswerAsked(this, m_journal, shown, *answer);
    }
}

void AttemptPanel::playTake(int row)
{
    if (row < 0 || row >= m_takes->count())
        return;
    const QVariantList take = m_takes->item(row)->data(TakeRole).toList();
    if (take.size() != 3)
        return;
    m_player->play(take[0].toString(), platform::SoundSection{take[1].toLongLong(), take[2].toLongLong()});
}

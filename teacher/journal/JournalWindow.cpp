#include "JournalWindow.h"

#include "ActivationKeeper.h"
#include "AttemptDetail.h"
#include "AudioServer.h"
#include "CoursePath.h"
#include "JournalModel.h"
#include "ModuleFunctions.h"
#include "SoundPlayer.h"
#include "WeakPoints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int FollowIntervalMs = 2000;
constexpr int TakeRole = Qt::UserRole + 1;
constexpr int AttemptRole = Qt::UserRole + 2;

} // namespace

JournalWindow::JournalWindow(std::function<void(QWidget *)> openViewer, QWidget *parent)
    : QDialog(parent),
      m_openViewer(std::move(openViewer)),
      m_server(std::make_unique<platform::AudioServer>()),
      m_player(std::make_unique<platform::SoundPlayer>(*m_server))
{
    setObjectName(QStringLiteral("ClassJournal"));
    // A dialog or message box that closes gives the keyboard back to the journal.
    new platform::ActivationKeeper(this);
    setWindowTitle(QStringLiteral("Журнал класса"));
    m_model = new JournalModel(m_journal, this);
    m_filter = new JournalFilter(this);
    m_filter->setSourceModel(m_model);
    buildWindow();
    m_follow = new QTimer(this);
    m_follow->setInterval(FollowIntervalMs);
    connect(m_follow, &QTimer::timeout, this, &JournalWindow::refresh);
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::buildWindow()
{
    m_sections = new QComboBox(this);
    m_sections->setObjectName(QStringLiteral("JournalSections"));
    m_notPassed = new QCheckBox(QStringLiteral("Только не сдано или не выполнено"), this);
    m_notPassed->setObjectName(QStringLiteral("JournalNotPassed"));
    m_viewer = new QPushButton(QStringLiteral("Результаты ученика по разделам…"), this);
    m_viewer->setObjectName(QStringLiteral("JournalViewer"));
    m_viewer->setShortcut(Qt::Key_F2);
    m_viewer->setToolTip(QStringLiteral("F2"));
    m_viewer->setEnabled(bool(m_openViewer));
    m_close = new QPushButton(QStringLiteral("Закрыть"), this);
    m_close->setObjectName(QStringLiteral("JournalClose"));
    auto *sectionLabel = new QLabel(QStringLiteral("&Раздел:"), this);
    sectionLabel->setBuddy(m_sections);

    // What to look at above the grid; what to do with the class below it, so that the
    // window fits a small school screen.
    auto *top = new QHBoxLayout;
    top->addWidget(sectionLabel);
    top->addWidget(m_sections, 1);
    top->addWidget(m_notPassed);
    top->addStretch();
    top->addWidget(m_viewer);
    auto *bottom = new QHBoxLayout;
    m_classActions = new QHBoxLayout;
    bottom->addLayout(m_classActions);
    bottom->addStretch();
    bottom->addWidget(m_close);

    auto *legend = new QLabel(QStringLiteral("В ячейке: оценка, [число попыток]; * — последняя попытка новее "
                                             "сохранённого результата (ученик занимается сейчас или результат не "
                                             "сохранён). Сортировка — щелчком по заголовку столбца."),
                              this);
    legend->setWordWrap(true);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("JournalGrid"));
    m_grid->setModel(m_filter);
    m_grid->setSortingEnabled(true);
    m_grid->sortByColumn(0, Qt::AscendingOrder);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(110);
    m_grid->horizontalHeader()->setTextElideMode(Qt::ElideRight);

    // The pane of the chosen cell is built once the grid is up (or a cell is chosen first).
    m_detailsPlace = new QWidget(this);
    auto *detailsLayout = new QVBoxLayout(m_detailsPlace);
    detailsLayout->setContentsMargins(0, 0, 0, 0);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_grid);
    split->addWidget(m_detailsPlace);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(legend);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    // The arrows walk the grid from the start; Alt+Р goes to the sections.
    m_grid->setFocus();

    connect(m_sections, &QComboBox::currentIndexChanged, this, &JournalWindow::sectionChosen);
    connect(m_notPassed, &QCheckBox::toggled, m_filter, &JournalFilter::setOnlyNotPassed);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_viewer, &QPushButton::clicked, this, [this] {
        if (!m_openViewer)
            return;
        withFollowingPaused([this] { m_openViewer(this); });
        refresh();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &JournalWindow::cellChosen);
}

void JournalWindow::ensureDetails()
{
    if (m_attempts)
        return;
    m_attempts = new QListWidget(m_detailsPlace);
    m_attempts->setObjectName(QStringLiteral("JournalAttempts"));
    m_attemptView = new QTextBrowser(m_detailsPlace);
    m_attemptView->setObjectName(QStringLiteral("JournalAttempt"));
    m_takes = new QListWidget(m_detailsPlace);
    m_takes->setObjectName(QStringLiteral("JournalTakes"));
    m_takes->setMaximumHeight(90);
    auto *attemptSide = new QWidget(m_detailsPlace);
    auto *attemptLayout = new QVBoxLayout(attemptSide);
    attemptLayout->setContentsMargins(0, 0, 0, 0);
    attemptLayout->addWidget(m_attemptView, 1);
    attemptLayout->addWidget(m_takes);
    auto *attemptsPage = new QSplitter(Qt::Horizontal, m_detailsPlace);
    attemptsPage->addWidget(m_attempts);
    attemptsPage->addWidget(attemptSide);
    attemptsPage->setStretchFactor(1, 2);

    m_weakPoints = new QTreeWidget(m_detailsPlace);
    m_weakPoints->setObjectName(QStringLiteral("JournalWeakPoints"));
    m_weakPoints->setRootIsDecorated(false);
    m_weakPoints->setHeaderLabels(
        {QStringLiteral("Задание"), QStringLiteral("Ошиблись"), QStringLiteral("Частые неверные ответы")});

    auto *details = new QTabWidget(m_detailsPlace);
    details->addTab(attemptsPage, QStringLiteral("Попытки"));
    details->addTab(m_weakPoints, QStringLiteral("Слабые места класса"));

    m_detailsPlace->layout()->addWidget(details);
    // Right after the grid in the keyboard's order, as the pane stands below it.
    setTabOrder(m_grid, m_attempts);
    setTabOrder(m_attempts, m_attemptView);
    setTabOrder(m_attemptView, m_takes);
    setTabOrder(m_takes, m_weakPoints);
    setTabOrder(m_weakPoints, details);
    connect(m_attempts, &QListWidget::currentRowChanged, this, &JournalWindow::attemptChosen);
    connect(m_takes, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { playTake(m_takes->row(item)); });
    connect(m_takes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { playTake(m_takes->row(item)); });
}

void JournalWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded && !event->spontaneous()) {
        load();
        QTimer::singleShot(0, this, &JournalWindow::ensureDetails);
        QTimer::singleShot(0, m_server.get(), &platform::AudioServer::connectToServer);
        // Without a window manager a new window gets no keyboard of its own.
        activateWindow();
    }
}

void JournalWindow::load()
{
    const char *list = PupilbaseGetUserList();
    m_journal.load(list ? list : "");
    m_loaded = true;
    const QSignalBlocker quiet(m_sections);
    const std::int32_t shown = m_model->shownSection();
    m_sections->clear();
    m_sections->addItem(QStringLiteral("Весь курс: разделы"), JournalModel::WholeCourse);
    for (const JournalSection &section : m_journal.sections())
        m_sections->addItem(section.title, section.section);
    const int index = std::max(0, m_sections->findData(shown));
    m_sections->setCurrentIndex(index);
    m_model->showSection(m_sections->currentData().toInt());
    fitNameColumn();
    m_follow->start();
}

QPushButton *JournalWindow::addClassAction(const QString &text, const std::function<bool(QWidget *)> &act)
{
    auto *button = new QPushButton(text, this);
    m_classActions->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, act] {
        bool changed = false;
        withFollowingPaused([&] { changed = act(this); });
        if (changed)
            load();
        else
            refresh();
    });
    return button;
}

void JournalWindow::withFollowingPaused(const std::function<void()> &work)
{
    const bool following = m_follow->isActive();
    m_follow->stop();
    work();
    if (following)
        m_follow->start();
}

void JournalWindow::refresh()
{
    const std::vector<int> changed = m_journal.refresh();
    if (changed.empty())
        return;
    m_model->pupilsRead(changed);
    cellChosen(); // the attempts of the chosen cell may have grown
}

void JournalWindow::sectionChosen(int index)
{
    m_model->showSection(m_sections->itemData(index).toInt());
    fitNameColumn();
    cellChosen();
}

// As wide as the longest name, measured by the font alone: asking every row's size would
// lay out each name's text.
void JournalWindow::fitNameColumn()
{
    const QFontMetrics metrics = m_grid->fontMetrics();
    int widest = metrics.horizontalAdvance(m_model->headerData(0, Qt::Horizontal).toString());
    for (int row = 0; row < m_model->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, 0).data().toString()));
    const int padding = 2 * m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 16;
    m_grid->setColumnWidth(0, widest + padding);
}

std::optional<std::pair<int, std::pair<std::int32_t, std::int32_t>>> JournalWindow::currentExerciseCell() const
{
    const QModelIndex current = m_filter->mapToSource(m_grid->currentIndex());
    if (!current.isValid() || current.column() < 1)
        return std::nullopt;
    const auto node = m_model->nodeOfColumn(current.column());
    if (node.second == 0)
        return std::nullopt;
    return std::pair{current.row(), node};
}

void JournalWindow::cellChosen()
{
    ensureDetails();
    const int keptRow = m_attempts->currentRow();
    const QSignalBlocker quiet(m_attempts);
    m_attempts->clear();
    m_attemptView->clear();
    m_takes->clear();
    const auto cell = currentExerciseCell();
    if (!cell) {
        m_weakPoints->clear();
        const QModelIndex current = m_filter->mapToSource(m_grid->currentIndex());
        if (current.isValid() && !m_journal.pupils()[static_cast<std::size_t>(current.row())].readable())
            m_attemptView->setPlainText(m_journal.pupils()[static_cast<std::size_t>(current.row())].problem);
        else
            m_attemptView->setPlainText(QStringLiteral("Выберите упражнение ученика в таблице."));
        return;
    }
    const auto &[row, node] = *cell;
    showWeakPoints(node.first, node.second);
    const JournalPupil &pupil = m_journal.pupils()[static_cast<std::size_t>(row)];
    if (!pupil.readable()) {
        m_attemptView->setPlainText(pupil.problem);
        return;
    }
    const auto found = pupil.attemptsByNode.find(node);
    if (found == pupil.attemptsByNode.end()) {
        m_attemptView->setPlainText(QStringLiteral("В журнале ответов нет попыток этого упражнения."));
        return;
    }
    const std::vector<AttemptHead> heads = pupil.attemptHeads(node.first, node.second);
    const int kept = storedAttemptIndex(pupil.result(node.first, node.second), heads);
    // Newest first: the teacher looks for the last attempts.
    for (int i = static_cast<int>(found->second.size()) - 1; i >= 0; --i) {
        const int entry = found->second[static_cast<std::size_t>(i)];
        const auto attempt = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(entry)]);
        auto *item = new QListWidgetItem(attempt ? attemptListLine(attempt.value(), i == kept)
                                                 : QStringLiteral("повреждённая строка: ") + attempt.error());
        item->setData(AttemptRole, entry);
        m_attempts->addItem(item);
    }
    m_attempts->setCurrentRow(std::clamp(keptRow, 0, m_attempts->count() - 1));
    attemptChosen(m_attempts->currentRow());
}

void JournalWindow::attemptChosen(int row)
{
    m_attemptView->clear();
    m_takes->clear();
    const auto cell = currentExerciseCell();
    if (!cell || row < 0 || row >= m_attempts->count())
        return;
    const JournalPupil &pupil = m_journal.pupils()[static_cast<std::size_t>(cell->first)];
    const int entry = m_attempts->item(row)->data(AttemptRole).toInt();
    const auto attempt = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(entry)]);
    if (!attempt) {
        m_attemptView->setPlainText(attempt.error());
        return;
    }
    m_attemptView->setHtml(attemptDetailHtml(attempt.value()));
    const QString recording = platform::hostPath(attempt.value().recording);
    for (const AttemptTake &take : attempt.value().takes) {
        const QString phrase = take.text.isEmpty() ? QStringLiteral("Фраза %1").arg(take.phrase)
                                                   : QStringLiteral("Фраза %1 «%2»").arg(take.phrase).arg(take.text);
        auto *item = new QListWidgetItem(QStringLiteral("%1: послушать запись ученика").arg(phrase));
        item->setData(TakeRole, QVariantList{recording, qint64(take.firstFrame), qint64(take.frames)});
        m_takes->addItem(item);
        if (take.model.isEmpty())
            continue;
        if (!QFileInfo::exists(take.model)) {
            auto *missing = new QListWidgetItem(QStringLiteral("%1: образец не найден (%2)").arg(phrase, take.model));
            missing->setFlags(missing->flags() & ~Qt::ItemIsEnabled);
            m_takes->addItem(missing);
            continue;
        }
        auto *model = new QListWidgetItem(QStringLiteral("%1: послушать образец").arg(phrase));
        model->setData(TakeRole, QVariantList{take.model, qint64(0), qint64(-1)});
        m_takes->addItem(model);
    }
    if (!attempt.value().recording.isEmpty() && attempt.value().takes.empty())
        m_takes->addItem(QStringLiteral("Запись без отметок фраз: послушать целиком"));
    if (m_takes->count() > 0 && attempt.value().takes.empty())
        m_takes->item(0)->setData(TakeRole, QVariantList{recording, qint64(0), qint64(-1)});
}

void JournalWindow::playTake(int row)
{
    if (row < 0 || row >= m_takes->count())
        return;
    const QVariantList take = m_takes->item(row)->data(TakeRole).toList();
    if (take.size() != 3)
        return;
    m_player->play(take[0].toString(), platform::SoundSection{take[1].toLongLong(), take[2].toLongLong()});
}

void JournalWindow::showWeakPoints(std::int32_t section, std::int32_t exercise)
{
    m_weakPoints->clear();
    std::vector<Attempt> lastAttempts;
    for (const JournalPupil &pupil : m_journal.pupils()) {
        const auto found = pupil.attemptsByNode.find({section, exercise});
        if (!pupil.readable() || found == pupil.attemptsByNode.end())
            continue;
        // The last attempt that has items: a run left without an answer tells nothing.
        for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry) {
            auto attempt = pupil.log.attempt(pupil.log.attempts[static_cast<std::size_t>(*entry)]);
            if (attempt && !attempt.value().items.empty()) {
                lastAttempts.push_back(std::move(attempt).value());
                break;
            }
        }
    }
    for (const ItemWeakness &item : weakPointsOf(lastAttempts)) {
        QStringList answers;
        for (const auto &[answer, count] : item.commonWrongAnswers)
            answers << QStringLiteral("«%1» ×%2").arg(answer.isEmpty() ? QStringLiteral("нет ответа") : answer).arg(count);
        auto *row = new QTreeWidgetItem(
            {item.task,
             QStringLiteral("%1 из %2 (%3%)").arg(item.wrong).arg(item.answered).arg(qRound(100 * item.wrongShare())),
             answers.join(QStringLiteral(", "))});
        m_weakPoints->addTopLevelItem(row);
    }
    m_weakPoints->resizeColumnToContents(0);
}

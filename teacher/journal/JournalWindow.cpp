/*
 * Puts one ClassJournal on the screen: a grid of results above, a pane for the chosen cell below.
 * A JournalFollower reads the pupils into the shared journal, and its two signals make the grid,
 * the due date line and the pane look at it again. Choosing a cell or a section updates the pane
 * or the due date button. Work that opens another window runs with the follower paused and is
 * followed by a refresh or a full load. The grid has to be updated before anything that asks it
 * for its section or cell.
 */
#include "JournalWindow.h"

#include "ActivationKeeper.h"
#include "DueDateDialog.h"
#include "DueDatesFile.h"
#include "JournalFollower.h"
#include "JournalModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

// The follower is made after buildWindow(), because the handlers of its signals use the grid and
// the labels made there.
JournalWindow::JournalWindow(std::function<void(QWidget *)> openViewer, QWidget *parent)
    : QDialog(parent), m_openViewer(std::move(openViewer))
{
    setObjectName(QStringLiteral("ClassJournal"));
    // A dialog or message box that closes gives the keyboard back to the journal.
    new platform::ActivationKeeper(this);
    setWindowTitle(QStringLiteral("Журнал класса"));
    buildWindow();
    m_follower = new JournalFollower(m_journal, this);
    connect(m_follower, &JournalFollower::courseRead, this, &JournalWindow::courseRead);
    connect(m_follower, &JournalFollower::pupilsRead, this, &JournalWindow::pupilsRead);
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::buildWindow()
{
    m_sections = new QComboBox(this);
    m_sections->setObjectName(QStringLiteral("JournalSections"));
    // Made in the order they stand, which is the order of the keyboard.
    m_dueDate = new QPushButton(this);
    m_dueDate->setObjectName(QStringLiteral("JournalDueDate"));
    m_notPassed = new QCheckBox(QStringLiteral("Только не сдано или не выполнено"), this);
    m_notPassed->setObjectName(QStringLiteral("JournalNotPassed"));
    m_overdue = new QCheckBox(QStringLiteral("Не сдано к сро&ку"), this);
    m_overdue->setObjectName(QStringLiteral("JournalOverdue"));
    m_dueDatesProblem = new QLabel(this);
    m_dueDatesProblem->setObjectName(QStringLiteral("JournalDueDatesProblem"));
    m_dueDatesProblem->setWordWrap(true);
    m_dueDatesProblem->setStyleSheet(QStringLiteral("color: #C62828"));
    m_dueDatesProblem->hide();
    m_viewer = new QPushButton(QStringLiteral("Результаты ученика по разделам…"), this);
    m_viewer->setObjectName(QStringLiteral("JournalViewer"));
    m_viewer->setShortcut(Qt::Key_F2);
    m_viewer->setToolTip(QStringLiteral("F2"));
    // Without a viewer function the button stays disabled, and its F2 does nothing.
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
    top->addWidget(m_dueDate);
    top->addWidget(m_notPassed);
    top->addWidget(m_overdue);
    top->addStretch();
    top->addWidget(m_viewer);
    auto *bottom = new QHBoxLayout;
    // An empty row in front of the stretch: buttons that addClassAction() adds later gather at the
    // left, while the closing button stays at the right.
    m_classActions = new QHBoxLayout;
    bottom->addLayout(m_classActions);
    bottom->addStretch();
    bottom->addWidget(m_close);

    auto *legend = new QLabel(QStringLiteral("В ячейке: оценка, [число попыток]; * — последняя попытка новее "
                                             "сохранённого результата (ученик занимается сейчас или результат не "
                                             "сохранён); ! — раздел не сдан к сроку. Сортировка — щелчком по "
                                             "заголовку столбца."),
                              this);
    legend->setWordWrap(true);

    // The grid is handed the section box and the "not passed" box, so both must exist by now; the
    // overdue box is connected to it by a signal below.
    m_grid = new JournalGrid(m_journal, m_sections, m_notPassed, this);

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
    layout->addWidget(m_dueDatesProblem);
    // Only the splitter has a stretch factor, so extra height goes to the grid and the pane and
    // not to the rows of controls.
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    // The arrows walk the grid from the start; Alt+Р goes to the sections.
    m_grid->setFocus();

    connect(m_grid, &JournalGrid::currentCellChanged, this, &JournalWindow::cellChosen);
    // showDueDates() asks the grid, not the box, for the section, so the grid must have taken the
    // new choice first; Qt calls slots in the order they were connected.
    connect(m_sections, &QComboBox::currentIndexChanged, this, &JournalWindow::showDueDates);
    connect(m_overdue, &QCheckBox::toggled, m_grid, &JournalGrid::setOnlyOverdue);
    connect(m_dueDate, &QPushButton::clicked, this, &JournalWindow::setDueDate);
    // No signal has come yet, so the button gets its first text by a direct call.
    showDueDates();
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_viewer, &QPushButton::clicked, this, [this] {
        if (!m_openViewer)
            return;
        m_follower->withFollowingPaused([this] { m_openViewer(this); });
        refresh();
    });
}

// Builds the pane once, whoever needs it first: the timer of the first show, a chosen cell or an
// accessor of the header. m_attempts serves as the mark that it is done; m_weakPoints is set in
// the same run, so the two are null or set together.
void JournalWindow::ensureDetails()
{
    if (m_attempts)
        return;
    m_attempts = new AttemptPanel(m_journal, m_detailsPlace);
    m_weakPoints = new WeakPointsView(m_journal, m_detailsPlace);
    auto *details = new QTabWidget(m_detailsPlace);
    details->addTab(m_attempts, QStringLiteral("Попытки"));
    details->addTab(m_weakPoints, QStringLiteral("Слабые места класса"));

    m_detailsPlace->layout()->addWidget(details);
    // Right after the grid in the keyboard's order, as the pane stands below it.
    setTabOrder(m_grid, m_attempts->attemptList());
    // Each call places its second widget right after its first, so the calls must follow the chain
    // from the grid to the tabs.
    setTabOrder(m_attempts->attemptList(), m_attempts->attemptView());
    setTabOrder(m_attempts->attemptView(), m_attempts->takeList());
    setTabOrder(m_attempts->takeList(), m_weakPoints);
    setTabOrder(m_weakPoints, details);
}

void JournalWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not start a reading. Once the follower is loaded, opening the window again does not
    // read everything anew either.
    if (!m_follower->loaded() && !event->spontaneous()) {
        load();
        // The pane below the grid and the sound server come once the window is on the
        // screen, so that showing it waits for neither.
        QTimer::singleShot(0, this, [this] {
            // No cell may have been chosen yet, and m_attempts is null until the pane is built.
            ensureDetails();
            m_attempts->connectToSoundServer();
        });
        // Without a window manager a new window gets no keyboard of its own.
        activateWindow();
    }
}

// What was read arrives through the follower's signals, so the views are updated there and not
// here.
void JournalWindow::load()
{
    m_follower->load();
}

void JournalWindow::refresh()
{
    m_follower->refresh();
}

QPushButton *JournalWindow::addClassAction(const QString &text, const std::function<bool(QWidget *)> &act)
{
    auto *button = new QPushButton(text, this);
    m_classActions->addWidget(button);
    // `act` is copied into the handler, since the button outlives this call and the caller's
    // function object.
    connect(button, &QPushButton::clicked, this, [this, act] {
        bool changed = false;
        // `changed` is filled through a reference and read right after, so the action has to
        // finish inside this call.
        m_follower->withFollowingPaused([&] { changed = act(this); });
        if (changed)
            load();
        else
            refresh();
    });
    return button;
}

// The grid goes first, as showDueDates() takes the section from it. The panel may not be built
// yet; if it is, it drops its cell, which belongs to the reading before.
void JournalWindow::courseRead()
{
    m_grid->courseRead();
    showDueDates();
    if (m_attempts)
        m_attempts->forgetCell();
}

void JournalWindow::pupilsRead(const std::vector<int> &pupils)
{
    m_grid->pupilsRead(pupils);
    showDueDates();
    cellChosen(); // the attempts of the chosen cell may have grown
}

// Also called when nothing new was chosen but pupils were read again, so it takes the cell from
// the grid each time. Weak points belong to an exercise; for another cell the list is emptied, or
// it would go on showing the exercise chosen before.
void JournalWindow::cellChosen()
{
    ensureDetails();
    const JournalGrid::Cell cell = m_grid->currentCell();
    m_attempts->showCell(cell);
    if (cell.isExercise())
        m_weakPoints->showExercise(cell.section, cell.exercise);
    else
        m_weakPoints->clear();
}

void JournalWindow::showDueDates()
{
    const std::int32_t section = m_grid->shownSection();
    const QDate due = m_journal.dueDate(section);
    m_dueDate->setEnabled(section != JournalModel::WholeCourse);
    m_dueDate->setText(due.isValid() ? QStringLiteral("Срок с&дачи: %1…").arg(due.toString(QStringLiteral("dd.MM.yyyy")))
                                     : QStringLiteral("Срок с&дачи…"));
    m_dueDate->setToolTip(section == JournalModel::WholeCourse ? QStringLiteral("Выберите раздел, чтобы задать срок его сдачи.")
                                                               : QStringLiteral("Срок сдачи раздела"));
    // An empty text means no problem; the label is then hidden and takes no height from the grid.
    m_dueDatesProblem->setText(m_journal.dueDatesProblem());
    m_dueDatesProblem->setVisible(!m_journal.dueDatesProblem().isEmpty());
}

void JournalWindow::setDueDate()
{
    const std::int32_t section = m_grid->shownSection();
    if (section == JournalModel::WholeCourse)
        return;
    // The dialog saves through the function it is given, which captures `file` and `section` by
    // reference; both outlive exec(). The date goes to the file and not into m_journal, so
    // refresh() comes before the button is written again from the journal.
    DueDatesFile file(m_journal.courseFolder());
    DueDateDialog dialog(m_sections->currentText(), m_journal.dueDate(section),
                         [&](QDate due) { return file.set(section, due); }, this);
    m_follower->withFollowingPaused([&] { dialog.exec(); });
    refresh();
    showDueDates();
}

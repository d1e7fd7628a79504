/*
 * Runs one exercise in a modal dialog: it draws the frame, holds the module's content in a stack
 * of pages, and ends with a code for the caller to read. The constructor builds the frame and the
 * sound objects; then setContent() or showMaterialProblem() fills the pages and makes the bar
 * buttons. With content set, the first paint, or a timer started on showing, asks for the
 * connection to the sound server. The bar's leaving buttons, Escape and closing all end in
 * finish(), which stops the sound first. Enter and arrow keys that the content passes up go on to
 * ExerciseKeys.
 */
#include "ExerciseWindow.h"

#include "AudioServer.h"
#include "Bitmaps.h"
#include "DrillCore.h"
#include "ExerciseContent.h"
#include "ExerciseFrameLayout.h"
#include "ExerciseKeys.h"
#include "ExerciseStyle.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "StagePlace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace exerciseFrame;

const QString HelpCaption = QStringLiteral("Инструкция");
constexpr std::chrono::milliseconds SoundWithoutPaint{250};
const QString BackFromHelpCaption = QStringLiteral("К упражнению");

QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    // A "<" or "&" in a title or a task is shown as typed, not read as markup.
    label->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(label, colour);
    return label;
}

// The title on one line in large letters, else on two in smaller ones, else cut short.
void fitTitle(QLabel *label, const QString &title)
{
    // Starting from the label's own font keeps its family and weight, so the widths measured here
    // are those of the letters drawn.
    QFont font = label->font();
    font.setPixelSize(20);
    if (QFontMetrics(font).horizontalAdvance(title) <= label->width()) {
        label->setFont(font);
        label->setText(title);
        return;
    }
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    label->setFont(font);
    // Only the width limits the text here; the 10000 leaves the height free, so the result tells
    // how tall the wrapped title would be.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, title);
    if (needed.height() <= label->height()) {
        label->setWordWrap(true);
        label->setText(title);
        return;
    }
    label->setText(metrics.elidedText(title, Qt::ElideRight, label->width()));
    label->setToolTip(title);
}

// The picture as the screen takes it, converted once for every window that shows it.
QPixmap screenReady(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // The key follows the picture's data, not its file name: copies sharing the data find the same
    // pixmap, and a changed picture gets a new one. The cache may drop an entry at any time; a
    // miss simply converts again.
    const QString key = QStringLiteral("exercise-window-%1").arg(picture.cacheKey());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(picture);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Each line of the text that is not empty becomes a paragraph, and all of it is escaped because
// the page reads markup: "a\n\nb<c" gives the heading, then "a", then "b&lt;c". Both places of the
// heading are filled by one arg() call, so a "%1" inside the heading stays as it is.
QString asParagraphs(const QString &heading, const QString &text, const QColor &headingColour)
{
    QString html = QStringLiteral("<p style=\"font-size: 20px; font-weight: bold; color: %1;\">%2</p>")
                       .arg(headingColour.name(), heading.toHtmlEscaped());
    for (const QString &paragraph : text.split(u'\n', Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

QLabel *makePage(QWidget *parent)
{
    auto *page = new QLabel(parent);
    page->setTextFormat(Qt::RichText);
    page->setWordWrap(true);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->setMargin(12);
    page->setFont(exerciseStyle::textFont(17));
    exerciseStyle::setInk(page, exerciseStyle::ink());
    return page;
}

} // namespace

// The player and the recorder are built on *m_server, so the server must stay declared before them
// in the class. The kind is padded to two digits for its picture's name: 7 loads "07.bmp", 12
// loads "12.bmp".
ExerciseWindow::ExerciseWindow(const QString &title, std::uint8_t kind, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      m_background(screenReady(platform::loadWindowPicture(u"BitMap\\FormDrill.bmp"))),
      m_kindPicture(platform::loadWindowPicture(QStringLiteral("BitMap\\%1.bmp").arg(kind, 2, 10, QLatin1Char('0')))),
      m_server(std::make_unique<platform::AudioServer>()),
      m_player(std::make_unique<platform::SoundPlayer>(*m_server)),
      m_recorder(std::make_unique<platform::SoundRecorder>(*m_server))
{
    setObjectName(QStringLiteral("ExerciseWindow"));
    setWindowTitle(title);
    setModal(true);
    setFixedSize(WindowSize);
    buildFrame(title);
    // Connected after buildFrame(), as the handlers write to labels made there.
    connect(m_server.get(), &platform::AudioServer::unavailable, this, &ExerciseWindow::showSoundProblem);
    connect(m_server.get(), &platform::AudioServer::ready, this, [this] {
        // The server is back (it was restarted): its trouble is over.
        m_soundLine->hide();
        // Works only with the sound line already hidden: showWorkLeft() shows nothing while that
        // line is up.
        showWorkLeft();
    });
    // A failed sound leaves its message up until the server next reports that it is ready.
    connect(m_player.get(), &platform::SoundPlayer::failed, this,
            [this](const QString &, const QString &reason) { showSoundProblem(reason); });
}

ExerciseWindow::~ExerciseWindow()
{
    // The sound ends with the window, before the server it goes to.
    m_recorder.reset();
    m_player.reset();
}

void ExerciseWindow::buildFrame(const QString &title)
{
    m_title = makeLabel(this, TitleText, exerciseStyle::textFont(20, true), Qt::white);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Needs the geometry that makeLabel() has set, since the title is measured against it.
    fitTitle(m_title, title);
    m_task = makeLabel(this, TaskText, exerciseStyle::textFont(16, true), exerciseStyle::ink());
    m_task->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_soundLine = makeLabel(this, SoundLine, exerciseStyle::textFont(14), Qt::white);
    m_soundLine->setObjectName(QStringLiteral("ExerciseSoundLine"));
    m_soundLine->hide();
    // Lies in the same rectangle as the sound line, so at most one of the two may be shown; sound
    // trouble goes first.
    m_workLeftLine = makeLabel(this, SoundLine, exerciseStyle::textFont(14, true), Qt::white);
    m_workLeftLine->setObjectName(QStringLiteral("ExerciseWorkLeft"));
    m_workLeftLine->hide();

    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(ContentArea);
    m_contentArea = new QWidget(m_pages);
    m_contentArea->setObjectName(QStringLiteral("ExerciseContentArea"));
    auto *layout = new QVBoxLayout(m_contentArea);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first page added becomes the current one, so the window opens on the exercise.
    m_pages->addWidget(m_contentArea);
    // Must exist before any key arrives, as the key handlers use it unchecked. It looks for the
    // area's descendants at each key, so content added later is covered.
    m_keys = new ExerciseKeys(this, m_contentArea);
    m_helpPage = makePage(m_pages);
    m_helpPage->setObjectName(QStringLiteral("ExerciseHelpPage"));
    m_pages->addWidget(m_helpPage);
}

// Call either this or showMaterialProblem(), and once: each call makes another set of bar buttons
// in the same places.
void ExerciseWindow::setContent(ExerciseContent *content)
{
    m_content = content;
    m_contentArea->layout()->addWidget(content);
    // ExerciseKeys gives the focus back to the area, and the proxy passes it on to the content.
    m_contentArea->setFocusProxy(content);
    m_task->setText(content->task());
    // The buttons come after the content in the order of the Tab key, as they are made after it.
    addButtons(content->checksAnswers(), true);
    // There is a check button only when the module checks answers. It starts enabled, and a
    // checkAllowed() emitted before this connection is not seen.
    if (m_check) {
        connect(m_check, &QPushButton::clicked, content, &ExerciseContent::check);
        connect(content, &ExerciseContent::checkAllowed, m_check, &QPushButton::setEnabled);
    }
    connect(content, &ExerciseContent::workLeftChanged, this, &ExerciseWindow::showWorkLeft);
    showWorkLeft();
    content->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::showWorkLeft()
{
    const QString left = m_content ? m_content->workLeft() : QString();
    m_workLeftLine->setText(left);
    // isHidden() asks about the line's own state. isVisible() would be false for any label before
    // the window is shown, which is when this may first run.
    m_workLeftLine->setVisible(!left.isEmpty() && m_soundLine->isHidden());
}

// m_content stays null here, and with it the sound connection, the help and "Далее" are all left
// out.
void ExerciseWindow::showMaterialProblem(const QString &message)
{
    m_task->setText(QStringLiteral("Материал упражнения не найден или повреждён."));
    auto *page = makePage(m_pages);
    page->setObjectName(QStringLiteral("ExerciseProblemPage"));
    page->setText(asParagraphs(QStringLiteral("Упражнение не удаётся открыть"),
                               message + u'\n'
                                   + QStringLiteral("Сообщите об этом учителю. Кнопка «В меню» вернёт вас "
                                                    "к списку упражнений."),
                               QColor(0xE0, 0x4B, 0x4B)));
    page->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    addButtons(false, false);
    // With the focus here, Enter presses "В меню" at once.
    m_menu->setFocus(Qt::OtherFocusReason);
}

// The order of creation is the order of the Tab key: "Проверить", "Далее", "В меню", "Инструкция".
// withNext also decides on the help button, because the help text comes from the content.
void ExerciseWindow::addButtons(bool withCheck, bool withNext)
{
    if (withCheck) {
        m_check = exerciseStyle::makeBarButton(QStringLiteral("Проверить"), QStringLiteral("DrillCheck"), this);
        m_check->setObjectName(QStringLiteral("ExerciseCheck"));
        m_check->setGeometry(CheckButton);
    }
    if (withNext) {
        m_next = exerciseStyle::makeBarButton(QStringLiteral("Далее"), QStringLiteral("DrillNext"), this);
        m_next->setObjectName(QStringLiteral("ExerciseNext"));
        m_next->setGeometry(NextButton);
        connect(m_next, &QPushButton::clicked, this, [this] {
            if (m_content && m_content->showBeforeLeaving())
                return;
            finish(ContinueWithNextExercise);
        });
    }
    m_menu = exerciseStyle::makeBarButton(QStringLiteral("В меню"), QStringLiteral("DrillMenu"), this);
    m_menu->setObjectName(QStringLiteral("ExerciseMenu"));
    m_menu->setGeometry(MenuButton);
    connect(m_menu, &QPushButton::clicked, this, [this] { finish(BackToTheMenu); });
    if (withNext) {
        m_help = exerciseStyle::makeBarButton(HelpCaption, QStringLiteral("DrillHelp"), this);
        m_help->setObjectName(QStringLiteral("ExerciseHelp"));
        m_help->setGeometry(HelpButton);
        connect(m_help, &QPushButton::clicked, this, &ExerciseWindow::toggleHelp);
    }
}

// Reached from the help button and from F1, which keyPressEvent() lets through only when m_help
// exists. The module's help is asked for once and kept in the page.
void ExerciseWindow::toggleHelp()
{
    const bool showHelp = m_pages->currentWidget() != m_helpPage;
    // The help is laid out when first asked for, not before the window's first paint.
    if (showHelp && m_content && m_helpPage->text().isEmpty())
        m_helpPage->setText(
            asParagraphs(QStringLiteral("Как выполнять упражнение"), m_content->help(), exerciseStyle::accent()));
    m_pages->setCurrentWidget(showHelp ? static_cast<QWidget *>(m_helpPage) : m_contentArea);
    m_help->setText(showHelp ? BackFromHelpCaption : HelpCaption);
    // The content lost the keys when its page was hidden, so they are handed back.
    if (!showHelp && m_content)
        m_content->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::showSoundProblem(const QString &reason)
{
    m_soundLine->setText(
        QStringLiteral("Звук недоступен: %1. Упражнение можно выполнять и без звука.").arg(reason));
    m_soundLine->show();
    m_workLeftLine->hide();
}

void ExerciseWindow::finish(std::int32_t continueCode)
{
    // A take cut off by leaving is no answer: it is dropped, and the phrase's earlier take stays.
    m_recorder->cancel();
    m_player->stop();
    // Set before done(), which ends the dialog: the caller then reads continueCode(). The dialog's
    // own result is Accepted even for "В меню", so only this code tells the two endings apart.
    m_continueCode = continueCode;
    done(QDialog::Accepted);
}

// QDialog calls this for Escape and for a request to close, so those too drop the take and stop
// the sound.
void ExerciseWindow::reject()
{
    finish(BackToTheMenu);
}

void ExerciseWindow::keyPressEvent(QKeyEvent *event)
{
    // F1 reaches the window from whatever part of the content has the keys, as none uses it.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_help) {
        toggleHelp();
        return;
    }
    // Enter that the content did not take: the dialog would press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held Enter acts once; its repeats would tick and untick the same box. They are still
        // swallowed, so none reaches the default button.
        if (!event->isAutoRepeat())
            m_keys->enterNotTaken();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ExerciseWindow::focusNextPrevChild(bool next)
{
    // During an arrow key the first call returns true even if the focus stayed put, so the arrow
    // never falls through to the Tab order. For Tab it returns false and QDialog moves the focus.
    return m_keys->moveFocusByArrow() || QDialog::focusNextPrevChild(next);
}

void ExerciseWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // on a screen that shows the course larger
    if (m_background.isNull()) {
        // Without its picture the window is still plain to read.
        painter.fillRect(rect(), exerciseStyle::accent());
        painter.fillRect(TaskBand, exerciseStyle::highlight());
        painter.fillRect(Panel, Qt::white);
    } else {
        painter.drawPixmap(0, 0, m_background);
    }
    common::drawWithKeyColor(painter, KindBadge, m_kindPicture, qRgb(255, 255, 255));
    // The zero timer runs after this paint has returned to the event loop, and only the first
    // paint starts it. With the server as its context, the call is dropped if the server is gone
    // by then.
    if (!m_painted && m_content)
        QTimer::singleShot(0, m_server.get(), &platform::AudioServer::connectToServer);
    m_painted = true;
}

void ExerciseWindow::showEvent(QShowEvent *event)
{
    // Exactly over the course menu's stage, placed in its window as the menu places it.
    QRect area;
    if (const QWidget *owner = parentWidget())
        area = owner->window()->geometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Moved before QDialog::showEvent(), which would otherwise choose a place for a dialog not yet
    // moved. With neither an owner nor a screen the area is invalid and the choice is left to Qt.
    if (area.isValid())
        move(stagePlace(area, size()));
    QDialog::showEvent(event);
    // The sound server is connected to once the window is painted, so the window waits
    // for nothing (and at the latest a moment after showing, should no paint come); a
    // window that only says what is wrong with the material needs no sound.
    if (m_content)
        QTimer::singleShot(SoundWithoutPaint, m_server.get(), &platform::AudioServer::connectToServer);
}

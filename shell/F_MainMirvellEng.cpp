#include "F_MainMirvellEng.h"

#include "ActivationKeeper.h"
#include "Bitmaps.h"
#include "BtnImgTransD1QX.h"
#include "CourseLabel.h"
#include "CoursePath.h"
#include "Cp1251.h"
#include "ErrorReport.h"
#include "FileProblem.h"
#include "ImageButtonPictures.h"
#include "MainWindowLayout.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"
#include "ShortStringText.h"
#include "StagePlace.h"
#include "ThrowawayPupil.h"
#include "WindowHandle.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// The bytes must outlive any pointer taken from them; a temporary passed within one call does.
QByteArray cp1251(const QString &text)
{
    return common::toCp1251Lossy(text);
}

QLabel *makeLabel(QWidget *parent, const QRect &place, const QString &hint)
{
    QLabel *label = makeCourseLabel(parent, place, MainWindowLayout::LabelFontPixels, QColor(0x00, 0xFF, 0xFF));
    label->setToolTip(hint);
    return label;
}

QScrollArea *makeScrollBox(QWidget *parent, const QRect &geometry, const QString &horizontalColor,
                           const QString &verticalColor)
{
    auto *box = new QScrollArea(parent);
    box->setGeometry(geometry);
    box->setFrameShape(QFrame::NoFrame);
    // The surface keeps the size startList gives it, and the scroll range follows from that size.
    // A resizable one would be stretched to the box.
    box->setWidgetResizable(false);
    box->setFocusPolicy(Qt::NoFocus); // the keyboard goes from entry to entry, never to the box
    // White through the palette: a style sheet here would restyle every entry it holds.
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    box->viewport()->setAutoFillBackground(true);
    // Flat scroll bars in the box's colours.
    const QString bar = QStringLiteral(
        "QScrollBar { background: %1; border: none; margin: 0; }"
        "QScrollBar:vertical { width: 16px; } QScrollBar:horizontal { height: 16px; }"
        "QScrollBar::handle { background: rgba(255, 255, 255, 140); border-radius: 3px; margin: 2px; }"
        "QScrollBar::handle:hover { background: rgba(255, 255, 255, 210); }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    // Styled on the bars alone, each with its own colour put in for %1.
    box->verticalScrollBar()->setStyleSheet(bar.arg(verticalColor));
    box->horizontalScrollBar()->setStyleSheet(bar.arg(horizontalColor));
    return box;
}

TBtnImgTransD1QX *makeImageButton(QWidget *parent, const QRect &place, const QString &name, const QString &hint,
                                  ButtonPictures pictures)
{
    auto *button = new TBtnImgTransD1QX(parent);
    placeImageButton(button, place, name, pictures);
    button->setHint(hint);
    button->setShowHint(true);
    return button;
}

} // namespace

TFormMain::TFormMain(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // The window definition's caption names the form; the desktop shows the course's name.
    setObjectName(QStringLiteral("FormMainMirvellEng1"));
    setWindowTitle(QStringLiteral("MIRVELL English"));
    buildLayout();
    // The prompts, the user dialog, the exercise windows and the message boxes give the
    // keyboard back to this window when they close, so that its focus moves enter entries.
    new platform::ActivationKeeper(this);
    FormCreate();
}

TFormMain::TFormMain(const ExercisePlace &trial, QWidget *parent) : TFormMain(parent)
{
    m_trial = trial;
}

TFormMain::~TFormMain()
{
    // Runs in the destructor body, while the members that the clean-up reads, CurrentUser among
    // them, still exist.
    FormDestroy();
}

void TFormMain::buildLayout()
{
    namespace Layout = MainWindowLayout;
    m_stage = new QWidget(this);
    m_stage->setGeometry(QRect(QPoint(0, 0), Layout::Stage));

    Image1 = new QLabel(m_stage);
    Image1->setGeometry(QRect(QPoint(0, 0), Layout::Stage));
    const QImage background = platform::loadWindowPicture(u"BitMap\\FormMain.bmp");
    Image1->setPixmap(platform::pixmapForScreen(background, Image1));
    // Around the 800x600 layout, a larger screen shows the background's frame colour.
    QPalette frame = palette();
    frame.setColor(QPalette::Window, background.isNull() ? QColor(Qt::white) : background.pixelColor(0, 0));
    setPalette(frame);
    setAutoFillBackground(true);

    BtnImgExit = makeImageButton(m_stage, Layout::BtnImgExit, QStringLiteral("BtnImgExit"), QStringLiteral("выход"),
                                 ButtonPictures::NormalAndDown);
    BtnImgExit->OnClick = [this](TBtnImgTransD1QX *sender) { BtnImgExitClick(sender); };
    ScrollBoxLeft = makeScrollBox(m_stage, Layout::ScrollBoxLeft, QStringLiteral("#808000"), QStringLiteral("#808000"));
    ScrollBoxRight = makeScrollBox(m_stage, Layout::ScrollBoxRight, QStringLiteral("#00FFFF"), QStringLiteral("#000080"));
    ScrollBoxLeft->setWidget(makeListSurface());
    ScrollBoxRight->setWidget(makeListSurface());
    // The labels stay empty until the start-up writes them: the window shows behind the
    // user dialog.
    LabelNameUser = makeLabel(m_stage, Layout::LabelNameUser, QStringLiteral("Текущий пользователь"));
    LabelMain = makeLabel(m_stage, Layout::LabelMain, QStringLiteral("Текущий раздел"));
    LabelRes = makeLabel(m_stage, Layout::LabelRes, QStringLiteral("Информация о выполнении упражнения"));
    BtnImgUser = makeImageButton(m_stage, Layout::BtnImgUser, QStringLiteral("BtnImgUser"),
                                 QStringLiteral("Выбор пользователя,\r\nнастройки."), ButtonPictures::AllFive);
    BtnImgUser->OnClick = [this](TBtnImgTransD1QX *sender) { BtnImgUserClick(sender); };
}

void TFormMain::FormCreate()
{
    // Maximised also where no window manager does it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void TFormMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The start-up sequence runs inside the message loop, so that ending the program works.
    QTimer::singleShot(0, this, [this] {
        platform::runEventHandler([this] { m_trial ? FormShowForTrial() : FormShow(); });
        // A try has no menu to go back to: an error its exercise raised, once shown, ends it.
        if (m_trial && !m_ending)
            endProgram(Ending::AfterFailure);
    });
}

void TFormMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Placed from the window's current size each time, so the stage follows every resize.
    m_stage->move(stagePlace(rect(), m_stage->size()));
}

std::uintptr_t TFormMain::handle()
{
    return platform::handleOf(this);
}

// Calling quit only asks the event loop to stop and then returns, so callers must return
// themselves before starting further work. An exit code of 1, once set, is kept even if a later
// call says AsAsked.
void TFormMain::endProgram(Ending ending)
{
    m_ending = true;
    if (ending == Ending::AfterFailure)
        m_exitCode = 1;
    QCoreApplication::quit();
}

void TFormMain::showStandardError(const QString &text, const QString &caption)
{
    platform::showMessageBox({0, text, caption, platform::MessageBoxIconError});
}

// The settings file's first byte, which selects the display mode; nothing, after telling
// the user, when the file cannot be opened.
std::optional<unsigned char> TFormMain::readScreenSettings()
{
    const QString name = QStringLiteral("ScreenSetings.inr");
    QFile settings(platform::hostPath(name));
    if (!settings.open(QIODevice::ReadOnly)) {
        // The detail goes to standard error and the user's own wording to the message, both read
        // while the QFile still holds its error.
        std::fprintf(stderr, "%s\n", qPrintable(platform::fileProblemDetail(settings)));
        platform::showErrorReport(
            QStringLiteral("Не удается открыть файл \"%1\": %2").arg(name, platform::fileProblemText(settings)));
        return std::nullopt;
    }
    char byte = 1; // an empty file leaves the display alone
    // On an empty file getChar fails and leaves the byte at 1, which FormShow takes as no change
    // of mode.
    settings.getChar(&byte);
    return static_cast<unsigned char>(byte);
}

// The display mode of the course's setting; false, the program ending, when it cannot be had.
bool TFormMain::takeDisplayMode()
{
    const std::optional<unsigned char> displayMode = readScreenSettings();
    if (!displayMode || (*displayMode == 0 && !SetFullscreenMode(handle(), 1))) {
        endProgram(Ending::AfterFailure);
        return false;
    }
    return true;
}

void TFormMain::FormShow()
{
    if (!takeDisplayMode())
        return;
    VisibleSplashbar(handle());
    if (DBInit("InitDB.inr", 1) != 0) {
        endProgram(Ending::AfterFailure);
        return;
    }
    if (wnLastError(PupilbaseInit("UserList.dat", true))) {
        showStandardError(QStringLiteral("Невозможно открытие базы пользователей."), ErrorBaseCaption);
        endProgram(Ending::AfterFailure);
        return;
    }
    TRecUser chosen;
    std::memset(&chosen, 0, sizeof chosen);
    if (wnLastError(DBGetDlgDataUser(0, handle(), &chosen))) {
        MessageBoxQX(0, cp1251(QStringLiteral("Невозможно выбрать пользователя.")).constData(), ErrorBaseCaption.latin1(),
                     platform::MessageBoxIconError);
        endProgram(Ending::AfterFailure);
        return;
    }
    if (!takePupil(chosen)) {
        endProgram(Ending::AfterFailure);
        return;
    }
    ItemsMain.clear();
    ItemsSec.clear();
    activateWindow(); // the first section's entry takes the focus
    m_menuUp = true;
    CreateListExecute();
    showMenuKeys();
    repaint();
    reportStartUpProbe();
}

// For timing and automation: MIRVELL_STARTUP_PROBE makes the program say on standard
// output when its course menu is painted, and end there when its value is "quit".
void TFormMain::reportStartUpProbe()
{
    if (!qEnvironmentVariableIsSet("MIRVELL_STARTUP_PROBE"))
        return;
    std::fputs("course menu painted\n", stdout);
    // Output to a pipe is buffered, so without the flush a waiting program might not see the line
    // until this one ends.
    std::fflush(stdout);
    if (qEnvironmentVariable("MIRVELL_STARTUP_PROBE") == QLatin1String("quit"))
        endProgram(Ending::AsAsked);
}

// Makes the chosen pupil current, shows the name and loads the pupil's report; false,
// after saying so, when the report cannot be read.
bool TFormMain::takePupil(const TRecUser &chosen)
{
    // Copied whole, because the caller's record is a local variable and later saves need the
    // folder.
    CurrentUser = chosen;
    setCaption(LabelNameUser, QStringLiteral("Пользователь: ") + common::textOf(CurrentUser.NameUser));
    // The label grows or shrinks to the new name, which may be longer than the last.
    LabelNameUser->adjustSize();
    // The temporary string lives until the end of this condition, so the pointer is valid for the
    // call but must not be kept after it.
    if (ReadReport(toStdString(CurrentUser.PathUser).c_str()) != 0) {
        showStandardError(QStringLiteral("Невозможно чтение отчета."), ErrorBaseCaption);
        return false;
    }
    return true;
}

void TFormMain::BtnImgUserClick(TBtnImgTransD1QX *)
{
    SaveReport(toStdString(CurrentUser.PathUser).c_str());
    TRecUser chosen;
    std::memset(&chosen, 0, sizeof chosen);
    if (wnLastError(DBGetDlgDataUser(1, handle(), &chosen))) {
        showStandardError(QStringLiteral("Невозможно выбрать пользователя."), ErrorBaseCaption);
        endProgram(Ending::AfterFailure);
        return;
    }
    if (!takePupil(chosen)) {
        endProgram(Ending::AfterFailure);
        return;
    }
    CreateListExecute();
    showMenuKeys();
}

void TFormMain::BtnImgExitClick(TBtnImgTransD1QX *)
{
    // Nothing is saved here; the report is written by FormDestroy when the window is destroyed.
    endProgram(Ending::AsAsked);
}

void TFormMain::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    const std::string folder = toStdString(CurrentUser.PathUser);
    struct Step {
        std::function<void()> call;
        QString failure;
        bool tellsWhy = false; // the error's own text follows: where the pupil's work was kept
    };
    const Step steps[] = {
        // The throwaway pupil of a try keeps nothing: its folder goes with it.
        {[&] { if (!m_trial) SaveReport(folder.c_str()); }, QStringLiteral("Сбой при записи отчета."), true},
        {[] { SetOldScreenMode(); }, QStringLiteral("Сбой при изменении разрешения.")},
        {[] { PupilbaseDestroy(); }, QStringLiteral("Сбой при освобождении базы пользователей.")},
        {[] { DBDestroy(); }, QStringLiteral("Сбой при освобождении базы упражнений.")},
    };
    for (const Step &step : steps) {
        try {
            step.call();
        } catch (const std::exception &error) {
            showStandardError(step.tellsWhy ? step.failure + u'\n' + QString::fromUtf8(error.what()) : step.failure,
                              ErrorCaption);
        } catch (...) {
            showStandardError(step.failure, ErrorCaption);
        }
    }
}

// The main window's keys for the work of its two picture buttons, which never take the
// focus: leaving the course and handing over to another pupil, and where the menu names
// those keys.

#include "F_MainMirvellEng.h"

#include "CourseLabel.h"
#include "ErrorReport.h"
#include "MenuKeys.h"
#include "Prompts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

bool TFormMain::showsTheMenu() const
{
    return m_menuUp && !m_ending;
}

void TFormMain::keyPressEvent(QKeyEvent *event)
{
    const MenuKeyCommand command = menuKeyCommand(event->key(), event->modifiers(), event->isAutoRepeat());
    if (command == MenuKeyCommand::None || !showsTheMenu()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    platform::runEventHandler([&] {
        if (command == MenuKeyCommand::LeaveCourse)
            askToLeave();
        else
            BtnImgUserClick(BtnImgUser);
    });
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // The program's own closing goes on as it is; so does one while no menu is up.
    if (!event->spontaneous() || !showsTheMenu()) {
        QWidget::closeEvent(event);
        return;
    }
    // The window stays until the message loop ends, as after a click on the exit button.
    event->ignore();
    platform::runEventHandler([this] { askToLeave(); });
}

// A key is easier pressed by mistake than the exit button clicked: the course asks first.
void TFormMain::askToLeave()
{
    if (ShowDlgOkCancel(LeaveCourseQuestion) == PromptOk)
        BtnImgExitClick(BtnImgExit);
}

// The info line that the menu opens with gets the keys as its second line, for the pupil
// who has no mouse; the next entry entered writes its own line.
void TFormMain::showMenuKeys()
{
    const QString line = LabelRes->text();
    if (line.contains(u'\n'))
        return; // no room left
    setCaption(LabelRes, line.isEmpty() ? MenuKeysLine : line + u'\r' + MenuKeysLine);
}

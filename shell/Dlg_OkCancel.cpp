/*
 * Asks a question in a modal window that is built once and set up again by ask for each prompt.
 * The exec call there blocks until a click, Enter or a close command reaches done with one of the
 * two result codes. The buttons never hold the focus, so m_cancelChosen is the sole record of
 * which one Enter would press, and chooseCancel keeps their pictures in step with it.
 */
#include "Dlg_OkCancel.h"

#include "Bitmaps.h"
#include "BtnImgTransD1QX.h"
#include "CourseLabel.h"
#include "ImageButtonPictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

TDlgOkCancel *theDialog = nullptr;

} // namespace

TDlgOkCancel *promptDialog()
{
    return theDialog;
}

TDlgOkCancel::TDlgOkCancel(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    namespace Layout = PromptDialogLayout;
    setWindowTitle(QStringLiteral("DlgOkCancel"));
    setFixedSize(Layout::Size);
    setModal(true);

    // Created first so that the label and buttons, as later siblings, are drawn over the picture.
    Image1 = new QLabel(this);
    Image1->setGeometry(QRect(QPoint(0, 0), Layout::Size));
    Image1->setPixmap(platform::pixmapForScreen(platform::loadWindowPicture(u"BitMap\\DlgOkCancel.bmp"), Image1));

    LabelText = makeCourseLabel(this, Layout::LabelText, Layout::LabelFontPixels, Qt::black);
    LabelText->setWordWrap(false);
    setCaption(LabelText, QStringLiteral("LabelText"));

    btOk = new TBtnImgTransD1QX(this);
    placeImageButton(btOk, Layout::OkBesideCancel, QStringLiteral("btOk"), ButtonPictures::AllFive);
    btOk->OnClick = [this](TBtnImgTransD1QX *sender) { btOkClick(sender); };

    btCancel = new TBtnImgTransD1QX(this);
    placeImageButton(btCancel, Layout::Cancel, QStringLiteral("btCancel"), ButtonPictures::AllFive);
    btCancel->OnClick = [this](TBtnImgTransD1QX *sender) { btCancelClick(sender); };

    // The first dialog of the program serves its prompts.
    if (!theDialog)
        theDialog = this;
}

TDlgOkCancel::~TDlgOkCancel()
{
    // A second dialog that never became the serving one must not clear the pointer.
    if (theDialog == this)
        theDialog = nullptr;
}

int TDlgOkCancel::ask(PromptForm form, const QString &text)
{
    const bool withCancel = form == PromptForm::OkCancel;
    btCancel->setVisible(withCancel);
    btOk->move((withCancel ? PromptDialogLayout::OkBesideCancel : PromptDialogLayout::OkAlone).topLeft());
    setCaption(LabelText, text);
    // Comes after the button's visibility is set, because chooseCancel reads it, and clears a
    // Cancel choice left from the previous prompt.
    chooseCancel(false);
    return exec();
}

void TDlgOkCancel::chooseCancel(bool cancel)
{
    // With OK alone the choice stays on OK, so the right arrow and Tab cannot select a hidden
    // button. isVisibleTo also works before the dialog itself is shown, when isVisible would be
    // false.
    m_cancelChosen = cancel && btCancel->isVisibleTo(this);
    btOk->setKeyboardMark(!m_cancelChosen);
    btCancel->setKeyboardMark(m_cancelChosen);
}

void TDlgOkCancel::btOkClick(TBtnImgTransD1QX *)
{
    done(ResultOk);
}

void TDlgOkCancel::btCancelClick(TBtnImgTransD1QX *)
{
    done(ResultCancel);
}

void TDlgOkCancel::reject()
{
    // Replaces QDialog's own rejected code, so that exec returns the prompt's value for Cancel.
    done(ResultCancel);
}

void TDlgOkCancel::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that the keypad's Enter and arrows count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        reject();
        return;
    }
    // Swallowed here because QDialog's handler would call reject and so answer Cancel.
    if (event->key() == Qt::Key_Escape)
        return;
    // Shift+Tab arrives as Backtab with Shift still set, so it is let through to the switch below.
    if (modifiers != Qt::NoModifier && !(event->key() == Qt::Key_Backtab && modifiers == Qt::ShiftModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        chooseCancel(false);
        return;
    case Qt::Key_Right:
        chooseCancel(true);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        chooseCancel(!m_cancelChosen);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down since before the prompt opened answers nothing.
        if (!event->isAutoRepeat())
            done(m_cancelChosen ? ResultCancel : ResultOk);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TDlgOkCancel::focusNextPrevChild(bool)
{
    // Returning false makes QWidget pass Tab on to keyPressEvent, which moves the choice.
    return false;
}

void TDlgOkCancel::showEvent(QShowEvent *event)
{
    // Centred at each showing: on a 1920x1080 screen at the origin, a 400x200 dialog goes to 760,
    // 440.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

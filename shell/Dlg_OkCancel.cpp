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
    if (theDialog == this)
        theDialog = nullptr;
}

int TDlgOkCancel::ask(PromptForm form, const QString &text)
{
    const bool withCancel = form == PromptForm::OkCancel;
    btCancel->setVisible(withCancel);
    btOk->move((withCancel ? PromptDialogLayout::OkBesideCancel : PromptDialogLayout::OkAlone).topLeft());
    setCaption(LabelText, text);
    return exec();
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
    done(ResultCancel);
}

void TDlgOkCancel::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        done(ResultOk);
    else if (!enter && event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void TDlgOkCancel::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

#include "Dlg_OkCancel.h"

#include "BtnImgTransD1QX.h"
#include "CaptionText.h"
#include "Bitmaps.h"
#include "ImageButtonPictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

TDlgOkCancel *DlgOkCancel = nullptr;

namespace {

constexpr int OkLeftBesideCancel = 122;
constexpr int OkLeftAlone = 139;

int showPrompt(PromptForm form, const QString &text)
{
    if (const auto &backend = promptBackend())
        return backend(form, text);
    TDlgOkCancel *dialog = DlgOkCancel;
    const bool withCancel = form == PromptForm::OkCancel;
    dialog->btCancel->setVisible(withCancel);
    dialog->btOk->move(withCancel ? OkLeftBesideCancel : OkLeftAlone, dialog->btOk->y());
    setCaption(dialog->LabelText, text);
    return dialog->exec();
}

} // namespace

std::function<int(PromptForm, const QString &)> &promptBackend()
{
    static std::function<int(PromptForm, const QString &)> backend;
    return backend;
}

TDlgOkCancel::TDlgOkCancel(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("DlgOkCancel"));
    setFixedSize(310, 130);
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 310, 130);
    Image1->setPixmap(platform::pixmapForScreen(platform::loadWindowPicture(u"BitMap\\DlgOkCancel.bmp"), Image1));

    LabelText = new QLabel(QStringLiteral("LabelText"), this);
    LabelText->setGeometry(10, 10, 291, 66);
    LabelText->setTextFormat(Qt::PlainText);
    LabelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelText->setWordWrap(false);
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(16);
    LabelText->setFont(arial);
    LabelText->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    btOk = new TBtnImgTransD1QX(this);
    btOk->move(OkLeftBesideCancel, 83);
    setImageButtonPictures(btOk, QStringLiteral("btOk"), ButtonPictures::AllFive);
    btOk->OnClick = [this](TBtnImgTransD1QX *sender) { btOkClick(sender); };

    btCancel = new TBtnImgTransD1QX(this);
    btCancel->move(156, 83);
    setImageButtonPictures(btCancel, QStringLiteral("btCancel"), ButtonPictures::AllFive);
    btCancel->OnClick = [this](TBtnImgTransD1QX *sender) { btCancelClick(sender); };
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

int ShowDlgOkCancel(const QString &text)
{
    return showPrompt(PromptForm::OkCancel, text);
}

int ShowDlgOk(const QString &text)
{
    return showPrompt(PromptForm::OkOnly, text);
}

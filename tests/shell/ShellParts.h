/*
 * Gives tests access to a window's private members through a light object made of references. A
 * test builds it from a live window, reads the members through it and calls the handlers directly,
 * as a click would. Nothing is copied, so what a handler changes shows at the next read, and the
 * object must not be used once its window is destroyed.
 */
#pragma once

// The tests' view inside the shell's windows: the components, lists, pupil and handlers
// that the windows keep to themselves, under the names the course gives them. Each window
// befriends its class here.

#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"

#include <vector>

class QLabel;
class QScrollArea;
class TBtnImgItListQX;
class TBtnImgTransD1QX;

class FormMainParts {
public:
    explicit FormMainParts(TFormMain &form)
        : window(form), BtnImgExit(form.BtnImgExit), ScrollBoxLeft(form.ScrollBoxLeft),
          ScrollBoxRight(form.ScrollBoxRight), LabelNameUser(form.LabelNameUser), LabelMain(form.LabelMain),
          LabelRes(form.LabelRes), BtnImgUser(form.BtnImgUser), Image1(form.Image1), CurrentUser(form.CurrentUser),
          ItemsMain(form.ItemsMain), ItemsSec(form.ItemsSec)
    {
    }

    TFormMain &window;
    // A reference to the window's own pointer, not a copy of it: if the window replaces the
    // widget, the new one is seen here. The const keeps a test from reseating the pointer, while
    // the widget itself stays modifiable.
    TBtnImgTransD1QX *const &BtnImgExit;
    QScrollArea *const &ScrollBoxLeft;
    QScrollArea *const &ScrollBoxRight;
    QLabel *const &LabelNameUser;
    QLabel *const &LabelMain;
    QLabel *const &LabelRes;
    TBtnImgTransD1QX *const &BtnImgUser;
    QLabel *const &Image1;
    const TRecUser &CurrentUser;
    const std::vector<TBtnImgItListQX *> &ItemsMain;
    const std::vector<TBtnImgItListQX *> &ItemsSec;

    // Can be const although the handler changes the window, because constness does not reach
    // through the reference; tests can therefore hold the view as a const local.
    void FormShow() const { window.FormShow(); }
    void FormShowForTrial() const { window.FormShowForTrial(); }
    void FormDestroy() const { window.FormDestroy(); }
    void BtnImgExitClick(TBtnImgTransD1QX *sender) const { window.BtnImgExitClick(sender); }
    void BtnImgUserClick(TBtnImgTransD1QX *sender) const { window.BtnImgUserClick(sender); }
    void ItemMainClick(TBtnImgItListQX *entry) const { window.ItemMainClick(entry); }
    void ItemSecClick(TBtnImgItListQX *entry) const { window.ItemSecClick(entry); }
    void ItListEnter(TBtnImgItListQX *entry) const { window.ItListEnter(entry); }
    void ItListMouseEnter(TBtnImgItListQX *entry) const { window.ItListMouseEnter(entry); }

    // The window's own interface, for tests that read as the course's names.
    void ExecuteLesson(std::int32_t section, std::int32_t exercise) const { window.ExecuteLesson(section, exercise); }
    void ChangeItemSec(TBtnImgItListQX *entry, const TRecReport &report) const { window.ChangeItemSec(entry, report); }
    bool isEnding() const { return window.isEnding(); }
    int exitCode() const { return window.exitCode(); }
};

class PromptDialogParts {
public:
    explicit PromptDialogParts(TDlgOkCancel &dialog)
        : window(dialog), LabelText(dialog.LabelText), Image1(dialog.Image1), btOk(dialog.btOk),
          btCancel(dialog.btCancel)
    {
    }

    TDlgOkCancel &window;
    QLabel *const &LabelText;
    QLabel *const &Image1;
    TBtnImgTransD1QX *const &btOk;
    TBtnImgTransD1QX *const &btCancel;
};

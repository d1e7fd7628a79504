#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

class QFrame;
class QLabel;
class QListWidget;
class QTableWidget;
class TBtnImgTransD1QX;

// Field n (counted from 1) of a text whose fields are separated by `separator`. A field
// may be empty, and the text after the last separator is a field even when it is empty;
// the result is empty for n below 1 and for a text of fewer than n fields.
std::string_view GetField(std::string_view text, char separator, int n);

// The teacher's results viewer: the pupils, the course's sections marked with the chosen
// pupil's completions, the chosen section's exercises with the pupil's results, and the
// detail of the exercise row last chosen. It only reads, and relies on the course
// database and the user list having been opened in the process. The 800x600 layout sits
// in the middle of a larger window. Its two pictures come from the course folder.
class TFormTeacher : public QDialog {
    Q_OBJECT

public:
    explicit TFormTeacher(QWidget *parentWindow = nullptr);

    // The event handlers. The window runs them on its own events; errors they raise go to
    // the application's standard error report.
    void BtnImgTransD1QX1Click();
    void FormShow();
    void ListBoxUsersClick();
    void ListBoxMainClick();
    void StrGridSecClick();

    // The components, owned by the window.
    TBtnImgTransD1QX *BtnImgTransD1QX1 = nullptr;
    QLabel *Image1 = nullptr;
    QListWidget *ListBoxMain = nullptr;  // row r: section r + 1
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QListWidget *ListBoxUsers = nullptr; // one row per entry of the pupil list
    QTableWidget *StrGridSec = nullptr;  // the header is the empty heading row; row r - 1 is exercise r
    QFrame *Shape1 = nullptr;
    QLabel *LabelRes = nullptr;
    QFrame *Shape2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createComponents();
    void connectHandlers();
    void fillUserList(std::string_view list);
    void clearUserList();
    void fillSectionList();
    void setExerciseRowCount(int count);
    void setDetail(const QString &text);
    void clearResults();

    QWidget *m_designArea = nullptr; // the 800x600 client area of the window definition
    // The pupil list as the user list gave it, its entries (one per row of ListBoxUsers)
    // and the rows that show them; the rows' texts look into `decoded`.
    struct PupilRows {
        QByteArray text;
        QList<QByteArrayView> entries;
        QString decoded;
        QStringList rows;
    };
    static void readPupilRows(std::string_view list, PupilRows &into);

    PupilRows m_pupils;      // shown
    PupilRows m_sparePupils; // the buffers the next list is read into
};

#pragma once

#include "EditedCourse.h"

#include <QWidget>

class CourseTextField;
class QLabel;

// The section chosen in the course's tree: its title, and the picture the menu shows for
// the course's sections (one for all of them, BitMap\00.bmp).
class SectionForm : public QWidget {
    Q_OBJECT

public:
    explicit SectionForm(EditedCourse &course, QWidget *parent = nullptr);

    void showSection(int section);
    int section() const { return m_section; }
    void focusTitle();

signals:
    void changed();
    void titleChanged();

private:
    void takeTitle();
    void choosePicture();
    void showPicture();

    EditedCourse &m_course;
    int m_section = -1;
    CourseTextField *m_title = nullptr;
    QLabel *m_titleProblem = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_status = nullptr;
};

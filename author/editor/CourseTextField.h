#pragma once

#include <QLineEdit>

// A line of the course file (a title, a folder): the course keeps it in code page 1251, at
// most 255 bytes. A character the code page cannot hold is underlined and named as it is
// typed; so is a text too long.
class CourseTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit CourseTextField(QWidget *parent = nullptr);

    // What is wrong with the text now; empty when nothing.
    const QString &problem() const { return m_problem; }

signals:
    void problemChanged(const QString &problem);

private:
    void recheck();
    void underline(int start, int length);

    QString m_problem;
};

// What is wrong with a text the course file is to hold, and where (in characters), or
// nothing: a character that code page 1251 cannot hold, or a text over 255 bytes.
struct CourseTextProblem {
    QString what;
    int start = 0;
    int length = 0;
};
CourseTextProblem courseTextProblem(const QString &text);

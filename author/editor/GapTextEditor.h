#pragma once

#include "EditedCourse.h"
#include "MaterialEditor.h"

class KeyAnswersView;
class QLabel;
class QPlainTextEdit;

// A text with gaps typed with its answers in brackets where the gaps stand
// ("I [get|wake] up at seven."), written out into the course's two files as the text is
// typed: the text with its gaps, and a line of answers for each gap. What the gap under the
// cursor accepts is shown below. While a bracket is wrong the files keep what they last had.
class GapTextEditor : public MaterialEditor {
    Q_OBJECT

public:
    GapTextEditor(EditedCourse &course, QString textPath, QString answersPath, QWidget *parent = nullptr);

    void reload() override;
    void showFaults(const std::vector<MaterialFault> &faults) override;
    bool reveal(const QString &coursePath, int line, int column) override;

private:
    void takeText();
    void showGapAtCursor();
    void markTypingFault(int line, int position);

    EditedCourse &m_course;
    QString m_textPath;
    QString m_answersPath;
    QPlainTextEdit *m_text = nullptr;
    KeyAnswersView *m_answers = nullptr;
    QLabel *m_status = nullptr;
    QString m_typingFault;
};

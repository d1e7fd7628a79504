#pragma once

#include "EditedCourse.h"
#include "MaterialEditor.h"

class QLabel;
class QPlainTextEdit;

// A material file of paragraphs (an instruction) as a text, a paragraph a line. The file's
// comments stay where they are.
class ParagraphsEditor : public MaterialEditor {
    Q_OBJECT

public:
    ParagraphsEditor(EditedCourse &course, QString coursePath, FormatName format, QWidget *parent = nullptr);

    void reload() override;
    void showFaults(const std::vector<MaterialFault> &faults) override;
    bool reveal(const QString &coursePath, int line, int column) override;

private:
    void takeText();

    EditedCourse &m_course;
    QString m_coursePath;
    FormatName m_format;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_status = nullptr;
};

#pragma once

#include <QLineEdit>

// A field the pupil types an English answer into: large letters, a clear focus rim, and
// room for AnswerLengthLimit characters; what is typed or pasted beyond them is cut off.
// Enter is the field's own (returnPressed): it never reaches a button of the window.
class AnswerField : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerField(QWidget *parent, int pixelSize = 20);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

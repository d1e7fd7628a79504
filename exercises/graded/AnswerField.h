#pragma once

#include <QLineEdit>

class QLabel;

// A field the pupil types an English answer into: large letters, a clear focus rim, and
// room for AnswerLengthLimit characters; what is typed or pasted beyond them is cut off.
// Once checked, it shows whether the answer was right in its colours, and still its focus.
// The field draws its rounded face itself: a style sheet would put it, and the window's
// first paint, on Qt's much slower style-sheet machinery.
// Enter is the field's own (returnPressed): it never reaches a button of the window.
// While its text is all in Russian letters and an English answer is expected, the field's
// right end asks for the English layout (EnglishLayoutRequest), beside the typed text and
// over nothing else; the text stays for the pupil to type again.
class AnswerField : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerField(QWidget *parent, int pixelSize = 20);

    void setEnglishExpected(bool expected);
    bool asksForEnglishLayout() const;

    enum class Verdict { None, Right, Wrong };
    // The answer as checked: the field turns read-only, green or red.
    void showVerdict(Verdict verdict);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLayoutRequest();
    void placeLayoutRequest();

    bool m_englishExpected = true;
    Verdict m_verdict = Verdict::None;
    QLabel *m_layoutRequest = nullptr; // made when first needed
};

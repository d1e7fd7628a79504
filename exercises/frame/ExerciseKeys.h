#pragma once

#include <QObject>

class QWidget;

// The keys and the pointer in an exercise window, the same for every module (README.md,
// "Keys and pointer"): the arrow keys move the focus only among the content's controls,
// by where they lie, and never into the bottom bar; Enter acts in the content and never
// presses a bar button the focus is not on; a click on a button leaves the keys in the
// content; a double click on a button is one click.
class ExerciseKeys : public QObject {
    Q_OBJECT

public:
    // Watches the keys and clicks that go to `window`'s widgets while it lives. `content`
    // holds the exercise's controls; its focus proxy is where the keys go back to.
    ExerciseKeys(QWidget *window, QWidget *content);
    ~ExerciseKeys() override;

    // While an arrow key is delivered, a control that would pass the focus on (a button
    // does) passes it here instead: to the nearest control of the content in the arrow's
    // direction, or nowhere. False when no arrow key is being delivered.
    bool moveFocusByArrow();

    // Enter that no control of the content took: a focused tick box or picture option is
    // ticked; nothing else happens, so Enter never leaves the exercise by accident.
    void enterNotTaken();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveFocusToContent();
    bool isInWindow(const QObject *object) const;

    QWidget *m_window;
    QWidget *m_content;
    int m_arrowKey = 0;     // the arrow key being delivered, or 0
    bool m_delivering = false;
};

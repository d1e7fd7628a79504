#pragma once

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>

// A pupil at the keyboard for runs through the real shell: installed as the application's
// event filter, it works every exercise window as it opens with the script kept for its
// title, then lets `finish` end it. A window without a script, or one left open, is a
// test failure (and is closed).
class ScriptedPupil : public QObject {
public:
    using Script = std::function<void(QDialog *)>;

    explicit ScriptedPupil(std::map<QString, Script> scripts);

    // The titles of the exercise windows, in the order they opened.
    const QStringList &windows() const { return m_windows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs once the window's script did; the window may still be open.
    virtual void finish(QDialog *window, const QString &title);

private:
    void work(QDialog *window);

    std::map<QString, Script> m_scripts;
    QStringList m_windows;
};

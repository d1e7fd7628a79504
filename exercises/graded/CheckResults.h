#pragma once

#include "CheckedItem.h"

#include <QListWidget>

#include <vector>

// The list of an exercise's items once it was checked: each with a tick or a cross, the
// pupil's answer with the letters or words that differ marked and, where it was wrong, the
// right one closest to it; and a note to the pupil where there is one. Choosing an item that has a
// sound (click, Enter or Space) asks for it to be played.
class CheckResults : public QListWidget {
    Q_OBJECT

public:
    CheckResults(const std::vector<CheckedItem> &items, QWidget *parent);

signals:
    void playRequested(const QString &soundPath);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void play(QListWidgetItem *item);
};

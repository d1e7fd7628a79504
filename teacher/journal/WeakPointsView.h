#pragma once

#include <QTreeWidget>

#include <cstdint>

class ClassJournal;

// The class's weak points at one exercise: each item with how many pupils got it wrong
// at their last attempt, and the wrong answers given most often; the most missed first.
class WeakPointsView : public QTreeWidget {
    Q_OBJECT

public:
    explicit WeakPointsView(const ClassJournal &journal, QWidget *parent = nullptr);

    void showExercise(std::int32_t section, std::int32_t exercise);

private:
    const ClassJournal &m_journal;
};

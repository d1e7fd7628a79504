#pragma once

#include "CourseDocument.h"

#include <QTreeWidget>

#include <optional>

// Where an entry dragged from `from` and dropped on `onto` goes: its place once moved (for a
// section, exercise -1), or none for a drop the course cannot hold (an exercise among the
// sections, a section among the exercises) or one that moves nothing. `where` says where on
// the entry it was dropped; `exercisesOnto` is how many exercises the section dropped on has.
enum class DropSide { Above, On, Below };
std::optional<CourseDocument::Place> dropPlace(CourseDocument::Place from, CourseDocument::Place onto, DropSide where,
                                               int exercisesOnto);

// The course as a tree: its sections, each with its exercises, in the course's order. An
// entry dragged to another place asks for the move (`moveAsked`); the window applies it to
// the course and shows the tree anew. Only moves the course can hold are offered: an
// exercise into a section, a section among the sections.
class CourseOutline : public QTreeWidget {
    Q_OBJECT

public:
    explicit CourseOutline(QWidget *parent = nullptr);

    // Shows the course, keeping the entry at `current` chosen (none: the first).
    void showCourse(const CourseDocument &course, std::optional<CourseDocument::Place> current);

    // The chosen entry: a section (exercise -1) or an exercise.
    std::optional<CourseDocument::Place> chosen() const;
    void choose(CourseDocument::Place place);

signals:
    void chosenChanged();
    void sectionMoveAsked(int from, int to);
    void exerciseMoveAsked(CourseDocument::Place from, CourseDocument::Place to);

protected:
    void dropEvent(QDropEvent *event) override;

private:
    static CourseDocument::Place placeOf(const QTreeWidgetItem *item);
};

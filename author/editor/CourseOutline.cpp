/*
 * Fills a tree from the course and turns drags in it into requests to move a section or an
 * exercise. Each item carries its place, a pair of indexes written while the tree is filled and
 * read back when an entry is chosen or dropped. Those indexes are right only for the course as it
 * was last shown, so after a change of order the tree has to be filled again. A drop is worked out
 * as a target place by dropPlace and leaves as a signal.
 */
#include "CourseOutline.h"

#include "ExerciseKinds.h"

#include <QDropEvent>
#include <QHeaderView>

namespace {

// The item data that holds its place as a QPoint: x is the section, y the exercise, and y is -1 on
// a section.
constexpr int PlaceRole = Qt::UserRole;

} // namespace

CourseOutline::CourseOutline(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(24, 24));
    setAccessibleName(QStringLiteral("разделы и упражнения курса"));
    connect(this, &QTreeWidget::currentItemChanged, this, &CourseOutline::chosenChanged);
}

CourseDocument::Place CourseOutline::placeOf(const QTreeWidgetItem *item)
{
    const QPoint place = item->data(0, PlaceRole).toPoint();
    return {place.x(), place.y()};
}

void CourseOutline::showCourse(const CourseDocument &course, std::optional<CourseDocument::Place> current)
{
    // Clearing and choosing below would otherwise send chosenChanged from a half-filled tree. The
    // caller hears nothing of the new choice and has to ask chosen() for it.
    const QSignalBlocker quiet(this);
    clear();
    QTreeWidgetItem *toChoose = nullptr;
    const QIcon sectionIcon(QStringLiteral("BitMap/00.bmp"));
    for (std::size_t s = 0; s < course.sections.size(); ++s) {
        const SectionEntry &section = course.sections[s];
        auto *sectionItem = new QTreeWidgetItem(this, {section.title.isEmpty() ? QStringLiteral("(раздел без названия)") : section.title});
        sectionItem->setData(0, PlaceRole, QPoint(static_cast<int>(s), -1));
        sectionItem->setIcon(0, sectionIcon);
        sectionItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        if (current && current->section == static_cast<int>(s) && current->exercise < 0)
            toChoose = sectionItem;
        for (std::size_t e = 0; e < section.exercises.size(); ++e) {
            const ExerciseEntry &exercise = section.exercises[e];
            auto *exerciseItem = new QTreeWidgetItem(
                sectionItem, {QStringLiteral("%1. %2").arg(e + 1).arg(exercise.title.isEmpty() ? QStringLiteral("(без названия)")
                                                                                               : exercise.title)});
            exerciseItem->setData(0, PlaceRole, QPoint(static_cast<int>(s), static_cast<int>(e)));
            exerciseItem->setIcon(0, QIcon(QStringLiteral("BitMap/%1.bmp").arg(exercise.kind, 2, 10, QLatin1Char('0'))));
            // Without ItemIsDropEnabled the view offers only the places above and below an
            // exercise, not the exercise itself.
            exerciseItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
            if (current && current->section == static_cast<int>(s) && current->exercise == static_cast<int>(e))
                toChoose = exerciseItem;
        }
    }
    expandAll();
    // Reached when no place was given or it names an entry the course does not have. An empty
    // course leaves nothing chosen.
    if (!toChoose && topLevelItemCount() > 0)
        toChoose = topLevelItem(0);
    if (toChoose)
        setCurrentItem(toChoose);
}

std::optional<CourseDocument::Place> CourseOutline::chosen() const
{
    const QTreeWidgetItem *item = currentItem();
    if (!item)
        return std::nullopt;
    return placeOf(item);
}

void CourseOutline::choose(CourseDocument::Place place)
{
    for (int s = 0; s < topLevelItemCount(); ++s) {
        QTreeWidgetItem *section = topLevelItem(s);
        if (placeOf(section).section != place.section)
            continue;
        // An exercise index outside the section falls back to the section itself. Signals are not
        // blocked here, so a new choice sends chosenChanged.
        if (place.exercise < 0 || place.exercise >= section->childCount())
            setCurrentItem(section);
        else
            setCurrentItem(section->child(place.exercise));
        return;
    }
}

std::optional<CourseDocument::Place> dropPlace(CourseDocument::Place from, CourseDocument::Place onto, DropSide where,
                                               int exercisesOnto)
{
    if (from.exercise < 0) {
        // A section goes among the sections, before or after the one it is dropped on.
        if (onto.exercise >= 0)
            return std::nullopt;
        // The place counts with the moved section already taken out. Section 1 dropped below
        // section 3 gives 4, then 3; dropped above section 2 it gives 2, then 1, which is where it
        // was.
        int to = onto.section + (where == DropSide::Below ? 1 : 0);
        if (to > from.section)
            --to;
        return to == from.section ? std::nullopt : std::optional(CourseDocument::Place{to, -1});
    }
    CourseDocument::Place to{onto.section, 0};
    if (onto.exercise < 0) {
        // Onto a section: at its end.
        if (where != DropSide::On)
            return std::nullopt;
        to.exercise = exercisesOnto;
    } else {
        to.exercise = onto.exercise + (where == DropSide::Below ? 1 : 0);
    }
    // Only a move within one section shifts the later exercises up. With three exercises, exercise
    // 0 dropped on its own section goes from 3 to 2; dropped on another section it keeps that
    // section's full count.
    if (to.section == from.section && to.exercise > from.exercise)
        --to.exercise;
    if (to.section == from.section && to.exercise == from.exercise)
        return std::nullopt;
    return to;
}

void CourseOutline::dropEvent(QDropEvent *event)
{
    // The tree itself never moves an entry: the course does, and the tree is shown anew.
    event->setDropAction(Qt::IgnoreAction);
    // The ignored action keeps the view that began the drag from deleting the dragged row, as it
    // does after a move.
    event->accept();
    const QTreeWidgetItem *dragged = currentItem();
    const QTreeWidgetItem *target = itemAt(event->position().toPoint());
    if (!dragged || !target || dragged == target)
        return;
    const CourseDocument::Place from = placeOf(dragged);
    const DropSide where = dropIndicatorPosition() == QAbstractItemView::AboveItem   ? DropSide::Above
                           : dropIndicatorPosition() == QAbstractItemView::BelowItem ? DropSide::Below
                                                                                     : DropSide::On;
    // The child count matters only when the target is a section; for an exercise it is 0 and
    // dropPlace does not read it.
    const auto to = dropPlace(from, placeOf(target), where, target->childCount());
    if (!to)
        return;
    if (from.exercise < 0)
        emit sectionMoveAsked(from.section, to->section);
    else
        emit exerciseMoveAsked(from, *to);
}

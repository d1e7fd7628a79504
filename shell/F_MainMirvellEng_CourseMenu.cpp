// The main window's course menu: the section list, the open section's exercise list, the
// marks of their entries and the info line; and the lesson runs started from it.

#include "F_MainMirvellEng.h"

#include "BtnImgItList.h"
#include "CourseLabel.h"
#include "CourseMarks.h"
#include "CourseModuleSeams.h"
#include "CourseRecords.h"
#include "MainWindowLayout.h"
#include "MenuPictures.h"
#include "ShortStringText.h"
#include "Sound.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

constexpr std::uint32_t WhiteColor = 0x00FFFFFF;
constexpr std::uint32_t MarkTransparentColor = 0x0200FF66; // red 102, green 255, blue 0
const QString EntrySound = QStringLiteral("error.WAV");

QWidget *listSurface(QScrollArea *scrollBox)
{
    return scrollBox->widget();
}

} // namespace

// What a list's entries stand on, in the box that scrolls over them.
QWidget *TFormMain::makeListSurface()
{
    auto *surface = new QWidget;
    surface->setAutoFillBackground(true);
    surface->setFont(TBtnImgItListQX::defaultFont()); // the entries take it from here
    surface->resize(0, 0);
    return surface;
}

// A rebuilt list starts at its first entry, on a surface sized once for the entries it is
// about to hold.
void TFormMain::startList(QScrollArea *scrollBox, std::int32_t count)
{
    const QRect last = MainWindowLayout::entryBounds(count);
    listSurface(scrollBox)->resize(count > 0 ? last.right() + 1 : 0, count > 0 ? last.bottom() + 1 + 5 : 0);
    scrollBox->verticalScrollBar()->setValue(0);
    scrollBox->horizontalScrollBar()->setValue(0);
}

// The focus leaves entries about to be rebuilt: hiding the entry that has it would hand
// it on to the next old entry, which would be entered, sound and all.
void TFormMain::takeFocusFrom(const std::vector<TBtnImgItListQX *> &entries)
{
    if (QWidget *focused = window()->focusWidget();
        focused && std::find(entries.begin(), entries.end(), focused) != entries.end())
        focused->clearFocus();
}

// The entries go from the list at once and are deleted once the event that rebuilds the
// list is over, so the new list shows without waiting for them.
void TFormMain::freeEntries(std::vector<TBtnImgItListQX *> &entries)
{
    takeFocusFrom(entries);
    for (TBtnImgItListQX *entry : entries) {
        entry->hide();
        entry->deleteLater();
    }
    entries.clear();
}

// The exercise entries from `first` on go; those before it stay in the list.
void TFormMain::freeExerciseEntriesFrom(std::size_t first)
{
    std::vector<TBtnImgItListQX *> dropped(ItemsSec.begin() + static_cast<std::ptrdiff_t>(first), ItemsSec.end());
    ItemsSec.resize(first);
    freeEntries(dropped);
}

void TFormMain::CreateListExecute()
{
    freeEntries(ItemsMain);
    const std::int32_t count = courseRecords::sectionCount();
    startList(ScrollBoxLeft, count);
    MenuPictures pictures;
    for (std::int32_t section = 1; section <= count; ++section) {
        TBtnImgItListQX *entry = createEntry(sectionEntry(section, courseRecords::nodeOf(section, 0)), pictures);
        ItemsMain.push_back(entry);
        if (section == 1) {
            entry->takeFocus();
            ItemMainClick(entry);
        }
    }
    // Tab and the arrow keys go through the sections in order and then through the open
    // section's exercises, as the lists stand on screen, not in the order of creation.
    for (std::size_t i = 1; i < ItemsMain.size(); ++i)
        QWidget::setTabOrder(ItemsMain[i - 1], ItemsMain[i]);
}

TBtnImgItListQX *TFormMain::CreateItemMain(std::int32_t section, TRecNode node)
{
    MenuPictures pictures;
    return createEntry(sectionEntry(section, node), pictures);
}

TBtnImgItListQX *TFormMain::CreateItemSec(std::int32_t section, std::int32_t exercise, TRecNode node)
{
    MenuPictures pictures;
    return createEntry(exerciseEntry(section, exercise, node), pictures);
}

TFormMain::EntryPlan TFormMain::sectionEntry(std::int32_t section, const TRecNode &node)
{
    return {ScrollBoxLeft,
            0,
            section,
            QStringLiteral("Item") + QString::number(section),
            common::textOf(node.Title),
            SectionTitleKind,
            false, // the sections' picture is drawn whole
            section,
            0,
            [this](TBtnImgItListQX *sender) { ItemMainClick(sender); },
            [this](TBtnImgItListQX *sender) { ItListMainEnter(sender); },
            [this](TBtnImgItListQX *sender) { ItListMainMouseEnter(sender); }};
}

TFormMain::EntryPlan TFormMain::exerciseEntry(std::int32_t section, std::int32_t exercise, const TRecNode &node)
{
    return {ScrollBoxRight,
            section,
            exercise,
            QStringLiteral("ItemS") + QString::number(exercise),
            common::textOf(node.Title),
            node.KindExec,
            true,
            section,
            exercise,
            [this](TBtnImgItListQX *sender) { ItemSecClick(sender); },
            [this](TBtnImgItListQX *sender) { ItListEnter(sender); },
            [this](TBtnImgItListQX *sender) { ItListMouseEnter(sender); }};
}

// Builds an entry in the order of the course's documents: its place, click handler, name
// and numbers, its title picture (a picture that cannot be loaded stops here, and the
// half-built entry goes), its record and mark, and last its enter handlers. Its contents
// are set in one step, and it shows once they are.
TBtnImgItListQX *TFormMain::createEntry(const EntryPlan &plan, MenuPictures &pictures)
{
    auto entry = std::make_unique<TBtnImgItListQX>(listSurface(plan.list));
    entry->setGeometry(MainWindowLayout::entryBounds(plan.number));
    entry->OnClick = plan.onClick;
    entry->setObjectName(plan.name);
    entry->setGroup(plan.group);
    entry->setNumber(plan.number);
    entry->setContents(contentsOf(plan, pictures));
    entry->setVisible(true);

    entry->OnEnter = plan.onEnter;
    entry->OnMouseEnter = plan.onMouseEnter;
    return entry.release();
}

// An entry of the list serves another node at its place: the same handlers, a new name,
// numbers and contents. It may be the entry whose handler runs now, so the handlers stay.
void TFormMain::showPlanOn(TBtnImgItListQX &entry, const EntryPlan &plan, MenuPictures &pictures)
{
    entry.setObjectName(plan.name);
    entry.setGroup(plan.group);
    entry.setNumber(plan.number);
    entry.setContents(contentsOf(plan, pictures));
}

TBtnImgItListQX::Contents TFormMain::contentsOf(const EntryPlan &plan, MenuPictures &pictures)
{
    TBtnImgItListQX::Contents contents;
    contents.caption = plan.title.isEmpty() ? plan.name : plan.title; // an untitled node shows the entry's name
    contents.titleTransparent = plan.titleTransparent;
    contents.titleTransColor = WhiteColor;
    contents.title = pictures.title(plan.titleKind);
    const TRecReport report = courseRecords::progressOf(plan.recordSection, plan.recordItem);
    contents.markTransparent = true;
    contents.markTransColor = MarkTransparentColor;
    applyMark(contents, report, plan.recordItem == 0, pictures);
    return contents;
}

void TFormMain::ChangeItemSec(TBtnImgItListQX *entry, TRecReport report)
{
    MenuPictures pictures;
    TBtnImgItListQX::Contents contents = entry->contents();
    if (applyMark(contents, report, entry->group() == 0, pictures))
        entry->setContents(contents);
}

// The mark rules: the mark text and picture of a record; a result kind the menu does not
// know leaves them as they are.
bool TFormMain::applyMark(TBtnImgItListQX::Contents &contents, const TRecReport &report, bool sectionRecord,
                          MenuPictures &pictures)
{
    const auto mark = sectionRecord ? sectionEntryMarkFor(report) : entryMarkFor(report);
    if (!mark)
        return false;
    contents.mark = pictures.load(mark->picture);
    contents.markText = mark->text;
    return true;
}

void TFormMain::ItemMainClick(TBtnImgItListQX *entry)
{
    openSection(entry->number());
}

void TFormMain::openSection(std::int32_t section)
{
    // The entries of the section open before serve the new one as far as they go: new
    // contents on an entry cost a fraction of making and showing one.
    const std::int32_t count = std::max(courseRecords::exerciseCount(section), 0);
    takeFocusFrom(ItemsSec);
    const auto kept = std::min(ItemsSec.size(), static_cast<std::size_t>(count));
    freeExerciseEntriesFrom(kept);
    startList(ScrollBoxRight, count);
    MenuPictures pictures;
    std::size_t shown = 0;
    try {
        for (std::int32_t exercise = 1; exercise <= count; ++exercise, ++shown) {
            const EntryPlan plan = exerciseEntry(section, exercise, courseRecords::nodeOf(section, exercise));
            if (shown < kept)
                showPlanOn(*ItemsSec[shown], plan, pictures);
            else
                ItemsSec.push_back(createEntry(plan, pictures));
        }
    } catch (...) {
        // The list stops at the entry that could not be shown, as a list made afresh does:
        // no entry after it goes on showing the section open before.
        freeExerciseEntriesFrom(shown);
        throw;
    }
    setCaption(LabelMain, common::textOf(courseRecords::nodeOf(section, 0).Title));
}

void TFormMain::ItemSecClick(TBtnImgItListQX *entry)
{
    m_lastShownExercise = 0;
    ExecuteLesson(entry->group(), entry->number());
    // A run of «Далее» leaves the focus on a later entry: the info line is that entry's.
    TBtnImgItListQX *focused = entry;
    if (m_lastShownExercise >= 1 && static_cast<std::size_t>(m_lastShownExercise) <= ItemsSec.size())
        focused = ItemsSec[static_cast<std::size_t>(m_lastShownExercise - 1)];
    ItListEnter(focused);
}

void TFormMain::ItListEnter(TBtnImgItListQX *entry)
{
    platform::playSound(EntrySound);
    if (const auto line = exerciseInfoLine(courseRecords::progressOf(entry->group(), entry->number())))
        setCaption(LabelRes, *line);
}

void TFormMain::ItListMouseEnter(TBtnImgItListQX *entry)
{
    ItListEnter(entry);
}

void TFormMain::ItListMainEnter(TBtnImgItListQX *entry)
{
    platform::playSound(EntrySound);
    setCaption(LabelRes, sectionInfoLine(courseRecords::progressOf(entry->number(), 0)));
}

void TFormMain::ItListMainMouseEnter(TBtnImgItListQX *entry)
{
    ItListMainEnter(entry);
}

void TFormMain::ExecuteLesson(std::int32_t section, std::int32_t exercise)
{
    const LessonOutcome outcome = runLesson(section, exercise, LessonExtent::WhileTheModuleAsks);
    if (outcome.completedSection && section >= 1 && static_cast<std::size_t>(section) <= ItemsMain.size())
        ChangeItemSec(ItemsMain[static_cast<std::size_t>(section - 1)], *outcome.completedSection);
}

LessonOutcome TFormMain::runLesson(std::int32_t section, std::int32_t exercise, LessonExtent extent)
{
    CourseModuleSeams seams(handle(), [this] { repaint(); });
    return LessonRunner(seams, *this).run(section, exercise, CurrentUser, extent);
}

// The runner's step that shows a turn's result: the entry of that exercise in the open
// section's list takes the stored result and the focus, which enters it.
void TFormMain::showExerciseResult(std::int32_t exercise, const TRecReport &stored)
{
    if (exercise < 1 || static_cast<std::size_t>(exercise) > ItemsSec.size())
        return;
    TBtnImgItListQX *entry = ItemsSec[static_cast<std::size_t>(exercise - 1)];
    m_lastShownExercise = exercise;
    ChangeItemSec(entry, stored);
    entry->takeFocus();
}

// The course menu of the main window: the section list, the open section's exercise
// list, the marks of their entries and the info line.

#include "F_MainMirvellEng.h"

#include "Bitmaps.h"
#include "BtnImgItList.h"
#include "CaptionText.h"
#include "CourseMarks.h"
#include "CourseRecords.h"
#include "ModuleFunctions.h"
#include "ShortStringText.h"
#include "Sound.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

constexpr int EntryLeft = 10;
constexpr int EntryWidth = 320;
constexpr int EntryHeight = 40;
constexpr std::uint32_t WhiteColor = 0x00FFFFFF;
constexpr std::uint32_t MarkTransparentColor = 0x0200FF66; // red 102, green 255, blue 0
const QString EntrySound = QStringLiteral("error.WAV");

} // namespace

QWidget *TFormMain::listSurface(QScrollArea *scrollBox) const
{
    return scrollBox->widget();
}

// Entries stack without gaps from the top of their box: entry p at 40p - 35.
QRect TFormMain::entryBounds(std::int32_t position)
{
    return {EntryLeft, EntryHeight * position - 35, EntryWidth, EntryHeight};
}

// A rebuilt list starts at its first entry, in a box that scrolls over the extent of the
// entries it is about to hold, sized once.
void TFormMain::startList(QScrollArea *scrollBox, std::int32_t count)
{
    const int bottom = count > 0 ? entryBounds(count).y() + EntryHeight + 5 : 0;
    listSurface(scrollBox)->resize(count > 0 ? EntryLeft + EntryWidth : 0, bottom);
    scrollBox->verticalScrollBar()->setValue(0);
    scrollBox->horizontalScrollBar()->setValue(0);
}

// The entries go from the list at once and are deleted once the event that rebuilds the
// list is over, so the new list shows without waiting for them.
void TFormMain::freeEntries(std::vector<TBtnImgItListQX *> &entries)
{
    // The focus leaves first: hiding the entry that has it would hand it on to the next
    // old entry, which would be entered, sound and all.
    if (QWidget *focused = window()->focusWidget();
        focused && std::find(entries.begin(), entries.end(), focused) != entries.end())
        focused->clearFocus();
    for (TBtnImgItListQX *entry : entries) {
        entry->hide();
        entry->deleteLater();
    }
    entries.clear();
}

void TFormMain::CreateListExecute()
{
    freeEntries(ItemsMain);
    const std::int32_t count = GetCount(1, 0);
    startList(ScrollBoxLeft, count);
    for (std::int32_t section = 1; section <= count; ++section) {
        TBtnImgItListQX *entry = CreateItemMain(section, common::nodeOf(section, 0));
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
    // A half-built entry goes away with the error that stopped it.
    auto entry = std::make_unique<TBtnImgItListQX>(listSurface(ScrollBoxLeft));
    entry->setGeometry(entryBounds(section));
    entry->OnClick = [this](TBtnImgItListQX *sender) { ItemMainClick(sender); };
    const QString name = QStringLiteral("Item%1").arg(section);
    const QString title = common::textOf(node.Title);
    entry->setCaption(title.isEmpty() ? name : title);
    entry->setObjectName(name);
    entry->setVisible(true);
    entry->setGroup(0);
    entry->setNumber(section);
    entry->setBitTitle(platform::loadBitmap(SectionTitlePicture));
    const TRecReport report = common::progressOf(section, 0);
    entry->setBitMarkTransparent(true);
    entry->setBitMarkTransColor(MarkTransparentColor);
    ChangeItemSec(entry.get(), report);
    entry->OnEnter = [this](TBtnImgItListQX *sender) { ItListMainEnter(sender); };
    entry->OnMouseEnter = [this](TBtnImgItListQX *sender) { ItListMainMouseEnter(sender); };
    return entry.release();
}

TBtnImgItListQX *TFormMain::CreateItemSec(std::int32_t section, std::int32_t exercise, TRecNode node)
{
    auto entry = std::make_unique<TBtnImgItListQX>(listSurface(ScrollBoxRight));
    entry->setGeometry(entryBounds(exercise));
    entry->OnClick = [this](TBtnImgItListQX *sender) { ItemSecClick(sender); };
    const QString name = QStringLiteral("ItemS%1").arg(exercise);
    const QString title = common::textOf(node.Title);
    entry->setCaption(title.isEmpty() ? name : title);
    entry->setObjectName(name);
    entry->setVisible(true);
    entry->setGroup(section);
    entry->setNumber(exercise);
    entry->setBitTitTransparent(true);
    entry->setBitTitTransColor(WhiteColor);
    entry->setBitTitle(platform::loadBitmap(titlePictureFor(node.KindExec)));
    const TRecReport report = common::progressOf(section, exercise);
    entry->setBitMarkTransparent(true);
    entry->setBitMarkTransColor(MarkTransparentColor);
    ChangeItemSec(entry.get(), report);
    entry->OnEnter = [this](TBtnImgItListQX *sender) { ItListEnter(sender); };
    entry->OnMouseEnter = [this](TBtnImgItListQX *sender) { ItListMouseEnter(sender); };
    return entry.release();
}

void TFormMain::ChangeItemSec(TBtnImgItListQX *entry, TRecReport report)
{
    const auto mark = entryMarkFor(report);
    if (!mark)
        return;
    entry->setMark(mark->text);
    entry->setBitMark(platform::loadBitmap(mark->picture));
}

void TFormMain::ItemMainClick(TBtnImgItListQX *entry)
{
    const std::int32_t section = entry->number();
    freeEntries(ItemsSec);
    const std::int32_t count = GetCount(section, 1);
    startList(ScrollBoxRight, count);
    for (std::int32_t exercise = 1; exercise <= count; ++exercise)
        ItemsSec.push_back(CreateItemSec(section, exercise, common::nodeOf(section, exercise)));
    setCaption(LabelMain, common::textOf(common::nodeOf(section, 0).Title));
}

void TFormMain::ItemSecClick(TBtnImgItListQX *entry)
{
    ExecuteLesson(entry->group(), entry->number());
    ItListEnter(entry);
}

void TFormMain::ItListEnter(TBtnImgItListQX *entry)
{
    platform::playSound(EntrySound);
    if (const auto line = exerciseInfoLine(common::progressOf(entry->group(), entry->number())))
        setCaption(LabelRes, *line);
}

void TFormMain::ItListMouseEnter(TBtnImgItListQX *entry)
{
    ItListEnter(entry);
}

void TFormMain::ItListMainEnter(TBtnImgItListQX *entry)
{
    platform::playSound(EntrySound);
    setCaption(LabelRes, sectionInfoLine(common::progressOf(entry->number(), 0)));
}

void TFormMain::ItListMainMouseEnter(TBtnImgItListQX *entry)
{
    ItListMainEnter(entry);
}

#include "U_Teacher.h"

#include "ActivationKeeper.h"
#include "Bitmaps.h"
#include "BtnImgTransD1QX.h"
#include "CourseFonts.h"
#include "CourseLabel.h"
#include "CourseRecords.h"
#include "Cp1251.h"
#include "ErrorReport.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"
#include "PlainCellDelegate.h"
#include "ResultTexts.h"
#include "RowChoice.h"
#include "ShortStringText.h"
#include "TeacherLayout.h"
#include "WindowHandle.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

namespace Layout = TeacherLayout;

QLabel *labelOf(const QString &caption, const QRect &place, int fontPixelSize, QWidget *parent)
{
    QLabel *label = makeCourseLabel(parent, place, fontPixelSize);
    label->setText(caption);
    return label;
}

// A rectangle with a black one-pixel pen and a white brush.
QFrame *shapeOf(const QRect &place, QWidget *parent)
{
    auto *shape = new QFrame(parent);
    shape->setGeometry(place);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    QPalette colours = shape->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(colours);
    shape->setAutoFillBackground(true);
    return shape;
}

// White, without border, one row chosen at a time, read only.
void setUpView(QAbstractItemView *view)
{
    view->setFrameShape(QFrame::NoFrame);
    QPalette colours = view->palette();
    colours.setColor(QPalette::Base, Qt::white);
    view->setPalette(colours);
    view->setFont(common::labelFont(Layout::TextFontPixels));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QListWidget *listBoxOf(const QRect &place, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setGeometry(place);
    setUpView(list);
    list->setItemDelegate(new PlainCellDelegate(Layout::ListRowHeight, list));
    list->setUniformItemSizes(true);
    return list;
}

QTableWidget *gridOf(const QRect &place, QWidget *parent)
{
    auto *grid = new QTableWidget(0, 2, parent);
    grid->setGeometry(place);
    setUpView(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setItemDelegate(new PlainCellDelegate(Layout::GridRowHeight, grid));
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false); // Tab goes on to the next view; the arrows move inside

    QHeaderView *heading = grid->horizontalHeader();
    grid->setHorizontalHeaderLabels({QString(), QString()});
    heading->setFixedHeight(Layout::GridRowHeight);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setStretchLastSection(false);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    grid->setColumnWidth(0, Layout::GridTitleColumnWidth);
    grid->setColumnWidth(1, Layout::GridResultColumnWidth);

    QHeaderView *rows = grid->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(Layout::GridRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    return grid;
}

// A row selected from code is not the teacher's choice: the handler that selects it runs
// the next handler itself.
void selectFirstRow(QListWidget *list)
{
    const QSignalBlocker quiet(list);
    list->setCurrentRow(0);
}

int selectedRow(const QListWidget *list)
{
    const int row = list->currentRow();
    return row < list->count() ? row : -1;
}

} // namespace

std::string_view GetField(std::string_view text, char separator, int n)
{
    if (n < 1)
        return {};
    std::size_t start = 0;
    for (int field = 1;; ++field) {
        const std::size_t end = text.find(separator, start);
        if (field == n)
            return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos)
            return {};
        start = end + 1;
    }
}

TFormTeacher::TFormTeacher(QWidget *parentWindow)
    : QDialog(parentWindow)
{
    setObjectName(QStringLiteral("FormTeacher"));
    setWindowTitle(QStringLiteral("FormTeacher"));
    QFont plain = common::plainFont();
    plain.setPixelSize(Layout::FormFontPixels);
    setFont(plain);
    resize(Layout::Design);

    m_designArea = new QWidget(this);
    m_designArea->setGeometry(QRect(QPoint(0, 0), Layout::Design));
    createComponents();
    connectHandlers();
    // A message box that closes gives the keyboard back to the viewer.
    new platform::ActivationKeeper(this);
}

void TFormTeacher::createComponents()
{
    // Created from the bottom up: the background picture, the shapes and labels drawn on
    // it, then the lists and the grid above them all.
    Image1 = new QLabel(m_designArea);
    const QImage background = platform::loadWindowPicture(u"BitMap\\FormTeacher.bmp");
    Image1->setPixmap(platform::pixmapForScreen(background, Image1));
    Image1->setGeometry(QRect(QPoint(0, 0), background.isNull() ? Layout::Design : background.size()));
    // Around the 800x600 layout a larger screen shows the background's frame colour, as
    // around the shell's; without a background, the button face.
    // The components keep the button face of the window definition.
    QPalette components = palette();
    components.setColor(QPalette::Window, components.color(QPalette::Button));
    m_designArea->setPalette(components);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, background.isNull() ? frame.color(QPalette::Button) : background.pixelColor(0, 0));
    setPalette(frame);
    setAutoFillBackground(true);

    Shape1 = shapeOf(Layout::Shape1, m_designArea);
    Shape2 = shapeOf(Layout::Shape2, m_designArea);
    Label1 = labelOf(QStringLiteral("Пользователь"), Layout::Label1, Layout::HeadingFontPixels, m_designArea);
    Label2 = labelOf(QStringLiteral("Разделы"), Layout::Label2, Layout::HeadingFontPixels, m_designArea);
    LabelRes = labelOf(QString(), Layout::LabelRes, Layout::TextFontPixels, m_designArea);

    BtnImgTransD1QX1 = new TBtnImgTransD1QX(m_designArea);
    BtnImgTransD1QX1->setGeometry(Layout::BtnImgTransD1QX1); // still there to click without its picture
    if (const QImage picture = platform::loadWindowPicture(u"BitMap\\BtnTeacherClose.bmp"); !picture.isNull())
        BtnImgTransD1QX1->setBitmap(picture);
    BtnImgTransD1QX1->setShowHint(true);
    BtnImgTransD1QX1->setHint(QString());

    ListBoxMain = listBoxOf(Layout::ListBoxMain, m_designArea);
    ListBoxUsers = listBoxOf(Layout::ListBoxUsers, m_designArea);
    StrGridSec = gridOf(Layout::StrGridSec, m_designArea);
    setTabOrder(ListBoxMain, ListBoxUsers);
    setTabOrder(ListBoxUsers, StrGridSec);
}

void TFormTeacher::connectHandlers()
{
    const auto run = [this](void (TFormTeacher::*handler)()) {
        return [this, handler] { platform::runEventHandler([this, handler] { (this->*handler)(); }); };
    };
    BtnImgTransD1QX1->OnClick = [this](TBtnImgTransD1QX *) { BtnImgTransD1QX1Click(); };
    // A row chosen by pointer or keyboard; rows selected by the handlers themselves keep
    // the signals quiet.
    new RowChoice(ListBoxUsers, run(&TFormTeacher::ListBoxUsersClick));
    new RowChoice(ListBoxMain, run(&TFormTeacher::ListBoxMainClick));
    new RowChoice(StrGridSec, run(&TFormTeacher::StrGridSecClick));
}

void TFormTeacher::BtnImgTransD1QX1Click()
{
    close();
}

void TFormTeacher::FormShow()
{
    try {
        const char *list = PupilbaseGetUserList();
        fillUserList(list ? list : "");
    } catch (const std::exception &) {
        clearUserList();
        // Closing from inside the showing would leave the modal run without an end; the
        // run ends, as cancelled, once this handler has returned.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    selectFirstRow(ListBoxUsers);
    ListBoxUsersClick();
    selectFirstRow(ListBoxMain);
    ListBoxMainClick();
}

void TFormTeacher::ListBoxUsersClick()
{
    const int row = selectedRow(ListBoxUsers);
    if (row < 0 || row >= m_pupils.entries.size()) {
        clearResults();
        return;
    }
    TRecUser user{};
    PupilbaseGetRecord(m_pupils.entries[row].toByteArray().constData(), &user);
    if (ReadReport(toStdString(user.PathUser).c_str()) != 0) {
        platform::showMessageBox({platform::handleOf(this), QStringLiteral("Не возможно чтение отчета."),
                                  ErrorBaseCaption, platform::MessageBoxIconError});
        // The last pupil's marks must not stay on screen under this pupil's name.
        clearResults();
        return;
    }
    fillSectionList();
    selectFirstRow(ListBoxMain);
    ListBoxMainClick();
}

void TFormTeacher::ListBoxMainClick()
{
    const int row = selectedRow(ListBoxMain);
    if (row < 0) {
        setExerciseRowCount(0);
        setDetail(QString());
        return;
    }
    const std::int32_t section = row + 1;
    const std::int32_t count = courseRecords::exerciseCount(section);
    setExerciseRowCount(std::max(count, 0));
    // The grid has no chosen row now: a detail left from before would stand under another
    // pupil's or section's results.
    setDetail(QString());
    for (std::int32_t item = 1; item <= count; ++item) {
        const TRecNode node = courseRecords::nodeOf(section, item);
        const TRecReport record = courseRecords::progressOf(section, item);
        StrGridSec->setItem(item - 1, 0, new QTableWidgetItem(common::textOf(node.Title)));
        StrGridSec->setItem(item - 1, 1, new QTableWidgetItem(gridResultText(record.KindRes, record.MarkRes)));
    }
}

void TFormTeacher::StrGridSecClick()
{
    const int gridRow = StrGridSec->currentRow();
    const int sectionRow = selectedRow(ListBoxMain);
    if (gridRow < 0 || gridRow >= StrGridSec->rowCount() || sectionRow < 0) {
        setDetail(QString());
        return;
    }
    setDetail(detailResultText(courseRecords::progressOf(sectionRow + 1, gridRow + 1), QLocale::system()));
}

void TFormTeacher::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        platform::runEventHandler([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TFormTeacher::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_designArea->move(std::max(0, (width() - Layout::Design.width()) / 2),
                       std::max(0, (height() - Layout::Design.height()) / 2));
}

// The list is walked once: each entry is the first field of what follows the one before.
void TFormTeacher::readPupilRows(std::string_view list, PupilRows &into)
{
    // A copy of the user list's text, which it may change after this call. The buffers of
    // `into` are used again: a list read afresh asks the allocator for nothing.
    into.text.resize(0);
    into.text.append(list.data(), static_cast<qsizetype>(list.size()));
    into.entries.clear();
    into.rows.clear();
    // Decoded in one piece, as each row alone would cost more than its characters. Code
    // page 1251 gives one character for every byte, so each row is the stretch of the
    // decoded text at its entry's offset: the rows look into the text instead of holding
    // a copy each, which would cost as much again as the list itself.
    common::fromCp1251Into(into.text, into.decoded);
    const bool charEachByte = into.decoded.size() == into.text.size();
    std::string_view rest(into.text.constData(), list.size());
    while (true) {
        // GetField(rest, PupilListSeparator, 1), found by the library's search for a byte.
        const std::string_view entry = rest.substr(0, rest.find(PupilListSeparator));
        if (entry.empty())
            break;
        into.entries.append(QByteArrayView(entry.data(), static_cast<qsizetype>(entry.size())));
        if (charEachByte) {
            into.rows.append(QString::fromRawData(into.decoded.constData() + (entry.data() - into.text.constData()),
                                                  static_cast<qsizetype>(entry.size())));
        }
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
    }
    if (!charEachByte) {
        // The separator is the same character in code page 1251 and Unicode.
        into.rows = common::fromCp1251(QByteArrayView(into.text.constData(), rest.data() - into.text.constData()))
                        .split(QChar(PupilListSeparator), Qt::SkipEmptyParts);
        Q_ASSERT(into.rows.size() == into.entries.size());
    }
}

void TFormTeacher::fillUserList(std::string_view list)
{
    // The new rows are made in full before the old ones go, so that the many small blocks
    // the old rows give back are what the new rows take again: a large block asked for in
    // between would first make the allocator sort all of them. The two sets of buffers
    // take turns, and the old text stays until its rows are gone.
    readPupilRows(list, m_sparePupils);
    const QSignalBlocker quiet(ListBoxUsers);
    // Rows removed, not the model reset: a reset also frees the record of the current row,
    // and that one free beside the old rows' blocks could make the allocator sort them all.
    ListBoxUsers->model()->removeRows(0, ListBoxUsers->count());
    std::swap(m_pupils, m_sparePupils);
    ListBoxUsers->addItems(m_pupils.rows);
}

void TFormTeacher::clearUserList()
{
    const QSignalBlocker quiet(ListBoxUsers);
    ListBoxUsers->clear(); // before the text its rows look into
    for (PupilRows *pupils : {&m_pupils, &m_sparePupils})
        *pupils = PupilRows();
}

void TFormTeacher::fillSectionList()
{
    QStringList rows;
    const std::int32_t count = courseRecords::sectionCount();
    for (std::int32_t section = 1; section <= count; ++section) {
        QString row = common::textOf(courseRecords::nodeOf(section, 0).Title);
        if (isCompletedSection(courseRecords::progressOf(section, 0)))
            row += QStringLiteral(" - Выполнен");
        rows.append(row);
    }
    const QSignalBlocker quiet(ListBoxMain);
    ListBoxMain->clear();
    ListBoxMain->addItems(rows);
}

void TFormTeacher::setExerciseRowCount(int count)
{
    const QSignalBlocker quiet(StrGridSec);
    StrGridSec->setRowCount(0);
    StrGridSec->setRowCount(count);
}

void TFormTeacher::setDetail(const QString &text)
{
    setCaption(LabelRes, text);
}

void TFormTeacher::clearResults()
{
    {
        const QSignalBlocker quiet(ListBoxMain);
        ListBoxMain->clear();
    }
    setExerciseRowCount(0);
    setDetail(QString());
}

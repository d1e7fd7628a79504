/*
 * Edits choice questions as a two-level tree, questions on top and their options below. reload()
 * builds the tree from the document's items; takeTree() goes the other way, storing the whole tree
 * and emitting edited(). Changes the code makes itself are wrapped in m_filling, so that
 * itemChanged stores only what the author did, and takeTree() is called directly where such a
 * change has to be stored. Each node carries the index of its item, by which showFaults() and
 * reveal() find it, and takeTree() renumbers the nodes each time.
 */
#include "QuestionsEditor.h"

#include "CoursePath.h"
#include "MaterialFile.h"
#include "PictureImport.h"
#include "RussianQt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace {

// An option's tick beside its text says it is right: Space ticks it.
constexpr int TextColumn = 0;
constexpr int RightColumn = 0;
constexpr int PictureColumn = 1;
const QColor FaultColour(255, 214, 214);

} // namespace

QuestionsEditor::QuestionsEditor(EditedCourse &course, QString coursePath, bool pictures, QSize pictureSize,
                                 QWidget *parent)
    : MaterialEditor(parent), m_course(course), m_coursePath(std::move(coursePath)), m_pictures(pictures),
      m_pictureSize(pictureSize)
{
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(m_pictures ? 2 : 1);
    const QString texts = QStringLiteral("Вопрос и варианты ответа (галочка — верный вариант, Space ставит её)");
    m_tree->setHeaderLabels(m_pictures ? QStringList{texts, QStringLiteral("Рисунок")} : QStringList{texts});
    m_tree->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    // The last section would otherwise take spare width from the question column.
    m_tree->header()->setStretchLastSection(false);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::AnyKeyPressed);
    m_tree->setIconSize(QSize(48, 34));
    m_tree->setAccessibleName(QStringLiteral("вопросы с вариантами ответа"));

    const auto button = [this](const QString &text, const QKeySequence &keys, std::function<void()> act) {
        return formButton(this, m_tree, text, keys, std::move(act));
    };
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("Новый вопрос"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert), [this] { addQuestion(); }));
    buttons->addWidget(button(QStringLiteral("Новый вариант"), QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { addOption(); }));
    buttons->addWidget(button(QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeNode(); }));
    buttons->addWidget(button(QStringLiteral("Выше"), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up), [this] { moveNode(-1); }));
    buttons->addWidget(button(QStringLiteral("Ниже"), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down), [this] { moveNode(1); }));
    if (m_pictures) {
        buttons->addWidget(button(QStringLiteral("Рисунок из файла…"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { choosePicture(); }));
        buttons->addWidget(button(QStringLiteral("Рисунок из буфера"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pastePicture(); }));
    }
    buttons->addStretch();
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    // Fires for ticks and committed text, but also for what the code sets on a node in the tree,
    // hence the flag.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            takeTree();
    });
    m_tree->installEventFilter(this);
    setFocusProxy(m_tree);
    reload();
}

MaterialDocument &QuestionsEditor::document()
{
    return m_course.materialFile(m_coursePath, FormatName::ChoiceQuestions).document;
}

void QuestionsEditor::reload()
{
    // Held for the whole rebuild, so that no itemChanged can store a half-built tree over the
    // document being read.
    m_filling = true;
    m_tree->clear();
    MaterialDocument &doc = document();
    QTreeWidgetItem *question = nullptr;
    for (int i = 0; i < doc.itemCount(); ++i) {
        const QStringList columns = doc.item(i);
        auto *node = new QTreeWidgetItem;
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        node->setText(TextColumn, columns.value(1));
        node->setData(TextColumn, Qt::UserRole, i);
        // An item that comes before any question is made a top-level node too, so each option
        // below has a parent. The items "?", "+", "-", "?" give a question with two options, the
        // first ticked, and then a question without options.
        if (columns.value(0) == u"?" || !question) {
            m_tree->addTopLevelItem(node);
            question = node;
            continue;
        }
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(RightColumn, columns.value(0) == u"+" ? Qt::Checked : Qt::Unchecked);
        const QString picture = columns.value(2);
        // Kept in the node even when pictures are not shown, because takeTree() writes it back
        // from there; otherwise the first edit would drop the name from the file.
        node->setData(PictureColumn, Qt::UserRole, picture);
        if (m_pictures) {
            node->setText(PictureColumn, picture);
            if (!picture.isEmpty())
                node->setIcon(PictureColumn, QIcon(QPixmap(platform::hostPath(materialSibling(m_coursePath, picture)))));
        }
        question->addChild(node);
    }
    m_tree->expandAll();
    m_tree->setEnabled(m_course.materialFile(m_coursePath, FormatName::ChoiceQuestions).readOnly.isEmpty());
    m_filling = false;
}

void QuestionsEditor::takeTree()
{
    std::vector<QStringList> items;
    for (int q = 0; q < m_tree->topLevelItemCount(); ++q) {
        const QTreeWidgetItem *question = m_tree->topLevelItem(q);
        items.push_back({QStringLiteral("?"), question->text(TextColumn).trimmed()});
        for (int o = 0; o < question->childCount(); ++o) {
            const QTreeWidgetItem *option = question->child(o);
            items.push_back({option->checkState(RightColumn) == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-"),
                             option->text(TextColumn).trimmed(), option->data(PictureColumn, Qt::UserRole).toString()});
        }
    }
    document().setItems(items);
    m_course.materialChanged(m_coursePath);
    // The items' places in the file follow the tree's order now.
    int index = 0;
    // setData() fires itemChanged as well, so without the flag the renumbering would call
    // takeTree() again from inside itself.
    m_filling = true;
    for (int q = 0; q < m_tree->topLevelItemCount(); ++q) {
        QTreeWidgetItem *question = m_tree->topLevelItem(q);
        // A question with two options followed by another question is numbered 0, 1, 2 and 3, the
        // order in which the items were pushed above.
        question->setData(TextColumn, Qt::UserRole, index++);
        for (int o = 0; o < question->childCount(); ++o)
            question->child(o)->setData(TextColumn, Qt::UserRole, index++);
    }
    m_filling = false;
    emit edited();
}

void QuestionsEditor::addQuestion()
{
    m_filling = true;
    auto *question = new QTreeWidgetItem;
    question->setFlags(question->flags() | Qt::ItemIsEditable);
    QTreeWidgetItem *current = m_tree->currentItem();
    // The new question follows the current one, or the one that owns the current option: from an
    // option of the second question (index 1) it goes to 2. With nothing current it goes to the
    // end.
    const int at = current ? m_tree->indexOfTopLevelItem(current->parent() ? current->parent() : current) + 1
                           : m_tree->topLevelItemCount();
    m_tree->insertTopLevelItem(at, question);
    // The flag is dropped before the editor opens, because the question reaches the document when
    // the author's text is committed and itemChanged runs takeTree().
    m_filling = false;
    m_tree->setCurrentItem(question);
    m_tree->editItem(question, TextColumn);
}

void QuestionsEditor::addOption()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current) {
        m_status->setText(QStringLiteral("Сначала добавьте вопрос: варианты стоят под ним."));
        return;
    }
    QTreeWidgetItem *question = current->parent() ? current->parent() : current;
    m_filling = true;
    auto *option = new QTreeWidgetItem;
    option->setFlags(option->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    // The state has to be set even though it is unticked: without one the tree draws no tick box.
    option->setCheckState(RightColumn, Qt::Unchecked);
    question->insertChild(current->parent() ? question->indexOfChild(current) + 1 : question->childCount(), option);
    question->setExpanded(true);
    m_filling = false;
    m_tree->setCurrentItem(option);
    m_tree->editItem(option, TextColumn);
}

void QuestionsEditor::removeNode()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    // Deleting a node takes it out of the tree along with its children, so a question goes with
    // its options. No itemChanged follows, hence the direct takeTree().
    delete current;
    takeTree();
}

void QuestionsEditor::moveNode(int by)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    m_filling = true;
    if (QTreeWidgetItem *question = current->parent()) {
        // An option moves only within its question, and a step past either end moves nothing. `at`
        // still holds once the node is taken out: moving A down in A, B, C gives 1, and inserting
        // at 1 into B, C makes B, A, C.
        const int at = question->indexOfChild(current) + by;
        if (at >= 0 && at < question->childCount()) {
            question->takeChild(question->indexOfChild(current));
            question->insertChild(at, current);
        }
    } else {
        const int at = m_tree->indexOfTopLevelItem(current) + by;
        if (at >= 0 && at < m_tree->topLevelItemCount()) {
            // Taking the node out of the tree loses its expanded state, which would fold the
            // question's options away.
            const bool expanded = current->isExpanded();
            m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(current));
            m_tree->insertTopLevelItem(at, current);
            current->setExpanded(expanded);
        }
    }
    m_filling = false;
    m_tree->setCurrentItem(current);
    takeTree();
}

void QuestionsEditor::choosePicture()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Рисунок"),
                                                      lastUsedFolder(QStringLiteral("pictures"), QDir::homePath()),
                                                      QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp)"));
    if (file.isEmpty())
        return;
    rememberUsedFolder(QStringLiteral("pictures"), file);
    takePicture(QImage(file));
}

void QuestionsEditor::pastePicture()
{
    takePicture(QApplication::clipboard()->image());
}

void QuestionsEditor::takePicture(const QImage &picture)
{
    QTreeWidgetItem *option = m_tree->currentItem();
    if (!option || !option->parent()) {
        m_status->setText(QStringLiteral("Рисунок ставится у варианта ответа: выберите вариант."));
        return;
    }
    // Until the picture is saved the option keeps the one it had; a failure shows its message and
    // changes nothing in the tree.
    const auto saved = savePictureForCourse(picture, m_pictureSize,
                                            QFileInfo(platform::hostPath(m_coursePath)).absolutePath(),
                                            option->text(TextColumn));
    if (!saved) {
        m_status->setText(saved.error());
        return;
    }
    m_filling = true;
    option->setData(PictureColumn, Qt::UserRole, saved.value());
    m_filling = false;
    // The order matters: reload() reads the document, so the new name must be stored first. It
    // also deletes the nodes, so `option` must not be used after it.
    takeTree();
    reload();
}

// Delete on an option takes its picture away; with an item's editor open the keys go there.
bool QuestionsEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tree || event->type() != QEvent::KeyPress || !m_pictures)
        return MaterialEditor::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    QTreeWidgetItem *option = m_tree->currentItem();
    // Only a bare Delete or Backspace on an option with a picture is taken; false passes other
    // keys on, so Ctrl+Delete still removes the node.
    if ((key->key() != Qt::Key_Delete && key->key() != Qt::Key_Backspace) || key->modifiers() != Qt::NoModifier || !option
        || !option->parent() || option->data(PictureColumn, Qt::UserRole).toString().isEmpty())
        return false;
    m_filling = true;
    option->setData(PictureColumn, Qt::UserRole, QString());
    m_filling = false;
    takeTree();
    reload();
    return true;
}

QTreeWidgetItem *QuestionsEditor::nodeOfItem(int item) const
{
    for (int q = 0; q < m_tree->topLevelItemCount(); ++q) {
        QTreeWidgetItem *question = m_tree->topLevelItem(q);
        // This relies on the numbers set by reload() and renewed by takeTree(); an index no node
        // has gives nullptr.
        if (question->data(TextColumn, Qt::UserRole).toInt() == item)
            return question;
        for (int o = 0; o < question->childCount(); ++o) {
            if (question->child(o)->data(TextColumn, Qt::UserRole).toInt() == item)
                return question->child(o);
        }
    }
    return nullptr;
}

void QuestionsEditor::showFaults(const std::vector<MaterialFault> &faults)
{
    std::map<QTreeWidgetItem *, QString> marked;
    QStringList messages;
    for (const MaterialFault &fault : faults) {
        if (!faultIn(fault, m_coursePath))
            continue;
        messages << fault.message;
        // A fault without a line stands in the status text only. emplace() keeps the first fault
        // of a node, so a second one there does not replace its tooltip.
        if (QTreeWidgetItem *node = fault.line > 0 ? nodeOfItem(document().itemAtLine(fault.line)) : nullptr)
            marked.emplace(node, fault.message);
    }
    m_status->setText(messages.join(u'\n'));
    m_status->setStyleSheet(messages.isEmpty() ? QString() : QStringLiteral("color: #a00000;"));
    // While an item is typed into, the items are marked at the next check, once it is done.
    if (isEditingIn(m_tree))
        return;
    // Colours and tooltips fire itemChanged too; unguarded, marking a fault would store the tree
    // and emit edited() as if the author had typed.
    m_filling = true;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const auto fault = marked.find(*it);
        const QBrush background = fault == marked.end() ? QBrush() : QBrush(FaultColour);
        for (int c = 0; c < m_tree->columnCount(); ++c) {
            if ((*it)->background(c) != background)
                (*it)->setBackground(c, background);
        }
        const QString tip = fault == marked.end() ? QString() : fault->second;
        if ((*it)->toolTip(TextColumn) != tip)
            (*it)->setToolTip(TextColumn, tip);
    }
    m_filling = false;
}

bool QuestionsEditor::reveal(const QString &coursePath, int line, int)
{
    if (!faultIn({coursePath, 0, -1, {}}, m_coursePath))
        return false;
    // The file is this editor's even when no item stands at the line, so the answer is true and
    // only the selection stays as it was.
    if (QTreeWidgetItem *node = nodeOfItem(document().itemAtLine(line)))
        m_tree->setCurrentItem(node);
    m_tree->setFocus();
    return true;
}

// The forms of the editor on Qt's offscreen platform: what is typed reaches the file, and
// the course check's faults are marked where they stand.

#include "ColumnsTable.h"
#include "EditedCourse.h"
#include "QuestionsEditor.h"
#include "SoundBench.h"

#include "TemporaryCourse.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Keys as the keyboard gives them: to whatever has the focus as each arrives, each handled
// (an item view commits a cell's editor on Return in an event of its own) before the next.
void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

const QString WordsFile = QStringLiteral("Disk1\\Unit9\\words.txt");
const QString QuestionsFile = QStringLiteral("Disk1\\Unit9\\questions.txt");

class MaterialFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
        auto opened = EditedCourse::open(course.path());
        ASSERT_TRUE(opened.ok());
        edited.emplace(std::move(opened).value());
    }

    // Faults of the file as it stands in the editor, as the check finds them.
    std::vector<MaterialFault> faultsOf(const QString &file, FormatName format)
    {
        const MaterialSource unsaved = [&](const QString &) -> common::Expected<QByteArray> {
            return edited->materialFile(file, format).document.write();
        };
        const Material material = format == FormatName::Vocabulary ? Material::Vocabulary : Material::Choice;
        return checkMaterial(materialDescription(material), {file}, unsaved).all();
    }

    TemporaryCourse course;
    std::optional<EditedCourse> edited;
    SoundBench sounds;
};

} // namespace

// The check runs a moment after each change: it must not put back a cell that is being typed
// into to what the cell held.
TEST_F(MaterialFormsTest, FaultsMarkedWhileACellIsTypedIntoLeaveWhatIsTyped)
{
    ColumnsTable table(*edited, {WordsFile, FormatName::Vocabulary, {}, {160, 160}, false}, sounds);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    QTableWidget *cells = table.table();
    cells->setFocus();
    cells->setCurrentCell(0, 0);
    typeKeys(QStringLiteral("cat"));
    press(Qt::Key_Tab);
    // The row now wants its transcription: the check says so while the next cell is typed.
    typeKeys(QStringLiteral("k"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    table.showFaults(faultsOf(WordsFile, FormatName::Vocabulary));
    typeKeys(QStringLiteral("aet"));
    press(Qt::Key_Return);
    EXPECT_EQ(edited->materialFile(WordsFile, FormatName::Vocabulary).document.item(0).mid(0, 2), (QStringList{"cat", "kaet"}));

    QuestionsEditor questions(*edited, QuestionsFile, false, {150, 104});
    questions.show();
    questions.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&questions));
    questions.tree()->setFocus();
    press(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    typeKeys(QStringLiteral("Who?"));
    press(Qt::Key_Return);
    press(Qt::Key_Insert, Qt::ControlModifier);
    typeKeys(QStringLiteral("To"));
    questions.showFaults(faultsOf(QuestionsFile, FormatName::ChoiceQuestions));
    typeKeys(QStringLiteral("m"));
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_EQ(edited->materialFile(QuestionsFile, FormatName::ChoiceQuestions).document.write(), "?\tWho?\n+\tTom\n");
}

TEST_F(MaterialFormsTest, AFaultIsMarkedInItsCellWithTheChecksMessage)
{
    MaterialDocument &words = edited->materialFile(WordsFile, FormatName::Vocabulary).document;
    words.setItems({{"cat", "kæt", "кошка"}, {"dog", "[dɒɡ]", "собака"}});
    ColumnsTable table(*edited, {WordsFile, FormatName::Vocabulary, {}, {160, 160}, false}, sounds);
    table.showFaults(faultsOf(WordsFile, FormatName::Vocabulary));
    const QTableWidgetItem *marked = table.table()->item(1, 1);
    ASSERT_TRUE(marked);
    EXPECT_NE(marked->background(), QBrush());
    EXPECT_EQ(marked->toolTip(),
              QStringLiteral("Файл «Disk1\\Unit9\\words.txt», строка 2: транскрипция пишется без скобок: «dɒɡ», а не «[dɒɡ]»."));
    EXPECT_EQ(table.table()->item(0, 1)->background(), QBrush());

    words.setItem(1, {"dog", "dɒɡ", "собака"});
    table.showFaults(faultsOf(WordsFile, FormatName::Vocabulary));
    EXPECT_EQ(table.table()->item(1, 1)->background(), QBrush());
    EXPECT_TRUE(table.table()->item(1, 1)->toolTip().isEmpty());
}

// A key table from a spreadsheet: each sentence, its hint, then its right translations.
TEST_F(MaterialFormsTest, CellsPastedBeyondTheSentencesColumnsAreTheirRightAnswers)
{
    const QString sentences = QStringLiteral("Disk1\\Unit9\\sentences.txt");
    const QString key = QStringLiteral("Disk1\\Unit9\\key.txt");
    ColumnsTable table(*edited, {sentences, FormatName::TranslationSentences, key, {}, false}, sounds);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    table.table()->setFocus();
    table.table()->setCurrentCell(0, 0);
    QApplication::clipboard()->setText(QStringLiteral("Я дома.\t\tI am at home.\tI'm at home.\r\nМы тут.\tмы\tWe are here.\r\n"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edited->materialFile(sentences, FormatName::TranslationSentences).document.write(), "Я дома.\nМы тут.\tмы\n");
    EXPECT_EQ(edited->materialFile(key, FormatName::Key).document.write(), "I am at home.\tI'm at home.\nWe are here.\n");
}

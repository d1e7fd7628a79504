// A pupil's progress as the teacher's programs read it: Progress.rep read directly, its
// copy Progress.bak shown for a damaged one, every state with its reason in Russian, and
// the folder left as it was, byte for byte.

#include "ProgressRecord.h"
#include "PupilProgress.h"
#include "ReportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using State = PupilProgress::State;

// The two sets differ in size on purpose: 2 records found mean that Progress.rep was read, 1
// record means its copy.
const ProgressRecords Saved{{{1, 1}, progressRecord(KindResPercentPassed, 85, 46000)},
                            {{1, 2}, progressRecord(KindResViewed, 0, 46001)}};
const ProgressRecords SavedBefore{{{1, 1}, progressRecord(KindResPercentFailed, 40, 45990)}};

// The header stays as it was and still announces two records, so 2152 bytes become 2052 and the
// length no longer agrees with it.
QByteArray cutShort(const QByteArray &bytes)
{
    return bytes.left(bytes.size() - 100);
}

// The two records' entries swapped: the second node before the first.
QByteArray outOfOrder(const ProgressRecords &records)
{
    // Meant for exactly two records: a third would be dropped. Header and length stay right, so
    // only the check of the order can refuse the file.
    QByteArray bytes = progressFileBytes(records);
    const QByteArray first = bytes.mid(ProgressHeaderSize, ProgressEntrySize);
    const QByteArray second = bytes.mid(ProgressHeaderSize + ProgressEntrySize, ProgressEntrySize);
    return bytes.left(ProgressHeaderSize) + second + first;
}

// Every file of the folder by name, with its bytes.
std::map<QString, QByteArray> contentsOf(const QString &folder)
{
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(QDir(folder).filePath(name));
        // A folder cannot be opened as a file, so it gets a fixed text in place of bytes; a change
        // inside it would not show.
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(a folder)");
    }
    return contents;
}

// One row for each mix of file and copy. The states for a missing folder and for an unreadable
// file need another layout on disk and have their own test below.
TEST(PupilProgress, EveryStateOfAPupilsFolderWithItsReasonAndNothingInItChanged)
{
    struct Row {
        const char *name;
        std::optional<QByteArray> current; // Progress.rep; none: no file
        std::optional<QByteArray> copy;    // Progress.bak
        State state;
        const char *word; // as a cell shows the state
        std::size_t records;
        QStringList reason; // parts of it, in order
    };
    const QByteArray good = progressFileBytes(Saved);
    const QByteArray goodBefore = progressFileBytes(SavedBefore);
    const Row rows[] = {
        {"nothing saved yet", std::nullopt, std::nullopt, State::Read, "", 0, {}},
        {"a sound file", good, goodBefore, State::Read, "", 2, {}},
        {"cut short, its copy sound", cutShort(good), goodBefore, State::FromCopy, "повреждён, показана копия", 1,
         {QStringLiteral("Progress.rep» повреждён: в файле 2052 байта, а по заголовку в нём 2 записи, это 2152 байта: "
                         "файл обрезан или дописан."),
          QStringLiteral("Показаны результаты из копии Progress.bak от")}},
        {"missing, its copy sound", std::nullopt, goodBefore, State::CopyForMissing, "файла нет, показана копия", 1,
         {QStringLiteral("Progress.rep» нет."), QStringLiteral("Показаны результаты из копии Progress.bak")}},
        {"no progress file's header, no copy", QByteArray(40, 'x'), std::nullopt, State::Damaged, "повреждён", 0,
         {QStringLiteral("повреждён: заголовок испорчен: файл начинается не с метки файла успехов."),
          QStringLiteral("Копии Progress.bak нет.")}},
        {"shorter than its header", QByteArray("MIRVREP1"), std::nullopt, State::Damaged, "повреждён", 0,
         {QStringLiteral("повреждён: в файле 8 байт, он короче своего заголовка.")}},
        {"records out of order", outOfOrder(Saved), std::nullopt, State::Damaged, "повреждён", 0,
         {QStringLiteral("повреждён: запись 2 стоит не на своём месте или повторяется.")}},
        {"damaged, and its copy too", cutShort(good), QByteArray("MIRV"), State::Damaged, "повреждён", 0,
         {QStringLiteral("обрезан или дописан."), QStringLiteral("Копия Progress.bak тоже повреждена: в файле 4 байта")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const auto put = [&](const char *name, const std::optional<QByteArray> &bytes) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            // With no bytes given the condition is true at once, so the file is never opened and
            // none appears. Otherwise QFile closes it, and so flushes it, when the lambda returns,
            // before anything is read back.
            ASSERT_TRUE(!bytes || (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size()));
        };
        put("Progress.rep", row.current);
        put("Progress.bak", row.copy);
        // Taken before the read, so that a file written, renamed or removed by readPupilProgress
        // would show in the comparison at the end.
        const auto before = contentsOf(folder.path());

        const PupilProgress progress = readPupilProgress(folder.path());
        EXPECT_EQ(progress.state, row.state);
        EXPECT_EQ(progressStateWord(progress.state), QString::fromUtf8(row.word));
        EXPECT_EQ(progress.records.size(), row.records);
        // A folder with nothing saved yet counts as having results too: its state is Read, with 0
        // records and no reason.
        EXPECT_EQ(progress.hasResults(), row.state == State::Read || row.state == State::FromCopy || row.state == State::CopyForMissing);
        if (row.reason.isEmpty()) {
            EXPECT_TRUE(progress.reason.isEmpty()) << qPrintable(progress.reason);
        }
        // Each part is searched for from where the one before it was found, which is what enforces
        // their order.
        qsizetype from = 0;
        for (const QString &part : row.reason) {
            const qsizetype at = progress.reason.indexOf(part, from);
            EXPECT_GE(at, 0) << qPrintable(part) << "\nin: " << qPrintable(progress.reason);
            // indexOf gives -1 for a missing part; keeping the larger value leaves the search
            // where it was, as a negative start would count from the end of the text.
            from = std::max<qsizetype>(from, at);
        }
        if (progress.isFromCopy()) {
            // ASSERT_, because the next line dereferences begin(), which an empty map does not
            // allow.
            ASSERT_EQ(progress.records.size(), SavedBefore.size());
            EXPECT_TRUE(sameRecord(progress.records.begin()->second, SavedBefore.begin()->second)) << "the copy's results";
        }
        EXPECT_EQ(contentsOf(folder.path()), before) << "the folder was changed";
    }
}

TEST(PupilProgress, AFolderThatIsNotThereOrAFileThatIsAFolder)
{
    QTemporaryDir course;
    ASSERT_TRUE(course.isValid());
    // Nothing was made in the course yet, so even the Pupils folder above the one asked for is
    // missing.
    const PupilProgress none = readPupilProgress(course.filePath(QStringLiteral("Pupils/Gone")));
    EXPECT_EQ(none.state, State::NoFolder);
    EXPECT_EQ(none.reason, QStringLiteral("Папка ученика «%1» не найдена.").arg(course.filePath(QStringLiteral("Pupils/Gone"))));
    EXPECT_EQ(progressStateWord(none.state), QStringLiteral("нет папки"));

    // mkpath makes a folder of every part of the path, so Progress.rep itself becomes a folder: it
    // exists but cannot be read, which is told apart from a damaged file.
    ASSERT_TRUE(QDir(course.path()).mkpath(QStringLiteral("Pupils/Odd/Progress.rep")));
    const PupilProgress odd = readPupilProgress(course.filePath(QStringLiteral("Pupils/Odd")));
    EXPECT_EQ(odd.state, State::Unreadable);
    EXPECT_TRUE(odd.reason.endsWith(QStringLiteral("Progress.rep» не читается: это папка, а не файл."))) << qPrintable(odd.reason);
    EXPECT_EQ(progressStateWord(odd.state), QStringLiteral("не читается"));
}

} // namespace

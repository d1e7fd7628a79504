/*
 * Writes a small starter course from the texts held here, and takes its pictures and menu sound
 * from a sample course. layOutNewCourse checks both folders before it creates anything, then
 * writes, copies and stops at the first failure, leaving in place what was already made. The texts
 * depend on one another: the folders and file names in CourseText must match the table of files in
 * layOutNewCourse, and the sentences must match their key.
 */
#include "NewCourse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

using common::Outcome;

// The disk description gives the exact size of this text, 24 bytes with its CR and LF. It is
// computed from the constant, so the text can change without a second edit.
const QByteArray DiskTestText = "MirvellEnglish, disk 1\r\n";

// In a raw string the doubled backslashes stay doubled, as JSON needs: `\\Unit1\\Room` is read as
// `\Unit1\Room`, which is Disk1/Unit1/Room in the table of files. The text and the vocabulary
// share that folder.
const char CourseText[] = R"({
  "sections": [
    {
      "title": "Раздел 1. Как работать с курсом",
      "exercises": [
        { "title": "Прочитайте, как устроен курс", "kind": 1, "disk": 1,
          "folder": "\\Unit1\\Intro", "files": ["instruction.txt"] }
      ]
    },
    {
      "title": "Раздел 2. Текст «My Room»",
      "exercises": [
        { "title": "Текст «My Room»: чтение с переводом", "kind": 2, "disk": 1,
          "folder": "\\Unit1\\Room", "files": ["text.txt"] }
      ]
    },
    {
      "title": "Раздел 3. Слова урока",
      "exercises": [
        { "title": "Словарь урока: знакомство со словами", "kind": 6, "disk": 1,
          "folder": "\\Unit1\\Room", "files": ["words.txt"] }
      ]
    },
    {
      "title": "Раздел 4. Перевод",
      "exercises": [
        { "title": "Переведите предложения", "kind": 14, "disk": 1,
          "folder": "\\Unit1\\Translate", "files": ["sentences.txt", "key.txt"] }
      ]
    },
    {
      "title": "Раздел 5. Вопросы к тексту",
      "exercises": [
        { "title": "Выберите верные ответы", "kind": 18, "disk": 1,
          "folder": "\\Unit1\\Questions", "files": ["questions.txt"] }
      ]
    }
  ]
}
)";

// Here the raw string keeps single backslashes, since this text is for reading and not for
// parsing. Its account of the disk description and the screen byte has to follow the values
// written in layOutNewCourse.
const char ReadmeText[] = R"(Новый курс MirvellEnglish

Файлы курса (подробно о каждом — в README программы, раздел для автора курса):

  InitDB.inr         разделы и упражнения курса (JSON; комментариев в нём быть не может).
                     "kind" — вид упражнения (1–22), "disk" — номер диска, "folder" — папка
                     упражнения на диске, "files" — файлы его материала.
  inidisk.ind        где искать диски курса: в строке 1 число дисков, затем по четыре строки
                     на диск — корень (здесь папка Disk1), тестовый файл (\disk1.id), его
                     точный размер в байтах и неиспользуемое число (комментариев быть не может).
  ScreenSetings.inr  один байт: 0 — курс во весь экран, иначе в окне.
  UserList.dat       ученики, по одному в строке.
  BitMap\, error.WAV рисунки меню и окон и звук меню, взятые из курса-образца.
  Disk1\             материал упражнений диска 1.
  Pupils\            папки учеников.

Проверить курс:        mirvell-course check
Сделать звуки текстов: mirvell-course speak
)";

// The last field, 0, gives this pupil the free order of work. `Pupils\Proba` must exist, so
// layOutNewCourse makes that folder; rename it in both places.
const char UserListText[] = "# Ученики: ключ<TAB>имя<TAB>папка<TAB>порядок работы (1 — строгий, 0 — свободный).\n"
                            "# Ключ должен быть у каждого свой; папка ученика должна существовать.\n"
                            "Проба Ученик\tУченик Проба\tPupils\\Proba\t0\n";

// The list names the sections that follow this one in CourseText, so a section added there needs a
// line here.
const char InstructionText[] = "# Инструкция: один абзац в строке; строка, начатая с «- », — пункт списка.\n"
                               "# Строки, начатые с #, — комментарии: ученик их не видит.\n"
                               "Это новый курс. В каждом разделе — одно упражнение своего вида:\n"
                               "- текст с переводом;\n"
                               "- слова урока;\n"
                               "- перевод предложений с ключом;\n"
                               "- вопросы с выбором ответа.\n";

// The phrases fill only the first two of the four columns. Naming no sounds, the new course is
// complete without any recordings.
const char TextText[] = "# Текст по фразам: английская фраза<TAB>перевод<TAB>звук.wav<TAB>звук перевода.wav\n"
                        "# Звуки можно не указывать. Указанные, но ещё не записанные звуки\n"
                        "# сделает команда «mirvell-course speak».\n"
                        "This is my room.\tЭто моя комната.\n"
                        "My desk is by the window.\tМой письменный стол стоит у окна.\n"
                        "I read my books here.\tЗдесь я читаю свои книги.\n";

// These words are taken from the phrases of TextText. The arrays go to disk byte for byte, so the
// phonetic and Russian letters are stored in the encoding the compiler gives to string literals.
const char WordsText[] = "# Словарь: слово<TAB>транскрипция (без скобок)<TAB>значение<TAB>звук.wav<TAB>рисунок\n"
                         "# Звук и рисунок можно не указывать; каждое слово — один раз.\n"
                         "room\truːm\tкомната\n"
                         "desk\tdesk\tписьменный стол\n"
                         "window\tˈwɪndəʊ\tокно\n"
                         "book\tbʊk\tкнига\n";

const char SentencesText[] = "# Предложения для перевода: русское предложение<TAB>подсказка (можно без неё).\n"
                             "# Верные переводы — в key.txt, строка на предложение, в том же порядке.\n"
                             "Это моя комната.\troom — комната\n"
                             "Я читаю книги.\n";

// Pairs with SentencesText by order alone: the second line here answers the second sentence. A
// sentence added or moved there needs the same change here.
const char KeyText[] = "# Ключ: на каждое предложение строка с его верными переводами через табуляцию (1–10).\n"
                       "This is my room.\tIt is my room.\n"
                       "I read books.\tI am reading books.\n";

// A question runs until the next `?` line, so the first has two options and the second three. The
// right answers come from TextText, where the desk is by the window and books are read.
const char QuestionsText[] = "# Вопросы: ?<TAB>вопрос, под ним его варианты: +<TAB>верный или -<TAB>неверный.\n"
                             "# От 2 до 6 вариантов, хотя бы один верный.\n"
                             "?\tWhere is the desk?\n"
                             "+\tBy the window.\n"
                             "-\tIn the kitchen.\n"
                             "?\tWhat does the pupil read?\n"
                             "+\tBooks.\n"
                             "-\tLetters.\n"
                             "-\tNothing.\n";

Outcome written(const QDir &course, const QString &name, const QByteArray &bytes)
{
    const QString path = course.filePath(name);
    // The result of mkpath is not tested, because a folder that could not be made shows as a
    // failure to open the file just below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // NewOnly makes open fail if the file exists, so nothing is overwritten. The flush belongs to
    // the test because write may only fill a buffer, and a full disk can show first when that is
    // emptied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return Outcome::failure(QStringLiteral("Не удалось записать «%1»: %2").arg(path, file.errorString()));
    return Outcome(std::monostate{});
}

Outcome copied(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).path());
    // QFile::copy does not replace an existing file; it fails, and that is reported as a failed
    // copy.
    if (!QFile::copy(from, to))
        return Outcome::failure(QStringLiteral("Не удалось скопировать «%1» в «%2».").arg(from, to));
    return Outcome(std::monostate{});
}

} // namespace

Outcome layOutNewCourse(const QString &folder, const QString &sampleCourse)
{
    const QDir course(folder);
    // A folder that does not exist yet passes. Hidden entries count as contents, so a folder
    // holding nothing but a hidden file is refused.
    if (course.exists() && !course.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return Outcome::failure(QStringLiteral("Папка «%1» не пуста: новый курс кладётся в новую или пустую папку.").arg(folder));
    const QDir sample(sampleCourse);
    // Tested before the new folder is made, so a wrong sample path leaves nothing behind.
    if (!QFileInfo(sample.filePath(QStringLiteral("BitMap"))).isDir())
        return Outcome::failure(
            QStringLiteral("Не найдены рисунки курса-образца «%1»: переустановите курс.").arg(sample.filePath(QStringLiteral("BitMap"))));
    if (!QDir().mkpath(folder))
        return Outcome::failure(QStringLiteral("Не удалось создать папку «%1».").arg(folder));

    // One disk, then its four lines: the root, the test file, that file's size (24) and the unused
    // number.
    const QByteArray description =
        "1\r\nDisk1\r\n\\disk1.id\r\n" + QByteArray::number(DiskTestText.size()) + "\r\n0\r\n";
    // The screen settings are a single byte of value 1, not the character `1`; by ReadmeText, any
    // value but 0 opens the course in a window.
    const std::vector<std::pair<QString, QByteArray>> files{
        {QStringLiteral("InitDB.inr"), CourseText},
        {QStringLiteral("README.txt"), ReadmeText},
        {QStringLiteral("UserList.dat"), UserListText},
        {QStringLiteral("inidisk.ind"), description},
        {QStringLiteral("ScreenSetings.inr"), QByteArray(1, '\1')},
        {QStringLiteral("Disk1/disk1.id"), DiskTestText},
        {QStringLiteral("Disk1/Unit1/Intro/instruction.txt"), InstructionText},
        {QStringLiteral("Disk1/Unit1/Room/text.txt"), TextText},
        {QStringLiteral("Disk1/Unit1/Room/words.txt"), WordsText},
        {QStringLiteral("Disk1/Unit1/Translate/sentences.txt"), SentencesText},
        {QStringLiteral("Disk1/Unit1/Translate/key.txt"), KeyText},
        {QStringLiteral("Disk1/Unit1/Questions/questions.txt"), QuestionsText},
    };
    for (const auto &[name, bytes] : files) {
        if (const auto outcome = written(course, name, bytes); !outcome)
            return outcome;
    }
    // No file of the table lies in the pupil's folder, so `written` would not create it.
    if (!course.mkpath(QStringLiteral("Pupils/Proba")))
        return Outcome::failure(QStringLiteral("Не удалось создать папку ученика в «%1».").arg(folder));

    // Without the Subdirectories flag only files directly in BitMap are copied.
    QDirIterator pictures(sample.filePath(QStringLiteral("BitMap")), QDir::Files);
    while (pictures.hasNext()) {
        // next() must come before fileName(), which names the entry that next() has just moved to.
        const QString picture = pictures.next();
        if (const auto outcome = copied(picture, course.filePath(QStringLiteral("BitMap/") + pictures.fileName())); !outcome)
            return outcome;
    }
    const QString menuSound = sample.filePath(QStringLiteral("error.WAV"));
    // The sound is optional: a sample without it still gives a finished course, while one without
    // BitMap was refused at the start.
    if (QFileInfo::exists(menuSound))
        return copied(menuSound, course.filePath(QStringLiteral("error.WAV")));
    return Outcome(std::monostate{});
}

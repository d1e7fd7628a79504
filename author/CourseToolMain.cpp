// The course author's tool:
//   mirvell-course check [--format=json] [FOLDER]   every fault of the course at once
//   mirvell-course check --classroom [--teacher] [--format=json] [FOLDER]
//                                                   what the programs need of a shared folder
//   mirvell-course speak [--voice=VOICE] [FOLDER]   the missing sounds, made with espeak-ng
//   mirvell-course new FOLDER                       a small course to start from
//   mirvell-course add [--section N] KIND [VARIANT] TITLE [FOLDER]
//                                                   an exercise with starter material
//   mirvell-course edit [FOLDER]                    the course editor's window
// The folder is the current one unless named. Exit status: 0 done (check: no fault), 1 not,
// 2 a wrong command line.

#include "AddExercise.h"
#include "CheckReport.h"
#include "ClassroomCheck.h"
#include "ClassroomReport.h"
#include "CourseCheck.h"
#include "CourseEditorWindow.h"
#include "CourseSpeech.h"
#include "ExerciseKinds.h"
#include "NewCourse.h"
#include "ProgramInformation.h"
#include "RussianQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Handed to answerHelpOrVersion() by main(). The options are matched by hand in main(), add() and
// edit(), so a change to them there needs its line here as well.
constexpr std::string_view Usage =
    "Использование: mirvell-course check [--format=json] [ПАПКА]\n"
    "               mirvell-course check --classroom [--teacher] [--format=json] [ПАПКА]\n"
    "               mirvell-course speak [--voice=ГОЛОС] [ПАПКА]\n"
    "               mirvell-course new ПАПКА\n"
    "               mirvell-course add [--section N] ВИД [ВАРИАНТ] НАЗВАНИЕ [ПАПКА]\n"
    "               mirvell-course edit [ПАПКА]\n"
    "Инструмент автора курса MirvellEnglish. ПАПКА — папка курса, по умолчанию текущая.\n"
    "\n"
    "  check   проверяет весь курс: файл курса, описание дисков, список учеников, настройки,\n"
    "          рисунки меню и материал каждого упражнения со всеми звуками и рисунками;\n"
    "          перечисляет все ошибки (файл, строка, что не так). Код выхода 0 — ошибок нет.\n"
    "          --format=json  находки одним документом JSON (у каждой ошибки — файл,\n"
    "                         строка, раздел и упражнение)\n"
    "          --classroom    вместо курса проверяет папку курса в компьютерном классе\n"
    "                         (на сетевом диске) под этой учётной записью: в своей папке\n"
    "                         для пробы, которую потом убирает, — создание файла, только\n"
    "                         если его нет, жёсткие ссылки, замену файла переименованием,\n"
    "                         запись на диск, блокировку, группу и права новых файлов,\n"
    "                         часы сервера; затем запись в папки учеников. Что не работает,\n"
    "                         называет с командой, которая это исправит.\n"
    "          --teacher      с --classroom: ещё и то, что нужно учителю (писать в папку\n"
    "                         курса: список учеников, его блокировка, сроки сдачи)\n"
    "  speak   делает недостающие звуки текстов, словарей и предложений программой espeak-ng;\n"
    "          звук, который уже есть (например, записанный автором), не трогает.\n"
    "          --voice=ГОЛОС  голос espeak-ng для английского (по умолчанию en-gb)\n"
    "  new     создаёт в новой папке небольшой курс с комментариями, который check принимает.\n"
    "  add     добавляет упражнение вида ВИД (1–22; вариант — словом после номера: 14 dictation)\n"
    "          с названием НАЗВАНИЕ в конец последнего раздела: своя папка на диске 1 курса\n"
    "          и файлы материала с примерами и комментариями о строках. check их принимает;\n"
    "          звуки, которых ещё нет, сделает speak.\n"
    "          --section N  в конец раздела N\n"
    "  edit    открывает редактор курса: разделы и упражнения, материал каждого упражнения\n"
    "          в форме по его виду, звуки и рисунки без имён файлов, проверка при сохранении.\n"
    "\n"
    "  --help     эта справка\n"
    "  --version  версия программы\n";

// Writes UTF-8 whatever the locale is. The flush after each text lets progress appear as it
// happens and keeps the order when stdout and stderr go to the same place.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Returns the exit status 2 itself, so that a caller can tell the fault and leave in one
// statement.
int wrongCommandLine(const QString &what)
{
    print(stderr, QStringLiteral("mirvell-course: %1\nСправка: mirvell-course --help\n").arg(what));
    return 2;
}

// Into the course folder, where the course's paths start, as the course's programs run.
bool enterCourse(const QString &folder)
{
    // This moves the whole process, and a relative folder is taken from where it stands now:
    // entering "course" twice would look for "course/course".
    if (QDir::setCurrent(folder))
        return true;
    print(stderr, QStringLiteral("Папки курса «%1» нет.\n").arg(folder));
    return false;
}

// The installed sample course, or the demo course of a build tree.
QString sampleCourse()
{
    // Both places are reckoned from the program's own folder, not from the current one, so the
    // result holds wherever the command is run. A program in /usr/lib/x, for example, looks in
    // /usr/share/mirvell-english/course. The second place is returned without a look whether it
    // exists.
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(here.filePath(QStringLiteral("../../share/mirvell-english/course")));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(here.filePath(QStringLiteral("../demo")));
}

int check(const QString &folder, bool json)
{
    // A missing folder is reported as a fault like the others, so that with --format=json the
    // output is a JSON report in this case too.
    CourseCheck found;
    if (QDir::setCurrent(folder))
        found = checkCourse();
    else
        found.faults.push_back({.file = folder, .what = QStringLiteral("Папки «%1» нет.").arg(folder)});
    if (json)
        std::fputs(checkReportJson(found, folder).constData(), stdout);
    else
        print(stdout, checkReportText(found, folder));
    // Warnings do not change the status. isCourse starts as false, so a folder that could not be
    // entered gives 1 as well.
    return found.isCourse && found.faults.empty() ? 0 : 1;
}

int checkClassroomFolder(const QString &folder, ClassroomRole role, bool json)
{
    // Unlike check(), a missing folder ends here with a message on stderr and no report, in either
    // format.
    if (!QDir::setCurrent(folder)) {
        print(stderr, QStringLiteral("Папки курса «%1» нет.\n").arg(folder));
        return 1;
    }
    const ClassroomCheck found = checkClassroom(role);
    if (json)
        std::fputs(classroomReportJson(found, folder).constData(), stdout);
    else
        print(stdout, classroomReportText(found, folder));
    return found.passed() ? 0 : 1;
}

// The program and the voice are looked for before the course is entered: when either is missing,
// one message says so and no sound is begun.
int speak(const QString &folder, const SpeechVoices &voices)
{
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (speaker.isEmpty()) {
        print(stderr, QStringLiteral("Не найдена программа espeak-ng: установите её (sudo apt install espeak-ng).\n"));
        return 1;
    }
    if (!speakerHasVoice(speaker, voices.english)) {
        print(stderr, QStringLiteral("У espeak-ng нет голоса «%1» (голоса: espeak-ng --voices).\n").arg(voices.english));
        return 1;
    }
    if (!enterCourse(folder))
        return 1;
    // The last parameter is left at its default, ExistingSounds::Kept, so this command does not
    // replace sounds that are already there. The callback prints each sound as soon as it is made.
    const CourseSpeech speech = speakCourse(speaker, voices, [](const QString &sound) {
        print(stdout, QStringLiteral("Сделан звук «%1»\n").arg(sound));
    });
    // The faults go to stderr and the totals to stdout, so the two can be sent to different
    // places. Sounds made before or after a fault still count, though the status is then 1.
    for (const CourseFault &fault : speech.faults)
        print(stderr, fault.what + u'\n');
    print(stdout, QStringLiteral("Сделано звуков: %1, оставлено как есть: %2, ошибок: %3.\n")
                      .arg(speech.made)
                      .arg(speech.kept)
                      .arg(speech.faults.size()));
    return speech.faults.empty() ? 0 : 1;
}

// The folder is passed on as it was typed and not entered, so a relative one is meant from the
// current folder, as it is in the command that the message suggests.
int makeNew(const QString &folder)
{
    const auto laidOut = layOutNewCourse(folder, sampleCourse());
    if (!laidOut) {
        print(stderr, laidOut.error() + u'\n');
        return 1;
    }
    print(stdout, QStringLiteral("Курс создан в «%1». Проверьте его: mirvell-course check %1\n").arg(folder));
    return 0;
}

// The kind of `add`: a number of the table of exercise kinds.
std::optional<std::uint8_t> requestedKind(const QString &argument)
{
    bool numeric = false;
    const uint number = argument.toUInt(&numeric);
    // The range is checked before the number is narrowed to a byte: 257 would otherwise turn into
    // 1 and pass as a kind. Words and negative numbers already fail in toUInt().
    if (numeric && number <= 255 && isExerciseKind(static_cast<std::uint8_t>(number)))
        return static_cast<std::uint8_t>(number);
    return std::nullopt;
}

// Works in two steps: the loop takes out --section, wherever it stands, and the words left over
// are then read by position as kind, variant if there is one, title and folder.
int add(const QStringList &arguments)
{
    QStringList words;
    // 0 means that no section was asked for. The loop refuses numbers below 1, so a typed 0 cannot
    // be mistaken for it.
    int section = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--section" || argument.startsWith(u"--section=")) {
            // Takes both "--section=3" and "--section 3"; the second form steps i over the number
            // so that it does not become a word. At the end of the line value() gives an empty
            // string, which fails as a number just below.
            const QString number = argument.contains(u'=') ? argument.section(u'=', 1) : arguments.value(++i);
            bool numeric = false;
            section = number.toInt(&numeric);
            if (!numeric || section < 1)
                return wrongCommandLine(QStringLiteral("после --section нужен номер раздела от 1, а не «%1».").arg(number));
        } else if (argument.startsWith(u'-')) {
            // This also refuses a title or folder that begins with a dash.
            return wrongCommandLine(QStringLiteral("неизвестный параметр «%1» команды add.").arg(argument));
        } else {
            words << argument;
        }
    }
    if (words.isEmpty())
        return wrongCommandLine(QStringLiteral("команде add нужны вид упражнения и его название."));
    const auto kind = requestedKind(words.takeFirst());
    if (!kind)
        return wrongCommandLine(QStringLiteral("вид упражнения — номер от %1 до %2.").arg(FirstExerciseKind).arg(LastExerciseKind));
    ExerciseRequest request{.kind = *kind, .section = section};
    // A word after the kind that names one of its variants is that variant, never a title.
    const QByteArray variant = words.value(0).toLatin1();
    // The words "14 dictation Pets" leave "Pets" as the title once the variant is taken. A word
    // that is no variant of this kind stays and is read as the title. The view points into
    // `variant`, which therefore has to be a variable that outlives the call.
    if (!words.isEmpty() && exerciseVariant(*kind, std::string_view(variant.constData(), std::size_t(variant.size()))))
        request.variant = words.takeFirst();
    if (words.isEmpty() || words.first().trimmed().isEmpty())
        return wrongCommandLine(QStringLiteral("команде add нужно название упражнения."));
    // What remains here is the title and at most one folder, so anything from the third word on is
    // too much.
    if (words.size() > 2)
        return wrongCommandLine(QStringLiteral("лишние параметры команды add: %1.").arg(words.mid(2).join(QStringLiteral(", "))));
    request.title = words.first();
    // Entered only after the whole command line has been accepted, and before addExercise(), which
    // is given no folder.
    if (!enterCourse(words.value(1, QStringLiteral("."))))
        return 1;

    const auto added = addExercise(request);
    if (!added) {
        print(stderr, added.error() + u'\n');
        return 1;
    }
    const AddedExercise &exercise = added.value();
    // The section and number come from the result and not from the request, whose section may
    // still be 0.
    QString text = QStringLiteral("Упражнение «%1» (вид %2%3) добавлено в раздел %4 под номером %5.\n")
                       .arg(request.title)
                       .arg(request.kind)
                       .arg(request.variant.isEmpty() ? QString() : QStringLiteral(", вариант %1").arg(request.variant))
                       .arg(exercise.section)
                       .arg(exercise.number);
    // A reference is 0 when there is none, so this sentence appears only for an exercise that was
    // given one.
    if (exercise.reference > 0)
        text += QStringLiteral("Оно слушает запись ученика из упражнения %1 этого раздела (\"reference\": %1).\n")
                    .arg(exercise.reference);
    text += QStringLiteral("Материал: папка «%1», файлы %2 — впишите в них свой вместо примеров.\n")
                .arg(exercise.folder, exercise.files.join(QStringLiteral(", ")));
    if (exercise.soundsToMake)
        text += QStringLiteral("Звуки, которые называет материал, сделает команда: mirvell-course speak\n");
    print(stdout, text + QStringLiteral("Проверьте курс: mirvell-course check\n"));
    return 0;
}

// The editor needs a window system, which the other commands do without.
int edit(int argc, char **argv)
{
    // The application object has to exist before the translations are installed and a window is
    // opened. It takes Qt's own options, such as -style, out of the arguments, so these do not
    // reach the check for unknown ones below.
    QApplication application(argc, argv);
    installRussianQtTranslations(application);
    QApplication::setApplicationName(QStringLiteral("mirvell-course"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-course-editor"));
    // Skips the program's name and the word "edit".
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    for (const QString &argument : arguments) {
        if (argument.startsWith(u'-'))
            return wrongCommandLine(QStringLiteral("неизвестный параметр «%1» команды edit.").arg(argument));
    }
    if (arguments.size() > 1)
        return wrongCommandLine(QStringLiteral("указано несколько папок: %1.").arg(arguments.join(QStringLiteral(", "))));
    // With no folder named, the editor is given an empty string, not the "." that the other
    // commands fall back on.
    return runCourseEditor(arguments.value(0), sampleCourse());
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before any application object is made, so the help and the version need neither a
    // window system nor a course.
    if (const auto answered = answerHelpOrVersion(argc, argv, Usage))
        return *answered;
    // A process can have only one application object. The editor needs a QApplication, so it
    // branches off before the QCoreApplication of the other commands is created.
    if (argc >= 2 && std::string_view(argv[1]) == "edit")
        return edit(argc, argv);
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return wrongCommandLine(QStringLiteral("не указана команда: check, speak, new или add."));
    const QString command = arguments.takeFirst();
    // add() reads its own arguments: its several words and the separate number after --section do
    // not fit the loop below, which takes each plain word for a folder.
    if (command == u"add")
        return add(arguments);

    bool json = false;
    bool classroom = false;
    bool teacher = false;
    SpeechVoices voices;
    QStringList folders;
    // Each option is tied to its command, so "speak --format=json" falls through to the branch for
    // unknown options. When --format is given twice, the last one counts.
    for (const QString &argument : std::as_const(arguments)) {
        if (command == u"check" && argument == u"--format=json")
            json = true;
        else if (command == u"check" && argument == u"--format=text")
            json = false;
        else if (command == u"check" && argument == u"--classroom")
            classroom = true;
        else if (command == u"check" && argument == u"--teacher")
            teacher = true;
        else if (command == u"speak" && argument.startsWith(u"--voice=") && argument.size() > 8)
            voices.english = argument.mid(8);
        else if (argument.startsWith(u'-'))
            return wrongCommandLine(QStringLiteral("неизвестный параметр «%1» команды %2.").arg(argument, command));
        else
            folders << argument;
    }
    if (folders.size() > 1)
        return wrongCommandLine(QStringLiteral("указано несколько папок: %1.").arg(folders.join(QStringLiteral(", "))));
    // The current folder stands in when none is named. `folders` itself stays empty, which is how
    // the command new can still tell that its folder is missing.
    const QString folder = folders.value(0, QStringLiteral("."));
    // Only check can have set `teacher`, so other commands do not come to this message.
    if (teacher && !classroom)
        return wrongCommandLine(QStringLiteral("--teacher уточняет проверку --classroom и без неё не бывает."));
    // Has to stand before the plain check, whose condition is true for --classroom too.
    if (command == u"check" && classroom)
        return checkClassroomFolder(folder, teacher ? ClassroomRole::Teacher : ClassroomRole::Pupil, json);
    if (command == u"check")
        return check(folder, json);
    if (command == u"speak")
        return speak(folder, voices);
    if (command == u"new") {
        if (folders.isEmpty())
            return wrongCommandLine(QStringLiteral("команде new нужна папка нового курса."));
        return makeNew(folder);
    }
    return wrongCommandLine(QStringLiteral("неизвестная команда «%1»: нужна check, speak, new или add.").arg(command));
}

// The course author's tool:
//   mirvell-course check [--format=json] [FOLDER]   every fault of the course at once
//   mirvell-course speak [--voice=VOICE] [FOLDER]   the missing sounds, made with espeak-ng
//   mirvell-course new FOLDER                       a small course to start from
// The folder is the current one unless named. Exit status: 0 done (check: no fault), 1 not,
// 2 a wrong command line.

#include "CheckReport.h"
#include "CourseCheck.h"
#include "CourseSpeech.h"
#include "NewCourse.h"
#include "ProgramInformation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Использование: mirvell-course check [--format=json] [ПАПКА]\n"
    "               mirvell-course speak [--voice=ГОЛОС] [ПАПКА]\n"
    "               mirvell-course new ПАПКА\n"
    "Инструмент автора курса MirvellEnglish. ПАПКА — папка курса, по умолчанию текущая.\n"
    "\n"
    "  check   проверяет весь курс: файл курса, описание дисков, список учеников, настройки,\n"
    "          рисунки меню и материал каждого упражнения со всеми звуками и рисунками;\n"
    "          перечисляет все ошибки (файл, строка, что не так). Код выхода 0 — ошибок нет.\n"
    "          --format=json  находки одним документом JSON\n"
    "  speak   делает недостающие звуки текстов, словарей и предложений программой espeak-ng;\n"
    "          звук, который уже есть (например, записанный автором), не трогает.\n"
    "          --voice=ГОЛОС  голос espeak-ng для английского (по умолчанию en-gb)\n"
    "  new     создаёт в новой папке небольшой курс с комментариями, который check принимает.\n"
    "\n"
    "  --help     эта справка\n"
    "  --version  версия программы\n";

// Written as UTF-8 bytes whatever the locale. The flush shows each progress line at once and keeps
// the output in order when both streams go to the same place.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Returns the exit status, so that main can report and leave in one statement.
int wrongCommandLine(const QString &what)
{
    print(stderr, QStringLiteral("mirvell-course: %1\nСправка: mirvell-course --help\n").arg(what));
    return 2;
}

// Into the course folder, where the course's paths start, as the course's programs run.
bool enterCourse(const QString &folder)
{
    if (QDir::setCurrent(folder))
        return true;
    print(stderr, QStringLiteral("Папки курса «%1» нет.\n").arg(folder));
    return false;
}

// The installed sample course, or the demo course of a build tree.
QString sampleCourse()
{
    // Needs the QCoreApplication to exist already. The path starts at the program's own folder,
    // not the current one: a program in /usr/lib/mirvell would look in
    // /usr/share/mirvell-english/course. The fallback is returned without a test that it is there.
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(here.filePath(QStringLiteral("../../share/mirvell-english/course")));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(here.filePath(QStringLiteral("../demo")));
}

int check(const QString &folder, bool json)
{
    // A folder that can't be entered becomes a fault in an otherwise empty result. It then goes
    // through the same report as other findings, so a tool that asked for JSON still gets a JSON
    // document.
    CourseCheck found;
    if (QDir::setCurrent(folder))
        found = checkCourse();
    else
        found.faults.push_back({folder, 0, QStringLiteral("Папки «%1» нет.").arg(folder)});
    // The JSON is UTF-8 already and indented output ends with a line feed, so it goes out as it
    // is.
    if (json)
        std::fputs(checkReportJson(found, folder).constData(), stdout);
    else
        print(stdout, checkReportText(found, folder));
    return found.isCourse && found.faults.empty() ? 0 : 1;
}

int speak(const QString &folder, const SpeechVoices &voices)
{
    // The program and the voice are checked before the course is entered, so neither failure
    // touches the course. The path found is absolute and thus stays valid after the current folder
    // changes.
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (speaker.isEmpty()) {
        print(stderr, QStringLiteral("Не найдена программа espeak-ng: установите её (sudo apt install espeak-ng).\n"));
        return 1;
    }
    if (!speakerHasVoice(speaker, voices.english)) {
        print(stderr, QStringLiteral("У espeak-ng нет голоса «%1» (голоса: espeak-ng --voices).\n").arg(voices.english));
        return 1;
    }
    // Must come before speakCourse, which reads the course and resolves its paths in the current
    // folder.
    if (!enterCourse(folder))
        return 1;
    const CourseSpeech speech = speakCourse(speaker, voices, [](const QString &sound) {
        print(stdout, QStringLiteral("Сделан звук «%1»\n").arg(sound));
    });
    // Faults go to stderr after the last sound, apart from the progress and the summary on stdout.
    // One fault is enough for status 1, even if other sounds were made.
    for (const CourseFault &fault : speech.faults)
        print(stderr, fault.what + u'\n');
    print(stdout, QStringLiteral("Сделано звуков: %1, оставлено как есть: %2, ошибок: %3.\n")
                      .arg(speech.made)
                      .arg(speech.kept)
                      .arg(speech.faults.size()));
    return speech.faults.empty() ? 0 : 1;
}

int makeNew(const QString &folder)
{
    // The current folder is left as it is, so a relative name is taken from where the user started
    // the tool.
    const auto laidOut = layOutNewCourse(folder, sampleCourse());
    if (!laidOut) {
        print(stderr, laidOut.error() + u'\n');
        return 1;
    }
    // The single argument fills both places marked %1, the message and the command to copy.
    print(stdout, QStringLiteral("Курс создан в «%1». Проверьте его: mirvell-course check %1\n").arg(folder));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Answered before the application object is made and before the arguments are examined; the
    // value it holds is the exit status.
    if (const auto answered = answerHelpOrVersion(argc, argv, Usage))
        return *answered;
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return wrongCommandLine(QStringLiteral("не указана команда: check, speak или new."));
    const QString command = arguments.takeFirst();

    // If both formats are given, the later one wins.
    bool json = false;
    SpeechVoices voices;
    QStringList folders;
    for (const QString &argument : std::as_const(arguments)) {
        // An option is known only to its own command, so "speak --format=json" falls through to
        // the unknown option below. The prefix "--voice=" has 8 characters: "--voice=en-us" gives
        // "en-us", while a bare "--voice=" is refused as unknown rather than taken as an empty
        // voice.
        if (command == u"check" && argument == u"--format=json")
            json = true;
        else if (command == u"check" && argument == u"--format=text")
            json = false;
        else if (command == u"speak" && argument.startsWith(u"--voice=") && argument.size() > 8)
            voices.english = argument.mid(8);
        else if (argument.startsWith(u'-'))
            return wrongCommandLine(QStringLiteral("неизвестный параметр «%1» команды %2.").arg(argument, command));
        else
            folders << argument;
    }
    // The command's name is not judged until the end, so with a mistyped command a bad option or a
    // second folder is what gets reported first.
    if (folders.size() > 1)
        return wrongCommandLine(QStringLiteral("указано несколько папок: %1.").arg(folders.join(QStringLiteral(", "))));
    const QString folder = folders.value(0, QStringLiteral("."));
    if (command == u"check")
        return check(folder, json);
    if (command == u"speak")
        return speak(folder, voices);
    if (command == u"new") {
        // Tests the list and not `folder`, which has already fallen back to "."; a new course must
        // not land in the current folder by default.
        if (folders.isEmpty())
            return wrongCommandLine(QStringLiteral("команде new нужна папка нового курса."));
        return makeNew(folder);
    }
    return wrongCommandLine(QStringLiteral("неизвестная команда «%1»: нужна check, speak или new.").arg(command));
}

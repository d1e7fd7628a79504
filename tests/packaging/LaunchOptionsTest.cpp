/*
 * Checks how the launcher picks a scale for the screen and how it reads its command line and
 * environment. Each test walks a table of cases, and its failure messages name the case.
 * courseScaleFor is tried on screen sizes alone; readLaunchOptions gets its arguments and an
 * environment built by the test, and returns either the options or an error text. The accepted
 * cases compare the resulting fields, the refused ones only the beginning of the message.
 */
#include "LaunchOptions.h"
#include "ScreenScale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenScale, TheLargestQuarterStepAtWhichTheCourseFits)
{
    struct Case {
        QSize screen;
        double scale;
    };
    // The smaller of width / 800 and height / 600, rounded down to a quarter and never below 1.
    // For 1920x1080 that is min(2.4, 1.8) = 1.8, so 1.75; for 1000x600 the height holds it at 1.0.
    // Quarters are exact in binary, so the doubles can be compared with EXPECT_EQ.
    const Case cases[] = {
        {{800, 600}, 1.0},   {{640, 480}, 1.0},   {{1024, 768}, 1.25}, {{1366, 768}, 1.25},
        {{1280, 1024}, 1.5}, {{1920, 1080}, 1.75}, {{1920, 1200}, 2.0}, {{2560, 1440}, 2.25},
        {{3840, 2160}, 3.5}, {{1000, 600}, 1.0},  {{799, 599}, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(courseScaleFor(c.screen), c.scale) << c.screen.width() << "x" << c.screen.height();
}

TEST(LaunchOptions, TheCommandLineWinsOverTheEnvironment)
{
    using Scale = LaunchOptions::Scale;
    struct Case {
        const char *what;
        QStringList arguments;
        QStringList environment; // NAME=value
        QString folder;
        Scale scale;
        double factor;
        // Tells a scale that was asked for from the default: the first and last rows agree in
        // scale and factor and differ only here.
        bool chosen;
    };
    const Case cases[] = {
        {"nothing given", {}, {}, {}, Scale::Auto, 1.0, false},
        {"a bare folder", {"/srv/course"}, {}, "/srv/course", Scale::Auto, 1.0, false},
        {"--course", {"--course", "/srv/a"}, {"MIRVELL_COURSE=/srv/b"}, "/srv/a", Scale::Auto, 1.0, false},
        {"--course=", {"--course=/srv/a"}, {}, "/srv/a", Scale::Auto, 1.0, false},
        {"the variable", {}, {"MIRVELL_COURSE=/srv/b"}, "/srv/b", Scale::Auto, 1.0, false},
        {"scale off", {"--scale", "off"}, {}, {}, Scale::Off, 1.0, true},
        {"scale fixed", {"--scale=1.5"}, {"MIRVELL_SCALE=off"}, {}, Scale::Fixed, 1.5, true},
        {"scale from the variable", {}, {"MIRVELL_SCALE=2"}, {}, Scale::Fixed, 2.0, true},
        {"scale auto, said", {"--scale", "AUTO"}, {}, {}, Scale::Auto, 1.0, true},
    };
    for (const Case &c : cases) {
        // Starts empty, so variables set on the machine that runs the tests can't change a result.
        QProcessEnvironment environment;
        // Splits at the first equals sign only; a value that holds another one is kept whole.
        for (const QString &pair : c.environment)
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const auto options = readLaunchOptions(c.arguments, environment);
        ASSERT_TRUE(options) << c.what << ": " << options.error().toStdString();
        EXPECT_EQ(options.value().courseFolder, c.folder) << c.what;
        EXPECT_EQ(options.value().scale, c.scale) << c.what;
        EXPECT_EQ(options.value().fixedScale, c.factor) << c.what;
        EXPECT_EQ(options.value().scaleChosen, c.chosen) << c.what;
    }
}

TEST(LaunchOptions, AnUnknownOptionOrABadScaleIsToldInRussian)
{
    struct Case {
        QStringList arguments;
        QStringList environment;
        const char *message;
    };
    // A number can be refused too: 0.5 is too small and 9 too large. The last row shows that a bad
    // value from the variable is refused with the same wording as one from the command line.
    const Case cases[] = {
        {{"--fullscreen"}, {}, "Неизвестный параметр «--fullscreen»"},
        {{"--scale", "huge"}, {}, "Масштаб «huge» не подходит"},
        {{"--scale=0.5"}, {}, "Масштаб «0.5» не подходит"},
        {{"--scale=9"}, {}, "Масштаб «9» не подходит"},
        {{}, {"MIRVELL_SCALE=x2"}, "Масштаб «x2» не подходит"},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        for (const QString &pair : c.environment)
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const auto options = readLaunchOptions(c.arguments, environment);
        ASSERT_FALSE(options) << c.message;
        EXPECT_TRUE(options.error().startsWith(QString::fromUtf8(c.message))) << options.error().toStdString();
    }
}

TEST(LaunchOptions, AnExerciseToTryIsWrittenSectionDotExercise)
{
    struct Case {
        QStringList arguments;
        // Also empty in the row without --try, which is accepted; what marks a refusal is a
        // non-empty message.
        std::optional<ExercisePlace> trial; // none: refused
        const char *message;                // the refusal's beginning
    };
    // Both numbers start at 1, and leading zeros are allowed, so 01.02 is exercise 1.2. A value
    // beginning with a dash is still taken as the value of --try, as the message for -1.2 shows.
    // The last row's section number is too large for a 32-bit int and has to be refused, not
    // wrapped round.
    const Case cases[] = {
        {{"--try", "2.3"}, ExercisePlace{2, 3}, ""},
        {{"--try=4.6", "--course", "/srv/a"}, ExercisePlace{4, 6}, ""},
        {{"--try", "12.10"}, ExercisePlace{12, 10}, ""},
        {{"--try", "01.02"}, ExercisePlace{1, 2}, ""},
        {{}, std::nullopt, nullptr},
        {{"--try"}, std::nullopt, "После --try нужно упражнение"},
        {{"--try="}, std::nullopt, "После --try нужно упражнение"},
        {{"--try", "2"}, std::nullopt, "Упражнение «2» указано неверно"},
        {{"--try", "2."}, std::nullopt, "Упражнение «2.» указано неверно"},
        {{"--try", "0.1"}, std::nullopt, "Упражнение «0.1» указано неверно"},
        {{"--try", "1.0"}, std::nullopt, "Упражнение «1.0» указано неверно"},
        {{"--try", "-1.2"}, std::nullopt, "Упражнение «-1.2» указано неверно"},
        {{"--try", "2.3.1"}, std::nullopt, "Упражнение «2.3.1» указано неверно"},
        {{"--try", "2,3"}, std::nullopt, "Упражнение «2,3» указано неверно"},
        {{"--try", " 2.3"}, std::nullopt, "Упражнение « 2.3» указано неверно"},
        {{"--try", "два.три"}, std::nullopt, "Упражнение «два.три» указано неверно"},
        {{"--try", "9999999999.1"}, std::nullopt, "Упражнение «9999999999.1» указано неверно"},
    };
    for (const Case &c : cases) {
        const QString what = c.arguments.join(u' ');
        const auto options = readLaunchOptions(c.arguments, QProcessEnvironment());
        // The pointer is tested before it is read, since the row without arguments has a null
        // message; null and empty both mean that the arguments are accepted.
        if (c.message && *c.message) {
            ASSERT_FALSE(options) << qPrintable(what);
            EXPECT_TRUE(options.error().startsWith(QString::fromUtf8(c.message))) << qPrintable(options.error());
            continue;
        }
        ASSERT_TRUE(options) << qPrintable(what) << ": " << qPrintable(options.error());
        EXPECT_EQ(options.value().trial, c.trial) << qPrintable(what);
        if (c.trial) {
            // The text is built from the numbers, not kept from the argument: 01.02 comes back as
            // 1.2.
            EXPECT_EQ(options.value().trial->text(), QStringLiteral("%1.%2").arg(c.trial->section).arg(c.trial->exercise));
        }
        EXPECT_TRUE(options.value().programArguments.isEmpty()) << "the launcher hands the try on itself";
    }
}

} // namespace

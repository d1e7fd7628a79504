/*
 * Builds the surroundings a shell test needs: a temporary course with generated pictures, reset
 * fake modules, and recorders in place of message boxes and sounds. The constructor makes the
 * prompt dialog at once, while the main window waits for the first form() or startedForm(). Tests
 * queue pupils and settings in between, since start-up consumes them.
 */
#include "ShellFixture.h"

#include "Bitmaps.h"
#include "ExerciseKinds.h"
#include "Sound.h"
#include "WindowHandle.h"

#include <QImage>

namespace {

QStringList pictureNames()
{
    QStringList names;
    names << QStringLiteral("00"); // the sections'
    // The number is padded to two digits, so kind 7 gives "07".
    for (const ExerciseKind &row : ExerciseKinds)
        names << QStringLiteral("%1").arg(row.kind, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("100") << QStringLiteral("NoExecut") << QStringLiteral("Vieving")
          << QStringLiteral("Reject") << QStringLiteral("NoReject") << QStringLiteral("2") << QStringLiteral("3")
          << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("VievingInstr");
    return names;
}

} // namespace

ShellTest::ShellTest()
    : fakes(FakeModules::instance()),
      m_boxGuard(platform::messageBoxBackend(),
                 [this](const platform::MessageBoxRequest &request) {
                     boxes.push_back(request);
                     return platform::MessageBoxOk;
                 }),
      m_soundGuard(platform::soundBackend(), [this](const QString &name) { sounds.push_back(name); })
{
    // The fakes are one shared instance, so calls and answers from an earlier test have to go
    // first.
    fakes.reset();
    platform::clearBitmapCache();
    int hue = 0;
    for (const QString &name : pictureNames()) {
        // The round trip through rgb() matters: QColor's comparison also looks at the colour
        // model, so an HSV colour would not equal one read from a picture.
        const QColor colour(QColor::fromHsv(hue, 200, 200).rgb());
        // Steps of 11 share no factor with 360, so a hue comes back only after 360 pictures.
        hue = (hue + 11) % 360;
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = QStringLiteral("BitMap/") + name + QStringLiteral(".bmp");
        course.makeFolder(QStringLiteral("BitMap"));
        picture.save(course.filePath(path), "BMP");
        // The key uses the backslash of course paths, although the file was saved under a forward
        // slash.
        m_colours.insert(QStringLiteral("BitMap\\") + name + QStringLiteral(".bmp"), colour);
    }
    writeSettings("\x01");
    m_dialog = std::make_unique<TDlgOkCancel>();
}

ShellTest::~ShellTest()
{
    // The window goes first, while the dialog, the fakes and the recorders still stand, because
    // its destruction runs the shutdown sequence.
    m_form.reset();
    m_dialog.reset();
    platform::clearBitmapCache();
}

QColor ShellTest::colourOf(const QString &coursePath) const
{
    return m_colours.value(coursePath);
}

void ShellTest::chooseUser(const QString &folder, const QString &name, std::uint8_t orderStrict)
{
    fakes.userDialogAnswers.push_back({0, FakeModules::user(folder, name, orderStrict)});
}

void ShellTest::writeSettings(const QByteArray &bytes)
{
    course.writeFile(QStringLiteral("ScreenSetings.inr"), bytes);
}

FormMainParts ShellTest::form()
{
    if (!m_form)
        m_form = std::make_unique<TFormMain>();
    return FormMainParts(*m_form);
}

FormMainParts ShellTest::startedForm()
{
    form().FormShow();
    return form();
}

PromptDialogParts ShellTest::dialog()
{
    return PromptDialogParts(*m_dialog);
}

std::string ShellTest::handleOfForm() const
{
    return std::to_string(platform::handleOf(m_form.get()));
}

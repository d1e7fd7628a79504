/*
 * Loads Qt's own Russian texts into the application, and keeps the last used folder for each
 * program and purpose in one settings store that reading and writing share.
 */
#include "RussianQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

void installRussianQtTranslations(QCoreApplication &application)
{
    // The application owns it, as an installed translator must outlive this call; one that fails
    // to load is deleted at once.
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

QSettings &folderSettings()
{
    static QSettings settings(QStringLiteral("MirvellEnglish"), QStringLiteral("folders"));
    return settings;
}

} // namespace

QString lastUsedFolder(const QString &purpose, const QString &fallback)
{
    const QString folder = folderSettings().value(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), purpose)).toString();
    // A remembered folder that has since gone gives way to the fallback.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void rememberUsedFolder(const QString &purpose, const QString &fileOrFolder)
{
    const QFileInfo chosen(fileOrFolder);
    // For a file, even one not yet written, the folder holding it is kept.
    const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
    folderSettings().setValue(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), purpose), folder);
}

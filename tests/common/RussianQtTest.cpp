/*
 * Checks that Qt's standard buttons carry Russian texts once the translations are installed, and
 * that the folder remembered for a file dialog is kept separately for each purpose.
 */
#include "RussianQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt's own buttons, as a file dialog or a message box shows them, speak Russian.
TEST(RussianQt, QtsOwnButtonsSpeakRussian)
{
    installRussianQtTranslations(*QCoreApplication::instance());
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Открыть"));
}

TEST(RussianQt, AFileDialogStartsInTheFolderLastUsedForItsPurpose)
{
    QTemporaryDir home;
    // Set before the first lookup, so that the test's configuration folder is a fresh one that
    // goes away with it.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QTemporaryDir pictures;
    const QString fallback = QStringLiteral("/fallback");
    EXPECT_EQ(lastUsedFolder(QStringLiteral("pictures-of-the-test"), fallback), fallback);
    // A file's path goes in and its folder comes out; cat.png is not created, so the file need not
    // exist.
    rememberUsedFolder(QStringLiteral("pictures-of-the-test"), pictures.filePath(QStringLiteral("cat.png")));
    EXPECT_EQ(lastUsedFolder(QStringLiteral("pictures-of-the-test"), fallback), pictures.path());
    EXPECT_EQ(lastUsedFolder(QStringLiteral("tables-of-the-test"), fallback), fallback);
}

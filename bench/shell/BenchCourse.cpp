/*
 * Lays out a scratch course of 32 small pictures and a one-byte settings file, then makes it the
 * current directory for as long as the object lives.
 */
#include "BenchCourse.h"

#include <QDir>
#include <QFile>
#include <QImage>

BenchCourse::BenchCourse() : m_previous(QDir::currentPath())
{
    QDir(m_folder.path()).mkdir(QStringLiteral("BitMap"));
    QStringList names{QStringLiteral("NoExecut"), QStringLiteral("Vieving"), QStringLiteral("Reject"),
                      QStringLiteral("NoReject"), QStringLiteral("2"),      QStringLiteral("3"),
                      QStringLiteral("4"),        QStringLiteral("5"),      QStringLiteral("VievingInstr")};
    // Two digits, padded with a zero: 00, 01, up to 22.
    for (int kind = 0; kind <= 22; ++kind)
        names << QStringLiteral("%1").arg(kind, 2, 10, QLatin1Char('0'));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(90, 160, 220));
    for (const QString &name : names)
        picture.save(QDir(m_folder.path()).filePath(QStringLiteral("BitMap/") + name + QStringLiteral(".bmp")), "BMP");
    QFile settings(QDir(m_folder.path()).filePath(QStringLiteral("ScreenSetings.inr")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("\x01", 1);
    QDir::setCurrent(m_folder.path());
}

BenchCourse::~BenchCourse()
{
    // The body runs before m_folder is destroyed, so the process has left the folder by the time
    // it is removed.
    QDir::setCurrent(m_previous);
}

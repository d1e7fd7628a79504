// Draws the programs' icons into an icon theme folder:
//   MirvellApplicationIcons <folder>   (writes <folder>/<size>x<size>/apps/<name>.png)

#include "ApplicationIcons.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The list starts with the program's own name, so a size of 2 means exactly one folder. Exit
    // code 2 marks wrong usage, 1 a failed write.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: MirvellApplicationIcons <icon theme folder>\n");
        return 2;
    }
    for (const ApplicationIcon &icon : applicationIcons()) {
        // One arg() call fills both places marked %2, so size 48 gives 48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(icon.size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, icon.name);
        // The first failure ends the run; icons written before it stay on disk.
        if (!QDir().mkpath(folder) || !icon.picture.save(file, "PNG")) {
            std::fprintf(stderr, "MirvellApplicationIcons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// The floor of the shell's start-up: a Qt program that shows one 800x600 window, says
// so when it is painted, and ends. With --text the window also shows one line of text, as
// any window that shows words does: the cost of the fonts alone.

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

class PaintedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_said)
            return;
        m_said = true;
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

private:
    bool m_said = false;
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    PaintedWindow window;
    window.resize(800, 600);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *line = new QLabel(QStringLiteral("Пользователь: Иванов Петя"), &window);
        line->adjustSize();
    }
    window.show();
    return QApplication::exec();
}

// The floor of the shell's start-up: a Qt program that shows one 800x600 window, says
// so when it is painted, and ends.

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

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
    window.show();
    return QApplication::exec();
}

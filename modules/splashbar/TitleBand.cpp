/*
 * Paints a gradient band with two lines of text over a window and deletes itself when its timer
 * fires.
 */
#include "TitleBand.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

TitleBand::TitleBand(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int height = 120;
    // Placed once, from the window's present size: in a window 600 high the band starts at 240.
    // Later resizing does not move it.
    setGeometry(0, (window->height() - height) / 2, window->width(), height);
    // The band must be created with new, as deleteLater deletes it. If the window destroys it
    // earlier, the timer call is dropped.
    QTimer::singleShot(ShownMilliseconds, this, &QObject::deleteLater);
}

void TitleBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(40, 120, 200));
    background.setColorAt(1, QColor(20, 80, 160));
    painter.fillRect(rect(), background);

    QFont title(QStringLiteral("Liberation Sans"), 36, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(0, 0, 0, -30), Qt::AlignCenter, QStringLiteral("MIRVELL English"));
    QFont subtitle(QStringLiteral("Liberation Sans"), 14);
    painter.setFont(subtitle);
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(rect().adjusted(0, 60, 0, 0), Qt::AlignCenter, QStringLiteral("Английский язык для школьников"));
}

/*
 * Draws two values over one another: the share of time used as a fill and the voice's level as a
 * strip. The setters store shares of the bar from 0 to 1 and ask for a repaint; painting only
 * reads them.
 */
#include "LevelMeter.h"

#include "ExerciseStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double QuietestDecibels = -48;
// Each new peak lets the bar fall by at most this much, so a word stays visible.
constexpr double FallPerPeak = 0.06;

} // namespace

LevelMeter::LevelMeter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LevelMeter"));
    setMinimumSize(120, 16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Сколько записано из отведённого времени и как громко звучит голос"));
}

// Silence is handled first, as zero has no logarithm. A peak of 0.5 is about -6 dB, so (-6 + 48) /
// 48 puts it near 0.87.
double LevelMeter::barLength(double peak)
{
    if (peak <= 0)
        return 0;
    const double decibels = 20 * std::log10(std::min(peak, 1.0));
    return std::clamp((decibels - QuietestDecibels) / -QuietestDecibels, 0.0, 1.0);
}

void LevelMeter::setPeak(double peak)
{
    // A louder peak shows at once, a quieter one by steps: from 0.80, silence leads to 0.74.
    m_shown = std::max(barLength(peak), m_shown - FallPerPeak);
    update();
}

void LevelMeter::setTimeUsed(double share)
{
    m_timeUsed = std::clamp(share, 0.0, 1.0);
    update();
}

void LevelMeter::clear()
{
    m_shown = 0;
    m_timeUsed = 0;
    update();
}

void LevelMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;
    painter.setPen(QPen(exerciseStyle::softInk(), 1));
    painter.setBrush(exerciseStyle::highlight());
    painter.drawRoundedRect(box, radius, radius);
    if (m_shown <= 0 && m_timeUsed <= 0)
        return;
    QPainterPath bar;
    bar.addRoundedRect(box, radius, radius);
    // Keeps the square-cornered time fill inside the rounded ends.
    painter.setClipPath(bar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(exerciseStyle::accent().lighter(150));
    painter.drawRect(QRectF(box.left(), box.top(), box.width() * m_timeUsed, box.height()));
    // Runs across the whole box, not the strip, so a colour stands for a fixed level.
    QLinearGradient colours(box.topLeft(), box.topRight());
    colours.setColorAt(0, QColor(0x3C, 0xB3, 0x4A));
    colours.setColorAt(0.75, exerciseStyle::sun());
    colours.setColorAt(1, QColor(0xE0, 0x4B, 0x4B));
    painter.setBrush(colours);
    const qreal strip = box.height() * 0.4;
    painter.drawRoundedRect(QRectF(box.left(), box.center().y() - strip / 2, box.width() * m_shown, strip), strip / 2,
                            strip / 2);
}

#pragma once

#include <QWidget>

// The take while it is recorded: the bar fills from the left with the time recorded of the
// time allowed, so that it moves also while the pupil is silent; through its middle, a strip
// shows how loud the voice comes in, on a scale of decibels, so that a quiet voice still
// shows and a shout does not fill it at once. The strip falls back slowly, as a voice meter
// does, so that a word can be seen.
class LevelMeter : public QWidget {
    Q_OBJECT

public:
    explicit LevelMeter(QWidget *parent);

    // The peak of the latest samples, 0 (silence) to 1 (full scale).
    void setPeak(double peak);
    // How much of the time allowed has been recorded, 0 to 1.
    void setTimeUsed(double share);
    void clear();
    double shown() const { return m_shown; }
    double timeUsed() const { return m_timeUsed; }

    // Where a peak stands on the bar: 0 at -48 dB and below, 1 at full scale.
    static double barLength(double peak);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_shown = 0;    // the voice's strip, 0 to 1 of the bar
    double m_timeUsed = 0; // the time's fill, 0 to 1 of the bar
};

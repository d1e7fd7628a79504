#pragma once

#include <QWidget>

// How loud the pupil's voice comes in while it is recorded: a bar that fills from the left,
// on a scale of decibels, so that a quiet voice still shows and a shout does not fill it at
// once. It falls back slowly, as a voice meter does, so that a word can be seen.
class LevelMeter : public QWidget {
    Q_OBJECT

public:
    explicit LevelMeter(QWidget *parent);

    // The peak of the latest samples, 0 (silence) to 1 (full scale).
    void setPeak(double peak);
    void clear();
    double shown() const { return m_shown; }

    // Where a peak stands on the bar: 0 at -48 dB and below, 1 at full scale.
    static double barLength(double peak);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_shown = 0; // 0 to 1 of the bar
};

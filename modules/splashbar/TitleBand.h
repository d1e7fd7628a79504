#pragma once

#include <QWidget>

// The course's title band: shown across the middle of a window for a moment, then gone.
class TitleBand : public QWidget {
    Q_OBJECT

public:
    static constexpr int ShownMilliseconds = 1500;

    explicit TitleBand(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include <QProxyStyle>

// The look of what scrolls in an exercise, drawn without style sheets: flat scroll bars in
// the course's blues, and round a list or a text a rim in the sun colour while it has the
// keys, on the background of its palette's base, with rounded corners. One instance serves
// every window; it is set on the areas and their scroll bars, not on the application.
class ScrollingLook : public QProxyStyle {
public:
    static ScrollingLook *instance();

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    ScrollingLook();
};

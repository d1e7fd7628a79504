/*
 * Draws flat scroll bars and rounded, focus-aware frames in the exercise colours, and hands other
 * controls and metrics to QProxyStyle. pixelMetric reserves the space, subControlRect divides a
 * bar into groove, handle and page areas, and the two draw methods paint into the result.
 * drawComplexControl takes its rectangles from subControlRect, so a bar's geometry is worked out
 * in one place. The object keeps no state of its own between calls, which lets one instance serve
 * many widgets.
 */
#include "ScrollingLook.h"

#include "ExerciseStyle.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int ListRim = 3;
constexpr qreal ListRimRadius = 8;
constexpr int BarExtent = 12; // the groove, 2 pixels in from each side
constexpr int GrooveMargin = 2;
constexpr qreal BarRadius = 4;
constexpr int HandleLeast = 28;

} // namespace

ScrollingLook::ScrollingLook() = default;

ScrollingLook *ScrollingLook::instance()
{
    // Lives as long as the program: windows come and go, and their widgets keep it.
    static ScrollingLook *look = new ScrollingLook;
    return look;
}

int ScrollingLook::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // The frame width equals the pen width in drawControl, so the rim has its own 3 pixels and
    // does not run under the viewport.
    case PM_DefaultFrameWidth:
        return ListRim;
    case PM_ScrollBarExtent:
        return BarExtent;
    case PM_ScrollBarSliderMin:
        return HandleLeast;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    case PM_ScrollView_ScrollBarOverlap:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// A groove the length of the bar with no arrows, and a handle as long as the page is in
// the whole.
QRect ScrollingLook::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                    const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect groove = bar->rect.adjusted(GrooveMargin, GrooveMargin, -GrooveMargin, -GrooveMargin);
    const bool across = bar->orientation == Qt::Horizontal;
    const int length = across ? groove.width() : groove.height();
    // Widened before subtracting, since the span between two int limits can overflow an int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    // The handle's share of the groove is pageStep / (range + pageStep): a groove of 296 with
    // range 900 and page 300 gives 296 * 300 / 1200 = 74. With nothing to scroll it fills the
    // groove.
    int handle = range <= 0
        ? length
        : static_cast<int>(qint64(length) * bar->pageStep / std::max<qint64>(1, range + bar->pageStep));
    // The lower bound shrinks with a groove shorter than 28, because std::clamp needs its low
    // bound not to exceed the high one.
    handle = std::clamp(handle, std::min(HandleLeast, length), length);
    // The handle's start can travel only length - handle: in the example above, position 450 of 0
    // to 900 gives 111 of 222.
    const int start
        = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
    const auto piece = [&](int from, int size) {
        return across ? QRect(groove.left() + from, groove.top(), size, groove.height())
                      : QRect(groove.left(), groove.top() + from, groove.width(), size);
    };
    switch (part) {
    case SC_ScrollBarGroove:
        return groove;
    case SC_ScrollBarSlider:
        return piece(start, handle);
    case SC_ScrollBarSubPage:
        return piece(0, start);
    case SC_ScrollBarAddPage:
        return piece(start + handle, length - start - handle);
    // The arrow parts get an empty rectangle, so they take no room.
    default:
        return {};
    }
}

void ScrollingLook::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool overHandle = (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(exerciseStyle::highlight());
    painter->drawRoundedRect(subControlRect(control, option, SC_ScrollBarGroove, widget), BarRadius, BarRadius);
    painter->setBrush(overHandle ? exerciseStyle::accent() : exerciseStyle::accent().lighter(150));
    painter->drawRoundedRect(subControlRect(control, option, SC_ScrollBarSlider, widget), BarRadius, BarRadius);
    painter->restore();
}

// The frame of a list or a text: its base colour with rounded corners, and the rim while
// it has the keys. The area's viewport leaves its background to this.
void ScrollingLook::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element != CE_ShapedFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so insetting by half its width, 1.5 pixels, keeps the whole
    // rim inside the rectangle.
    const QRectF inside = QRectF(option->rect).adjusted(ListRim / 2.0, ListRim / 2.0, -ListRim / 2.0, -ListRim / 2.0);
    // Only the pen depends on focus; the base keeps its shape when the keys come and go.
    painter->setPen((option->state & State_HasFocus) ? QPen(exerciseStyle::sun(), ListRim) : QPen(Qt::NoPen));
    painter->setBrush(option->palette.base());
    painter->drawRoundedRect(inside, ListRimRadius, ListRimRadius);
    painter->restore();
}

/*
 * Renders each button picture at four times its size in white on black and shrinks it, so that the
 * averaging yields the grey levels at the shape's edges.
 */
#include "Pictograms.h"

#include "Icons.h"

#include <QPainter>

namespace {

constexpr int Side = 20;
constexpr int Detail = 4; // drawn larger, then scaled down smoothly

QImage pictogram(icons::Icon icon)
{
    QImage large(Side * Detail, Side * Detail, QImage::Format_RGB32);
    large.fill(Qt::black);
    QPainter painter(&large);
    // Black paper makes the parts that a pictogram covers up count as uncovered.
    icons::draw(painter, icon, QRectF(0, 0, large.width(), large.height()), Qt::white, Qt::black);
    painter.end();
    // Each final pixel comes from a 4 by 4 block; with half of the block white it turns out mid
    // grey.
    return large.scaled(Side, Side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::vector<Pictogram> exercisePictograms()
{
    using icons::Icon;
    const std::pair<const char *, Icon> names[] = {
        {"DrillHelp", Icon::Info},         {"DrillCheck", Icon::Tick},     {"DrillNext", Icon::ArrowRight},
        {"DrillMenu", Icon::House},        {"DrillPlay", Icon::Play},      {"DrillStop", Icon::Stop},
        {"DrillBack", Icon::ArrowLeft},    {"DrillForward", Icon::ArrowRight}, {"DrillTranslate", Icon::Translate},
        {"DrillRecord", Icon::Microphone},
    };
    std::vector<Pictogram> pictures;
    for (const auto &[name, icon] : names)
        pictures.push_back({QLatin1String(name) + QStringLiteral(".bmp"), pictogram(icon)});
    return pictures;
}

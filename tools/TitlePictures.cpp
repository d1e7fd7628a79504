/*
 * Builds the menu's title pictures, 40 by 40 pixels on white. An exercise kind carries two enum
 * values, which are turned here into an icon and a badge colour and then painted together; two
 * kinds with the same pair get the same picture. The section picture follows the same layout with
 * its own colours and two icons laid over each other.
 */
#include "TitlePictures.h"

#include "ArtworkPalette.h"
#include "ExerciseKinds.h"
#include "Icons.h"

#include <QPainter>

namespace {

using icons::Icon;

struct KindLook {
    Icon icon;
    QColor badge;
};

// There is no default case, so a compiler that checks enum switches can report a pictogram added
// without one.
Icon iconOf(KindPictogram pictogram)
{
    switch (pictogram) {
    case KindPictogram::Info: return Icon::Info;
    case KindPictogram::Book: return Icon::Book;
    case KindPictogram::Microphone: return Icon::Microphone;
    case KindPictogram::Cards: return Icon::Cards;
    case KindPictogram::CardStack: return Icon::CardStack;
    case KindPictogram::Headphones: return Icon::Headphones;
    case KindPictogram::Key: return Icon::Key;
    case KindPictogram::Pencil: return Icon::Pencil;
    case KindPictogram::Bubbles: return Icon::Bubbles;
    case KindPictogram::Checklist: return Icon::Checklist;
    case KindPictogram::Blocks: return Icon::Blocks;
    case KindPictogram::Magnifier: return Icon::Magnifier;
    }
    // Reached only by a value outside the cases above.
    return Icon::Magnifier;
}

QColor colourOf(KindShade shade)
{
    switch (shade) {
    case KindShade::Sky: return palette::sky;
    case KindShade::Blue: return palette::blue;
    case KindShade::Indigo: return palette::indigo;
    case KindShade::Teal: return palette::teal;
    case KindShade::DeepBlue: return palette::deepBlue;
    case KindShade::Navy: return palette::navy;
    }
    // As in iconOf, a shade without a case still gets a colour.
    return palette::deepBlue;
}

// A rounded badge with a soft highlight, the pictogram in white on it. The badge leaves
// a few pixels free on its right, so the caption does not touch it.
QImage badge(const KindLook &look)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // With its one-pixel outline the badge spans 2 to 36 across, which leaves four pixels free on
    // the right.
    const QRectF body(2.5, 3.5, 33, 33);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, look.badge.lighter(125));
    shade.setColorAt(1, look.badge);
    painter.setPen(QPen(look.badge.darker(120), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 9, 9);
    icons::draw(painter, look.icon, body.adjusted(6, 6, -6, -6), palette::white, look.badge);
    return picture;
}

} // namespace

QImage sectionTitlePicture()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2.5, 3.5, 33, 33);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, palette::sun.lighter(110));
    shade.setColorAt(1, palette::sun.darker(108));
    painter.setPen(QPen(palette::sun.darker(130), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 9, 9);
    icons::draw(painter, icons::Icon::Folder, body.adjusted(5, 5, -5, -5), palette::white, palette::sun);
    // The book lies on the white folder, hence the dark ink and the white paper; it has to be
    // drawn second to be on top.
    icons::draw(painter, icons::Icon::Book, body.adjusted(10, 13, -10, -5), palette::sun.darker(140), palette::white);
    return picture;
}

QImage exerciseTitlePicture(const ExerciseKind &kind)
{
    return badge({iconOf(kind.pictogram), colourOf(kind.shade)});
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the welcome page's four images into the folder given as the only argument: the
// pencil drawing a timetable (QuilloDrawanim.png) and three lesson cards in the look of the
// day pages (GeoCell.png, ChemCell.png, SSCell.png). Run by the build; drawn at twice the
// size the page shows them, on a transparent background.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// The fractions are 152, 136 and 237 of 255, the same violet the glow in teikning() writes as
// whole numbers.
const QColor aksent = QColor::fromRgbF(0.59607846f, 0.53333336f, 0.92941177f);

// Takes the hue in degrees from 0 to 360 and scales it to the 0 to 1 that Qt wants, so 205 becomes
// about 0.57.
QColor hsv(int kulør, double metting, double lysstyrke, double alfa = 1.0) {
    return QColor::fromHsvF(float(kulør / 360.0), float(metting), float(lysstyrke), float(alfa));
}

// Sized in pixels, not points, so the text keeps its proportions in the fixed card whatever the
// screen's resolution.
QFont dosis(int pikslar, QFont::Weight vekt) {
    QFont skrift(QStringLiteral("Dosis"));
    skrift.setPixelSize(pikslar);
    skrift.setWeight(vekt);
    return skrift;
}

// A soft shadow under `form`: the form drawn again and again, a little wider and fainter.
void skugge(QPainter &p, const QPainterPath &form, QPointF forskyving, int breidd, double styrke) {
    p.save();
    p.translate(forskyving);
    p.setBrush(Qt::NoBrush);
    // A pen of width i reaches i / 2 outside the outline, and the strokes add up towards it. With
    // breidd 26 and styrke 0.16 there are 13 strokes, from alpha 0 at width 26 to about 0.011 at
    // width 2, so the outer edge fades to nothing.
    for (int i = breidd; i > 0; i -= 2) {
        const double a = styrke * (1.0 - double(i) / breidd) / (breidd / 2.0);
        p.setPen(QPen(QColor::fromRgbF(0.12f, 0.08f, 0.3f, float(a)), i, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(form);
    }
    // Fills the middle that the strokes leave open. The callers paint the form over it afterwards,
    // so the shadow has to be drawn first.
    p.fillPath(form, QColor::fromRgbF(0.12f, 0.08f, 0.3f, float(styrke / 2)));
    p.restore();
}

QPainterPath avrunda(const QRectF &rute, double radius) {
    QPainterPath form;
    form.addRoundedRect(rute, radius, radius);
    return form;
}

// A star with four points: each side is a curve with the centre as its control point, which bends
// it inwards. Halfway between two points it lies r / 4 from the centre on each axis, 4.5 for r =
// 18.
void stjerne(QPainter &p, QPointF midt, double r, const QColor &farge) {
    QPainterPath form;
    form.moveTo(midt + QPointF(0, -r));
    form.quadTo(midt, midt + QPointF(r, 0));
    form.quadTo(midt, midt + QPointF(0, r));
    form.quadTo(midt, midt + QPointF(-r, 0));
    form.quadTo(midt, midt + QPointF(0, -r));
    p.fillPath(form, farge);
}

// A sheet with a day of lessons on it, and a pencil that is drawing the last one.
QImage teikning() {
    QImage bilete(520, 520, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    bilete.fill(Qt::transparent);
    QPainter p(&bilete);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient's radius equals the ellipse's, and its last stop has alpha 0, so the glow ends
    // without a visible rim.
    QRadialGradient glød(QPointF(260, 270), 240);
    glød.setColorAt(0, QColor(152, 136, 237, 90));
    glød.setColorAt(0.7, QColor(152, 136, 237, 40));
    glød.setColorAt(1, QColor(152, 136, 237, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glød);
    p.drawEllipse(QPointF(260, 270), 240, 240);

    p.save();
    // Until restore() the coordinates are the sheet's own: the origin is its middle, and the whole
    // sheet leans 7 degrees anticlockwise.
    p.translate(230, 250);
    p.rotate(-7);
    const QRectF ark(-140, -165, 280, 330);
    skugge(p, avrunda(ark, 30), QPointF(0, 10), 26, 0.16);
    p.fillPath(avrunda(ark, 30), QColor(255, 255, 255));

    p.setPen(QPen(aksent, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-100, -122), QPointF(10, -122));
    p.setPen(QPen(aksent.lighter(130), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-100, -96), QPointF(-30, -96));

    const int kulørar[] = {200, 150, 28};
    for (int i = 0; i < 3; ++i) {
        // The rows start at -66, -2 and 62, each 50 high with 14 between. The last ends at 112,
        // just where the dashed outline below begins.
        const QRectF rad(-104, -66 + i * 64, 208, 50);
        p.fillPath(avrunda(rad, 14), hsv(kulørar[i], 0.16, 0.99));
        // Radius 7 is half the bar's width, which makes its ends half circles.
        p.fillPath(avrunda(QRectF(rad.left(), rad.top(), 14, rad.height()), 7),
                   hsv(kulørar[i], 0.5, 0.85));
        p.setPen(QPen(hsv(kulørar[i], 0.45, 0.7), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(rad.left() + 30, rad.top() + 18),
                   QPointF(rad.left() + 120, rad.top() + 18));
        p.setPen(QPen(hsv(kulørar[i], 0.25, 0.8), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(rad.left() + 30, rad.top() + 34),
                   QPointF(rad.left() + 80, rad.top() + 34));
    }

    // The lesson being drawn: a dashed outline and the line the pencil leaves behind.
    const QRectF ny(-104, 126, 208, 1);
    p.setPen(QPen(aksent, 4, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-104, 126 - 14, 208, 40), 14, 14);
    QPainterPath strek;
    strek.moveTo(-80, ny.top() + 6);
    strek.cubicTo(-50, ny.top() - 14, -30, ny.top() + 22, 0, ny.top() + 4);
    // The line ends at (62, 128), the same point that spiss is worked out from; change one and the
    // pencil leaves the line unless the other follows.
    strek.cubicTo(20, ny.top() - 8, 40, ny.top() + 16, 62, ny.top() + 2);
    p.setPen(QPen(aksent.darker(135), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(strek);
    p.restore();

    // The pencil, tip on the end of the line.
    const QPointF spiss = QPointF(230, 250) + QTransform().rotate(-7).map(QPointF(62, 128));
    p.save();
    // restore() has dropped the sheet's coordinates, so spiss repeats its turn and shift by hand
    // and lands at about (307, 369) in the image.
    p.translate(spiss);
    // The pencil is drawn lying along the x axis with its tip at the origin; this turn lifts the
    // other end up to the right.
    p.rotate(-48);
    const double b = 46;
    QPainterPath blyant;
    blyant.addRoundedRect(QRectF(56, -b / 2, 190, b), 12, 12);
    skugge(p, blyant, QPointF(8, 10), 18, 0.14);
    // Lead and bare wood.
    QPainterPath kjegle;
    kjegle.moveTo(0, 0);
    kjegle.lineTo(60, -b / 2);
    kjegle.lineTo(60, b / 2);
    kjegle.closeSubpath();
    p.fillPath(kjegle, QColor(0xf3, 0xd6, 0xaa));
    QPainterPath bly;
    bly.moveTo(0, 0);
    // The lead is 20 long on a cone of 60, so its half width is 23 * 20 / 60, about 7.7, and its
    // edges follow those of the wood.
    bly.lineTo(20, -b / 2 * 20 / 60);
    bly.lineTo(20, b / 2 * 20 / 60);
    bly.closeSubpath();
    p.fillPath(bly, QColor(0x3a, 0x31, 0x5c));
    // Body in three facets, ferrule and eraser.
    p.fillRect(QRectF(58, -b / 2, 134, b), aksent);
    // The upper and lower thirds go over the full body, and the middle third keeps the plain
    // colour from the fill before.
    p.fillRect(QRectF(58, -b / 2, 134, b / 3), aksent.lighter(118));
    p.fillRect(QRectF(58, b / 6, 134, b / 3), aksent.darker(112));
    p.fillPath(avrunda(QRectF(200, -b / 2, 46, b), 12), QColor(0xf6, 0x9f, 0xb8));
    // Drawn after the body and the eraser, since it covers the seam between them: the body ends at
    // 192, and the eraser's rounded end starts at 200.
    p.fillRect(QRectF(190, -b / 2, 28, b), QColor(0xc9, 0xcd, 0xd8));
    p.setPen(QPen(QColor(0xa4, 0xa9, 0xb8), 3));
    p.drawLine(QPointF(199, -b / 2 + 2), QPointF(199, b / 2 - 2));
    p.drawLine(QPointF(209, -b / 2 + 2), QPointF(209, b / 2 - 2));
    p.restore();

    stjerne(p, QPointF(92, 112), 18, QColor(0xff, 0xc8, 0x57));
    stjerne(p, QPointF(430, 150), 13, aksent);
    stjerne(p, QPointF(118, 430), 11, QColor(0x7e, 0xc8, 0xe3));
    return bilete;
}

// Like the other two icons, it draws with the pen the caller has set and clears only the brush, so
// the shapes stay outlines.
void globus(QPainter &p, QPointF m, double r) {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, r, r);
    p.drawEllipse(m, r * 0.45, r);
    p.drawLine(m + QPointF(0, -r), m + QPointF(0, r));
    p.drawLine(m + QPointF(-r, 0), m + QPointF(r, 0));
    // At half the radius up or down, the circle is sqrt(1 - 0.25), about 0.87, of the radius wide
    // to each side, so these lines end on the circle.
    p.drawLine(m + QPointF(-r * 0.87, -r * 0.5), m + QPointF(r * 0.87, -r * 0.5));
    p.drawLine(m + QPointF(-r * 0.87, r * 0.5), m + QPointF(r * 0.87, r * 0.5));
}

void kolbe(QPainter &p, QPointF m, double r) {
    QPainterPath form;
    form.moveTo(m + QPointF(-r * 0.28, -r));
    form.lineTo(m + QPointF(-r * 0.28, -r * 0.3));
    form.lineTo(m + QPointF(-r * 0.85, r * 0.8));
    form.quadTo(m + QPointF(-r * 0.9, r), m + QPointF(-r * 0.6, r));
    form.lineTo(m + QPointF(r * 0.6, r));
    form.quadTo(m + QPointF(r * 0.9, r), m + QPointF(r * 0.85, r * 0.8));
    form.lineTo(m + QPointF(r * 0.28, -r * 0.3));
    form.lineTo(m + QPointF(r * 0.28, -r));
    p.setBrush(Qt::NoBrush);
    // The path is left open at the top of the neck; the rim on the next line closes it and sticks
    // out on both sides, 0.42 against 0.28.
    p.drawPath(form);
    p.drawLine(m + QPointF(-r * 0.42, -r), m + QPointF(r * 0.42, -r));
    // At this height the sloping wall is about 0.62 of r from the middle, so the liquid's surface
    // stops just inside it.
    p.drawLine(m + QPointF(-r * 0.58, r * 0.35), m + QPointF(r * 0.58, r * 0.35));
    p.drawEllipse(m + QPointF(-r * 0.15, r * 0.62), r * 0.09, r * 0.09);
    p.drawEllipse(m + QPointF(r * 0.25, r * 0.55), r * 0.06, r * 0.06);
}

void folk(QPainter &p, QPointF m, double r) {
    p.setBrush(Qt::NoBrush);
    const auto person = [&](QPointF f, double s) {
        p.drawEllipse(f + QPointF(0, -r * 0.45 * s), r * 0.24 * s, r * 0.24 * s);
        QPainterPath kropp;
        kropp.moveTo(f + QPointF(-r * 0.45 * s, r * 0.55 * s));
        // The curve gets three quarters of the way to its control points, so the shoulders peak at
        // 0.1 * r * s below f. The head ends at 0.21 * r * s above f, which leaves a gap for the
        // neck.
        kropp.cubicTo(f + QPointF(-r * 0.45 * s, -r * 0.05 * s),
                      f + QPointF(r * 0.45 * s, -r * 0.05 * s),
                      f + QPointF(r * 0.45 * s, r * 0.55 * s));
        p.drawPath(kropp);
    };
    person(m + QPointF(-r * 0.55, r * 0.2), 0.8);
    person(m + QPointF(r * 0.55, r * 0.2), 0.8);
    person(m + QPointF(0, r * 0.1), 1.0);
}

// One lesson card as the day pages draw it: a light rim around the lesson's colour, the
// times and the room in white at the top, the subject large, the teacher at the bottom.
QImage kort(int kulør, double lysstyrke, const QString &fag, const QString &tid, const QString &rom,
            const QString &lærar, const std::function<void(QPainter &, QPointF, double)> &ikon) {
    QImage bilete(680, 260, QImage::Format_ARGB32_Premultiplied);
    bilete.fill(Qt::transparent);
    QPainter p(&bilete);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor farge = hsv(kulør, 0.46, lysstyrke);
    // The margins leave room for the shadow, which reaches 12 outside the form and is shifted 6
    // down: it ends at 242 of the 260 pixels.
    const QRectF membran(20, 16, 640, 208);
    skugge(p, avrunda(membran, 26), QPointF(0, 6), 24, 0.1);
    p.fillPath(avrunda(membran, 26), hsv(kulør, 0.14, 0.99));
    const QRectF holdar = membran.adjusted(12, 12, -12, -12);
    QLinearGradient skin(holdar.topLeft(), holdar.bottomRight());
    // The arguments are percentages, so the colour shifts only slightly from one corner to the
    // other.
    skin.setColorAt(0, farge.lighter(106));
    skin.setColorAt(1, farge.darker(104));
    p.fillPath(avrunda(holdar, 18), skin);

    p.save();
    p.setClipPath(avrunda(holdar, 18));
    // The icons rely on this pen; its low alpha lets the lesson's colour show through.
    p.setPen(QPen(QColor(255, 255, 255, 70), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The icon is centred on (552, 134) and reaches 62 out, while the holder ends at 648 and 212.
    // The clip would first cut a larger icon.
    ikon(p, QPointF(holdar.right() - 96, holdar.center().y() + 14), 62);
    p.restore();

    p.setPen(Qt::white);
    p.setFont(dosis(30, QFont::DemiBold));
    p.drawText(QRectF(holdar.left() + 26, holdar.top() + 14, 400, 40), Qt::AlignLeft, tid);
    // The box is 200 wide and starts 226 from the edge, which gives the right side the same margin
    // of 26 as the left.
    p.drawText(QRectF(holdar.right() - 226, holdar.top() + 14, 200, 40), Qt::AlignRight, rom);
    p.setFont(dosis(56, QFont::Bold));
    p.setPen(hsv(kulør, 0.7, 0.42));
    p.drawText(QRectF(holdar.left() + 24, holdar.top() + 50, 460, 80),
               Qt::AlignLeft | Qt::AlignVCenter, fag);
    p.setFont(dosis(28, QFont::Medium));
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRectF(holdar.left() + 26, holdar.bottom() - 48, 300, 40), Qt::AlignLeft, lærar);
    return bilete;
}

} // namespace

int main(int argc, char *argv[]) {
    // Qt reads the platform when the application object is made, so this has to come first.
    // Offscreen lets a build without a display draw, and a platform already chosen is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted only after QGuiApplication has taken its own options out of argc, so an option such
    // as -platform does not count as the folder.
    if (argc != 2) {
        std::fputs("bruk: Biletteiknar MAPPE\n", stderr);
        return 2;
    }
    const QDir mappe(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself with any missing parents, and succeeds when it is already there.
    if (!mappe.mkpath(QStringLiteral("."))) {
        std::fputs("Mappa kan ikkje lagast.\n", stderr);
        return 1;
    }
    // The four images are drawn here, before the first is saved; drawing text needs the
    // application object made above.
    const std::pair<QString, QImage> bilete[] = {
        {QStringLiteral("QuilloDrawanim.png"), teikning()},
        {QStringLiteral("GeoCell.png"),
         kort(205, 0.84, QStringLiteral("Geografi"), QStringLiteral("08:15 – 09:00"),
              QStringLiteral("A204"), QStringLiteral("KN"), globus)},
        {QStringLiteral("ChemCell.png"),
         kort(152, 0.74, QStringLiteral("Kjemi"), QStringLiteral("09:15 – 10:45"),
              QStringLiteral("Lab 2"), QStringLiteral("TR"), kolbe)},
        {QStringLiteral("SSCell.png"),
         kort(22, 0.88, QStringLiteral("Samfunnsfag"), QStringLiteral("11:30 – 12:15"),
              QStringLiteral("B12"), QStringLiteral("OH"), folk)},
    };
    for (const auto &[namn, biletet] : bilete) {
        // The file suffix picks the PNG format. The first failure ends the run with 1 and leaves
        // the images already saved in place.
        if (!biletet.save(mappe.filePath(namn))) {
            std::fprintf(stderr, "%s kunne ikkje lagrast.\n", qPrintable(mappe.filePath(namn)));
            return 1;
        }
    }
    return 0;
}

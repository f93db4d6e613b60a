// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fargar.h"

#include <algorithm>
#include <cmath>

namespace {
// The hue of an HSV colour, 0 for grey (which has none).
float kulørAv(const QColor &hsv) {
    return hsv.hsvHueF() < 0 ? 0 : hsv.hsvHueF();
}

QColor juster(const QColor &farge, double metting, double lysstyrke) {
    const QColor hsv = farge.toHsv();
    return QColor::fromHsvF(kulørAv(hsv),
                            float(std::clamp(hsv.hsvSaturationF() + metting, 0.0, 1.0)),
                            float(std::clamp(hsv.valueF() + lysstyrke, 0.0, 1.0)), 1.0f);
}
} // namespace

QColor Fargar::djupare(const QColor &farge) {
    return juster(farge, 0.1, -0.2);
}

QColor Fargar::mettare(const QColor &farge) {
    return juster(farge, 0.15, -0.1);
}

QColor Fargar::lysare(const QColor &farge, int steg) {
    return juster(farge, -0.05 * steg, 0.1 * steg);
}

quint32 Fargar::stabilHash(const QString &tekst) {
    quint32 hash = 2166136261u;
    for (const char c : tekst.toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

QColor Fargar::fagfarge(const QString &fagnavn) {
    // The remainder gives a hue from 0 to 359 degrees.
    const int kulør = int(stabilHash(fagnavn) % 360);
    return QColor::fromHsvF(float(kulør / 360.0), 0.3f, 0.7f, 1.0f);
}

namespace {
double lineaer(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

// The colour as 8-bit drawing puts it on screen.
QColor aatteBit(const QColor &farge) {
    return QColor(farge.rgb());
}

// Above this luminance black text has more contrast than white.
constexpr double lysGrense = 0.179;

// A lesson that is over or not held: its hue faint, the card nearer the page.
QColor dempa(const QColor &c, bool mork) {
    const QColor hsv = c.toHsv();
    const float kulør = kulørAv(hsv);
    const float metting = hsv.hsvSaturationF() * 0.35f;
    const float lysstyrke = mork ? hsv.valueF() * 0.7f : std::min(1.0f, hsv.valueF() + 0.2f);
    return QColor::fromHsvF(kulør, metting, lysstyrke, 1.0f);
}
} // namespace

double Fargar::luminans(const QColor &farge) {
    const QColor rgb = farge.toRgb();
    return 0.2126 * lineaer(rgb.redF()) + 0.7152 * lineaer(rgb.greenF()) +
           0.0722 * lineaer(rgb.blueF());
}

double Fargar::kontrast(const QColor &a, const QColor &b) {
    const double la = luminans(a);
    const double lb = luminans(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Fargar::lesbar(const QColor &tekst, const QColor &bakgrunn, double minst) {
    const QColor hsv = tekst.toHsv();
    const float kulør = kulørAv(hsv);
    double metting = hsv.hsvSaturationF();
    double lysstyrke = hsv.valueF();
    const bool mørkare = luminans(bakgrunn) > lysGrense;
    // Steps of 1/255 in brightness (and then in saturation towards white) reach black or
    // white within 512 steps.
    for (int steg = 0; steg < 512; ++steg) {
        const QColor prøve =
            aatteBit(QColor::fromHsvF(kulør, float(metting), float(lysstyrke), 1.0f));
        if (kontrast(prøve, bakgrunn) >= minst)
            return prøve;
        if (mørkare)
            lysstyrke = std::max(0.0, lysstyrke - 1.0 / 255);
        else if (lysstyrke < 1.0)
            lysstyrke = std::min(1.0, lysstyrke + 1.0 / 255);
        else
            metting = std::max(0.0, metting - 1.0 / 255);
    }
    return mørkare ? QColor(Qt::black) : QColor(Qt::white);
}

QColor Fargar::skugga(const QColor &farge, double maks) {
    const QColor hsv = farge.toHsv();
    const float kulør = kulørAv(hsv);
    double lysstyrke = hsv.valueF();
    QColor ut = aatteBit(farge);
    while (luminans(ut) > maks && lysstyrke > 0) {
        lysstyrke = std::max(0.0, lysstyrke - 1.0 / 255);
        ut = aatteBit(QColor::fromHsvF(kulør, hsv.hsvSaturationF(), float(lysstyrke), 1.0f));
    }
    return ut;
}

// The hue follows the card rules: in the light style the holder has the lesson's colour and
// the card a lighter shade, in the dark style the holder is deeper and the card more
// saturated. Light text on a light holder cannot be read, so in the light style the texts
// are deep shades of the hue, and in the dark style the holder is shaded down far enough
// for light text.
Kortfargar Fargar::kortfargar(const QColor &c, bool mork, bool dempe) {
    const QColor farge = dempe ? dempa(c, mork) : c;
    Kortfargar ut;
    if (mork) {
        ut.labelHolder = skugga(djupare(farge), dempe ? 0.05 : 0.1);
        ut.kort = aatteBit(mettare(farge));
        ut.fag = lesbar(lysare(ut.labelHolder, 3), ut.labelHolder);
        // On a dimmed card the small texts fade back with the subject.
        ut.tekst = dempe ? ut.fag : lesbar(Qt::white, ut.labelHolder);
        ut.badge = ut.labelHolder;
    } else {
        ut.labelHolder = aatteBit(farge);
        ut.kort = aatteBit(lysare(farge, 1));
        ut.fag = lesbar(mettare(mettare(ut.labelHolder)), ut.labelHolder);
        ut.tekst = ut.fag;
        // The badge is drawn on white.
        ut.badge = lesbar(farge, Qt::white, 3.0);
    }
    ut.merke = ut.fag;
    ut.merkeTekst = lesbar(ut.labelHolder, ut.merke);
    return ut;
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vindaugsplass.h"

#include "Tenester.h"
#include "model/Lager.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <algorithm>

namespace {

const QSize vanlegStorleik(1280, 800);

} // namespace

Vindaugsplass::Plass Vindaugsplass::startPlass(const std::optional<Plass> &lagra,
                                               const QRect &flate) {
    if (!lagra) {
        QRect geometri(QPoint(), vanlegStorleik.boundedTo(flate.size()));
        geometri.moveCenter(flate.center());
        return {geometri, false};
    }
    QRect geometri(lagra->geometri.topLeft(), lagra->geometri.size().boundedTo(flate.size()));
    geometri.moveLeft(
        std::clamp(geometri.left(), flate.left(), flate.right() - geometri.width() + 1));
    geometri.moveTop(
        std::clamp(geometri.top(), flate.top(), flate.bottom() - geometri.height() + 1));
    return {geometri, lagra->maksimert};
}

std::optional<Vindaugsplass::Plass> Vindaugsplass::les(const Lager &standard) {
    const QJsonObject o =
        QJsonDocument::fromJson(standard.tekst(nøkkel).value_or(QString()).toUtf8()).object();
    const QRect geometri(o.value("x").toInt(), o.value("y").toInt(), o.value("breidde").toInt(),
                         o.value("hogd").toInt());
    if (!geometri.isValid())
        return std::nullopt;
    return Plass{geometri, o.value("maksimert").toBool()};
}

bool Vindaugsplass::skriv(Lager &standard, const QRect &geometri, bool maksimert) {
    QRect vanleg = geometri;
    if (const std::optional<Plass> før = maksimert ? les(standard) : std::nullopt)
        vanleg = før->geometri;
    const QJsonObject o{{"x", vanleg.x()},
                        {"y", vanleg.y()},
                        {"breidde", vanleg.width()},
                        {"hogd", vanleg.height()},
                        {"maksimert", maksimert}};
    return standard.set(nøkkel, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

Vindaugsplass::Plass Vindaugsplass::start() const {
    const QScreen *skjerm = QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect(QPoint(), vanlegStorleik);
    return startPlass(m_tenester ? les(m_tenester->standard()) : std::nullopt, flate);
}

QRect Vindaugsplass::startGeometri() const {
    return start().geometri;
}

bool Vindaugsplass::startMaksimert() const {
    return start().maksimert;
}

void Vindaugsplass::lagre(const QRect &geometri, bool maksimert) {
    if (m_tenester)
        skriv(m_tenester->standard(), geometri, maksimert);
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ikonar.h"

#include "IkonBiletgivar.h"

#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>

namespace {
const QString leverandor = QStringLiteral("ikon");
}

Ikonar *Ikonar::create(QQmlEngine *qml, QJSEngine *) {
    registrer(qml);
    return new Ikonar;
}

void Ikonar::registrer(QQmlEngine *motor) {
    // The engine owns its providers, and adding another under the same id would replace the one in
    // use.
    if (!motor->imageProvider(leverandor))
        motor->addImageProvider(leverandor, new IkonBiletgivar);
}

QString Ikonar::sti(const QString &namn) {
    return QStringLiteral(":/Durmo/views/ikon/%1.svg").arg(namn);
}

bool Ikonar::finst(const QString &namn) {
    // Names are plain words, so a name can never reach outside the icon folder.
    static const QRegularExpression ord(QStringLiteral("^[a-z0-9_]+$"));
    // The pattern comes first, so an empty name or one with capitals, dots or slashes is turned
    // down before the file lookup.
    return ord.match(namn).hasMatch() && QFile::exists(sti(namn));
}

QUrl Ikonar::url(const QString &namn) const {
    return finst(namn) ? QUrl(QStringLiteral("qrc") + sti(namn)) : QUrl();
}

QUrl Ikonar::tinta(const QString &namn, const QColor &farge) const {
    // The colour is eight hex digits, alpha first. Padding keeps a leading zero: alpha 0x0a with
    // full red would otherwise print as "aff0000", not "0aff0000".
    return QUrl(
        QStringLiteral("image://%1/%2/%3")
            .arg(leverandor, namn, QString::number(farge.rgba(), 16).rightJustified(8, u'0')));
}

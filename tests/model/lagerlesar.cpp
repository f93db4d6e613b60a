// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens a store file in a process of its own and prints every key with the type and value
// it reads back, as one JSON object, so a test can compare them with what it wrote.
//
// With "følg KEY" after the file it keeps the store open instead: for each line it reads on
// stdin, it reads the file again and prints the key's text.
#include "model/Lager.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

static QJsonObject beskriv(const QVariant &verdi) {
    QJsonObject ut{{"type", QString::fromLatin1(verdi.typeName())}};
    if (verdi.metaType().id() == QMetaType::QVariantList) {
        QJsonArray element;
        for (const QVariant &v : verdi.toList())
            element.append(beskriv(v));
        ut.insert("items", element);
    } else if (verdi.metaType().id() == QMetaType::QByteArray) {
        ut.insert("value", QString::fromLatin1(verdi.toByteArray().toBase64()));
    } else {
        ut.insert("value", verdi.toString());
    }
    return ut;
}

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    Lager lager(app.arguments().value(1));
    if (app.arguments().value(2) == QStringLiteral("følg")) {
        const QString nøkkel = app.arguments().value(3);
        char linje[16];
        while (std::fgets(linje, sizeof linje, stdin)) {
            lager.lesPaaNytt();
            const QByteArray tekst = lager.tekst(nøkkel).value_or(QString()).toUtf8() + '\n';
            std::fwrite(tekst.constData(), 1, std::size_t(tekst.size()), stdout);
            std::fflush(stdout);
        }
        return 0;
    }
    QJsonObject alt;
    for (const QString &nøkkel : lager.nøklar())
        alt.insert(nøkkel, beskriv(lager.verdi(nøkkel)));
    const QByteArray json = QJsonDocument(alt).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}

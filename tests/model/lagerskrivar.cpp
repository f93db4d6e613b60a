// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes one store file over and over, so a test can kill it in the middle of a write.
//
// It first reads the file and prints what it finds: "lese tom" when the store has no keys,
// "lese <n>" when every key holds generation n, and "lese blanda" for anything else. Then it
// writes generation n + 1, n + 2, ... for ever, each as one write that replaces every key, and
// prints "skreiv <generation>" after each write has returned.
//
// With "nøklar PREFIX N" after the file, it instead sets the keys PREFIX0 ... PREFIX<N-1>, one
// write each, and ends; several of these side by side show whether a write loses another's.
#include "model/Lager.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

constexpr int talNøklar = 12;

QString nøkkel(int i) {
    return QStringLiteral("nøkkel%1").arg(i);
}

// Every key carries the generation, and the texts are long enough that a write is more than
// a few bytes.
QVariantMap generasjon(qint64 n) {
    QVariantMap verdiar;
    for (int i = 0; i < talNøklar; ++i)
        verdiar.insert(nøkkel(i), QStringLiteral("%1:").arg(n) + QString(300, QChar(u'a' + i)));
    verdiar.insert(QStringLiteral("liste"), QVariantList{n, QByteArray::number(n)});
    return verdiar;
}

std::optional<qint64> lesGenerasjon(const Lager &lager) {
    const QString fyrste = lager.tekst(nøkkel(0)).value_or(QString());
    bool ok = false;
    const qint64 n = fyrste.section(u':', 0, 0).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QVariantMap venta = generasjon(n);
    if (lager.nøklar().size() != venta.size())
        return std::nullopt;
    for (auto it = venta.cbegin(); it != venta.cend(); ++it) {
        if (lager.verdi(it.key()) != it.value())
            return std::nullopt;
    }
    return n;
}

void skriv(const QByteArray &linje) {
    std::fwrite(linje.constData(), 1, size_t(linje.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    Lager lager(app.arguments().value(1));
    if (app.arguments().value(2) == QStringLiteral("nøklar")) {
        const QString prefiks = app.arguments().value(3);
        const int tal = app.arguments().value(4).toInt();
        for (int i = 0; i < tal; ++i) {
            if (!lager.set(prefiks + QString::number(i), i))
                return 1;
        }
        return 0;
    }
    qint64 n = 0;
    if (lager.nøklar().isEmpty()) {
        skriv("lese tom");
    } else if (const auto lest = lesGenerasjon(lager)) {
        n = *lest;
        skriv("lese " + QByteArray::number(n));
    } else {
        skriv("lese blanda");
        return 1;
    }
    for (;;) {
        ++n;
        if (!lager.skrivFleire(generasjon(n), true)) {
            skriv("feil");
            return 1;
        }
        skriv("skreiv " + QByteArray::number(n));
    }
}

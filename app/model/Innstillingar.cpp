// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Innstillingar.h"

#include "Lager.h"

#include <QFileInfo>
#include <QUuid>

QString Innstillingar::les(const Lager &standard, const QString &nøkkel,
                           const QString &utgangspunkt) {
    const QString lagra = standard.tekst(nøkkel).value_or(QString());
    return lagra.isEmpty() ? utgangspunkt : lagra;
}

QString Innstillingar::konsollAdresse(const Lager &standard) {
    return les(standard, konsollAdresseNøkkel, standardKonsollAdresse);
}

QString Innstillingar::untisAdresse(const Lager &standard) {
    return les(standard, untisAdresseNøkkel, standardUntisAdresse);
}

QString Innstillingar::untisSokAdresse(const Lager &standard) {
    return les(standard, untisSokAdresseNøkkel, standardUntisSokAdresse);
}

QString Innstillingar::skyMappe(const Lager &standard) {
    return standard.tekst(skyMappeNøkkel).value_or(QString());
}

Resultat<QString, Innstillingar::SkyMappeFeil> Innstillingar::velSkyMappe(Lager &standard,
                                                                          const QString &mappe) {
    const QFileInfo info(mappe);
    if (mappe.isEmpty() || !info.isDir())
        return SkyMappeFeil::IkkjeMappe;
    const QString sti = info.canonicalFilePath();
    if (!standard.set(skyMappeNøkkel, sti))
        return SkyMappeFeil::Lager;
    skyEining(standard);
    return sti;
}

bool Innstillingar::fjernSkyMappe(Lager &standard) {
    return standard.fjern(skyMappeNøkkel);
}

QString Innstillingar::skyEining(Lager &standard) {
    if (const std::optional<QString> eining = standard.tekst(skyEiningNøkkel);
        eining && !eining->isEmpty())
        return *eining;
    const QString ny = QUuid::createUuid().toString(QUuid::WithoutBraces);
    standard.set(skyEiningNøkkel, ny);
    return ny;
}

quint16 Innstillingar::klokkePort(const Lager &standard) {
    bool tal = false;
    const int port = standard.verdi(klokkePortNøkkel).toString().toInt(&tal);
    return tal && port >= 0 && port <= 65535 ? quint16(port) : standardKlokkePort;
}

std::optional<quint16> Innstillingar::klokkePortFrå(const QString &tekst) {
    bool tal = false;
    const int port = tekst.toInt(&tal);
    if (!tal || port < 1024 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool Innstillingar::klokkeLokaltNett(const Lager &standard) {
    return standard.boolVerdi(klokkeLokaltNettNøkkel);
}

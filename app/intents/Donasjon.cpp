// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Donasjon.h"

#include "Intents.h"
#include "Svarsetningar.h"
#include "model/Appid.h"
#include "model/Logg.h"
#include "model/Oppdatertfil.h"

#include <QStandardPaths>

// Registers the app with KRunner by writing a desktop entry under the user's data directory, and
// logs the outcome. donerSnarvegane() puts the suggested phrases into the two intents,
// registrering() makes the file's text from them, and Oppdatertfil::skriv() gets it with the path.
// A failure is logged but not reported to the caller.
void Donasjon::donerSnarvegane() {
    const NextSubjectIntent neste{Svarsetningar::nesteSpørsmål()};
    const ThisClassFinishedIntent slutt{Svarsetningar::sluttSpørsmål()};
    const std::optional<QString> feil =
        Oppdatertfil::skriv(registreringsfil(), registrering(neste, slutt));
    const QString linje = feil ? QStringLiteral("ERRORDONATINGINTENT: ") + *feil
                               : QStringLiteral("HARDONERTINTENT VELLUKKA");
    // One report for each of the two shortcuts, which share the file.
    Logg::linje(linje);
    Logg::linje(linje);
}

QString Donasjon::registreringsfil() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/krunner/dbusplugins/") + Appid::skrivebordsfil();
}

// Nothing that varies from run to run, such as a time, goes into the text, so an unchanged phrase
// and id give the same bytes. Both phrases go to one arg() call, which leaves a "%2" inside the
// first one alone. The minimum letter count equals minsteTalBokstavar in Sporsmaal.cpp; change the
// two together.
QByteArray Donasjon::registrering(const NextSubjectIntent &neste,
                                  const ThisClassFinishedIntent &slutt) {
    // Plasma 5 reads the service type, Plasma 6 the plugin keys; both read the D-Bus keys.
    const QStringList linjer{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Service"),
        QStringLiteral("Name=Durmo"),
        QStringLiteral("Comment=%1 %2")
            .arg(neste.suggestedInvocationPhrase, slutt.suggestedInvocationPhrase),
        QStringLiteral("Icon=") + Appid::ikonnamn(),
        QStringLiteral("X-KDE-ServiceTypes=Plasma/Runner"),
        QStringLiteral("X-KDE-PluginInfo-Name=") + Appid::id(),
        QStringLiteral("X-KDE-PluginInfo-Version=1.0"),
        QStringLiteral("X-KDE-PluginInfo-EnabledByDefault=true"),
        QStringLiteral("X-Plasma-API=DBus"),
        QStringLiteral("X-Plasma-DBusRunner-Service=") + Appid::tenestenamn(),
        QStringLiteral("X-Plasma-DBusRunner-Path=") + Appid::krunnerstig(),
        QStringLiteral("X-Plasma-Runner-Min-Letter-Count=4"),
        QStringLiteral("X-Plasma-Request-Actions-Once=true"),
    };
    return linjer.join(QLatin1Char('\n')).toUtf8() + '\n';
}

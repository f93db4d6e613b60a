// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The school-search answer of the WebUntis service. A decoded answer must survive its own
// encoding, and the base address of every school in it must be a plain scheme, host and port
// that the requests to the school's server keep as they are. The input is also tried as a
// serverUrl and a server of its own, split at the first line break, to reach the address
// checks without going through JSON.
#include "Fuzzoppsett.h"
#include "grimbrekk/Forespurnader.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/Skulesok.h"

#include <cstdint>
#include <cstdlib>

namespace {

void sjekkAdresseFrå(const Skuletreff &skule, const QUrl &søkeadresse) {
    const QUrl adresse = skule.basisadresse(søkeadresse);
    if (søkeadresse.scheme() == QLatin1String("https") && adresse.scheme() == QLatin1String("http"))
        abort();
    if (!adresse.isValid())
        return;
    if (!Forespurnader::erGyldigBasisadresse(adresse) || !adresse.path().isEmpty() ||
        adresse.hasQuery() || adresse.hasFragment() || !adresse.userInfo().isEmpty())
        abort();
    const QUrl innlogging = Forespurnader::innlogging(adresse, QStringLiteral("x")).url;
    if (innlogging.scheme() != adresse.scheme() || innlogging.host() != adresse.host() ||
        innlogging.port() != adresse.port() || !innlogging.userInfo().isEmpty() ||
        innlogging.path() != QLatin1String("/WebUntis/j_spring_security_check") ||
        innlogging.hasQuery() || innlogging.hasFragment())
        abort();
}

// An answer of a search over https never sends the login to plain http.
void sjekkAdresse(const Skuletreff &skule) {
    sjekkAdresseFrå(skule, QUrl(QStringLiteral("https://mobile.webuntis.com/ms/schoolquery2")));
    sjekkAdresseFrå(skule, QUrl(QStringLiteral("http://127.0.0.1:4712/ms/schoolquery2")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = inndata(data, size);

    const QString tekst = QString::fromUtf8(bytes);
    const qsizetype skilje = tekst.indexOf(QLatin1Char('\n'));
    Skuletreff rå;
    rå.serverUrl = tekst.left(skilje);
    rå.server = skilje < 0 ? QString() : tekst.mid(skilje + 1);
    sjekkAdresse(rå);
    rå.serverUrl.reset();
    sjekkAdresse(rå);

    const Dekoda<Skulesok> svar = dekodJson<Skulesok>(bytes);
    if (!svar)
        return 0;
    const Dekoda<Skulesok> igjen = Skulesok::fraJson(svar.verdi().tilJson());
    if (!igjen || !(igjen.verdi() == svar.verdi()))
        abort();
    if (const auto *skular = std::get_if<QList<Skuletreff>>(&svar.verdi().svar)) {
        for (const Skuletreff &skule : *skular)
            sjekkAdresse(skule);
    }
    return 0;
}

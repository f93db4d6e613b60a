#include "Kommandolinje.h"

#include "intents/NextClassHandler.h"
#include "intents/ThisClassFinishedHandler.h"
#include "menu/Timeplanfil.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"

#include <QSaveFile>

#include <cstdio>

namespace {

void skriv(FILE *straum, const QByteArray &tekst) {
    std::fwrite(tekst.constData(), 1, std::size_t(tekst.size()), straum);
    std::fflush(straum);
}

void skrivLinje(FILE *straum, const QString &tekst) {
    skriv(straum, tekst.toUtf8() + '\n');
}

} // namespace

int Kommandolinje::køyr(const QStringList &argument) {
    if (argument.isEmpty())
        return hjelp();
    const QString kommando = argument.first();
    const QStringList resten = argument.mid(1);
    if (kommando == QLatin1String("--help") || kommando == QLatin1String("-h"))
        return resten.isEmpty() ? hjelp() : feilBruken(tr("For mange argument."));
    if (kommando == QLatin1String("--version")) {
        if (!resten.isEmpty())
            return feilBruken(tr("For mange argument."));
        skrivLinje(stdout, QStringLiteral("durmo ") + QCoreApplication::applicationVersion());
        return ok;
    }
    if (kommando == QLatin1String("eksporter"))
        return eksporter(resten);
    if (kommando == QLatin1String("importer"))
        return importer(resten);
    if (kommando == QLatin1String("nullstill"))
        return nullstill(resten);
    if (kommando == QLatin1String("neste"))
        return neste(resten);
    if (kommando == QLatin1String("slutt"))
        return slutt(resten);
    return feilBruken(tr("Ukjend kommando: %1").arg(kommando));
}

int Kommandolinje::hjelp() {
    skriv(stdout, tr("Bruk: durmo KOMMANDO\n"
                     "\n"
                     "Kommandoar:\n"
                     "  eksporter [FIL]   skriv timeplanfila til FIL, eller til standard ut\n"
                     "  importer FIL      byt ut den lagra veka med veka i fila\n"
                     "  nullstill         tøm alle fem vekedagane\n"
                     "  neste [--json]    kva er neste fag?\n"
                     "  slutt [--json]    når er timen ferdig?\n"
                     "  --help            vis denne hjelpa\n"
                     "  --version         vis versjonen\n"
                     "\n"
                     "Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).\n")
                      .toUtf8());
    return ok;
}

int Kommandolinje::feilBruken(const QString &melding) {
    skrivLinje(stderr, melding);
    skrivLinje(stderr, tr("Skriv «durmo --help» for hjelp."));
    return feilBruk;
}

int Kommandolinje::lagerFeil() {
    skrivLinje(stderr, tr("Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og "
                          "mappa finst og at du har løyve til dei.")
                           .arg(Lager::gruppeSti()));
    return feil;
}

int Kommandolinje::eksporter(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    const Lager &gruppe = Lager::gruppe();
    if (!gruppe.erOpen())
        return lagerFeil();
    const QByteArray json = Timeplanfil::eksporter(gruppe);
    if (argument.isEmpty()) {
        skriv(stdout, json + '\n');
        return ok;
    }
    QSaveFile fil(argument.first());
    if (!fil.open(QIODevice::WriteOnly) || fil.write(json) != json.size() || !fil.commit()) {
        skrivLinje(stderr,
                   tr("Kunne ikkje skrive til %1: %2").arg(argument.first(), fil.errorString()));
        return feil;
    }
    return ok;
}

int Kommandolinje::importer(const QStringList &argument) {
    if (argument.size() != 1)
        return feilBruken(argument.isEmpty() ? tr("Kva fil skal importerast?")
                                             : tr("For mange argument."));
    const auto innhald = Timeplanfil::lesFil(argument.first());
    if (!innhald) {
        skrivLinje(stderr, tr("Denne fila kan ikkje importerast."));
        return feil;
    }
    if (!Timeplanfil::importer(Lager::gruppe(), SkjulteFagMirror::delt(), *innhald))
        return lagerFeil();
    return ok;
}

int Kommandolinje::nullstill(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    return Timeplanfil::tømVeka(Lager::gruppe()) ? ok : lagerFeil();
}

std::optional<bool> Kommandolinje::lesJsonVal(const QStringList &argument) {
    if (argument.isEmpty())
        return false;
    if (argument == QStringList{QStringLiteral("--json")})
        return true;
    return std::nullopt;
}

int Kommandolinje::neste(const QStringList &argument) {
    const auto json = lesJsonVal(argument);
    if (!json)
        return feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    NextSubjectIntentResponse svar;
    NextClassHandler().handleNextSubject({}, [&](const NextSubjectIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(*json, lukka, svar.tilJson(),
                     lukka
                         ? tr("Neste fag er %1 klokka %2.").arg(*svar.nextSubject, *svar.startTime)
                         : tr("Det er ikkje noko neste fag i dag."));
}

int Kommandolinje::slutt(const QStringList &argument) {
    const auto json = lesJsonVal(argument);
    if (!json)
        return feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    ThisClassFinishedIntentResponse svar;
    ThisClassFinishedHandler().handleThisClassFinished(
        {}, [&](const ThisClassFinishedIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(*json, lukka, svar.tilJson(),
                     lukka ? tr("%1 er ferdig klokka %2.").arg(*svar.subject, *svar.endTime)
                           : tr("Ingen time har byrja i dag."));
}

int Kommandolinje::skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst,
                             const QString &setning) {
    if (json)
        skriv(stdout, jsonTekst + '\n');
    else
        skrivLinje(stdout, setning);
    return lukka ? ok : feil;
}

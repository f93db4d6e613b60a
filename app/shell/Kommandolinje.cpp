#include "Kommandolinje.h"

#include "Tenester.h"
#include "grimbrekk/Forespurnader.h"
#include "intents/NextClassHandler.h"
#include "intents/ThisClassFinishedHandler.h"
#include "menu/Timeplanfil.h"
#include "menu/UntisOppslag.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

#include <QEventLoop>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

void skriv(FILE *straum, const QByteArray &tekst) {
    std::fwrite(tekst.constData(), 1, std::size_t(tekst.size()), straum);
    std::fflush(straum);
}

void skrivLinje(FILE *straum, const QString &tekst) {
    skriv(straum, tekst.toUtf8() + '\n');
}

// Starts an operation whose completion comes through the event loop and waits for it.
template <typename T> T ventPå(const std::function<void(std::function<void(T)>)> &start) {
    std::optional<T> svar;
    QEventLoop løkke;
    start([&](T s) {
        svar.emplace(std::move(s));
        løkke.quit();
    });
    if (!svar)
        løkke.exec();
    return std::move(*svar);
}

const QString untisAdresseVal = QStringLiteral("--untis-adresse");

} // namespace

Kommandolinje::Kommandolinje(Tenester &tenester)
    : m_tenester(tenester) {}

int Kommandolinje::lesGlobaleVal(QStringList &argument) {
    for (qsizetype i = 0; i < argument.size();) {
        QString adresse;
        if (argument.at(i) == untisAdresseVal) {
            if (i + 1 >= argument.size())
                return feilBruken(tr("%1 treng ei adresse, til dømes https://mese.webuntis.com.")
                                      .arg(untisAdresseVal));
            adresse = argument.at(i + 1);
            argument.remove(i, 2);
        } else if (argument.at(i).startsWith(untisAdresseVal + QLatin1Char('='))) {
            adresse = argument.at(i).mid(untisAdresseVal.size() + 1);
            argument.remove(i);
        } else {
            ++i;
            continue;
        }
        if (!Førespurnader::erGyldigBasisadresse(QUrl(adresse, QUrl::StrictMode)))
            return feilBruken(tr("«%1» er inga WebUntis-adresse. Skriv ho som "
                                 "https://mese.webuntis.com.")
                                  .arg(adresse));
        m_tenester.untis().overstyrAdresse(adresse);
    }
    return ok;
}

int Kommandolinje::køyr(const QStringList &alleArgument) {
    QStringList argument = alleArgument;
    if (const int status = lesGlobaleVal(argument); status != ok)
        return status;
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
    if (kommando == QLatin1String("untis"))
        return untis(resten);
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
                     "  untis skule NAMN  logg inn på skulen og skriv ut id-en hennar\n"
                     "  untis klassar NAMN\n"
                     "                    list klassane ved skulen: id, namn og fullt namn\n"
                     "  untis kople NAMN KLASSE\n"
                     "                    kople til klassen KLASSE ved skulen og hent veka\n"
                     "  untis oppdater    hent veka til den kopla klassen på nytt\n"
                     "  untis fjern       fjern koplinga og tøm veka\n"
                     "  --help            vis denne hjelpa\n"
                     "  --version         vis versjonen\n"
                     "\n"
                     "Val:\n"
                     "  --untis-adresse URL\n"
                     "                    WebUntis-tenaren for denne køyringa\n"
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

int Kommandolinje::lagerFeil(const QString &sti) {
    skrivLinje(stderr, tr("Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og "
                          "mappa finst og at du har løyve til dei.")
                           .arg(sti));
    return feil;
}

int Kommandolinje::lagerFeil() {
    return lagerFeil(Lager::gruppeSti());
}

int Kommandolinje::eksporter(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    const Lager &gruppe = m_tenester.gruppe();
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
    if (!Timeplanfil::importer(m_tenester.gruppe(), *innhald))
        return lagerFeil();
    return ok;
}

int Kommandolinje::nullstill(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    return Timeplanfil::tømVeka(m_tenester.gruppe()) ? ok : lagerFeil();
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

int Kommandolinje::untis(const QStringList &argument) {
    if (argument.isEmpty())
        return feilBruken(
            tr("Kva untis-kommando? Det er skule, klassar, kople, oppdater og fjern."));
    const QString kommando = argument.first();
    const QStringList resten = argument.mid(1);
    if (kommando == QLatin1String("skule"))
        return untisSkule(resten);
    if (kommando == QLatin1String("klassar"))
        return untisKlassar(resten);
    if (kommando == QLatin1String("kople"))
        return untisKople(resten);
    if (kommando == QLatin1String("oppdater"))
        return untisOppdater(resten);
    if (kommando == QLatin1String("fjern"))
        return untisFjern(resten);
    return feilBruken(tr("Ukjend kommando: %1").arg(QStringLiteral("untis ") + kommando));
}

int Kommandolinje::untisSkule(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().isEmpty())
        return feilBruken(tr("Kva skule? Skriv namnet på skulen."));
    using Svar = Resultat<QString, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::finnSkule(m_tenester.untis(), argument.first(), ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return feil;
    }
    skrivLinje(stdout, svar.verdi());
    return ok;
}

int Kommandolinje::untisKlassar(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().isEmpty())
        return feilBruken(tr("Kva skule? Skriv namnet på skulen."));
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), argument.first(), ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return feil;
    }
    for (const Elements::Klasse &klasse : svar.verdi().klassar)
        skrivLinje(stdout,
                   QStringList{QString::number(klasse.id), klasse.name, klasse.longName}.join(
                       QLatin1Char('\t')));
    return ok;
}

int Kommandolinje::untisKople(const QStringList &argument) {
    if (argument.size() > 2)
        return feilBruken(tr("For mange argument."));
    if (argument.size() < 2 || argument.at(0).isEmpty() || argument.at(1).isEmpty())
        return feilBruken(tr("Skriv namnet på skulen og klassen."));
    const QString &skule = argument.at(0);
    const QString &klassenamn = argument.at(1);
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), skule, ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return feil;
    }
    const QList<Elements::Klasse> &klassar = svar.verdi().klassar;
    const auto klasse = std::find_if(klassar.cbegin(), klassar.cend(),
                                     [&](const auto &k) { return k.name == klassenamn; });
    if (klasse == klassar.cend()) {
        skrivLinje(stderr, tr("Skulen har ingen klasse som heiter «%1». Skriv «durmo untis "
                              "klassar \"%2\"» for å sjå klassane.")
                               .arg(klassenamn, skule));
        return feil;
    }

    const Importutfall utfall = ventPå<Importutfall>([&](std::function<void(Importutfall)> ferdig) {
        m_tenester.oppdatering().velKlasse(klasse->id, svar.verdi().skuleId, skule, klasse->name,
                                           ferdig);
    });
    if (!utfall) {
        const int status = importFeil(utfall.feil());
        if (utfall.feil().kasus == Importfeil::hentingFeila)
            skrivLinje(stderr, tr("Klassen er kopla til likevel. Prøv att seinare med «durmo "
                                  "untis oppdater»."));
        return status;
    }
    skrivLagra(utfall.verdi());
    return ok;
}

int Kommandolinje::untisOppdater(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    if (!Timeplanlager::untiskonto(m_tenester.standard()))
        return ingenKopling();
    const Importutfall utfall = ventPå<Importutfall>([&](std::function<void(Importutfall)> ferdig) {
        m_tenester.oppdatering().oppdaterTimeplan(std::nullopt, ferdig);
    });
    if (!utfall)
        return importFeil(utfall.feil());
    skrivLagra(utfall.verdi());
    return ok;
}

int Kommandolinje::untisFjern(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    if (!Timeplanlager::untiskonto(m_tenester.standard()))
        return ingenKopling();
    return m_tenester.oppdatering().fjernWebUntis() ? ok : lagerFeil();
}

int Kommandolinje::ingenKopling() {
    skrivLinje(stderr, tr("Ingen WebUntis-klasse er kopla til. Kople til ein med «durmo untis "
                          "kople NAMN KLASSE»."));
    return feil;
}

int Kommandolinje::importFeil(const Importfeil &feilen) {
    switch (feilen.kasus) {
    case Importfeil::ingenKopling:
        return ingenKopling();
    case Importfeil::lagringFeila:
        return lagerFeil(feilen.detalj.value_or(Lager::gruppeSti()));
    case Importfeil::hentingFeila:
        break;
    }
    QString melding = tr("Kunne ikkje hente timeplanen for veka, så ingen fag er lagra");
    if (feilen.detalj)
        melding += QStringLiteral("; ") + *feilen.detalj;
    skrivLinje(stderr, melding);
    return feil;
}

void Kommandolinje::skrivLagra(const Vekeplan &plan) {
    if (plan.empty()) {
        skrivLinje(stdout, tr("Veka har ingen timar, så ingenting er lagra."));
        return;
    }
    for (Dag dag : alleDagar) {
        const auto fag = plan.find(dag);
        if (fag == plan.end())
            skrivLinje(
                stdout,
                tr("%1: ingen timar denne veka, den lagra lista er uendra").arg(dagTekst(dag)));
        else
            skrivLinje(stdout,
                       tr("%1: %n fag lagra", nullptr, int(fag->second.size())).arg(dagTekst(dag)));
    }
}

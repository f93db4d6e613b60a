// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kommandolinje.h"

#include "shell/skrivebord/Bakgrunnsteneste.h"

#include "Tenester.h"
#include "grimbrekk/Forespurnader.h"
#include "intents/NextClassHandler.h"
#include "intents/Svarsetningar.h"
#include "intents/ThisClassFinishedHandler.h"
#include "menu/Timeplanfil.h"
#include "menu/untis/UntisOppslag.h"
#include "menu/untis/Untisadresse.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

#include <QEventLoop>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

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

// The help: name and arguments in a column this wide, the help line beside them, or on the next
// line when they are wider.
constexpr qsizetype bruksbreidd = 16;

QString langtNamn(const QCommandLineOption &val) {
    return QStringLiteral("--") + val.names().constLast();
}

// How the help shows an option: its long name, and what its value is.
QString valTekst(const QCommandLineOption &val) {
    QString tekst = langtNamn(val);
    if (!val.valueName().isEmpty())
        tekst += QLatin1Char(' ') + val.valueName();
    return tekst;
}

// One field of a tab-separated line: tabs and line breaks in what a server sent become spaces.
QString felt(QString tekst) {
    for (QChar &teikn : tekst) {
        if (teikn == u'\t' || teikn == u'\n' || teikn == u'\r')
            teikn = u' ';
    }
    return tekst;
}

QString tabulert(const QStringList &felta) {
    QStringList ut;
    for (const QString &f : felta)
        ut.append(felt(f));
    return ut.join(QLatin1Char('\t'));
}

} // namespace

Kommandolinje::Kommandolinje(Tenester &tenester)
    : m_tenester(tenester)
    , m_hjelpVal({QStringLiteral("h"), QStringLiteral("help")}, tr("vis denne hjelpa"))
    , m_versjonVal(QStringLiteral("version"), tr("vis versjonen"))
    , m_adresseVal(QStringLiteral("untis-adresse"), tr("WebUntis-tenaren for denne køyringa"),
                   QStringLiteral("URL"))
    , m_søkeadresseVal(QStringLiteral("untis-sok-adresse"),
                       tr("WebUntis-skulesøket for denne køyringa"), QStringLiteral("URL"))
    , m_fråSøkVal(QStringLiteral("skule-fra-sok"), QString(), tr("SØK"))
    , m_jsonVal(QStringLiteral("json")) {
    // "-xml" is one unknown option, as "--xml" is, not three.
    m_tolkar.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption *val :
         {&m_hjelpVal, &m_versjonVal, &m_adresseVal, &m_søkeadresseVal, &m_fråSøkVal, &m_jsonVal})
        m_tolkar.addOption(*val);
}

QList<Kommandolinje::Kommando> Kommandolinje::kommandoar() const {
    // clang-format off
    return {
        {QStringLiteral("eksporter"), tr("[FIL]"), &Kommandolinje::eksporter,
         tr("skriv timeplanfila til FIL, eller til standard ut")},
        {QStringLiteral("importer"), tr("FIL"), &Kommandolinje::importer,
         tr("byt ut den lagra veka med veka i fila")},
        {QStringLiteral("nullstill"), {}, &Kommandolinje::nullstill,
         tr("tøm alle fem vekedagane")},
        {QStringLiteral("neste"), QStringLiteral("[--json]"), &Kommandolinje::neste,
         tr("kva er neste fag?"), {&m_jsonVal}},
        {QStringLiteral("slutt"), QStringLiteral("[--json]"), &Kommandolinje::slutt,
         tr("når er timen ferdig?"), {&m_jsonVal}},
        {QStringLiteral("tenar"), {}, &Kommandolinje::tenar,
         tr("køyr bakgrunnstenesta: påminningar og svar på D-Bus")},
        {QStringLiteral("sky"), tr("[MAPPE]"), &Kommandolinje::sky,
         tr("vis eller vel synkroniseringsmappa som timeplanen følgjer")},
        {QStringLiteral("klokke nett"), tr("på|av"), &Kommandolinje::klokkeNett,
         tr("opne klokkekanalen for lokalnettet, eller berre for denne maskina")},
        {QStringLiteral("klokke"), tr("[PORT]"), &Kommandolinje::klokke,
         tr("vis eller vel porten som klokka og mobilen koplar seg til")},
        {QStringLiteral("untis sok"), tr("NAMN"), &Kommandolinje::untisSok,
         tr("finn skulen: namn, adresse, tenar og innloggingsnamn")},
        {QStringLiteral("untis skule"), tr("SKULE"), &Kommandolinje::untisSkule,
         tr("logg inn på skulen og skriv ut id-en hennar")},
        {QStringLiteral("untis klassar"), tr("SKULE"), &Kommandolinje::untisKlassar,
         tr("list klassane ved skulen: id, namn og fullt namn")},
        {QStringLiteral("untis kople"), tr("SKULE KLASSE"), &Kommandolinje::untisKople,
         tr("kople til klassen KLASSE ved skulen og hent veka"), {&m_fråSøkVal}},
        {QStringLiteral("untis kople"), tr("--skule-fra-sok SØK KLASSE"), &Kommandolinje::untisKople,
         tr("det same, med skulen som søket finn"), {&m_fråSøkVal}},
        {QStringLiteral("untis oppdater"), {}, &Kommandolinje::untisOppdater,
         tr("hent veka til den kopla klassen på nytt")},
        {QStringLiteral("untis fjern"), {}, &Kommandolinje::untisFjern,
         tr("fjern koplinga og tøm veka")},
    };
    // clang-format on
}

int Kommandolinje::brukAdresse() {
    const int status =
        brukAdresse(m_adresseVal, &Forespurnader::erGyldigBasisadresse,
                    &UntisKlient::overstyrAdresse, Innstillingar::standardUntisAdresse);
    if (status != ok)
        return status;
    return brukAdresse(m_søkeadresseVal, &Forespurnader::erGyldigSøkeadresse,
                       &UntisKlient::overstyrSøkeadresse, Innstillingar::standardUntisSokAdresse);
}

int Kommandolinje::brukAdresse(const QCommandLineOption &val, bool (*gyldig)(const QUrl &),
                               void (UntisKlient::*bruk)(const QString &), const QString &døme) {
    const QStringList adresser = m_tolkar.values(val);
    for (const QString &adresse : adresser) {
        if (!gyldig(QUrl(adresse, QUrl::StrictMode)))
            return feilBruken(
                tr("«%1» er inga WebUntis-adresse. Skriv ho som %2.").arg(adresse, døme));
        (m_tenester.untis().*bruk)(adresse);
    }
    // Given last on the line, with nothing after it.
    if (m_tolkar.optionNames().count(val.names().constFirst()) > adresser.size())
        return feilBruken(tr("%1 treng ei adresse, til dømes %2.").arg(langtNamn(val), døme));
    return ok;
}

QStringList Kommandolinje::framande(const QStringList &argument,
                                    const QList<const QCommandLineOption *> &tillatne) const {
    QStringList ord;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QString &a = argument.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-')))
            continue;
        const QString namn =
            a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        const auto val = std::find_if(tillatne.cbegin(), tillatne.cend(),
                                      [&](const auto *v) { return v->names().contains(namn); });
        const bool harVerdi = a.contains(QLatin1Char('='));
        if (val == tillatne.cend() || ((*val)->valueName().isEmpty() && harVerdi))
            ord.append(a);
        else if (!(*val)->valueName().isEmpty() && !harVerdi)
            ++i; // its value
    }
    return ord;
}

const Kommandolinje::Kommando *Kommandolinje::finn(const QList<Kommando> &tabell,
                                                   const QStringList &ord) const {
    for (const Kommando &kommando : tabell) {
        const QStringList namn = kommando.namn.split(QLatin1Char(' '));
        if (ord.mid(0, namn.size()) == namn)
            return &kommando;
    }
    return nullptr;
}

void Kommandolinje::skriv(FILE *straum, const QByteArray &tekst) {
    // After a failure on stdout the answer is lost already. (A stdout that was closed at start
    // is held open on /dev/null for reading by main(), so writing to it fails.)
    if (straum == stdout && m_utFeil != 0)
        return;
    const bool skrive = std::fwrite(tekst.constData(), 1, std::size_t(tekst.size()), straum) ==
                            std::size_t(tekst.size()) &&
                        std::fflush(straum) == 0;
    if (!skrive && straum == stdout)
        m_utFeil = errno != 0 ? errno : EIO;
}

void Kommandolinje::skrivLinje(FILE *straum, const QString &tekst) {
    skriv(straum, tekst.toUtf8() + '\n');
}

int Kommandolinje::køyr(const QStringList &argument) {
    const int status = tolkOgKøyr(argument);
    // An answer that did not reach stdout (a full disk, a closed descriptor) is a failure, also
    // when the command itself went well. Log lines write there too and leave the stream's error
    // flag behind.
    if (std::fflush(stdout) != 0 && m_utFeil == 0)
        m_utFeil = errno;
    if (m_utFeil == 0 && !std::ferror(stdout))
        return status;
    skrivLinje(stderr, tr("Kunne ikkje skrive svaret til standard ut (%1). Send det til ei fil "
                          "eller eit program som kan ta imot det.")
                           .arg(qt_error_string(m_utFeil != 0 ? m_utFeil : EIO)));
    return status == ok ? feil : status;
}

int Kommandolinje::tolkOgKøyr(const QStringList &argument) {
    m_tolkar.parse(QStringList{QStringLiteral("durmo")} + argument);
    if (const int status = brukAdresse(); status != ok)
        return status;
    const QStringList ord = m_tolkar.positionalArguments();
    const QList<const QCommandLineOption *> adresseVal{&m_adresseVal, &m_søkeadresseVal};
    if (ord.isEmpty()) {
        const QStringList ukjende =
            framande(argument, adresseVal + QList{&m_hjelpVal, &m_versjonVal});
        if (!ukjende.isEmpty())
            return feilBruken(tr("Ukjend kommando: %1").arg(ukjende.first()));
    }
    // --help and --version stand alone (the addresses aside).
    if (m_tolkar.isSet(m_hjelpVal) || m_tolkar.isSet(m_versjonVal)) {
        const qsizetype val = m_tolkar.optionNames().size() - m_tolkar.values(m_adresseVal).size() -
                              m_tolkar.values(m_søkeadresseVal).size();
        if (val > 1 || !ord.isEmpty())
            return feilBruken(tr("For mange argument."));
        return m_tolkar.isSet(m_hjelpVal) ? hjelp() : versjon();
    }
    if (ord.isEmpty())
        return hjelp();

    const QList<Kommando> tabell = kommandoar();
    const Kommando *kommando = finn(tabell, ord);
    if (!kommando) {
        const QString gruppe = ord.first() + QLatin1Char(' ');
        const bool iGruppe = std::any_of(tabell.cbegin(), tabell.cend(), [&](const Kommando &k) {
            return k.namn.startsWith(gruppe);
        });
        if (iGruppe && ord.size() > 1)
            return feilBruken(tr("Ukjend kommando: %1").arg(gruppe + ord.at(1)));
        if (ord == QStringList{QStringLiteral("untis")})
            return feilBruken(
                tr("Kva untis-kommando? Det er sok, skule, klassar, kople, oppdater og fjern."));
        return feilBruken(tr("Ukjend kommando: %1").arg(ord.first()));
    }
    const QStringList ukjende = framande(argument, adresseVal + kommando->val);
    if (!ukjende.isEmpty())
        return feilBruken(tr("Ukjend argument: %1").arg(ukjende.join(QLatin1Char(' '))));
    return (this->*kommando->handsamar)(ord.mid(kommando->namn.split(QLatin1Char(' ')).size()));
}

int Kommandolinje::hjelp() {
    QString tekst;
    const auto linje = [&](const QString &bruk, const QString &hjelp) {
        tekst += QStringLiteral("  ") + bruk;
        tekst += bruk.size() <= bruksbreidd
                     ? QString(bruksbreidd + 2 - bruk.size(), QLatin1Char(' '))
                     : QLatin1Char('\n') + QString(bruksbreidd + 4, QLatin1Char(' '));
        tekst += hjelp + QLatin1Char('\n');
    };
    tekst += tr("Bruk: durmo KOMMANDO") + QStringLiteral("\n\n");
    tekst += tr("Kommandoar:") + QLatin1Char('\n');
    // The window is opened by main() itself, before any command is read.
    linje(QStringLiteral("vis ") + tr("[DAG]"),
          tr("opne vindauget på vekedagen DAG (man, tys, ons, tor, fre)"));
    for (const Kommando &kommando : kommandoar())
        linje(kommando.argument.isEmpty() ? kommando.namn
                                          : kommando.namn + QLatin1Char(' ') + kommando.argument,
              kommando.hjelp);
    for (const QCommandLineOption *val : {&m_hjelpVal, &m_versjonVal})
        linje(valTekst(*val), val->description());
    tekst += QLatin1Char('\n') + tr("Val:") + QLatin1Char('\n');
    for (const QCommandLineOption *val : {&m_adresseVal, &m_søkeadresseVal})
        linje(valTekst(*val), val->description());
    tekst += QLatin1Char('\n') +
             tr("SKULE er innloggingsnamnet til skulen eller WebUntis-adressa hennar, slik\n"
                "nettlesaren viser ho: https://tenar/WebUntis/?school=namn") +
             QLatin1Char('\n');
    tekst += QLatin1Char('\n') +
             tr("Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).") +
             QLatin1Char('\n');
    skriv(stdout, tekst.toUtf8());
    return ok;
}

int Kommandolinje::versjon() {
    skrivLinje(stdout, QStringLiteral("durmo ") + QCoreApplication::applicationVersion());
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
    if (argument.isEmpty()) {
        skriv(stdout, Timeplanfil::eksporter(gruppe) + '\n');
        return ok;
    }
    if (const std::optional<QString> feilen = Timeplanfil::eksporterTil(gruppe, argument.first())) {
        skrivLinje(stderr, tr("Kunne ikkje skrive til %1: %2").arg(argument.first(), *feilen));
        return feil;
    }
    return ok;
}

int Kommandolinje::importer(const QStringList &argument) {
    if (argument.size() != 1)
        return feilBruken(argument.isEmpty() ? tr("Kva fil skal importerast?")
                                             : tr("For mange argument."));
    const Timeplanfil::Lesing lesing = Timeplanfil::lesFil(argument.first());
    if (!lesing) {
        skrivLinje(stderr, lesing.feil());
        return feil;
    }
    if (!Timeplanfil::importer(m_tenester.gruppe(), lesing.verdi().innhald))
        return lagerFeil();
    if (const QString merknad = Timeplanfil::utelatneMelding(lesing.verdi().utelatne);
        !merknad.isEmpty())
        skrivLinje(stdout, merknad);
    return ok;
}

int Kommandolinje::nullstill(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    return Timeplanfil::tømVeka(m_tenester.gruppe()) ? ok : lagerFeil();
}

int Kommandolinje::neste(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    const bool json = m_tolkar.isSet(m_jsonVal);
    NextSubjectIntentResponse svar;
    NextClassHandler().handleNextSubject({}, [&](const NextSubjectIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(json, lukka, svar.tilJson(), Svarsetningar::neste(svar));
}

int Kommandolinje::slutt(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    const bool json = m_tolkar.isSet(m_jsonVal);
    ThisClassFinishedIntentResponse svar;
    ThisClassFinishedHandler().handleThisClassFinished(
        {}, [&](const ThisClassFinishedIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(json, lukka, svar.tilJson(), Svarsetningar::slutt(svar));
}

QString Kommandolinje::visBruk() {
    return tr("Bruk: durmo vis [DAG], der DAG er man, tys, ons, tor eller fre.");
}

int Kommandolinje::tenar(const QStringList &argument) {
    if (!argument.isEmpty())
        return feilBruken(tr("For mange argument."));
    return Bakgrunnsteneste(m_tenester).køyr();
}

int Kommandolinje::sky(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    if (argument.isEmpty()) {
        const QString mappe = Innstillingar::skyMappe(m_tenester.standard());
        skrivLinje(stdout, mappe.isEmpty() ? tr("Ingen synkroniseringsmappe er vald.") : mappe);
        return ok;
    }
    const Resultat<QString, Innstillingar::SkyMappeFeil> vald =
        Innstillingar::velSkyMappe(m_tenester.standard(), argument.first());
    if (!vald && vald.feil() == Innstillingar::SkyMappeFeil::Lager)
        return lagerFeil(Lager::standardSti());
    if (!vald) {
        skrivLinje(stderr, tr("Finn ikkje mappa %1. Vel ei mappe som synkroniseringsprogrammet "
                              "ditt held lik på alle einingane.")
                               .arg(argument.first()));
        return feil;
    }
    skrivLinje(stdout, vald.verdi());
    return ok;
}

int Kommandolinje::klokke(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    Lager &standard = m_tenester.standard();
    if (!argument.isEmpty()) {
        bool tal = false;
        const int port = argument.first().toInt(&tal);
        if (!tal || port < 1024 || port > 65535)
            return feilBruken(
                tr("«%1» er ingen port. Vel eit tal frå 1024 til 65535.").arg(argument.first()));
        if (!standard.set(Innstillingar::klokkePortNøkkel, port))
            return lagerFeil(Lager::standardSti());
    }
    const quint16 port = Innstillingar::klokkePort(standard);
    skrivLinje(stdout, Innstillingar::klokkeLokaltNett(standard)
                           ? tr("Port %1, opa for lokalnettet.").arg(port)
                           : tr("Port %1, berre for denne maskina.").arg(port));
    return ok;
}

int Kommandolinje::klokkeNett(const QStringList &argument) {
    // The Nynorsk words work in every language.
    const QStringList på{QStringLiteral("på"), tr("på")};
    const QStringList av{QStringLiteral("av"), tr("av")};
    if (argument.size() != 1 || (!på.contains(argument.first()) && !av.contains(argument.first())))
        return feilBruken(tr("Skriv «durmo klokke nett %1» eller «durmo klokke nett %2».")
                              .arg(på.last(), av.last()));
    if (!m_tenester.standard().set(Innstillingar::klokkeLokaltNettNøkkel,
                                   på.contains(argument.first())))
        return lagerFeil(Lager::standardSti());
    return klokke({});
}

int Kommandolinje::skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst,
                             const QString &setning) {
    if (json)
        skriv(stdout, jsonTekst + '\n');
    else
        skrivLinje(stdout, setning);
    return lukka ? ok : feil;
}

int Kommandolinje::untisSok(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().trimmed().isEmpty())
        return feilBruken(tr("Kva skule? Skriv namnet på skulen, eller ein del av det."));
    using Svar = Resultat<QList<Skuletreff>, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søkSkular(m_tenester.untis(), argument.first(), ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return feil;
    }
    for (const Skuletreff &skule : svar.verdi())
        skrivLinje(stdout,
                   tabulert({skule.displayName, skule.address, skule.server, skule.loginName}));
    return ok;
}

Kommandolinje::Skuleutfall Kommandolinje::skuleFrå(const QString &argument) {
    if (!Untisadresse::liknarAdresse(argument))
        return Skuleval{argument, std::nullopt, argument, argument};
    const std::optional<Untisadresse> adresse = Untisadresse::tolk(argument);
    if (!adresse)
        return feilBruken(tr("«%1» er inga WebUntis-adresse til ein skule. Kopier adressa frå "
                             "nettlesaren når timeplanen til skulen er open; ho ser ut som "
                             "https://tenar.webuntis.com/WebUntis/?school=namn.")
                              .arg(argument));
    return Skuleval{adresse->skule, adresse->tenar, adresse->skule, argument};
}

Kommandolinje::Skuleutfall Kommandolinje::skuleFråSøk(const QString &tekst) {
    if (tekst.trimmed().isEmpty())
        return feilBruken(
            tr("Kva skule? Skriv namnet på skulen etter %1.").arg(langtNamn(m_fråSøkVal)));
    using Svar = Resultat<QList<Skuletreff>, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søkSkular(m_tenester.untis(), tekst, ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return int(feil);
    }
    QList<Skuletreff> skular = svar.verdi();
    if (skular.size() > 1) {
        QList<Skuletreff> likt;
        for (const Skuletreff &s : skular) {
            if (s.displayName.compare(tekst.trimmed(), Qt::CaseInsensitive) == 0)
                likt.append(s);
        }
        if (likt.size() == 1)
            skular = likt;
    }
    if (skular.size() > 1) {
        skrivLinje(stderr, tr("Fleire skular passar til «%1»:").arg(tekst));
        for (const Skuletreff &s : skular)
            skrivLinje(stderr, QStringLiteral("  ") + felt(s.displayName) + QStringLiteral(", ") +
                                   felt(s.address));
        skrivLinje(stderr, tr("Skriv heile namnet på skulen slik det står der."));
        return int(feil);
    }
    const Skuletreff &skule = skular.first();
    const QUrl tenar = skule.basisadresse();
    if (!tenar.isValid()) {
        skrivLinje(stderr, tr("Skulesøket gav ikkje ei brukande adresse for «%1». Lim inn "
                              "WebUntis-adressa til skulen i staden.")
                               .arg(felt(skule.displayName)));
        return int(feil);
    }
    const QString adresse = tenar.toString() + QStringLiteral("/WebUntis/?school=") +
                            QString::fromUtf8(QUrl::toPercentEncoding(skule.loginName));
    return Skuleval{skule.loginName, tenar.toString(), skule.displayName, adresse};
}

int Kommandolinje::untisSkule(const QStringList &argument) {
    if (argument.size() > 1)
        return feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().isEmpty())
        return feilBruken(tr("Kva skule? Skriv namnet på skulen."));
    const Skuleutfall skule = skuleFrå(argument.first());
    if (!skule)
        return skule.feil();
    using Svar = Resultat<QString, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::finnSkule(m_tenester.untis(), skule.verdi().skule, skule.verdi().tenar,
                                ferdig);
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
    const Skuleutfall skule = skuleFrå(argument.first());
    if (!skule)
        return skule.feil();
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), skule.verdi().skule, skule.verdi().tenar, ferdig);
    });
    if (!svar) {
        skrivLinje(stderr, svar.feil().tekst());
        return feil;
    }
    for (const Elements::Klasse &klasse : svar.verdi().klassar)
        skrivLinje(stdout, tabulert({QString::number(klasse.id), klasse.name, klasse.longName}));
    return ok;
}

int Kommandolinje::untisKople(const QStringList &argument) {
    const bool fråSøk = m_tolkar.isSet(m_fråSøkVal);
    const qsizetype venta = fråSøk ? 1 : 2;
    if (argument.size() > venta)
        return feilBruken(tr("For mange argument."));
    if (argument.size() < venta || std::any_of(argument.cbegin(), argument.cend(),
                                               [](const QString &a) { return a.isEmpty(); }))
        return feilBruken(fråSøk ? tr("Skriv namnet på klassen etter søket.")
                                 : tr("Skriv namnet på skulen og klassen."));
    const Skuleutfall skule =
        fråSøk ? skuleFråSøk(m_tolkar.value(m_fråSøkVal)) : skuleFrå(argument.first());
    if (!skule)
        return skule.feil();
    const Skuleval &val = skule.verdi();
    const QString &klassenamn = argument.last();
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), val.skule, val.tenar, ferdig);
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
                               .arg(klassenamn, val.argument));
        return feil;
    }

    const Importutfall utfall = ventPå<Importutfall>([&](std::function<void(Importutfall)> ferdig) {
        m_tenester.oppdatering().velKlasse(klasse->id, svar.verdi().skuleId, val.namn, klasse->name,
                                           val.tenar, ferdig);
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
    case Importfeil::avbroten:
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

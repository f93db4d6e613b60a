// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Untiskommandoar.h"

#include "menu/untis/Feilgrunn.h"
#include "menu/untis/UntisOppslag.h"
#include "menu/untis/Untisadresse.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "shell/Kommandolinje.h"
#include "shell/Tenester.h"

#include <QEventLoop>

#include <algorithm>

namespace {

// Starts an operation whose completion comes through the event loop and waits for it.
template <typename T> T ventPå(const std::function<void(std::function<void(T)>)> &start) {
    // Empty until the answer has come, which also lets T be a type without a default constructor.
    std::optional<T> svar;
    QEventLoop løkke;
    // The callback refers to this function's local variables, so it must not be called after
    // ventPå has returned.
    start([&](T s) {
        svar.emplace(std::move(s));
        løkke.quit();
    });
    // An operation may answer before start returns. The quit() above then met a loop that was not
    // running, and exec() would wait for a second answer that never comes.
    if (!svar)
        løkke.exec();
    return std::move(*svar);
}

// One field of a tab-separated line: tabs and line breaks in what a server sent become spaces.
QString felt(QString tekst) {
    // Each character is replaced by one space, so the length stays the same: a carriage return
    // followed by a line break becomes two spaces.
    for (QChar &teikn : tekst) {
        if (teikn == u'\t' || teikn == u'\n' || teikn == u'\r')
            teikn = u' ';
    }
    return tekst;
}

QString tabulert(const QStringList &felta) {
    // Cleaning each field before joining keeps the column count fixed: four fields always give
    // three tabs. An empty field stays as an empty column, so a script can split on tabs and count
    // on the positions.
    QStringList ut;
    for (const QString &f : felta)
        ut.append(felt(f));
    return ut.join(QLatin1Char('\t'));
}

} // namespace

// The commands share one course: check the arguments, settle which school is meant, run the server
// call through ventPå, then write results to stdout or an error to stderr. Nothing is remembered
// between two commands here; the link to a class is kept in the settings. The option text is
// stored only to be quoted in a message.
Untiskommandoar::Untiskommandoar(Kommandolinje &ut, Tenester &tenester, QString fråSøkVal)
    : m_ut(ut)
    , m_tenester(tenester)
    , m_fråSøkVal(std::move(fråSøkVal)) {}

int Untiskommandoar::sok(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    // Trimming serves the test alone; the search gets the text as it was typed.
    if (argument.isEmpty() || argument.first().trimmed().isEmpty())
        return m_ut.feilBruken(tr("Kva skule? Skriv namnet på skulen, eller ein del av det."));
    using Svar = Resultat<QList<Skuletreff>, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søkSkular(m_tenester.untis(), argument.first(), ferdig);
    });
    if (!svar) {
        m_ut.skrivLinje(stderr, svar.feil().tekst());
        return Kommandolinje::feil;
    }
    // Should the list be empty, nothing is printed and the status is still ok.
    for (const Skuletreff &skule : svar.verdi())
        m_ut.skrivLinje(
            stdout, tabulert({skule.displayName, skule.address, skule.server, skule.loginName}));
    return Kommandolinje::ok;
}

Untiskommandoar::Skuleutfall Untiskommandoar::skuleFrå(const QString &argument) {
    // Whatever does not look like an address is taken as a login name without asking the server.
    // The name then serves as login name, stored name and argument alike, and the server is left
    // open.
    if (!Untisadresse::liknarAdresse(argument))
        return Skuleval{argument, std::nullopt, argument, argument};
    const std::optional<Untisadresse> adresse = Untisadresse::tolk(argument);
    // Text that looks like an address but names no school stops here, and is not tried as a login
    // name. The returned status turns into a failed Skuleutfall.
    if (!adresse)
        return m_ut.feilBruken(tr("«%1» er inga WebUntis-adresse til ein skule. Kopier adressa frå "
                                  "nettlesaren når timeplanen til skulen er open; ho ser ut som "
                                  "https://tenar.webuntis.com/WebUntis/?school=namn.")
                                   .arg(argument));
    // The pasted address is kept as the argument, so that a hint from kople can quote something
    // the user can type again.
    return Skuleval{adresse->skule, adresse->tenar, adresse->skule, argument};
}

// Narrows a search down to one school. An empty text, a failed search, several fitting schools and
// a hit without a usable server each write their own message and return a status, so the caller
// must not write another.
Untiskommandoar::Skuleutfall Untiskommandoar::skuleFråSøk(const QString &tekst) {
    if (tekst.trimmed().isEmpty())
        return m_ut.feilBruken(tr("Kva skule? Skriv namnet på skulen etter %1.").arg(m_fråSøkVal));
    using Svar = Resultat<QList<Skuletreff>, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søkSkular(m_tenester.untis(), tekst, ferdig);
    });
    if (!svar) {
        m_ut.skrivLinje(stderr, svar.feil().tekst());
        return int(Kommandolinje::feil);
    }
    // The failure carries the schools that fit, not an error text; they are listed below so the
    // user can pick a full name.
    const Resultat<Skuletreff, QList<Skuletreff>> vald =
        UntisOppslag::skuleFråSøk(svar.verdi(), tekst);
    if (!vald) {
        m_ut.skrivLinje(stderr, tr("Fleire skular passar til «%1»:").arg(tekst));
        for (const Skuletreff &s : vald.feil()) {
            // The names come from the server, so line breaks are taken out to keep one school on
            // each line.
            QString linje = QStringLiteral("  ") + felt(s.displayName);
            // The search gives some schools without an address.
            if (!s.address.isEmpty())
                linje += QStringLiteral(", ") + felt(s.address);
            m_ut.skrivLinje(stderr, linje);
        }
        m_ut.skrivLinje(stderr, tr("Skriv heile namnet på skulen slik det står der."));
        return int(Kommandolinje::feil);
    }
    const Skuletreff &skule = vald.verdi();
    const QUrl tenar = UntisOppslag::tenarFråSøk(m_tenester.untis(), skule);
    if (!tenar.isValid()) {
        m_ut.skrivLinje(stderr, tr("Skulesøket gav ikkje ei brukande adresse for «%1». Lim inn "
                                   "WebUntis-adressa til skulen i staden.")
                                    .arg(felt(skule.displayName)));
        return int(Kommandolinje::feil);
    }
    // Builds an address that skuleFrå can take, for use in the hint about listing classes.
    // Encoding keeps special characters inside the parameter: a login name «a&b» becomes «a%26b»,
    // where a bare & would start a new parameter.
    const QString adresse = tenar.toString() + QStringLiteral("/WebUntis/?school=") +
                            QString::fromUtf8(QUrl::toPercentEncoding(skule.loginName));
    return Skuleval{skule.loginName, tenar.toString(), skule.displayName, adresse};
}

int Untiskommandoar::skule(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().isEmpty())
        return m_ut.feilBruken(tr("Kva skule? Skriv namnet på skulen."));
    const Skuleutfall skule = skuleFrå(argument.first());
    // The message is already written at this point, so only the status is passed on.
    if (!skule)
        return skule.feil();
    using Svar = Resultat<QString, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::finnSkule(m_tenester.untis(), skule.verdi().skule, skule.verdi().tenar,
                                ferdig);
    });
    if (!svar) {
        m_ut.skrivLinje(stderr, svar.feil().tekst());
        return Kommandolinje::feil;
    }
    m_ut.skrivLinje(stdout, svar.verdi());
    return Kommandolinje::ok;
}

int Untiskommandoar::klassar(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    if (argument.isEmpty() || argument.first().isEmpty())
        return m_ut.feilBruken(tr("Kva skule? Skriv namnet på skulen."));
    const Skuleutfall skule = skuleFrå(argument.first());
    if (!skule)
        return skule.feil();
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), skule.verdi().skule, skule.verdi().tenar, ferdig);
    });
    if (!svar) {
        m_ut.skrivLinje(stderr, svar.feil().tekst());
        return Kommandolinje::feil;
    }
    // The columns are id, short name and long name. The second is the one kople compares with, so
    // that is what the user must copy.
    for (const Elements::Klasse &klasse : svar.verdi().klassar)
        m_ut.skrivLinje(stdout,
                        tabulert({QString::number(klasse.id), klasse.name, klasse.longName}));
    return Kommandolinje::ok;
}

int Untiskommandoar::kople(const QStringList &argument, const std::optional<QString> &søk) {
    // With a search the school is already named, and only the class is left as an argument;
    // otherwise the school comes first and the class second.
    const qsizetype venta = søk ? 1 : 2;
    if (argument.size() > venta)
        return m_ut.feilBruken(tr("For mange argument."));
    // Empty strings count as missing, so `kople "" 1A` gets the same message as too few arguments.
    if (argument.size() < venta || std::any_of(argument.cbegin(), argument.cend(),
                                               [](const QString &a) { return a.isEmpty(); }))
        return m_ut.feilBruken(søk ? tr("Skriv namnet på klassen etter søket.")
                                   : tr("Skriv namnet på skulen og klassen."));
    const Skuleutfall skule = søk ? skuleFråSøk(*søk) : skuleFrå(argument.first());
    if (!skule)
        return skule.feil();
    const Skuleval &val = skule.verdi();
    // The class is the last argument in both forms; with a search it is also the only one.
    const QString &klassenamn = argument.last();
    using Svar = Resultat<UntisOppslag::Skule, UntisOppslag::Feil>;
    const Svar svar = ventPå<Svar>([&](std::function<void(Svar)> ferdig) {
        UntisOppslag::søk(m_tenester.untis(), val.skule, val.tenar, ferdig);
    });
    if (!svar) {
        m_ut.skrivLinje(stderr, svar.feil().tekst());
        return Kommandolinje::feil;
    }
    // Both this reference and the iterator below point into svar, which must therefore live until
    // the import is done.
    const QList<Elements::Klasse> &klassar = svar.verdi().klassar;
    // The comparison is exact, including upper and lower case: «1a» does not find «1A».
    const auto klasse = std::find_if(klassar.cbegin(), klassar.cend(),
                                     [&](const auto &k) { return k.name == klassenamn; });
    if (klasse == klassar.cend()) {
        m_ut.skrivLinje(stderr, tr("Skulen har ingen klasse som heiter «%1». Skriv «durmo untis "
                                   "klassar \"%2\"» for å sjå klassane.")
                                    .arg(klassenamn, val.argument));
        return Kommandolinje::feil;
    }

    // Stores the school's display name and the class name along with their ids. The wait covers
    // the import of the week too, since the outcome holds the lists that were saved.
    const Importutfall utfall = ventPå<Importutfall>([&](std::function<void(Importutfall)> ferdig) {
        m_tenester.oppdatering().velKlasse(klasse->id, svar.verdi().skuleId, val.namn, klasse->name,
                                           val.tenar, ferdig);
    });
    if (!utfall) {
        const int status = importFeil(utfall.feil());
        // Only a failed fetch gets this second line, because the link then stands although no week
        // came with it. The status is still that of the failure.
        if (utfall.feil().kasus == Importfeil::hentingFeila)
            m_ut.skrivLinje(stderr, tr("Klassen er kopla til likevel. Prøv att seinare med "
                                       "«durmo untis oppdater»."));
        return status;
    }
    skrivLagra(utfall.verdi());
    return Kommandolinje::ok;
}

int Untiskommandoar::oppdater(const QStringList &argument) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("For mange argument."));
    // Asked first, so a missing link or an unreadable settings file is reported without contacting
    // the server.
    if (const int status = kopling(); status != Kommandolinje::ok)
        return status;
    const Importutfall utfall = ventPå<Importutfall>([&](std::function<void(Importutfall)> ferdig) {
        m_tenester.oppdatering().oppdaterTimeplan(std::nullopt, ferdig);
    });
    if (!utfall)
        return importFeil(utfall.feil());
    skrivLagra(utfall.verdi());
    return Kommandolinje::ok;
}

int Untiskommandoar::fjern(const QStringList &argument) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("For mange argument."));
    // Removing a link that does not exist is an error with a message, not a silent success.
    if (const int status = kopling(); status != Kommandolinje::ok)
        return status;
    return m_tenester.oppdatering().fjernWebUntis() ? Kommandolinje::ok : m_ut.lagerFeil();
}

int Untiskommandoar::kopling() {
    // An unreadable settings file says nothing about the link.
    if (!m_tenester.standard().erOpen())
        return m_ut.lagerFeil(Lager::standardSti());
    return m_tenester.innstillingar().untiskonto() ? int(Kommandolinje::ok) : ingenKopling();
}

int Untiskommandoar::ingenKopling() {
    m_ut.skrivLinje(stderr, tr("Ingen WebUntis-klasse er kopla til. Kople til ein med «durmo "
                               "untis kople NAMN KLASSE»."));
    return Kommandolinje::feil;
}

int Untiskommandoar::importFeil(const Importfeil &feilen) {
    // There is no default branch, so a compiler that warns about switches points here when a new
    // case is added.
    switch (feilen.kasus) {
    case Importfeil::ingenKopling:
        return ingenKopling();
    case Importfeil::lagringFeila:
        // For a storage failure the detail is the path of the store; the group store's path stands
        // in when none is given. In the fetch cases below it is a text for the user instead.
        return m_ut.lagerFeil(feilen.detalj.value_or(Lager::gruppeSti()));
    // A cancelled fetch gets the same message as a failed one.
    case Importfeil::hentingFeila:
    case Importfeil::avbroten:
        break;
    }
    QString melding =
        Feilgrunn::setning(tr("Kunne ikkje hente timeplanen for veka, så ingen fag er lagra"));
    if (feilen.detalj)
        melding += u' ' + Feilgrunn::setning(*feilen.detalj);
    m_ut.skrivLinje(stderr, melding);
    return Kommandolinje::feil;
}

void Untiskommandoar::skrivLagra(const Vekeplan &plan) {
    if (plan.empty()) {
        m_ut.skrivLinje(stdout, tr("Veka har ingen timar, så ingenting er lagra."));
        return;
    }
    // Goes through the days and not the plan, so a day without lessons is mentioned too. A plan
    // with four subjects on one day only gives one line with the count 4, and the unchanged line
    // for each of the other days.
    for (Dag dag : alleDagar) {
        const auto fag = plan.find(dag);
        if (fag == plan.end())
            m_ut.skrivLinje(
                stdout,
                tr("%1: ingen timar denne veka, den lagra lista er uendra").arg(dagTekst(dag)));
        else
            m_ut.skrivLinje(
                stdout,
                tr("%1: %n fag lagra", nullptr, int(fag->second.size())).arg(dagTekst(dag)));
    }
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kommandolinje.h"

#include "Tenester.h"
#include "grimbrekk/Forespurnader.h"
#include "menu/untis/UntisKlient.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// The help: name and arguments in a column this wide, the help line beside them, or on the next
// line when they are wider.
constexpr qsizetype bruksbreidd = 16;

// Takes the last of the option's names, so the long one must be given last: {"h", "help"} gives
// "--help".
QString langtNamn(const QCommandLineOption &val) {
    return QStringLiteral("--") + val.names().constLast();
}

// How the help shows an option: its long name, and what its value is.
QString valTekst(const QCommandLineOption &val) {
    // An option with a value shows as "--untis-adresse URL", a plain switch as its name alone.
    QString tekst = langtNamn(val);
    if (!val.valueName().isEmpty())
        tekst += QLatin1Char(' ') + val.valueName();
    return tekst;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_fråSøkVal must therefore be declared before m_untis, whose constructor is given its long name.
Kommandolinje::Kommandolinje(Tenester &tenester)
    : m_tenester(tenester)
    , m_hjelpVal({QStringLiteral("h"), QStringLiteral("help")}, tr("vis denne hjelpa"))
    , m_versjonVal(QStringLiteral("version"), tr("vis versjonen"))
    , m_adresseVal(QStringLiteral("untis-adresse"), tr("WebUntis-tenaren for denne køyringa"),
                   QStringLiteral("URL"))
    , m_søkeadresseVal(QStringLiteral("untis-sok-adresse"),
                       tr("WebUntis-skulesøket for denne køyringa"), QStringLiteral("URL"))
    , m_fråSøkVal(QStringLiteral("skule-fra-sok"), QString(), tr("SØK"))
    , m_jsonVal(QStringLiteral("json"))
    , m_filer(*this, tenester)
    , m_svar(*this, tenester)
    , m_innstillingar(*this, tenester)
    , m_untis(*this, tenester, langtNamn(m_fråSøkVal)) {
    // "-xml" is one unknown option, as "--xml" is, not three.
    m_tolkar.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Registering an option only makes the parser recognise it. framande() still refuses it unless
    // it is among the options allowed for the command, so a new one must also be listed in the
    // command's table entry or beside the addresses.
    for (const QCommandLineOption *val :
         {&m_hjelpVal, &m_versjonVal, &m_adresseVal, &m_søkeadresseVal, &m_fråSøkVal, &m_jsonVal})
        m_tolkar.addOption(*val);
}

// The one table behind both dispatch and help. finn() takes the first entry that fits, so "klokke
// nett" has to stand before "klokke", which would otherwise take "nett" as its argument. "untis
// kople" stands twice only to show both forms in the help; the two share a handler. The handlers
// point into this object and must not outlive it.
QList<Kommandolinje::Kommando> Kommandolinje::kommandoar() {
    using std::bind_front;
    // Adapts an answer method that takes a JSON flag to the handler signature. The option is read
    // when the handler runs, not when the table is built.
    const auto medJson = [this](int (Svarkommandoar::*svar)(const QStringList &, bool)) {
        return [this, svar](const QStringList &a) {
            return (m_svar.*svar)(a, m_tolkar.isSet(m_jsonVal));
        };
    };
    // Separates an option that was not given (nullopt) from one given with an empty value.
    const auto kople = [this](const QStringList &a) {
        return m_untis.kople(a, m_tolkar.isSet(m_fråSøkVal)
                                    ? std::optional<QString>(m_tolkar.value(m_fråSøkVal))
                                    : std::nullopt);
    };
    Filkommandoar *filer = &m_filer;
    Svarkommandoar *svar = &m_svar;
    Innstillingskommandoar *innstillingar = &m_innstillingar;
    Untiskommandoar *untis = &m_untis;
    // clang-format off
    return {
        {QStringLiteral("eksporter"), tr("[FIL]"), bind_front(&Filkommandoar::eksporter, filer),
         tr("skriv timeplanfila til FIL, eller til standard ut")},
        {QStringLiteral("importer"), tr("FIL"), bind_front(&Filkommandoar::importer, filer),
         tr("byt ut den lagra veka med veka i fila")},
        {QStringLiteral("nullstill"), {}, bind_front(&Filkommandoar::nullstill, filer),
         tr("tøm alle fem vekedagane")},
        {QStringLiteral("neste"), QStringLiteral("[--json]"), medJson(&Svarkommandoar::neste),
         tr("kva er neste fag?"), {&m_jsonVal}},
        {QStringLiteral("slutt"), QStringLiteral("[--json]"), medJson(&Svarkommandoar::slutt),
         tr("når er timen ferdig?"), {&m_jsonVal}},
        {QStringLiteral("tenar"), {}, bind_front(&Svarkommandoar::tenar, svar),
         tr("køyr bakgrunnstenesta: påminningar og svar på D-Bus")},
        {QStringLiteral("sky"), tr("[MAPPE]"),
         bind_front(&Innstillingskommandoar::sky, innstillingar),
         tr("vis eller vel synkroniseringsmappa som timeplanen følgjer")},
        {QStringLiteral("klokke nett"), tr("på|av"),
         bind_front(&Innstillingskommandoar::klokkeNett, innstillingar),
         tr("opne klokkekanalen for lokalnettet, eller berre for denne maskina")},
        {QStringLiteral("klokke"), tr("[PORT]"),
         bind_front(&Innstillingskommandoar::klokke, innstillingar),
         tr("vis eller vel porten som klokka og mobilen koplar seg til")},
        {QStringLiteral("untis sok"), tr("NAMN"), bind_front(&Untiskommandoar::sok, untis),
         tr("finn skulen: namn, adresse, tenar og innloggingsnamn")},
        {QStringLiteral("untis skule"), tr("SKULE"), bind_front(&Untiskommandoar::skule, untis),
         tr("logg inn på skulen og skriv ut id-en hennar")},
        {QStringLiteral("untis klassar"), tr("SKULE"),
         bind_front(&Untiskommandoar::klassar, untis),
         tr("list klassane ved skulen: id, namn og fullt namn")},
        {QStringLiteral("untis kople"), tr("SKULE KLASSE"), kople,
         tr("kople til klassen KLASSE ved skulen og hent veka"), {&m_fråSøkVal}},
        {QStringLiteral("untis kople"), tr("--skule-fra-sok SØK KLASSE"), kople,
         tr("det same, med skulen som søket finn"), {&m_fråSøkVal}},
        {QStringLiteral("untis oppdater"), {}, bind_front(&Untiskommandoar::oppdater, untis),
         tr("hent veka til den kopla klassen på nytt")},
        {QStringLiteral("untis fjern"), {}, bind_front(&Untiskommandoar::fjern, untis),
         tr("fjern koplinga og tøm veka")},
    };
    // clang-format on
}

// Applies the server address and then the search address, stopping at the first error. Each has
// its own validity check and its own example for the message.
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
    // Each address is put to use before the next is checked, so when the option is repeated and
    // the second is bad, the first has already been applied as the error returns.
    for (const QString &adresse : adresser) {
        // Strict mode makes a malformed address an invalid QUrl instead of having Qt repair it
        // quietly before the check.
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

// Goes through the raw arguments a second time and returns, as typed, the options that are not in
// `tillatne`. The parser can't decide this itself, since what is allowed depends on the command,
// which is known only after parsing.
QStringList Kommandolinje::framande(const QStringList &argument,
                                    const QList<const QCommandLineOption *> &tillatne) const {
    QStringList ord;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QString &a = argument.at(i);
        // Everything after a bare "--" is positional, even with a leading dash.
        if (a == QLatin1String("--"))
            break;
        // A lone "-" and an empty string are ordinary arguments, not options.
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-')))
            continue;
        // Strips the dashes and any value: "--untis-adresse=X" gives "untis-adresse", and "-h"
        // gives "h".
        const QString namn =
            a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        const auto val = std::find_if(tillatne.cbegin(), tillatne.cend(),
                                      [&](const auto *v) { return v->names().contains(namn); });
        const bool harVerdi = a.contains(QLatin1Char('='));
        // A switch given a value, such as "--json=1", is refused although its name is allowed. An
        // option that takes its value from the next word makes the loop skip that word, so a value
        // starting with a dash isn't judged as an option.
        if (val == tillatne.cend() || ((*val)->valueName().isEmpty() && harVerdi))
            ord.append(a);
        else if (!(*val)->valueName().isEmpty() && !harVerdi)
            ++i; // its value
    }
    return ord;
}

// Compares whole words from the start of `ord`, in table order; too few words simply fail to
// match. The result points into `tabell`, so the caller must keep that list alive while using it.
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
    // A short write counts as a failure. Flushing each time brings an error such as a full disk
    // out here, while errno still tells the cause, rather than at exit.
    const bool skrive = std::fwrite(tekst.constData(), 1, std::size_t(tekst.size()), straum) ==
                            std::size_t(tekst.size()) &&
                        std::fflush(straum) == 0;
    // Only failures on stdout are remembered, with EIO when errno gives no cause; køyr() turns
    // them into the exit status.
    if (!skrive && straum == stdout)
        m_utFeil = errno != 0 ? errno : EIO;
}

void Kommandolinje::skrivLinje(FILE *straum, QString tekst) {
    // Lines carry outside text (a server's school names, a file's lessons): a control
    // character there would reach the terminal as an escape sequence. Tabs and line breaks are
    // the lines' own.
    tekst.removeIf([](QChar teikn) {
        const char16_t k = teikn.unicode();
        // Removes the C0 controls except tab and line feed, then DEL and the C1 range. Of
        // "\x1b[31m" only "[31m" is left, which a terminal shows as plain text. A carriage return
        // goes too.
        return (k < 0x20 && k != u'\t' && k != u'\n') || (k >= 0x7f && k <= 0x9f);
    });
    skriv(straum, tekst.toUtf8() + '\n');
}

int Kommandolinje::køyr(const QStringList &argument) {
    const int status = tolkOgKøyr(argument);
    // An answer that did not reach stdout (a full disk, a closed descriptor) is a failure, also
    // when the command itself went well. Log lines write there too and leave the stream's error
    // flag behind.
    if (std::fflush(stdout) != 0 && m_utFeil == 0)
        m_utFeil = errno;
    // Both signs are needed: m_utFeil holds failures seen by skriv() or the flush above, the
    // stream flag those of other writers. With the flag alone there is no error number, and the
    // message falls back on EIO.
    if (m_utFeil == 0 && !std::ferror(stdout))
        return status;
    skrivLinje(stderr, tr("Kunne ikkje skrive svaret til standard ut (%1). Send det til ei fil "
                          "eller eit program som kan ta imot det.")
                           .arg(qt_error_string(m_utFeil != 0 ? m_utFeil : EIO)));
    // Success becomes a failure, but a command that had already failed keeps its own status.
    return status == ok ? feil : status;
}

int Kommandolinje::tolkOgKøyr(const QStringList &argument) {
    // The parser takes the first word for the program name, so one is put in front and `argument`
    // must come without it. parse() neither prints nor exits, unlike process(); the checks below
    // report the errors.
    m_tolkar.parse(QStringList{QStringLiteral("durmo")} + argument);
    // The addresses take effect before any command runs, and a bad one stops the run here.
    if (const int status = brukAdresse(); status != ok)
        return status;
    const QStringList ord = m_tolkar.positionalArguments();
    const QList<const QCommandLineOption *> adresseVal{&m_adresseVal, &m_søkeadresseVal};
    if (ord.isEmpty()) {
        // Without a command word only the addresses, help and version are allowed, so "durmo
        // --json" is reported instead of showing the help.
        const QStringList ukjende =
            framande(argument, adresseVal + QList{&m_hjelpVal, &m_versjonVal});
        if (!ukjende.isEmpty())
            return feilBruken(tr("Ukjend kommando: %1").arg(ukjende.first()));
    }
    // --help and --version stand alone (the addresses aside).
    if (m_tolkar.isSet(m_hjelpVal) || m_tolkar.isSet(m_versjonVal)) {
        // Counts the options other than addresses. An address without a value was refused above,
        // so each occurrence has one value to subtract: "--help --untis-adresse X" gives 2 - 1 = 1
        // and passes, while "--help --version" gives 2 and is too many.
        const qsizetype val = m_tolkar.optionNames().size() - m_tolkar.values(m_adresseVal).size() -
                              m_tolkar.values(m_søkeadresseVal).size();
        if (val > 1 || !ord.isEmpty())
            return feilBruken(tr("For mange argument."));
        return m_tolkar.isSet(m_hjelpVal) ? hjelp() : versjon();
    }
    if (ord.isEmpty())
        return hjelp();

    // Kept in a local because `kommando` points into it until the handler has returned.
    const QList<Kommando> tabell = kommandoar();
    const Kommando *kommando = finn(tabell, ord);
    if (!kommando) {
        // The trailing space makes the group match a whole word: "untis " fits "untis sok", but
        // "unt " fits nothing. "untis x" is then reported with both words, since the first alone
        // is known.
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
    // Checked before the handler is called, so "nullstill --json" is refused without emptying
    // anything.
    const QStringList ukjende = framande(argument, adresseVal + kommando->val);
    if (!ukjende.isEmpty())
        return feilBruken(tr("Ukjend argument: %1").arg(ukjende.join(QLatin1Char(' '))));
    // Drops the words of the name and hands over the rest: for "untis kople A 7" the handler gets
    // "A" and "7". Options are not among them, as `ord` holds only positional arguments.
    return kommando->handsamar(ord.mid(kommando->namn.split(QLatin1Char(' ')).size()));
}

int Kommandolinje::hjelp() {
    QString tekst;
    // Help texts start in column 20 either way. "eksporter [FIL]" is 15 wide: 2 for the indent,
    // 15, and 16 + 2 - 15 = 3 spaces. A usage wider than 16 gets a line break and 20 spaces
    // instead.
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
    // Only the addresses are listed as general options; "--json" and "--skule-fra-sok" appear in
    // the usage of the commands that take them.
    for (const QCommandLineOption *val : {&m_adresseVal, &m_søkeadresseVal})
        linje(valTekst(*val), val->description());
    tekst += QLatin1Char('\n') +
             tr("SKULE er innloggingsnamnet til skulen eller WebUntis-adressa hennar, slik\n"
                "nettlesaren viser ho: https://tenar/WebUntis/?school=namn") +
             QLatin1Char('\n');
    tekst += QLatin1Char('\n') +
             tr("Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).") +
             QLatin1Char('\n');
    // The text already ends in a line break, so it goes out through skriv() without the one
    // skrivLinje() would add.
    skriv(stdout, tekst.toUtf8());
    return ok;
}

int Kommandolinje::versjon() {
    skrivLinje(stdout, QStringLiteral("durmo ") + QCoreApplication::applicationVersion());
    return ok;
}

// Reports on stderr, so an answer piped from stdout never contains it, and returns the usage
// status so that callers can return the call itself.
int Kommandolinje::feilBruken(const QString &melding) {
    skrivLinje(stderr, melding);
    skrivLinje(stderr, tr("Skriv «durmo --help» for hjelp."));
    return feilBruk;
}

// Returns the general failure status, not the usage one: the command line was right, but the store
// could not be used.
int Kommandolinje::lagerFeil(const QString &sti) {
    skrivLinje(stderr, tr("Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og "
                          "mappa finst og at du har løyve til dei.")
                           .arg(sti));
    return feil;
}

// For commands that work on the stored timetable itself rather than on a file named by the user.
int Kommandolinje::lagerFeil() {
    return lagerFeil(Lager::gruppeSti());
}

// Only returns the text; printing it and choosing an exit status are up to the caller.
QString Kommandolinje::visBruk() {
    return tr("Bruk: durmo vis [DAG], der DAG er man, tys, ons, tor eller fre.");
}

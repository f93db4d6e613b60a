// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenyController.h"

#include "KlokkeKontroller.h"
#include "Timeplanfil.h"
#include "menu/untis/UntisKlient.h"
#include "menu/untis/UntisKoplingKontroller.h"
#include "menu/untis/UntisOppslag.h"

#include "brakvel/ModalActionsheetKontroller.h"
#include "day/klokke/Klokkeklient.h"
#include "model/Innstillingar.h"
#include "model/Lagringsfeil.h"
#include "model/Logg.h"
#include "sync/LanguageManager.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// "Tekst: verdi", both in the interface language already.
QString medVerdi(const QString &tekst, const QString &verdi) {
    return tekst + QStringLiteral(": ") + verdi;
}

} // namespace

// The stores and services are references, so they must outlive the menu. The icon model, the rows
// and the sub-controllers made later are children of this object and go with it.
MenyController::MenyController(Lager &gruppe, Innstillingar &innstillingar,
                               const UntisKlient &klient, WebUntisOppdatering &oppdatering,
                               LanguageManager &språk, Klokkeklient &klokke, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_innstillingar(innstillingar)
    , m_klient(klient)
    , m_oppdatering(oppdatering)
    , m_språk(språk)
    , m_klokke(klokke)
    , m_appikon(new Appikon(innstillingar, this)) {
    // Has to run before the connections below: it fills in the row pointers they use as receivers.
    // The texts it hands to the rows read m_appikon, which the initializer list has already made.
    bygg();
    connect(m_appikon, &Appikon::valdEndra, m_nyttIkonMeny, &MenyCelleData::oppdaterCelle);
    connect(&m_innstillingar, &Innstillingar::klokkeEiningarEndra, m_klokkeMeny,
            &MenyCelleData::oppdaterCelle);
    // `durmo sky` may choose the folder while the menu is open.
    connect(&m_innstillingar, &Innstillingar::skyMappeEndra, m_synkroniseringMeny,
            &MenyCelleData::oppdaterCelle);
    // One timeout per finished export: the note is cleared once and the timer rests until
    // eksporterTil starts it again.
    m_eksportMeldingTid.setSingleShot(true);
    m_eksportMeldingTid.setInterval(eksportMeldingMs);
    connect(&m_eksportMeldingTid, &QTimer::timeout, this, [this] {
        m_eksportMelding.clear();
        emit eksportMeldingEndra();
    });
    // Each status change makes the row run its subtitle handler again, which reads the new times
    // and devices.
    connect(&m_innstillingar, &Innstillingar::skyStatusEndra, m_synkroniseringMeny,
            &MenyCelleData::oppdaterCelle);
}

// Rows appear in the order of these calls. The target is set here for every row added, which is
// why the entries in bygg() can pass nullptr for it. The row is a child of the controller, so the
// list holds plain pointers that stay valid as long as the menu does.
MenyCelleData *MenyController::leggTil(MenyCelleData::Innhald innhald) {
    innhald.knappMaal = this;
    auto *celle = new MenyCelleData(std::move(innhald), this);
    m_celler.append(celle);
    return celle;
}

void MenyController::bygg() {
    // Read once, since the rows are not rebuilt while the menu lives; linking and unlinking
    // therefore end in lukk. A linked menu gets nine rows, an unlinked one ten: it swaps the two
    // class rows for linking, import and reset.
    const bool kopla = m_innstillingar.untiskonto().has_value();

    // The last string of each entry is the name of one of this class's invokables, looked up only
    // when the button is pressed. Renaming a method means changing the string too, as the compiler
    // does not compare them. The subtitle here is fixed text, which is enough because a successful
    // language choice closes the menu.
    leggTil({tr("Språk"),
             medVerdi(tr("Vald språk"), m_språk.spraakIBruk()),
             {},
             tr("Vel nytt språk"),
             {},
             nullptr,
             "velNyttSprak"});
    // The empty second field and the lambda in the third make this a computed subtitle: it asks
    // for the icon's label on every read, so a refresh needs no new text passed in.
    m_nyttIkonMeny =
        leggTil({tr("Appikon"),
                 {},
                 [this] { return medVerdi(tr("Vald appikon"), m_appikon->valdEtikett()); },
                 tr("Vel nytt appikon"),
                 {},
                 nullptr,
                 "velNyttAppikon"});
    m_visSkjulteFagMeny =
        leggTil({tr("Vis skjulte fag"),
                 {},
                 [this] {
                     // Subtitle and button read the same setting but say opposite things: with
                     // hidden lessons shown, the subtitle ends in "Ja" while the button offers
                     // "Skjul".
                     return medVerdi(tr("Viser skjulte fag"),
                                     m_innstillingar.skalViseSkjulteFag() ? tr("Ja") : tr("Nei"));
                 },
                 {},
                 [this] { return m_innstillingar.skalViseSkjulteFag() ? tr("Skjul") : tr("Vis"); },
                 nullptr,
                 "toggleSkjulteFag"});
    if (!kopla)
        leggTil({tr("Kople til WebUntis"),
                 tr("Importer timeplanen automatisk frå WebUntis"),
                 {},
                 tr("Koble til"),
                 {},
                 nullptr,
                 "kopleWebUntis"});
    // Kept also when it is not shown, for the row's refresh after a class change.
    MenyCelleData::Innhald klasse{
        tr("Endre klasse"),
        {},
        [this] {
            // Looked up on each read, so the row shows the new class after a change. Without an
            // account the name part is simply empty.
            const std::optional<WebUntisKonto> konto = m_innstillingar.untiskonto();
            return medVerdi(tr("Noverande klasse"), konto ? konto->klassenavn : QString());
        },
        tr("Endre klasse"),
        {},
        this,
        "endreKlasseForWebUntis"};
    if (kopla) {
        m_webUntisEndreKlasseMeny = leggTil(std::move(klasse));
        leggTil({tr("Fjern kopling til WebUntis"),
                 tr("Fjern kopling og legg inn fag manuelt"),
                 {},
                 tr("Fjern kopling"),
                 {},
                 nullptr,
                 "fjernWebUntis"});
    } else {
        // This row skips leggTil, so it stays out of m_celler and the view never lists it. That is
        // also why `klasse` carries `this` as its target itself. The pointer is thus set on both
        // branches and can be used without a null check.
        m_webUntisEndreKlasseMeny = new MenyCelleData(std::move(klasse), this);
        leggTil({tr("Importer Timeplan"),
                 tr("Last inn ein timeplan frå Filer."),
                 {},
                 tr("Importer"),
                 {},
                 nullptr,
                 "importerTimeplan"});
    }
    leggTil({tr("Eksporter Timeplan"),
             tr("Lagre timeplanen din som ei fil."),
             {},
             tr("Eksporter"),
             {},
             nullptr,
             "eksporterTimeplan"});
    if (!kopla)
        leggTil({tr("Reset Timeplan"),
                 tr("Slett alle faga og start på nytt."),
                 {},
                 tr("Reset"),
                 {},
                 nullptr,
                 "resetTimeplan"});
    m_klokkeMeny = leggTil({tr("Klokke"),
                            {},
                            [this] {
                                // No watches gives the invitation text; two give "Para einingar:
                                // 2". The constructor's connection to klokkeEiningarEndra keeps
                                // the number current.
                                const auto tal = m_innstillingar.klokkeEiningar().size();
                                return tal == 0
                                           ? tr("Vis timeplanen på telefonen eller klokka di.")
                                           : medVerdi(tr("Para einingar"), QString::number(tal));
                            },
                            tr("Par eining"),
                            {},
                            nullptr,
                            "kopleKlokke"});
    m_synkroniseringMeny = leggTil(
        {tr("Synkronisering"),
         {},
         [this] {
             // Folder, status and language are all read anew at each refresh; nothing is kept
             // between calls. Without a folder the status is not looked at, and the button below
             // offers "Vel mappe" instead of "Endre".
             const QString mappe = m_innstillingar.skyMappe();
             if (mappe.isEmpty())
                 return tr("Ingen synkroniseringsmappe er vald.");
             // What the background service's mirror last did there.
             const Innstillingar::SkyStatus status = m_innstillingar.skyStatus();
             // Times in the interface language's form.
             const std::optional<QString> språk = m_innstillingar.språk();
             // With no language stored, the program's default locale decides the format.
             const QLocale lokal = språk ? QLocale(*språk) : QLocale();
             // A time that was never set is an invalid QDateTime and becomes "aldri" rather than
             // an empty string.
             const auto tid = [&lokal](const QDateTime &t) {
                 return t.isValid() ? lokal.toString(t, QLocale::ShortFormat) : tr("aldri");
             };
             // Four lines in one subtitle. Before anything has been synchronised, the last three
             // end in "aldri", "aldri" and "ingen enno".
             return QStringList{
                 medVerdi(tr("Mappe"), mappe), medVerdi(tr("Sist sendt"), tid(status.sendt)),
                 medVerdi(tr("Sist motteke"), tid(status.motteke)),
                 medVerdi(tr("Einingar sett"), status.einingar.isEmpty()
                                                   ? tr("ingen enno")
                                                   : status.einingar.join(QStringLiteral(", ")))}
                 .join(QLatin1Char('\n'));
         },
         {},
         [this] { return m_innstillingar.skyMappe().isEmpty() ? tr("Vel mappe") : tr("Endre"); },
         nullptr,
         "velSynkronisering"});
    leggTil({tr("Påminningar"),
             tr("Sjå og fjern påminningane dine."),
             {},
             tr("Opne"),
             {},
             nullptr,
             "visPaaminningar"});
}

void MenyController::visPaaminningar() {
    emit opnePaaminningar();
}

void MenyController::velNyttSprak() {
    // The index that comes back to spraakValt counts in this same list, so the list and
    // saveLanguageByIndex must agree on the order.
    emit visSpraakval(m_språk.languageStrings(), m_språk.spraakIBrukIndeks());
}

void MenyController::spraakValt(int indeks) {
    // A choice that could not be stored leaves the menu open behind the alert; only a stored one
    // closes it.
    if (!m_språk.saveLanguageByIndex(indeks)) {
        visEndringaFeila();
        return;
    }
    emit lukk();
}

void MenyController::velNyttAppikon() {
    emit visIkonval();
}

void MenyController::ikonValt(int indeks) {
    // Success needs no refresh here: the row follows Appikon::valdEndra through the constructor's
    // connection.
    if (!m_appikon->valdeIkon(indeks))
        visEndringaFeila();
}

void MenyController::toggleSkjulteFag() {
    if (!m_innstillingar.vekslaSkalViseSkjulteFag())
        visEndringaFeila();
    // Runs after a failure as well. The row rereads the setting, so it shows what is actually
    // stored and not what was asked for.
    m_visSkjulteFagMeny->oppdaterCelle();
}

void MenyController::kopleWebUntis() {
    // One controller for each visit to the linking screen. It is a child of the menu, so it goes
    // with the menu even if neither of its signals ever comes.
    auto *kopling = new UntisKoplingKontroller(m_klient, m_oppdatering, this);
    connect(kopling, &UntisKoplingKontroller::kopla, this, &MenyController::lukk);
    // Deletion is deferred because the controller is still inside its own signal at this point;
    // deleting it directly would pull it away under the emitting code.
    connect(kopling, &UntisKoplingKontroller::kopla, kopling, &QObject::deleteLater);
    connect(kopling, &UntisKoplingKontroller::avbroten, kopling, &QObject::deleteLater);
    emit visKopling(kopling);
}

void MenyController::endreKlasseForWebUntis() {
    const std::optional<WebUntisKonto> konto = m_innstillingar.untiskonto();
    if (!konto)
        return;
    // The answer may come after the menu has closed. The guarded pointer turns null then, where a
    // captured `this` would dangle.
    QPointer<MenyController> meny(this);
    UntisOppslag::klassar(m_klient, konto->skule, konto->tenar,
                          [meny](Resultat<QList<Elements::Klasse>, UntisOppslag::Feil> svar) {
                              // Offline, or the menu has gone: nothing shows.
                              if (!meny || !svar)
                                  return;
                              // Stored before the chooser is asked for, because klasseValt looks
                              // the chosen row up in this list. The names are built from it in the
                              // same order, so row 2 in the chooser is m_klassar[2].
                              meny->m_klassar = svar.verdi();
                              QStringList namn;
                              for (const Elements::Klasse &k : meny->m_klassar)
                                  namn.append(k.name);
                              // The -1 marks no row as the current one.
                              emit meny->visKlasseval(namn, -1);
                          });
}

void MenyController::klasseValt(int indeks) {
    // With three classes only 0 to 2 pass. A choice before any list has arrived is dropped too,
    // since the size is then 0.
    if (indeks < 0 || indeks >= m_klassar.size())
        return;
    // A copy, as a later class list replaces m_klassar. The callback below keeps its own copy of
    // the name for the same reason.
    const Elements::Klasse klasse = m_klassar.at(indeks);
    QPointer<MenyController> meny(this);
    // Two callbacks go along: the first passes the loading overlay on to the view, the second
    // receives the outcome and checks that the menu still exists before touching it.
    m_oppdatering.endreKlasseForWebUntis(
        klasse,
        WebUntisOppdatering::Lasting::overlegg(
            this, [this](LoadingKontroller *lasting) { emit visLasting(lasting); }),
        [meny, namn = klasse.name](const Importutfall &utfall) {
            if (!meny)
                return;
            // After success the menu stays open and only the class row is read again.
            if (utfall) {
                meny->m_webUntisEndreKlasseMeny->oppdaterCelle();
                return;
            }
            // The old class stays linked, with its week.
            const Importfeil &feil = utfall.feil();
            // An interrupted change and a missing link end silently. A storage failure gets the
            // common alert, and only a failed fetch gets a text of its own.
            switch (feil.kasus) {
            case Importfeil::avbroten:
            case Importfeil::ingenKopling:
                return;
            case Importfeil::lagringFeila:
                meny->visEndringaFeila();
                return;
            case Importfeil::hentingFeila:
                // Both values go into one arg call, which replaces the markers in a single pass;
                // chained calls would also replace a "%2" that happened to stand in the class
                // name.
                emit meny->visFeil(tr("Whoops,"),
                                   tr("Kunne ikkje hente veka til %1: %2. Klassen er ikkje bytt; "
                                      "prøv att seinare.")
                                       .arg(namn, feil.detalj.value_or(tr("ukjend feil"))));
                return;
            }
        });
}

void MenyController::visEndringaFeila() {
    emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
}

void MenyController::fjernWebUntis() {
    if (!m_oppdatering.fjernWebUntis())
        visEndringaFeila();
    // The rows were built for a linked account and no longer fit, so the menu closes instead of
    // being updated.
    emit lukk();
}

void MenyController::importerTimeplan() {
    emit visImport();
}

void MenyController::importerFra(const QUrl &fil) {
    // The file is read completely before the store is touched, so an unreadable file changes
    // nothing. The reader's own message goes into the alert.
    const Timeplanfil::Lesing lesing = Timeplanfil::lesFil(fil.toLocalFile());
    if (!lesing) {
        emit visFeil(tr("Whoops,"), lesing.feil());
        return;
    }
    if (!Timeplanfil::importer(m_gruppe, lesing.verdi().innhald)) {
        emit visFeil(tr("Whoops,"), tr("Kunne ikkje lagre timeplanen. Sjå at det er plass på "
                                       "disken, og prøv att."));
        return;
    }
    // An empty note means nothing was left out, and the menu closes at once. Otherwise closing
    // waits for the alert, whose button calls avbryt; emitting lukk here as well would take the
    // menu away while the note is being read.
    const QString merknad = Timeplanfil::utelatneMelding(lesing.verdi().utelatne);
    if (merknad.isEmpty())
        emit lukk();
    else
        emit visMerknad(tr("Timeplanen er importert"), merknad);
}

void MenyController::eksporterTimeplan() {
    emit visEksport();
}

QUrl MenyController::dialogmappe() const {
    // Tried in order, and each must still exist as a folder. If the last export went to a drive
    // that is now unplugged, the documents folder is used, and if that is missing too, the home
    // folder.
    for (const QString &mappe :
         {m_innstillingar.eksportMappe(),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!mappe.isEmpty() && QFileInfo(mappe).isDir())
            return QUrl::fromLocalFile(mappe);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl MenyController::eksportforslag() const {
    // With /home/bruker/Dokument as the dialog folder this proposes
    // /home/bruker/Dokument/timeplan.json.
    return QUrl::fromLocalFile(
        QDir(dialogmappe().toLocalFile()).filePath(QStringLiteral("timeplan.json")));
}

void MenyController::eksporterTil(const QUrl &fil) {
    const QString sti = fil.toLocalFile();
    // The result is an error text, so no value means success.
    const std::optional<QString> feil = Timeplanfil::eksporterTil(m_gruppe, sti);
    // A note of an earlier export goes as soon as another one ends.
    m_eksportMelding.clear();
    // Matters when this export fails: the old countdown would otherwise still run out over a note
    // that is already gone. After a success the start below gives the new note its full 4000 ms.
    m_eksportMeldingTid.stop();
    if (feil) {
        // The exact cause goes to the log only; the user gets a general message.
        Logg::linje(QStringLiteral("Feilmelding: ") + *feil);
        emit eksportMeldingEndra();
        emit visFeil(tr("Whoops,"), tr("Ein feil oppstod med eksporteringa."));
        return;
    }
    // The file is written; a folder the store cannot keep only means the dialogs start
    // elsewhere next time.
    const QFileInfo skriven(sti);
    // Only the folder is kept, without the file name; dialogmappe tries it first next time.
    if (!m_innstillingar.setEksportMappe(skriven.absolutePath()))
        Logg::linje(QStringLiteral("Kunne ikkje hugse eksportmappa."));
    m_eksportMelding = tr("Timeplanen er lagra i «%1».").arg(skriven.fileName());
    emit eksportMeldingEndra();
    m_eksportMeldingTid.start();
}

void MenyController::resetTimeplan() {
    emit visReset();
}

void MenyController::tomVeka() {
    // A failure keeps the menu open under the alert, so the user can try again.
    if (!Timeplanfil::tømVeka(m_gruppe)) {
        visEndringaFeila();
        return;
    }
    emit lukk();
}

void MenyController::kopleKlokke() {
    // Lives until ferdig, or until the menu goes if that comes first. The row's count is refreshed
    // by the settings' signal, not from here.
    auto *klokke = new KlokkeKontroller(m_klokke, m_innstillingar, this);
    connect(klokke, &KlokkeKontroller::ferdig, klokke, &QObject::deleteLater);
    emit visKlokke(klokke);
}

void MenyController::velSynkronisering() {
    // Without a folder there is nothing to change or stop, so the folder chooser opens directly
    // and the sheet is skipped.
    if (m_innstillingar.skyMappe().isEmpty()) {
        velSkyMappe();
        return;
    }
    // Each press builds a new sheet, and the previous one goes first so that they do not pile up
    // as children. m_skyval is a QPointer: on the first press, or if the sheet is already gone,
    // this deletes null, which does nothing.
    delete m_skyval;
    m_skyval = new ModalActionsheetKontroller(this);
    m_skyval->setTittel(tr("Synkronisering"));
    // Both actions are given by name and land on this object's invokables velSkyMappe and
    // sluttSynkronisere, so the strings must follow those names.
    m_skyval->addAction(tr("Vel mappe"), {}, this, QStringLiteral("velSkyMappe"));
    m_skyval->addAction(tr("Slutt å synkronisere"), {}, this, QStringLiteral("sluttSynkronisere"));
    emit visSkyval(m_skyval);
}

void MenyController::velSkyMappe() {
    const QString mappe = m_innstillingar.skyMappe();
    emit visMappeval(QUrl::fromLocalFile(mappe.isEmpty() ? QDir::homePath() : mappe));
}

void MenyController::skyMappeValt(const QUrl &mappe) {
    const Resultat<QString, Innstillingar::SkyMappeFeil> vald =
        m_innstillingar.velSkyMappe(mappe.toLocalFile());
    // Two kinds of failure: the store could not keep the choice, which gets the common alert, or
    // the folder itself was not accepted, which names it in the message.
    if (!vald && vald.feil() == Innstillingar::SkyMappeFeil::Lager)
        visEndringaFeila();
    else if (!vald)
        emit visFeil(tr("Whoops,"), tr("Finn ikkje mappa %1. Vel ei mappe som finst, og som "
                                       "synkroniseringsprogrammet ditt held lik på alle einingane.")
                                        .arg(mappe.toDisplayString(QUrl::PreferLocalFile)));
    // Done whatever the outcome: after a failure the row rereads the settings and shows the folder
    // that still applies.
    m_synkroniseringMeny->oppdaterCelle();
}

void MenyController::sluttSynkronisere() {
    if (!m_innstillingar.fjernSkyMappe())
        visEndringaFeila();
    // Once the folder is gone the row falls back to its text for no folder, and the button to "Vel
    // mappe".
    m_synkroniseringMeny->oppdaterCelle();
}

void MenyController::avbryt() {
    emit lukk();
}

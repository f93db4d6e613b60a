// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimeplanController.h"

#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Lagringsfeil.h"
#include "model/Paaminningsmerke.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Gives composed and decomposed spellings of one text, such as å as one character or as a with a
// combining ring, the same key.
QString normalisert(const QString &tekst) {
    return tekst.normalized(QString::NormalizationForm_C);
}

// The lessons of `no` in the order of `lagra`: each takes the place of the stored lesson it
// matches, stored lessons without a match leave, and the rest follow in their order in `no`.
// A stored lesson matches first the same lesson with the very same content (so copies of one
// lesson keep their places), then the same lesson changed, then a lesson with its `unik`
// (renamed).
QList<FagCelleData> iLagraRekkjefølgje(const QList<FagCelleData> &lagra,
                                       const QList<FagCelleData> &no) {
    // par[i] is the index in `no` of the lesson paired with stored lesson i, or -1. teken[j] keeps
    // a lesson from being paired twice, across the passes as well as within one.
    QList<qsizetype> par(lagra.size(), -1);
    QList<bool> teken(no.size(), false);
    // Pairs each stored lesson still without a match with the first free lesson of `no` under
    // the same key that `passar` accepts. Keys only narrow the search down.
    const auto finnPar = [&](const auto &nøkkel, const auto &passar) {
        // Built afresh in each pass, so it holds the lessons earlier passes left free. A lesson
        // whose key is nullopt takes no part in the pass.
        QHash<QString, QList<qsizetype>> ledige;
        for (qsizetype j = 0; j < no.size(); ++j) {
            if (const std::optional<QString> k = nøkkel(no[j]); k && !teken[j])
                ledige[*k].append(j);
        }
        for (qsizetype i = 0; i < lagra.size(); ++i) {
            const std::optional<QString> k = par[i] < 0 ? nøkkel(lagra[i]) : std::nullopt;
            if (!k)
                continue;
            for (qsizetype j : std::as_const(ledige[*k])) {
                // A stored lesson earlier in this same pass may have taken j after `ledige` was
                // built, so the mark is checked again here.
                if (!teken[j] && passar(lagra[i], no[j])) {
                    par[i] = j;
                    teken[j] = true;
                    break;
                }
            }
        }
    };
    const auto sameFaget = [](const FagCelleData &fag) -> std::optional<QString> {
        return normalisert(fag.unik.value_or(QString())) + u'\n' + normalisert(fag.fagnavn);
    };
    // Say two equal lessons are stored with contents X, Y and `no` holds Y, X. This pass pairs 0
    // with 1 and 1 with 0, so the result is X, Y; the next pass alone would take the first free
    // one and swap them.
    finnPar(sameFaget, [](const FagCelleData &a, const FagCelleData &b) {
        return a == b && a.tilJson() == b.tilJson();
    });
    finnPar(sameFaget, [](const FagCelleData &a, const FagCelleData &b) { return a == b; });
    finnPar(
        [](const FagCelleData &fag) -> std::optional<QString> {
            // Without this, lessons that lack a `unik` would share one key and match each other,
            // since this pass accepts any pair under the same key.
            if (!fag.unik)
                return std::nullopt;
            return normalisert(*fag.unik);
        },
        [](const FagCelleData &, const FagCelleData &) { return true; });

    // With A, B, C stored and D, C (changed), A in `no`, par is 2, -1, 1. The result is A, changed
    // C, then D: B leaves, and the unmatched D goes last.
    QList<FagCelleData> ut;
    ut.reserve(no.size());
    for (qsizetype j : std::as_const(par)) {
        if (j >= 0)
            ut.append(no[j]);
    }
    for (qsizetype j = 0; j < no.size(); ++j) {
        if (!teken[j])
            ut.append(no[j]);
    }
    return ut;
}

} // namespace

TimeplanController::TimeplanController(Lager &gruppe, Innstillingar &innstillingar,
                                       SkjulteFagMirror &skjulte, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_innstillingar(innstillingar)
    , m_skjulte(skjulte)
    , m_addKnappSkjult(innstillingar.untiskonto().has_value()) {
    connect(&m_gruppe, &Lager::endra, this, &TimeplanController::gruppeEndra);
    connect(&m_innstillingar, &Innstillingar::untiskontoEndra, this,
            &TimeplanController::untiskontoBytt);
    // Until a day is set there is no list to load, so the change is left for vilVise to pick up.
    connect(&m_innstillingar, &Innstillingar::skalViseSkjulteFagEndra, this, [this] {
        if (!m_dag.isEmpty())
            oppdaterTittel();
    });
    m_angreTid.setSingleShot(true);
    m_angreTid.setInterval(angreMs);
    connect(&m_angreTid, &QTimer::timeout, this, &TimeplanController::gløymFjerna);
}

void TimeplanController::gruppeEndra(const QString &nøkkel) {
    // This screen's own store step has refreshed it already.
    if (m_lagrar)
        return;
    // The hidden list counts beside the day's own key because it decides which of this day's
    // lessons are shown. Other keys leave the page alone.
    if (!m_dag.isEmpty() &&
        (nøkkel == Timeplanlager::fagcelleNøkkel(m_dag) || nøkkel == Timeplanlager::skjulteFag))
        oppdaterTittel();
}

void TimeplanController::untiskontoBytt() {
    // The button state is brought up to date first, so listeners to untiskontoEndra read the new
    // value.
    oppdaterAddKnapp();
    emit untiskontoEndra();
}

// Loads nothing: until lastInn or oppdaterTittel runs, the lists still belong to the day before.
void TimeplanController::setDag(const QString &dag) {
    m_dag = dag;
    emit tittelEndra();
}

QString TimeplanController::tittel() const {
    // The weekday keys are the translation keys of the page titles.
    static const char *const titlar[] = {
        QT_TRANSLATE_NOOP("Dag", "man"), QT_TRANSLATE_NOOP("Dag", "tys"),
        QT_TRANSLATE_NOOP("Dag", "ons"), QT_TRANSLATE_NOOP("Dag", "tor"),
        QT_TRANSLATE_NOOP("Dag", "fre")};
    const auto dag = dagFraTekst(m_dag);
    // The day's number indexes `titlar`, so the titles must stand in the order of the Dag values.
    // A key that is no weekday is shown as it is.
    return dag ? QCoreApplication::translate("Dag", titlar[int(*dag)]) : m_dag;
}

void TimeplanController::oppdaterTittel() {
    emit tittelEndra();
    lastInn();
}

void TimeplanController::vilVise() {
    if (m_dag.isEmpty())
        setDag(dagNøkkel(Tidskjelde::no()));
    lastInn();
}

void TimeplanController::harVist() {
    emit vist();
    emit tillatSveiping(true);
}

void TimeplanController::forsvann() {
    emit tillatSveiping(false);
}

void TimeplanController::trykktePaAdd() {
    // Checks the link again at the press, so a button still on screen does not open the form once
    // a class is linked.
    oppdaterAddKnapp();
    if (!m_addKnappSkjult)
        emit opneNyttFag();
}

void TimeplanController::oppdaterAddKnapp() {
    const bool skjult = harUntiskonto();
    if (m_addKnappSkjult == skjult)
        return;
    m_addKnappSkjult = skjult;
    emit addKnappSkjultEndra();
}

void TimeplanController::setCeller(const QList<FagCelleData> &celler) {
    // The caller's copy lacks the hidden lessons, so they are added back; otherwise the next lagre
    // would drop them from the store. With A, H, B loaded, H hidden, and B, A given, the list
    // becomes A, H, B.
    m_dagliste = iLagraRekkjefølgje(m_lagra, celler + m_haldneAttende);
    oppfrisk();
}

void TimeplanController::oppfrisk() {
    // Cleared before the empty-day return too, or setCeller would add the lessons held from an
    // earlier list to this one.
    m_haldneAttende.clear();
    if (m_dagliste.isEmpty()) {
        m_celler.clear();
        m_multiCeller.clear();
        m_talRadar = 0;
        m_rader.sett({}, {}, m_skjulte);
        m_merke.sett(m_dag, m_celler);
        emit listeLastaOm();
        return;
    }
    const QStringList skjulte = m_skjulte.hentSkjulte();
    Dagsordning::Sortert sortert = Dagsordning::sorter(
        m_dagliste, QSet<QString>(skjulte.cbegin(), skjulte.cend()),
        m_innstillingar.skalViseSkjulteFag(), Dagsordning::minutt(Tidskjelde::no()));
    m_celler = std::move(sortert.viste);
    m_haldneAttende = std::move(sortert.haldneAttende);
    Dagsordning::Gruppering gruppering = Dagsordning::grupper(m_celler);
    m_multiCeller = std::move(gruppering.multiCeller);
    m_talRadar = gruppering.talRadar;
    // The redraw waits for the event loop and reads the members then, so several refreshes in a
    // row all draw the latest lists. With `this` as context, the call is dropped if the controller
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rader.sett(m_celler, m_multiCeller, m_skjulte, m_paaminningsmerke, m_dag);
            m_merke.sett(m_dag, m_celler);
            emit listeLastaOm();
        },
        Qt::QueuedConnection);
    // Goes out at once, ahead of the queued redraw, so a listener must use the lessons passed here
    // and not the row model.
    emit oppfriska(m_dag, m_celler);
}

bool TimeplanController::lagre() {
    // While this is set, gruppeEndra ignores change signals, so the write does not make the page
    // load its own list again.
    m_lagrar = true;
    const bool skrive = Timeplanlager::skrivDag(m_gruppe, m_dag, m_dagliste);
    m_lagrar = false;
    if (!skrive)
        return false;
    // Moves on only after a successful write; after a failed one, setCeller still matches against
    // what was last loaded or stored.
    m_lagra = m_dagliste;
    return true;
}

void TimeplanController::lastInn() {
    // With the store closed, the lists and the page stay as they were.
    if (!m_gruppe.erOpen())
        return;
    m_lagra = Timeplanlager::lesDag(m_gruppe, m_dag).value_or(QList<FagCelleData>());
    m_dagliste = m_lagra;
    oppfrisk();
}

bool TimeplanController::skrivEndring(const std::function<bool(QList<FagCelleData> &)> &endring) {
    // Reading may report this day changed, and so load it again, before the change is made.
    if (!m_gruppe.lesPaaNytt()) {
        meldLagringsfeil();
        return false;
    }
    // The change is made on a copy, so m_dagliste is untouched if the write fails.
    QList<FagCelleData> liste = m_dagliste;
    // Returns true although nothing was written. A caller that must tell this from a real change
    // notes it inside `endring`, as leggTilFag and fjernFag do.
    if (!endring(liste))
        return true;
    m_lagrar = true;
    const bool skrive = Timeplanlager::skrivDag(m_gruppe, m_dag, liste);
    m_lagrar = false;
    if (!skrive) {
        lastInn();
        meldLagringsfeil();
        return false;
    }
    m_lagra = m_dagliste = liste;
    oppfrisk();
    return true;
}

void TimeplanController::meldLagringsfeil() {
    emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
}

bool TimeplanController::leggTilFag(const FagCelleData &fag) {
    // A longer day could not be read back, so the store refuses it.
    bool full = false;
    const bool lagra = skrivEndring([&](QList<FagCelleData> &liste) {
        full = liste.size() >= Timeplanlager::flestPerDag;
        if (!full)
            liste.append(fag);
        return !full;
    });
    if (full)
        emit visFeil(Lagringsfeil::tittel(),
                     tr("Denne dagen har alt %1 timar, og fleire får ikkje plass. Fjern ein time "
                        "før du legg til ein ny.")
                         .arg(Timeplanlager::flestPerDag));
    // skrivEndring also returns true for a full day, since nothing needed writing, so `full` has
    // to be ruled out here.
    return lagra && !full;
}

bool TimeplanController::endreFag(const FagCelleData &gammal, const FagCelleData &ny) {
    return skrivEndring([&](QList<FagCelleData> &liste) {
        const qsizetype i = liste.indexOf(gammal);
        if (i < 0)
            return false;
        liste[i] = ny;
        return true;
    });
}

bool TimeplanController::fjernFag(const FagCelleData &fag) {
    std::optional<Fjerna> fjerna;
    const bool lagra = skrivEndring([&](QList<FagCelleData> &liste) {
        const qsizetype i = liste.indexOf(fag);
        if (i < 0)
            return false;
        fjerna = Fjerna{liste.takeAt(i), i};
        return true;
    });
    // `fjerna` stays empty when the lesson was already gone, and then no undo is offered. A new
    // deletion replaces the one before it and starts the full time again.
    if (lagra && fjerna) {
        m_fjerna = fjerna;
        m_angreTid.start();
        emit fjernaFagEndra();
    }
    return lagra;
}

bool TimeplanController::angreFjerning() {
    if (!m_fjerna)
        return false;
    const Fjerna fjerna = *m_fjerna;
    const bool lagra = skrivEndring([&](QList<FagCelleData> &liste) {
        // The list may have become shorter meanwhile: a lesson from place 4 goes to place 2, the
        // end, when two are left.
        liste.insert(std::min(fjerna.plass, liste.size()), fjerna.fag);
        return true;
    });
    // After a failed write the deleted lesson is kept, so undoing can be tried again until the
    // time runs out.
    if (lagra)
        gløymFjerna();
    return lagra;
}

void TimeplanController::gløymFjerna() {
    m_angreTid.stop();
    if (!m_fjerna)
        return;
    m_fjerna.reset();
    emit fjernaFagEndra();
}

bool TimeplanController::vekslaSkjult(const FagCelleData &fag) {
    const bool lagra = m_skjulte.erSkjult(fag) ? m_skjulte.fjern(fag) : m_skjulte.leggTil(fag);
    if (!lagra)
        meldLagringsfeil();
    return lagra;
}

bool TimeplanController::harUntiskonto() const {
    return m_innstillingar.untiskonto().has_value();
}

void TimeplanController::setPaaminningsmerke(const Paaminningsmerke &merke) {
    // Only the address is kept, so `merke` must live as long as rows are drawn from it.
    m_paaminningsmerke = &merke;
    connect(&merke, &Paaminningsmerke::endra, this, [this] {
        m_rader.sett(m_celler, m_multiCeller, m_skjulte, m_paaminningsmerke, m_dag);
    });
    m_rader.sett(m_celler, m_multiCeller, m_skjulte, m_paaminningsmerke, m_dag);
}

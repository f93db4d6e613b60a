// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DagvalPopover.h"

#include "model/Dag.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

// Keeps the titles and a state that moves one way, from Open to Valt or Avbroten and then to
// Lukka. Changes to the titles, images or marked index end in oppdaterRader, which rebuilds the
// model and the mark. A choice and a cancel both need Open, so the first one wins and starts
// timers that end in avvis; the state closes only when the view answers with erAvvist. The timers
// are bound to this object, so destroying it drops the steps still waiting.
DagvalPopover::DagvalPopover(QObject *parent)
    : QObject(parent) {
    oppdaterRader();
}

DagvalPopover::DagvalPopover(const QString &dag, Action action, QObject *parent)
    : QObject(parent)
    , m_action(std::move(action)) {
    setDag(dag);
}

DagvalPopover::DagvalPopover(const QStringList &dagar, const QStringList &bilder,
                             std::optional<int> dagIdx, Action action, QObject *parent)
    : QObject(parent)
    , m_dagar(dagar)
    , m_bilder(bilder)
    , m_skalOverskriveDagar(true)
    , m_dagIdx(dagIdx.value_or(0))
    , m_action(std::move(action)) {
    oppdaterRader();
}

QStringList DagvalPopover::dagarKeys() const {
    QStringList nøklar;
    for (Dag dag : alleDagar)
        nøklar.append(dagTekst(dag));
    return nøklar;
}

void DagvalPopover::setDag(const QString &dag) {
    if (m_skalOverskriveDagar)
        return;
    m_dag = dag;
    // An unknown key gives -1, which oppdaterRader turns into no marked row.
    m_dagIdx = int(dagarKeys().indexOf(dag));
    oppdaterRader();
}

void DagvalPopover::setDagar(const QStringList &dagar) {
    m_skalOverskriveDagar = true;
    m_dagar = dagar;
    oppdaterRader();
}

void DagvalPopover::setBilder(const QStringList &bilder) {
    m_bilder = bilder;
    oppdaterRader();
}

void DagvalPopover::setDagIdx(int dagIdx) {
    m_dagIdx = dagIdx;
    oppdaterRader();
}

QString DagvalPopover::tittel() const {
    if (!m_tittel.isEmpty())
        return m_tittel;
    return m_skalOverskriveDagar ? tr("Vel frå lista") : tr("Vel dag");
}

void DagvalPopover::setTittel(const QString &tittel) {
    if (tittel == m_tittel)
        return;
    m_tittel = tittel;
    emit tittelEndra();
}

void DagvalPopover::setKjoyrActionEtterDismiss(bool etter) {
    if (etter == m_kjøyrActionEtterDismiss)
        return;
    m_kjøyrActionEtterDismiss = etter;
    emit kjoyrActionEtterDismissEndra();
}

qreal DagvalPopover::tabellHogd(qreal viewHogd) const {
    // Five rows need 5 × 56 = 280; in a view 200 high the result is 200.
    return std::min(viewHogd, m_cellehøgde * qreal(m_dagar.size()));
}

int DagvalPopover::lukkEtter() const {
    // Five rows give 5 × 30 + 200 = 350 ms, just the length of an exit wave over five rows: 4 × 50
    // + 150.
    return int(m_dagar.size()) * 30 + 200;
}

// A tap on row 2 with rows 0 to 4 visible gives 2, 3, 4, 1, 0.
QList<int> DagvalPopover::utgangsrekkjefolgje(int tappa, int fyrste, int siste) {
    QList<int> rekkjefolgje{tappa};
    for (int rad = tappa + 1; rad <= siste; ++rad)
        rekkjefolgje.append(rad);
    for (int rad = tappa - 1; rad >= fyrste; --rad)
        rekkjefolgje.append(rad);
    return rekkjefolgje;
}

void DagvalPopover::radAnimert() {
    // Rows report one by one; the first report sets the flag for good, so the signal comes once.
    if (m_harAnimert)
        return;
    m_harAnimert = true;
    emit harAnimertEndra();
}

void DagvalPopover::vel(int rad, int fyrsteSynlege, int sisteSynlege) {
    if (m_tilstand != Tilstand::Open || rad < 0 || rad >= m_dagar.size())
        return;
    setTilstand(Tilstand::Valt);
    // The checkmark fades out on the marked row and in on the tapped one. Without a marked
    // row the choice counts all the same: the chooser reports it and closes.
    setValtCelle(rad);
    // The range is widened to hold the tapped row and cut to the list: in ten rows, row 3 with 5
    // to 9 reported visible gives 3 to 9. The check on rad above keeps each lower bound at or
    // below its upper one, which std::clamp requires.
    const int fyrste = std::clamp(fyrsteSynlege, 0, rad);
    const int siste = std::clamp(sisteSynlege, rad, int(m_dagar.size()) - 1);
    QTimer::singleShot(SjekkTid, this,
                       [this, rad, fyrste, siste] { sjekkFerdig(rad, fyrste, siste); });
}

// The reported index and the wave may use different rows: with titles A, B, A a tap on row 2
// reports 0, while the wave starts at row 2.
void DagvalPopover::sjekkFerdig(int rad, int fyrste, int siste) {
    // Rows with the same title stand for the same choice: the first of them.
    m_valtIndeks = int(m_dagar.indexOf(m_dagar.at(rad)));
    if (!m_kjøyrActionEtterDismiss)
        køyrAction();
    emit utgang(utgangsrekkjefolgje(rad, fyrste, siste));
    QTimer::singleShot(lukkEtter(), this, &DagvalPopover::avvis);
}

void DagvalPopover::avbryt() {
    if (m_tilstand != Tilstand::Open)
        return;
    setTilstand(Tilstand::Avbroten);
    emit avbrytast();
    QTimer::singleShot(AvbrytAvvisEtter, this, &DagvalPopover::avvis);
}

void DagvalPopover::erAvvist() {
    if (m_tilstand == Tilstand::Lukka || m_tilstand == Tilstand::Open)
        return;
    // Read before the state is overwritten, since the held-back action must run after a choice but
    // not after a cancel. It runs ahead of erLukka, so a listener that lets go of the chooser
    // there has already had the choice.
    const bool valt = m_tilstand == Tilstand::Valt;
    setTilstand(Tilstand::Lukka);
    if (valt && m_kjøyrActionEtterDismiss)
        køyrAction();
    emit erLukka();
}

void DagvalPopover::køyrAction() {
    if (m_actionKøyrd || !m_valtIndeks)
        return;
    // Set before anyone is told, so a listener that leads back here cannot make the action run
    // twice.
    m_actionKøyrd = true;
    const int indeks = *m_valtIndeks;
    emit valt(indeks);
    if (m_action)
        m_action(indeks);
}

void DagvalPopover::oppdaterRader() {
    if (!m_skalOverskriveDagar) {
        m_dagar.clear();
        // The weekday keys are the translation keys of the weekday names.
        for (const QString &nøkkel : dagarKeys())
            m_dagar.append(QCoreApplication::translate("Dag", nøkkel.toUtf8().constData()));
    }
    m_rader.sett(m_dagar, m_bilder);
    emit raderEndra();
    // The default title depends on the kind of chooser, which may just have changed.
    emit tittelEndra();
    // Once a choice is made the mark stays on the tapped row, even if the rows are rebuilt. While
    // open, an index outside the list clears it.
    if (m_tilstand == Tilstand::Open)
        setValtCelle(m_dagIdx >= 0 && m_dagIdx < m_dagar.size() ? m_dagIdx : -1);
}

void DagvalPopover::setValtCelle(int rad) {
    if (rad == m_valtCelle)
        return;
    m_valtCelle = rad;
    emit valtCelleEndra();
}

void DagvalPopover::setTilstand(Tilstand tilstand) {
    m_tilstand = tilstand;
    emit tilstandEndra();
}

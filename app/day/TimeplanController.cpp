#include "TimeplanController.h"

#include "console/PPAvsendar.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Klokke.h"
#include "model/Klokkeslett.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

int minuttNo() {
    const QTime no = Klokke::no().time();
    return no.hour() * 60 + no.minute();
}

int startMinutt(const FagCelleData &fag, int noMinutt) {
    return minuttFraKlokkeslett(fag.timestart).value_or(noMinutt);
}

} // namespace

TimeplanController::TimeplanController(Lager &gruppe, Lager &standard, SkjulteFagMirror &skjulte,
                                       QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_standard(standard)
    , m_skjulte(skjulte)
    , m_addKnappSkjult(Timeplanlager::untiskonto(standard).has_value()) {
    connect(&m_gruppe, &Lager::endra, this, &TimeplanController::gruppeEndra);
    connect(&m_standard, &Lager::endra, this, &TimeplanController::standardEndra);
}

void TimeplanController::gruppeEndra(const QString &nøkkel) {
    if (!m_dag.isEmpty() &&
        (nøkkel == Timeplanlager::fagcelleNøkkel(m_dag) || nøkkel == Timeplanlager::skjulteFag))
        oppdaterTittel();
}

void TimeplanController::standardEndra(const QString &nøkkel) {
    if (nøkkel == Timeplanlager::untiskontoNøkkel) {
        if (Timeplanlager::untiskonto(m_standard))
            skjulAddKnapp();
    } else if (nøkkel == Timeplanlager::skalViseSkjulteFagNøkkel && !m_dag.isEmpty()) {
        oppdaterTittel();
    }
}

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
    return dag ? QCoreApplication::translate("Dag", titlar[int(*dag)]) : m_dag;
}

void TimeplanController::oppdaterTittel() {
    emit tittelEndra();
    lastInn();
}

void TimeplanController::vilVise() {
    if (m_dag.isEmpty())
        setDag(dagNøkkel(Klokke::no()));
    lastInn();
}

void TimeplanController::harVist() {
    emit tillatSveiping(true);
}

void TimeplanController::forsvann() {
    emit tillatSveiping(false);
}

void TimeplanController::trykktePaAdd() {
    if (Timeplanlager::untiskonto(m_standard)) {
        skjulAddKnapp();
        return;
    }
    emit opneNyttFag();
}

void TimeplanController::skjulAddKnapp() {
    if (m_addKnappSkjult)
        return;
    m_addKnappSkjult = true;
    emit addKnappSkjultEndra();
}

void TimeplanController::setCeller(const QList<FagCelleData> &celler) {
    m_celler = celler;
    oppfrisk();
}

bool TimeplanController::erFør(const FagCelleData &a, const FagCelleData &b) {
    const int no = minuttNo();
    return startMinutt(a, no) < startMinutt(b, no);
}

QList<FagCelleData> TimeplanController::sorterOgFiltrer(const QList<FagCelleData> &liste) {
    QList<FagCelleData> att;
    att.reserve(liste.size());
    if (Timeplanlager::skalViseSkjulteFag(m_standard)) {
        att = liste;
    } else {
        const QStringList skjulteListe = m_skjulte.hentSkjulte();
        const QSet<QString> skjulte(skjulteListe.cbegin(), skjulteListe.cend());
        for (const FagCelleData &fag : liste) {
            if (fag.id && skjulte.contains(*fag.id))
                m_haldneAttende.append(fag);
            else
                att.append(fag);
        }
    }

    // Each start is read once. Earlier starts first; among equal starts the later lesson in
    // the input comes first, which is the order repeated selection of the earliest gives.
    const int no = minuttNo();
    QList<int> start(att.size());
    for (qsizetype i = 0; i < att.size(); ++i)
        start[i] = startMinutt(att[i], no);
    QList<qsizetype> rekkjefølgje(att.size());
    std::iota(rekkjefølgje.begin(), rekkjefølgje.end(), 0);
    std::sort(rekkjefølgje.begin(), rekkjefølgje.end(), [&](qsizetype a, qsizetype b) {
        return start[a] != start[b] ? start[a] < start[b] : a > b;
    });

    QList<FagCelleData> sortert;
    sortert.reserve(att.size());
    for (qsizetype i : std::as_const(rekkjefølgje))
        sortert.append(std::move(att[i]));
    return sortert;
}

TimeplanController::Gruppering TimeplanController::grupper(const QList<FagCelleData> &celler) {
    Gruppering resultat;
    resultat.multiCeller = MultiCeller(celler.size(), qMakePair(1, false));

    // Positions by start text, in list order, so a group is found without a full scan.
    QHash<QString, QList<qsizetype>> medStart;
    for (qsizetype j = 0; j < celler.size(); ++j)
        medStart[celler[j].timestart].append(j);

    QSet<qsizetype> oppslukte;
    for (qsizetype i = 0; i < celler.size(); ++i) {
        if (oppslukte.contains(i))
            continue;
        QList<qsizetype> gruppe{i};
        for (qsizetype j : std::as_const(medStart[celler[i].timestart])) {
            if (!(celler[j] == celler[i])) {
                gruppe.append(j);
                oppslukte.insert(j);
            }
        }
        const int n = int(gruppe.size());
        for (int k = 0; k < n; ++k)
            resultat.multiCeller[gruppe[k]] = qMakePair(n, k == n - 1);
    }
    resultat.talRadar = int(celler.size() - oppslukte.size());
    return resultat;
}

void TimeplanController::oppfrisk() {
    if (m_celler.isEmpty()) {
        m_multiCeller.clear();
        m_talRadar = 0;
        m_rader.sett({}, {}, m_skjulte);
        emit listeLastaOm();
        return;
    }
    m_celler = sorterOgFiltrer(m_celler);
    Gruppering gruppering = grupper(m_celler);
    m_multiCeller = std::move(gruppering.multiCeller);
    m_talRadar = gruppering.talRadar;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rader.sett(m_celler, m_multiCeller, m_skjulte);
            emit listeLastaOm();
        },
        Qt::QueuedConnection);
    PPAvsendar::konfigurerVert(Innstillingar::konsollAdresse(m_standard));
}

bool TimeplanController::lagre() {
    return Timeplanlager::skrivDag(m_gruppe, m_dag, m_celler + m_haldneAttende);
}

void TimeplanController::lastInn() {
    if (!m_gruppe.erOpen())
        return;
    m_haldneAttende.clear();
    m_celler = Timeplanlager::lesDag(m_gruppe, m_dag).value_or(QList<FagCelleData>());
    oppfrisk();
}

void TimeplanController::leggTilFag(const FagCelleData &fag) {
    m_celler.append(fag);
    oppfrisk();
    lagre();
}

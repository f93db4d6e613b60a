// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppKontroller.h"

#include "Dagsidekopling.h"
#include "FyrsteBilete.h"
#include "Hentestatus.h"
#include "Tenester.h"
#include "Velkommen.h"
#include "day/TimeplanController.h"
#include "menu/MenyController.h"
#include "model/Dag.h"
#include "model/Tidskjelde.h"
#include "sync/LanguageManager.h"

#include <QQmlEngine>

namespace {
constexpr int tikkMs = 1000;
} // namespace

AppKontroller::AppKontroller(QObject *parent)
    : QObject(parent) {}

AppKontroller::AppKontroller(Tenester &tenester, QObject *parent)
    : QObject(parent) {
    setTenester(&tenester);
}

AppKontroller::~AppKontroller() = default;

void AppKontroller::setTenester(Tenester *tenester) {
    if (m_tenester || !tenester)
        return;
    m_tenester = tenester;
    m_språk = new LanguageManager(m_tenester->innstillingar(), this);
    m_hentestatus = new Hentestatus(m_tenester->oppdatering(), this);
    connect(m_språk, &LanguageManager::spraakEndra, m_hentestatus, &Hentestatus::feilEndra);
    emit spraakEndra();
    emit hentestatusEndra();
}

MenyController *AppKontroller::lagMeny() {
    auto *meny =
        new MenyController(m_tenester->gruppe(), m_tenester->innstillingar(), m_tenester->untis(),
                           m_tenester->oppdatering(), *m_språk, m_tenester->klokke());
    QQmlEngine::setObjectOwnership(meny, QQmlEngine::JavaScriptOwnership);
    return meny;
}

QList<QObject *> AppKontroller::timeplanarForQml() const {
    return {m_timeplanar.cbegin(), m_timeplanar.cend()};
}

int AppKontroller::startside() const {
    if (const std::optional<int> side = m_tenester->startside())
        return *side;
    const int vekedag = Tidskjelde::no().date().dayOfWeek(); // Monday 1 .. Sunday 7
    return vekedag >= 6 ? 4 : vekedag - 1;
}

void AppKontroller::lastaView() {
    // Heard before the saved language is applied: the items made before this call read their
    // texts again in that language.
    connect(m_språk, &LanguageManager::spraakEndra, this, [this] {
        if (QQmlEngine *motor = qmlEngine(this))
            motor->retranslate();
    });
    m_språk->setupCurrentLanguage();
    for (Dag dag : alleDagar) {
        auto side = new TimeplanController(m_tenester->gruppe(), m_tenester->innstillingar(),
                                           m_tenester->skjulte(), this);
        side->setDag(dagTekst(dag));
        side->setPaaminningsmerke(m_tenester->varslingssenter().merke());
        Dagsidekopling::koplOppfrisking(*side, m_tenester->innstillingar());
        side->oppdaterTittel();
        side->setSkalTeikneStrek(dag != Dag::man);
        Dagsidekopling::koplKlokke(*side, m_tenester->klokke());
        connect(m_språk, &LanguageManager::spraakEndra, side, &TimeplanController::tittelEndra);
        m_timeplanar.append(side);
    }
    emit timeplanarEndra();
    // The cards' reminders name their weekdays in the interface language.
    connect(m_språk, &LanguageManager::spraakEndra, &m_tenester->varslingssenter(),
            &Varslingssenter::lesPaaNytt);
    // The launch refresh runs behind the stored week; without a linked class it is finished
    // at once.
    m_hentestatus->start();
}

void AppKontroller::harVist() {
    if (!m_tenester->innstillingar().harSettOppsett()) {
        auto *velkommen = new Velkommen(m_tenester->innstillingar(), m_tenester->untis(),
                                        m_tenester->oppdatering(), this);
        // Passing the page runs this appearance step again.
        connect(velkommen, &Velkommen::erLukka, this, &AppKontroller::harVist);
        connect(velkommen, &Velkommen::erLukka, velkommen, &QObject::deleteLater);
        emit visVelkommen(velkommen);
        return;
    }
    merkFase("varm-opp");
    m_mekkarDet = true;
    emit mekkarDetEndra();
    emit lagAddKnappar();
    m_detQueue = int(m_timeplanar.size());
    m_varmOppUte = true;
    emit pushVarmOpp();
    // The first step is not left to the stacks' notifications, so the warm-up always ends.
    ++m_ventandeTikk;
    QTimer::singleShot(tikkMs, this, &AppKontroller::tikk);
}

// An interactive transition may still be cancelled, so its effect on the button waits for
// interaksjonSlutt.
void AppKontroller::navigasjonVilVise(bool dagEllerSider, bool interaktiv) {
    if (m_mekkarDet || interaktiv)
        return;
    settMenyKnappAlpha(dagEllerSider ? 1.0 : 0.0);
}

void AppKontroller::interaksjonSlutt(bool avbroten, bool dagEllerSider) {
    if (m_mekkarDet)
        return;
    if (avbroten)
        settMenyKnappAlpha(0.0);
    else if (dagEllerSider)
        settMenyKnappAlpha(1.0);
}

// Each report during the warm-up adds a tick and so shortens it. With five pages and no reports
// the ticks come one second apart: five empty the queue, the sixth finds it empty and the end
// follows a second later, about seven seconds in all. Five early reports bring that down to about
// two.
void AppKontroller::navigasjonHarVist(int stabel) {
    if (!m_mekkarDet)
        return;
    if (stabel == 0)
        m_varmOppUte = false;
    emit poppUtanAnimasjon(stabel);
    ++m_ventandeTikk;
    QTimer::singleShot(tikkMs, this, &AppKontroller::tikk);
}

// One warm-up step: consume a queued entry. When no other step is pending this one
// schedules the next, so the warm-up ends however few notifications the stacks deliver.
void AppKontroller::tikk() {
    --m_ventandeTikk;
    // Only the last pending tick arranges the end; earlier ones leave it to those still running.
    if (m_detQueue == 0) {
        if (m_ventandeTikk == 0)
            QTimer::singleShot(tikkMs, this, &AppKontroller::sluttVarmOpp);
        return;
    }
    --m_detQueue;
    if (m_ventandeTikk == 0) {
        ++m_ventandeTikk;
        QTimer::singleShot(tikkMs, this, &AppKontroller::tikk);
    }
}

void AppKontroller::sluttVarmOpp() {
    // A report during the last second may have added a tick. That tick then finds the queue empty
    // and schedules the end again.
    if (!m_mekkarDet || m_detQueue > 0 || m_ventandeTikk > 0)
        return;
    m_mekkarDet = false;
    // On a busy machine the warm-up screen may not have finished coming in by now; it leaves
    // anyway, so the pupil never finds an empty screen over Monday's page.
    if (m_varmOppUte) {
        // m_mekkarDet is already false here, so the report that this pop causes starts no new
        // tick.
        m_varmOppUte = false;
        emit poppUtanAnimasjon(0);
    }
    emit mekkarDetEndra();
    proevLoftCover();
}

void AppKontroller::proevLoftCover() {
    // Queued, so the cover begins to lift only after sluttVarmOpp has returned.
    if (m_coverSynleg && !m_mekkarDet)
        QMetaObject::invokeMethod(this, &AppKontroller::loftCover, Qt::QueuedConnection);
}

void AppKontroller::coverLofta() {
    merkFase("cover-lofta");
    m_coverSynleg = false;
    m_menyKnappSynleg = true;
    emit coverSynlegEndra();
    emit menyKnappSynlegEndra();
}

int AppKontroller::opneDetalj(int side, bool regular) {
    if (!regular)
        return side;
    // The button is hidden 100 ms after the caller has got its answer, not during the call.
    QTimer::singleShot(100, this, [this] { settMenyKnappAlpha(0.0); });
    return -1;
}

void AppKontroller::settMenyKnappAlpha(qreal alpha) {
    // qFuzzyCompare is relative to the smaller operand, which works for the 0.0 and 1.0 used here
    // but not for values close to zero.
    if (qFuzzyCompare(m_menyKnappAlpha, alpha))
        return;
    m_menyKnappAlpha = alpha;
    emit menyKnappAlphaEndra();
}

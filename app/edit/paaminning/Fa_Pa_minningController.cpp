// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Fa_Pa_minningController.h"

#include "edit/paaminning/Lydar.h"
#include "edit/paaminning/Lydspelar.h"
#include "edit/paaminning/Paaminningstekst.h"
#include "model/Dag.h"
#include "model/Lagringsfeil.h"
#include "model/Logg.h"
#include "model/Tidskjelde.h"
#include "sync/Omsetjing.h"

#include <QLocale>

namespace {

// The interface language's locale, for the names of weekdays and months.
QLocale språk() {
    const QString kode = Omsetjing::iBruk();
    // Without a language code the names come in Nynorsk.
    return QLocale(kode.isEmpty() ? QStringLiteral("nn") : kode);
}

// The next full hour after `no`.
QTime nesteHeileTime(const QDateTime &no) {
    // The remainder turns hour 23 into 0, since QTime(24, 0) is not a valid time.
    return QTime((no.time().hour() + 1) % 24, 0);
}

} // namespace

Fa_Pa_minningController::Fa_Pa_minningController(QObject *parent)
    : QObject(parent)
    , m_harLydspelar(!Lydspelar::spelar().isEmpty()) {
    const QDateTime no = Tidskjelde::no();
    m_dato = no.date();
    m_tid = nesteHeileTime(no);
    m_fyrsteAar = m_dato.year();
}

Fa_Pa_minningController::Fa_Pa_minningController(const FagCelleData &fagCelle, const QString &dag,
                                                 Varslingssenter *varslingssenter, QObject *parent)
    : Fa_Pa_minningController(parent) {
    // Each setter looks for a pending reminder, but the search needs both the day and the service,
    // so here it first takes place in setVarslingssenter. QML may set the three in another order;
    // the last one needed completes the search.
    setFagCelle(fagCelle);
    setDag(dag);
    setVarslingssenter(varslingssenter);
}

void Fa_Pa_minningController::setFagCelle(const FagCelleData &fag) {
    m_fagCelle = fag;
    // The default moment is set before the pending reminder is read, so that the reminder's own
    // moment wins.
    settStartdato();
    lesVentande();
    emit fagCelleEndra();
    emit tilstandEndra();
}

void Fa_Pa_minningController::setDag(const QString &dag) {
    if (dag == m_dag)
        return;
    m_dag = dag;
    settStartdato();
    lesVentande();
    emit fagCelleEndra();
    emit tilstandEndra();
}

// Works out the default moment for a new reminder. Without a readable weekday key only the time
// changes and the date stays as it was.
void Fa_Pa_minningController::settStartdato() {
    const QDateTime no = Tidskjelde::no();
    const QTime start = QTime::fromString(m_fagCelle.timestart, QStringLiteral("HH:mm"));
    // A few minutes before the start; without a start time, at the next full hour.
    const QTime tid = start.isValid() ? start : nesteHeileTime(no);
    // A lesson at 08:15 gives -300 seconds and so 08:10; the full-hour fallback is used as it is.
    const qint64 før = start.isValid() ? -60 * minuttFørStart : 0;
    m_tid = tid.addSecs(før);
    const std::optional<Dag> dag = dagFraTekst(m_dag);
    if (!dag)
        return;
    // The range covers eight dates, today and the same weekday next week included. On a Monday at
    // 10:00, a Monday lesson at 08:15 has its 08:10 behind it, so the date seven days ahead is
    // taken.
    for (QDate dato = no.date(); dato <= no.date().addDays(7); dato = dato.addDays(1)) {
        // The subtraction is done on date and time together because it can cross midnight: a
        // lesson at 00:03 is reminded of at 23:58 the day before. The weekday test below therefore
        // uses the lesson's date, not the reminder's.
        const QDateTime moment = QDateTime(dato, tid).addSecs(før);
        // Qt numbers the weekdays from Monday as 1, while Dag counts from 0.
        if (dato.dayOfWeek() == int(*dag) + 1 && moment > no) {
            m_dato = moment.date();
            m_tid = moment.time();
            return;
        }
    }
}

void Fa_Pa_minningController::lesVentande() {
    if (!m_varslingssenter || m_dag.isEmpty())
        return;
    const std::optional<Paaminningslager::Ventande> v =
        m_varslingssenter->ventandeFor(m_fagCelle, m_dag);
    // With nothing pending, the defaults from settStartdato and the switches stay as they are.
    if (!v)
        return;
    const Kalendertrigger &t = v->forespurnad.trigger;
    m_ventandeId = v->forespurnad.identifier;
    m_ventande = v->forespurnad;
    m_paaminning = true;
    m_gjenta = t.repeats;
    // A trigger without an hour was made with the time switch off; trigger() leaves the time out
    // in that case.
    m_definerTidspunkt = t.hour.has_value();
    const QDateTime neste = v->neste();
    // A reminder with no moment left keeps the default date and time in the pickers.
    if (neste.isValid()) {
        m_dato = neste.date();
        m_tid = neste.time();
    }
    // A stored sound that is not in the list is passed over and the current choice kept.
    if (lydar().contains(v->forespurnad.sound) && v->forespurnad.sound != m_lyd) {
        m_lyd = v->forespurnad.sound;
        emit lydEndra();
    }
}

void Fa_Pa_minningController::setVarslingssenter(Varslingssenter *senter) {
    if (senter == m_varslingssenter)
        return;
    m_varslingssenter = senter;
    lesVentande();
    emit varslingssenterEndra();
    emit tilstandEndra();
}

void Fa_Pa_minningController::faaPaaminningSwitchEndra(bool på) {
    if (på == m_paaminning)
        return;
    m_paaminning = på;
    // Off takes the pending reminder away now, not only when the screen is left.
    if (!på && !m_ventandeId.isEmpty() && m_varslingssenter) {
        if (const std::optional<QString> feil = m_varslingssenter->fjern(m_ventandeId)) {
            // The reminder is still stored, so the switch goes back on, and tilstandEndra makes
            // the view show that before the alert appears.
            Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
            m_paaminning = true;
            emit tilstandEndra();
            emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
            return;
        }
        // Both are forgotten together. If m_ventande stayed, switching the reminder on again
        // unchanged would look like the stored request in vilForsvinne and nothing would be sent.
        m_ventandeId.clear();
        m_ventande.reset();
    }
    emit tilstandEndra();
}

void Fa_Pa_minningController::definerTidspunktSwitchEndra(bool på) {
    if (på == m_definerTidspunkt)
        return;
    m_definerTidspunkt = på;
    emit tilstandEndra();
}

void Fa_Pa_minningController::gjentaSwitchEndra(bool på) {
    if (på == m_gjenta)
        return;
    m_gjenta = på;
    emit tilstandEndra();
}

void Fa_Pa_minningController::setDato(int aar, int maanad, int dag) {
    // Year and month are limited first because the last valid day depends on them: 31 January
    // moved to month 2 becomes 28 February, or 29 in a leap year. QDate would be invalid for 31
    // February.
    aar = std::clamp(aar, fyrsteAar(), sisteAar());
    maanad = std::clamp(maanad, 1, 12);
    dag = std::clamp(dag, 1, QDate(aar, maanad, 1).daysInMonth());
    const QDate ny(aar, maanad, dag);
    if (ny == m_dato)
        return;
    m_dato = ny;
    emit tilstandEndra();
}

void Fa_Pa_minningController::setAar(int aar) {
    setDato(aar, maanad(), dagIMaanaden());
}
void Fa_Pa_minningController::setMaanad(int maanad) {
    setDato(aar(), maanad, dagIMaanaden());
}
void Fa_Pa_minningController::setDagIMaanaden(int dag) {
    setDato(aar(), maanad(), dag);
}

void Fa_Pa_minningController::setTime(int time) {
    const QTime ny(std::clamp(time, 0, 23), m_tid.minute());
    if (ny == m_tid)
        return;
    m_tid = ny;
    emit tilstandEndra();
}

void Fa_Pa_minningController::setMinutt(int minutt) {
    const QTime ny(m_tid.hour(), std::clamp(minutt, 0, 59));
    if (ny == m_tid)
        return;
    m_tid = ny;
    emit tilstandEndra();
}

QString Fa_Pa_minningController::vekedag() const {
    return språk().dayName(m_dato.dayOfWeek());
}

QString Fa_Pa_minningController::maanadsnamn(int maanad) const {
    return språk().standaloneMonthName(std::clamp(maanad, 1, 12));
}

bool Fa_Pa_minningController::erPassert() const {
    // Asks the trigger that would be sent instead of comparing m_dato and m_tid, so the repeat and
    // time switches count too.
    return !trigger().nesteEtter(Tidskjelde::no()).isValid();
}

QStringList Fa_Pa_minningController::lydar() const {
    return Lydar::namn();
}

Kalendertrigger Fa_Pa_minningController::trigger() const {
    // With the time switch off the trigger gets no time, though m_tid keeps the chosen one for
    // when the switch is turned on again.
    Kalendertrigger t =
        Kalendertrigger::påDato(m_dato, m_definerTidspunkt ? std::optional(m_tid) : std::nullopt);
    // A repeating trigger that kept the date could match only once: it keeps the weekday.
    if (m_gjenta) {
        t.year.reset();
        t.month.reset();
        t.day.reset();
        t.repeats = true;
    }
    return t;
}

QString Fa_Pa_minningController::tekstform(const FagCelleData &fag) {
    return QString::fromUtf8(fag.koda());
}

std::optional<Varslingsforespurnad> Fa_Pa_minningController::forespurnad() const {
    if (!m_paaminning)
        return std::nullopt;
    Varslingsforespurnad f;
    const QString fag = tekstform(m_fagCelle);
    f.identifier = m_dag + u'-' + fag;
    f.title = m_fagCelle.fagnavn;
    // The service words the body again at delivery, in the interface language of that moment.
    f.body = Paaminningstekst::snart(m_fagCelle.fagnavn);
    f.sound = m_lyd;
    f.userInfo = {{QStringLiteral("fagCelle"), fag}, {QStringLiteral("dag"), m_dag}};
    f.trigger = trigger();
    return f;
}

void Fa_Pa_minningController::lastaView() {
    if (!m_varslingssenter)
        return;
    // The answer may arrive after the screen is gone. The callback holds a QPointer, which is null
    // by then, and tests it before touching the controller.
    QPointer<Fa_Pa_minningController> meg(this);
    m_varslingssenter->spørEigenskapar([meg](const std::optional<QStringList> &eigenskapar) {
        // An answer without a value means that no capabilities could be had, and reminders are
        // then marked as unavailable.
        if (eigenskapar) {
            // A server that plays sounds itself needs no player of ours.
            if (meg && eigenskapar->contains(QStringLiteral("sound")) && !meg->m_harLydspelar) {
                meg->m_harLydspelar = true;
                emit meg->lydspelarEndra();
            }
            return;
        }
        Logg::linje(QStringLiteral("Da ska faktisk gjerast."));
        if (meg && meg->m_varslingarTilgjengelege) {
            meg->m_varslingarTilgjengelege = false;
            emit meg->varslingarTilgjengelegeEndra();
        }
    });
}

void Fa_Pa_minningController::velNyLyd() {
    emit visLydval(lydar(), lydIndeks());
}

void Fa_Pa_minningController::lydValt(int indeks) {
    const QStringList namn = lydar();
    // An index outside the list, such as -1, changes nothing and plays nothing.
    if (indeks < 0 || indeks >= namn.size())
        return;
    // Played before the comparison below, so choosing the current sound again still lets it be
    // heard.
    Lydspelar::spel(Lydar::fil(namn[indeks]));
    if (namn[indeks] == m_lyd)
        return;
    m_lyd = namn[indeks];
    emit lydEndra();
}

Fa_Pa_minningController::~Fa_Pa_minningController() {
    // vilForsvinne sets the flag, so a screen that was left in the usual way does not hand over
    // its request a second time.
    if (!m_forsvunnen)
        vilForsvinne();
}

void Fa_Pa_minningController::vilForsvinne() {
    m_forsvunnen = true;
    const std::optional<Varslingsforespurnad> f = forespurnad();
    // Nothing is sent with the reminder off, without a service, or when the request equals the one
    // the screen opened with.
    if (!f || !m_varslingssenter || f == m_ventande)
        return;
    // The old identifier goes along because an edited lesson gives a new one, and the service
    // could not otherwise tell which request is replaced. It is empty when none was pending.
    if (const std::optional<QString> feil = m_varslingssenter->add(*f, m_ventandeId)) {
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
    }
}

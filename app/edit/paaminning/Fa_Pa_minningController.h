// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Varslingsforespurnad.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/FagCelleData.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The reminder screen for one lesson: switch a reminder on, pick a date (and a time of day if
// wished), whether it comes back every week, and its sound. With the reminder on, one request
// goes to the notification service when the user leaves the screen.
//
// A lesson with a pending reminder opens with it: the switch on, its moment, its repeat and its
// sound; switching it off takes the reminder away at once. A lesson without one starts with the
// reminder and repeat switches off, the time switch on, five minutes before the lesson's start
// (or the next full hour) on the next date the lesson takes place, and the sound "Casino".
//
// The identifier is the weekday key and the lesson's JSON text; the request takes the place of
// the one the screen opened with, so a lesson has one reminder however its fields changed.
//
// A repeating reminder fires every week on the chosen date's weekday: it keeps the weekday (and
// the time) but not the year, month and day, which could only ever match once.
class Fa_Pa_minningController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FagCelleData fagCelle READ fagCelle WRITE setFagCelle NOTIFY fagCelleEndra)
    Q_PROPERTY(QString fagnavn READ fagnavn NOTIFY fagCelleEndra)
    Q_PROPERTY(QString dag READ dag WRITE setDag NOTIFY fagCelleEndra)
    Q_PROPERTY(Varslingssenter *varslingssenter READ varslingssenter WRITE setVarslingssenter NOTIFY
                   varslingssenterEndra)
    Q_PROPERTY(bool faPaaminningSwitch READ faPaaminningSwitch WRITE faaPaaminningSwitchEndra NOTIFY
                   tilstandEndra)
    Q_PROPERTY(bool definerTidspunktSwitch READ definerTidspunktSwitch WRITE
                   definerTidspunktSwitchEndra NOTIFY tilstandEndra)
    Q_PROPERTY(bool gjentaSwitch READ gjentaSwitch WRITE gjentaSwitchEndra NOTIFY tilstandEndra)
    // The chosen date and time, and their parts for the pickers.
    Q_PROPERTY(QDateTime datePicker READ datePicker NOTIFY tilstandEndra)
    Q_PROPERTY(int aar READ aar WRITE setAar NOTIFY tilstandEndra)
    Q_PROPERTY(int maanad READ maanad WRITE setMaanad NOTIFY tilstandEndra)
    Q_PROPERTY(int dagIMaanaden READ dagIMaanaden WRITE setDagIMaanaden NOTIFY tilstandEndra)
    Q_PROPERTY(int time READ time WRITE setTime NOTIFY tilstandEndra)
    Q_PROPERTY(int minutt READ minutt WRITE setMinutt NOTIFY tilstandEndra)
    Q_PROPERTY(int dagarIMaanaden READ dagarIMaanaden NOTIFY tilstandEndra)
    // The years the date picker offers: this year and the next few.
    Q_PROPERTY(int fyrsteAar READ fyrsteAar CONSTANT)
    Q_PROPERTY(int sisteAar READ sisteAar CONSTANT)
    // The chosen date's weekday in the interface language ("måndag").
    Q_PROPERTY(QString vekedag READ vekedag NOTIFY tilstandEndra)
    // The chosen moment has passed and the reminder would never come.
    Q_PROPERTY(bool erPassert READ erPassert NOTIFY tilstandEndra)
    Q_PROPERTY(QString lyd READ lyd NOTIFY lydEndra)
    Q_PROPERTY(QStringList lydar READ lydar CONSTANT)
    // Whether the screen opened with a pending reminder.
    Q_PROPERTY(bool harVentande READ harVentande NOTIFY tilstandEndra)
    Q_PROPERTY(int lydIndeks READ lydIndeks NOTIFY lydEndra)
    // Whether the reminder's sound can be heard: the system has a player for it, or the
    // notification server plays sounds itself.
    Q_PROPERTY(bool harLydspelar READ harLydspelar NOTIFY lydspelarEndra)
    // False once the desktop has been found to show no notifications.
    Q_PROPERTY(bool varslingarTilgjengelege READ varslingarTilgjengelege NOTIFY
                   varslingarTilgjengelegeEndra)
public:
    // For QML: the lesson, its day and the service are set right after.
    explicit Fa_Pa_minningController(QObject *parent = nullptr);
    Fa_Pa_minningController(const FagCelleData &fagCelle, const QString &dag,
                            Varslingssenter *varslingssenter, QObject *parent = nullptr);
    // A screen that goes without being left (the window closed over it) still hands over the
    // reminder that is switched on.
    ~Fa_Pa_minningController() override;

    FagCelleData fagCelle() const { return m_fagCelle; }
    // Takes the lesson; the time picker starts at its start time when that reads as HH:mm.
    void setFagCelle(const FagCelleData &fag);
    QString fagnavn() const { return m_fagCelle.fagnavn; }
    QString dag() const { return m_dag; }
    void setDag(const QString &dag);
    Varslingssenter *varslingssenter() const { return m_varslingssenter; }
    void setVarslingssenter(Varslingssenter *senter);

    bool faPaaminningSwitch() const { return m_paaminning; }
    bool definerTidspunktSwitch() const { return m_definerTidspunkt; }
    bool gjentaSwitch() const { return m_gjenta; }
    Q_INVOKABLE void faaPaaminningSwitchEndra(bool på);
    Q_INVOKABLE void definerTidspunktSwitchEndra(bool på);
    Q_INVOKABLE void gjentaSwitchEndra(bool på);

    QDateTime datePicker() const { return QDateTime(m_dato, m_tid); }
    int aar() const { return m_dato.year(); }
    int maanad() const { return m_dato.month(); }
    int dagIMaanaden() const { return m_dato.day(); }
    int time() const { return m_tid.hour(); }
    int minutt() const { return m_tid.minute(); }
    // A day past the end of the month becomes its last day.
    void setAar(int aar);
    void setMaanad(int maanad);
    void setDagIMaanaden(int dag);
    void setTime(int time);
    void setMinutt(int minutt);
    int dagarIMaanaden() const { return m_dato.daysInMonth(); }
    int fyrsteAar() const { return m_fyrsteAar; }
    int sisteAar() const { return m_fyrsteAar + 5; }
    QString vekedag() const;
    // The month's name in the interface language ("desember").
    Q_INVOKABLE QString maanadsnamn(int maanad) const;
    bool erPassert() const;

    QString lyd() const { return m_lyd; }
    QStringList lydar() const;
    int lydIndeks() const { return lydar().indexOf(m_lyd); }
    bool harVentande() const { return !m_ventandeId.isEmpty(); }
    bool harLydspelar() const { return m_harLydspelar; }
    // How long before the lesson's start a new reminder comes.
    static constexpr int minuttFørStart = 5;
    bool varslingarTilgjengelege() const { return m_varslingarTilgjengelege; }

    // The request the screen would hand over if it were left now; none with the reminder off.
    std::optional<Varslingsforespurnad> forespurnad() const;
    // The lesson as text: its compact JSON, keys in order, so equal lessons give equal text.
    static QString tekstform(const FagCelleData &fag);

    // The view has loaded: asks whether the desktop shows notifications.
    Q_INVOKABLE void lastaView();
    // The sound button: the view opens the sound chooser (visLydval).
    Q_INVOKABLE void velNyLyd();
    // The sound chooser's answer: the index into lydar. The chosen sound plays, so the pupil
    // hears what the reminder will sound like.
    Q_INVOKABLE void lydValt(int indeks);
    // The screen is leaving its stack: with the reminder on, the request goes to the service;
    // one it cannot keep is reported (visFeil).
    Q_INVOKABLE void vilForsvinne();

signals:
    void fagCelleEndra();
    void varslingssenterEndra();
    void tilstandEndra();
    void lydEndra();
    void varslingarTilgjengelegeEndra();
    void lydspelarEndra();
    void visLydval(const QStringList &namn, int valt);
    // An alert with one "Ok" button.
    void visFeil(const QString &tittel, const QString &melding);

private:
    void setDato(int aar, int maanad, int dag);
    void settStartdato();
    // Takes the state of the lesson's pending reminder, when it has one.
    void lesVentande();
    Kalendertrigger trigger() const;

    FagCelleData m_fagCelle;
    QString m_dag;
    QPointer<Varslingssenter> m_varslingssenter;
    bool m_forsvunnen = false;
    // The identifier of the pending reminder the screen opened with, until it is taken away,
    // and the request itself: left unchanged, it stays as it is, dealt with up to when it was.
    QString m_ventandeId;
    std::optional<Varslingsforespurnad> m_ventande;
    bool m_paaminning = false;
    bool m_definerTidspunkt = true;
    bool m_gjenta = false;
    QDate m_dato;
    QTime m_tid;
    int m_fyrsteAar;
    QString m_lyd = QStringLiteral("Casino");
    bool m_varslingarTilgjengelege = true;
    bool m_harLydspelar;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFelt.h"
#include "model/FagCelleData.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ModalActionsheetKontroller;
Q_MOC_INCLUDE("brakvel/ModalActionsheetKontroller.h")

// The lesson editor: one lesson of a day, changed in place. There is no save button: every
// field writes the lesson back when its editing ends. The editor keeps its own copy of the
// lesson and reports each change to the day page that opened it, which owns the day's list:
// fagEndra with the copy as it was and as it is now, so the page finds the lesson again after
// its subject name changed; fjernFag and vekslaSkjult for the menu's entries. The page answers
// a change its store could not keep with endringFeila, and closes the editor (lukk) once a
// menu entry has been carried out.
//
// A room number of exactly six characters is edited in three fields (department, floor, room:
// BY2105 is BY, 2 and 105); any other room number in the first field alone.
class DetaljController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FagCelleData celledata READ celledata WRITE setCelledata NOTIFY celledataEndra)
    Q_PROPERTY(QString tittel READ tittel NOTIFY celledataEndra)
    Q_PROPERTY(TextFelt *startField READ startField CONSTANT)
    Q_PROPERTY(TextFelt *sluttField READ sluttField CONSTANT)
    Q_PROPERTY(QString fagnavnField MEMBER m_fagnavn NOTIFY felteEndra)
    Q_PROPERTY(QString lerarField MEMBER m_lerar NOTIFY felteEndra)
    Q_PROPERTY(QString avdelingField MEMBER m_avdeling NOTIFY felteEndra)
    Q_PROPERTY(QString etasjeField MEMBER m_etasje NOTIFY felteEndra)
    Q_PROPERTY(QString romField MEMBER m_rom NOTIFY felteEndra)
    Q_PROPERTY(bool delaRomnummer READ delaRomnummer NOTIFY celledataEndra)
    // The lesson's stored status ("avlyst", "fri") or empty; it comes from the school and is
    // shown, not edited.
    Q_PROPERTY(QString status READ status NOTIFY celledataEndra)
    // Set by the page: whether a WebUntis class is linked (then lessons cannot be deleted) and
    // whether the lesson is on the hidden list.
    Q_PROPERTY(bool harUntiskonto MEMBER m_harUntiskonto NOTIFY menyEndra)
    Q_PROPERTY(bool skjult MEMBER m_skjult NOTIFY menyEndra)
    // Set by the page: its weekday key, which the reminder screen is given with the lesson.
    Q_PROPERTY(QString dag MEMBER m_dag NOTIFY dagEndra)
    // The menu's rows, for a card's context menu; velMeny runs one.
    Q_PROPERTY(QStringList menytekstar READ menytekstar NOTIFY menyEndra)
public:
    explicit DetaljController(QObject *parent = nullptr);

    FagCelleData celledata() const { return m_celledata; }
    // Takes the lesson and fills the fields from it.
    void setCelledata(const FagCelleData &fag);
    QString tittel() const { return m_celledata.fagnavn; }
    TextFelt *startField() { return &m_start; }
    TextFelt *sluttField() { return &m_slutt; }
    bool delaRomnummer() const { return m_delaRomnummer; }
    QString status() const { return m_celledata.status.value_or(QString()); }

    // The menu's entries in order: "Fjern “<fagnavn>”" without a WebUntis link, then
    // "Skjul “<fagnavn>”" or "Vis “<fagnavn>”".
    enum class Menyval { Fjern, SkjulEllerVis };
    QList<Menyval> menyval() const;
    QString menytekst(Menyval val) const;
    QStringList menytekstar() const;
    Q_INVOKABLE void velMeny(int rad);
    // The menu as an action sheet named like the menu button, whose rows call slettFag or
    // skjulFag once it has closed; the delete row is marked as destroying the lesson. The editor
    // owns it; a new one replaces the last.
    Q_INVOKABLE ModalActionsheetKontroller *lagMeny();

    Q_INVOKABLE void tidInputEndra(TextFelt *sender);
    // Writes the fields into the editor's copy and reports the change to the page.
    Q_INVOKABLE void lagreFagCelle();
    Q_INVOKABLE void slettFag();
    Q_INVOKABLE void skjulFag();
    // The store did not keep the change from `gammal`: the editor's copy is `gammal` again, so
    // the next save finds the stored lesson, while the fields keep what the pupil typed.
    Q_INVOKABLE void endringFeila(const FagCelleData &gammal);

signals:
    void celledataEndra();
    void felteEndra();
    void menyEndra();
    void dagEndra();
    void fagEndra(const FagCelleData &gammal, const FagCelleData &ny);
    void fjernFag(const FagCelleData &fag);
    void vekslaSkjult(const FagCelleData &fag);
    // The editor is done and the view takes it off its stack.
    void lukk();

private:
    FagCelleData m_celledata;
    TextFelt m_start;
    TextFelt m_slutt;
    QString m_fagnavn;
    QString m_lerar;
    QString m_avdeling;
    QString m_etasje;
    QString m_rom;
    bool m_delaRomnummer = false;
    bool m_harUntiskonto = false;
    bool m_skjult = false;
    QString m_dag;
    static QString operasjon(Menyval val);

    QPointer<ModalActionsheetKontroller> m_meny;
};

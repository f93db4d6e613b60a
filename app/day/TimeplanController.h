// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dagsordning.h"
#include "FagradModell.h"
#include "day/Nomerke.h"
#include "model/FagCelleData.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Innstillingar;
class Lager;
class Paaminningsmerke;
class SkjulteFagMirror;

// The screen of one weekday: loads the day's lessons from the group store, leaves out
// hidden ones unless the user asked to see them, orders them by start time, works out which
// lessons share a start time, and writes the whole list back (hidden ones included).
//
// The day's list is kept in stored order and the shown list is made from it, so the same
// stored day always shows the same way and a store never reorders lessons: a changed lesson
// keeps its place, a new one goes to the end.
//
// It follows the stores: a change of its day's list, of the hidden lessons or of whether hidden
// lessons are shown reloads it, whoever wrote it; a stored WebUntis link hides its add button.
// What a refresh means beyond the page (the desktop's shortcuts, the console, the watch) is left
// to whoever listens to `oppfriska`.
class TimeplanController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(QString dag READ dag NOTIFY tittelEndra)
    Q_PROPERTY(QString tittel READ tittel NOTIFY tittelEndra)
    Q_PROPERTY(FagradModell *rader READ rader CONSTANT)
    Q_PROPERTY(bool erTom READ erTom NOTIFY listeLastaOm)
    Q_PROPERTY(bool skalTeikneStrek READ skalTeikneStrek CONSTANT)
    Q_PROPERTY(bool addKnappSkjult READ addKnappSkjult NOTIFY addKnappSkjultEndra)
    Q_PROPERTY(bool harUntiskonto READ harUntiskonto NOTIFY untiskontoEndra)
    Q_PROPERTY(Nomerke *merke READ merke CONSTANT)
    // The last deleted lesson's name while its deletion can be undone, else empty.
    Q_PROPERTY(QString fjernaFag READ fjernaFag NOTIFY fjernaFagEndra)
public:
    // For each shown lesson: the size of its start-time group and whether it is the last one.
    using MultiCeller = Dagsordning::MultiCeller;

    TimeplanController(Lager &gruppe, Innstillingar &innstillingar, SkjulteFagMirror &skjulte,
                       QObject *parent = nullptr);

    QString dag() const { return m_dag; }
    void setDag(const QString &dag);
    // The weekday's name in the interface language.
    QString tittel() const;
    FagradModell *rader() { return &m_rader; }
    Nomerke *merke() { return &m_merke; }
    bool erTom() const { return m_celler.isEmpty(); }
    bool skalTeikneStrek() const { return m_skalTeikneStrek; }
    void setSkalTeikneStrek(bool teikn) { m_skalTeikneStrek = teikn; }
    // The add button is hidden while a WebUntis class is linked.
    bool addKnappSkjult() const { return m_addKnappSkjult; }
    QString fjernaFag() const { return m_fjerna ? m_fjerna->fag.fagnavn : QString(); }
    // How long a deletion can be undone.
    static constexpr int angreMs = 8000;

    // The lessons shown, in display order.
    const QList<FagCelleData> &celler() const { return m_celler; }
    // Takes a changed copy of `celler` (lessons removed, changed or added) into the day's list
    // and runs the refresh step. Each lesson takes the place of the lesson it matches in the
    // list as last loaded or stored, so taking a lesson out and putting it back changed (even
    // renamed) keeps its place; lessons without a match go to the end, in the order given.
    void setCeller(const QList<FagCelleData> &celler);
    const MultiCeller &multiCeller() const { return m_multiCeller; }
    int talRadar() const { return m_talRadar; }
    // The hidden lessons of the day that the last refresh left out of `celler`, in stored
    // order; they keep their places in the store.
    const QList<FagCelleData> &haldneAttende() const { return m_haldneAttende; }

    // Makes `celler`, `haldneAttende`, `multiCeller` and `talRadar` from the day's list,
    // redraws, and for a day with stored lessons reports `oppfriska`.
    void oppfrisk();
    // Writes the day's list, in stored order with hidden lessons in their places.
    bool lagre();
    void lastInn();
    // Appends the lesson to the end of the day's list, refreshes and stores.
    //
    // This and the editor's operations below change the day as it is stored now: the store is
    // read first, so a change another process made since this page last read it is never
    // written over. They return whether the store has the change; when it could not be read
    // or written, nothing changed, the page shows what the store holds and visFeil says why.
    Q_INVOKABLE bool leggTilFag(const FagCelleData &fag);
    // Sets the title to the weekday's name and loads the day again.
    Q_INVOKABLE void oppdaterTittel();

    // What the lesson editor reports. A lesson is found in the day's list by lesson equality
    // (same id, unik and subject name); one that is no longer there (another screen or process
    // changed the list meanwhile) leaves the list as it is.
    // Puts `ny` in the place of `gammal`, refreshes and stores.
    Q_INVOKABLE bool endreFag(const FagCelleData &gammal, const FagCelleData &ny);
    // Removes the lesson, refreshes and stores. For angreMs the deletion can be undone.
    Q_INVOKABLE bool fjernFag(const FagCelleData &fag);
    // Puts the last deleted lesson back in its place.
    Q_INVOKABLE bool angreFjerning();
    // Takes the lesson's id off the hidden list when it is there, else puts it on; every page
    // reloads through the store.
    Q_INVOKABLE bool vekslaSkjult(const FagCelleData &fag);
    // Whether a WebUntis class is linked now.
    bool harUntiskonto() const;

    // The cards show the pending reminders `merke` holds, and follow its changes.
    void setPaaminningsmerke(const Paaminningsmerke &merke);

    // The screen's life cycle, reported by its view.
    Q_INVOKABLE void vilVise();
    Q_INVOKABLE void harVist();
    Q_INVOKABLE void forsvann();
    // The add button: opens the new-lesson form, unless a WebUntis class is linked, which
    // hides the button.
    Q_INVOKABLE void trykktePaAdd();

signals:
    // The shown list changed and the view should redraw it.
    void listeLastaOm();
    void tittelEndra();
    void addKnappSkjultEndra();
    void untiskontoEndra();
    // The view presents the new-lesson form for this day and hands its lesson to leggTilFag.
    void opneNyttFag();
    // Swiping between days is allowed only while the day itself is on top.
    void tillatSveiping(bool tillat);
    // A change the store could not take; the view shows it in an alert.
    void visFeil(const QString &tittel, const QString &melding);
    void fjernaFagEndra();
    // A refresh of a day with stored lessons (hidden ones count) has made `celler`, the
    // lessons shown.
    void oppfriska(const QString &dag, const QList<FagCelleData> &celler);
    // The screen has appeared (the week summary goes to the watch then).
    void vist();

private:
    // Reads the store, applies `endring` to the day's list as stored and writes it. `endring`
    // returns false when there is nothing to change.
    bool skrivEndring(const std::function<bool(QList<FagCelleData> &)> &endring);
    void meldLagringsfeil();
    void oppdaterAddKnapp();
    void gløymFjerna();
    void gruppeEndra(const QString &nøkkel);
    void untiskontoBytt();

    Lager &m_gruppe;
    Innstillingar &m_innstillingar;
    SkjulteFagMirror &m_skjulte;
    QString m_dag;
    FagradModell m_rader;
    Nomerke m_merke;
    bool m_skalTeikneStrek = false;
    bool m_addKnappSkjult = false;
    // The day's list as last loaded or stored, and as it is now (both in stored order, hidden
    // lessons included). `setCeller` matches against the first.
    QList<FagCelleData> m_lagra;
    QList<FagCelleData> m_dagliste;
    QList<FagCelleData> m_celler;
    MultiCeller m_multiCeller;
    int m_talRadar = 0;
    QList<FagCelleData> m_haldneAttende;
    const Paaminningsmerke *m_paaminningsmerke = nullptr;
    bool m_lagrar = false;
    // The last deleted lesson and its place in the day's list, while it can be undone.
    struct Fjerna {
        FagCelleData fag;
        qsizetype plass = 0;
    };
    std::optional<Fjerna> m_fjerna;
    QTimer m_angreTid;
};

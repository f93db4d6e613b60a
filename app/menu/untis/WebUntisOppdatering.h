// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/Fagcellelagring.h"

#include "grimbrekk/Elements.h"
#include "grimbrekk/Resultat.h"
#include "grimbrekk/Timetable.h"

#include "model/WebUntisKonto.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Innstillingar;
class Lager;
class LoadingKontroller;
class UntisKlient;

// Why an import stored no week.
struct Importfeil {
    enum Kasus {
        ingenKopling, // no class is linked (any more)
        hentingFeila, // the weekly timetable did not come
        lagringFeila, // a store file could not be written
        avbroten,     // the user stopped waiting; the answer, if it comes, is dropped
    };
    Kasus kasus;
    // hentingFeila: the client's failure as text, when it reported one. lagringFeila: the path
    // of the store file.
    std::optional<QString> detalj;
};

// The weekdays that were stored, each with its new lessons (days not in it kept their lists),
// or why nothing was stored.
using Importutfall = Resultat<Vekeplan, Importfeil>;

// Keeps the stored week in step with the linked WebUntis class: links a class and imports its
// week, fetches the week again (at launch, after a class change), changes the linked class and
// removes the link. It only writes the stores; the pages follow them. One per process, used on
// the user-interface thread only; completions run there too, each exactly once.
//
// Only one weekly fetch for the stored link runs at a time (hentarTimeplan). A request that
// comes while one runs waits for it and finishes with its outcome. If the link changed while
// the fetch ran, its answer is dropped and the current link's week is fetched for everyone
// waiting; if the link was removed, nothing is stored. Linking a class from the window fetches
// that class's week on its own, beside any refresh, and stores the link only together with
// the week.
//
// Whoever shows a loading overlay lets the user cancel the wait: the completion then gets
// `avbroten` once the overlay has gone, and an answer that nobody waits for any more is
// dropped unstored.
class WebUntisOppdatering : public QObject {
    Q_OBJECT
public:
    using Fullføring = std::function<void(const Importutfall &)>;
    // The loading overlay of a wait for the server: `vis` puts it up when the wait starts and
    // runs its argument if the user cancels it; `lukk` takes it down when the wait has ended
    // and runs its argument once it is gone.
    struct Lasting {
        std::function<void(std::function<void()> avbroten)> vis;
        std::function<void(std::function<void()> etterpå)> lukk;

        // The loading overlay of a screen: `vis` makes a LoadingKontroller (a child of `eigar`,
        // gone once it has closed) and hands it to `presenter`, which has the screen's view
        // present it (a signal the view connects to Presentasjonar.lasting); `lukk` closes it
        // with ferdig.
        static Lasting overlegg(QObject *eigar, std::function<void(LoadingKontroller *)> presenter);
    };

    WebUntisOppdatering(Lager &gruppe, Innstillingar &innstillingar, const UntisKlient &klient,
                        QObject *parent = nullptr);

    // A weekly fetch is under way.
    bool hentarTimeplan() const { return m_hentarTimeplan || m_koplingar > 0; }
    // A refresh has started and not finished.
    bool oppdateringStarta() const { return m_oppdateringStarta; }
    // The launch refresh has finished; never cleared again.
    bool oppdateringFerdig() const { return m_oppdateringFerdig; }

    // Fetches the linked class's week around today and stores it, showing `lasting` meanwhile
    // when given, then runs `fullføring`; marks the refresh finished (oppdateringFerdig())
    // either way. Without a stored link it only marks the refresh finished, runs nothing and
    // gives false.
    bool oppdaterTimeplan(std::optional<Lasting> lasting, Fullføring fullføring);
    // Stores the link to the class (the school name in lower case; `tenar` the base address of
    // the school's own server, when it has one), replacing any earlier one, then fetches and
    // stores the class's week. The link stays when the week does not come (the command line
    // says so and the next refresh tries again). Every later fetch for the link goes to that
    // server.
    void velKlasse(qint64 klasseId, const QString &skuleId, const QString &skulenavn,
                   const QString &klassenavn, const std::optional<QString> &tenar,
                   Fullføring fullføring);
    // The same link as velKlasse, made only with its week: the class's week is fetched under
    // `lasting`, and only when it has come are the link and the week stored. A week that does
    // not come, a store that cannot be written or a cancelled wait leave the link and the week
    // as they were.
    void kopleKlasse(qint64 klasseId, const QString &skuleId, const QString &skulenavn,
                     const QString &klassenavn, const std::optional<QString> &tenar,
                     std::optional<Lasting> lasting, Fullføring fullføring);
    // Links `klasse` of the linked school instead, as kopleKlasse does: the old class stays
    // linked unless the new class's week came and was stored. Without a stored link nothing
    // happens and it gives false.
    bool endreKlasseForWebUntis(const Elements::Klasse &klasse, std::optional<Lasting> lasting,
                                Fullføring fullføring);
    // Removes the link and empties the five weekdays; false when a store could not be written.
    bool fjernWebUntis();

signals:
    // A week fetched from WebUntis has been stored.
    void vekaLagra();

private:
    struct Ventar {
        quint64 nr;
        Fullføring fullføring;
    };
    // One link made by kopleKlasse; decided once, by its answer or by the user's cancel.
    struct Koplingsforsøk {
        Fullføring fullføring;
        bool avgjort = false;
    };

    void hent(Fullføring fullføring, quint64 nr);
    void start(const WebUntisKonto &konto);
    void henta(quint64 nr, const WebUntisKonto &konto, const std::optional<Timetable> &timeplan,
               const std::optional<QString> &detalj);
    void fullfør(const Importutfall &utfall);
    // Waiter `nr` stops waiting; with nobody left, the running fetch's answer is dropped.
    void avbrytVentar(quint64 nr);
    void kople(const WebUntisKonto &konto, std::optional<Lasting> lasting, Fullføring fullføring);
    void avgjer(Koplingsforsøk &forsøk, const Importutfall &utfall);
    Importutfall lagreKopling(const WebUntisKonto &konto, const std::optional<Timetable> &timeplan,
                              const std::optional<QString> &detalj);
    // The week's lessons, or a fetch failure when a day has more than a day can hold.
    static Importutfall somFag(const Timetable &timeplan);

    Lager &m_gruppe;
    Innstillingar &m_innstillingar;
    const UntisKlient &m_klient;
    QList<Ventar> m_ventande;
    quint64 m_ventarNr = 0;
    // The number of the running fetch for the stored link; an answer with another is dropped.
    quint64 m_hentingNr = 0;
    int m_koplingar = 0;
    bool m_hentarTimeplan = false;
    bool m_oppdateringStarta = false;
    bool m_oppdateringFerdig = false;
};

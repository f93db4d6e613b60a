#pragma once

#include "Fagcellelagring.h"

#include "grimbrekk/Elements.h"
#include "grimbrekk/Resultat.h"
#include "grimbrekk/Timetable.h"

#include "model/WebUntisKonto.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Lager;
class LoadingKontroller;
class UntisKlient;

// Why an import stored no week.
struct Importfeil {
    enum Kasus {
        ingenKopling, // no class is linked (any more)
        hentingFeila, // the weekly timetable did not come
        lagringFeila, // a store file could not be written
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
// Only one weekly fetch runs at a time (hentarTimeplan). A request that comes while one runs
// waits for it and finishes with its outcome. If the link changed while the fetch ran, its
// answer is dropped and the current link's week is fetched for everyone waiting; if the link
// was removed, nothing is stored.
class WebUntisOppdatering : public QObject {
public:
    using Fullføring = std::function<void(const Importutfall &)>;
    // The loading overlay of a refresh: `vis` puts it up when the refresh starts, `lukk` takes
    // it down when the refresh has finished and runs its argument once it is gone.
    struct Lasting {
        std::function<void()> vis;
        std::function<void(std::function<void()> etterpå)> lukk;

        // The loading overlay of a screen: `vis` makes a LoadingKontroller (a child of `eigar`,
        // gone once it has closed) and hands it to `presenter`, which has the screen's view
        // present it (a signal the view connects to Presentasjonar.lasting); `lukk` closes it
        // with ferdig.
        static Lasting overlegg(QObject *eigar, std::function<void(LoadingKontroller *)> presenter);
    };

    WebUntisOppdatering(Lager &gruppe, Lager &standard, const UntisKlient &klient,
                        QObject *parent = nullptr);

    // A weekly fetch is under way.
    bool hentarTimeplan() const { return m_hentarTimeplan; }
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
    // stores the class's week. Every later fetch for the link goes to that server.
    void velKlasse(qint64 klasseId, const QString &skuleId, const QString &skulenavn,
                   const QString &klassenavn, const std::optional<QString> &tenar,
                   Fullføring fullføring);
    // Links `klasse` of the linked school instead and refreshes. Without a stored link nothing
    // happens and it gives false.
    bool endreKlasseForWebUntis(const Elements::Klasse &klasse, std::optional<Lasting> lasting,
                                Fullføring fullføring);
    // Removes the link and empties the five weekdays; false when a store could not be written.
    bool fjernWebUntis();

private:
    void hent(Fullføring fullføring);
    void start(const WebUntisKonto &konto);
    void henta(const WebUntisKonto &konto, const std::optional<Timetable> &timeplan,
               const std::optional<QString> &detalj);
    void fullfør(const Importutfall &utfall);

    Lager &m_gruppe;
    Lager &m_standard;
    const UntisKlient &m_klient;
    QList<Fullføring> m_ventande;
    bool m_hentarTimeplan = false;
    bool m_oppdateringStarta = false;
    bool m_oppdateringFerdig = false;
};

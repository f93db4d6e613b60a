// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokkesendar.h"

#include "day/Dagsordning.h"
#include "day/klokke/Klokkemeldingar.h"
#include "day/klokke/Klokkeokt.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Logg.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <QSet>

// Answers signals from the store, the settings and the device session by building messages and
// handing them to m_okt. Nothing sent is cached here: sendDag and sendReferat read the store on
// each call, so a message shows what is stored at that moment. Both stop at once when m_okt lacks
// support. The objects passed in are held by reference and not owned, so they must live as long as
// these slots can run.
Klokkesendar::Klokkesendar(Lager &gruppe, Innstillingar &innstillingar, SkjulteFagMirror &skjulte,
                           Klokkeokt &okt, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_innstillingar(innstillingar)
    , m_skjulte(skjulte)
    , m_okt(okt) {
    connect(&m_gruppe, &Lager::endra, this, &Klokkesendar::gruppeEndra);
    connect(&m_innstillingar, &Innstillingar::skalViseSkjulteFagEndra, this,
            &Klokkesendar::sendAlleDagar);
    connect(&m_okt, &Klokkeokt::einingKopla, this, [this] {
        sendAlleDagar();
        sendReferat();
    });
}

void Klokkesendar::gruppeEndra(const QString &nøkkel) {
    // The hidden list can alter what each day shows, so its key resends them all. Another key
    // resends just the day whose lesson key it equals, and one that matches no day sends nothing.
    if (nøkkel == Timeplanlager::skjulteFag) {
        sendAlleDagar();
        return;
    }
    for (Dag dag : alleDagar) {
        if (nøkkel == Timeplanlager::fagcelleNøkkel(dagTekst(dag)))
            sendDag(dagTekst(dag));
    }
}

void Klokkesendar::sendAlleDagar() {
    for (Dag dag : alleDagar)
        sendDag(dagTekst(dag));
}

void Klokkesendar::sendDag(const QString &dag) {
    if (!m_okt.støtta())
        return;
    const QList<FagCelleData> lagra =
        Timeplanlager::lesDag(m_gruppe, dag).value_or(QList<FagCelleData>());
    if (lagra.isEmpty())
        return;
    const QStringList skjulte = m_skjulte.hentSkjulte();
    // The test above looks at the stored lessons, not at sortert.viste, so a day that sorts to
    // nothing visible still gets its message, with the hidden list along.
    const Dagsordning::Sortert sortert = Dagsordning::sorter(
        lagra, QSet<QString>(skjulte.cbegin(), skjulte.cend()),
        m_innstillingar.skalViseSkjulteFag(), Dagsordning::minutt(Tidskjelde::no()));
    m_okt.sendMessage(
        Klokkemeldingar::dagmelding(dag, sortert.viste, skjulte), [](const QString &feil) {
            Logg::linje(QStringLiteral("Feil med å sende “celler” til klokka. i “didSet” til "
                                       "“celler: [FagCelleData]”, Linje 73 i "
                                       "“TimeplanController”: ") +
                        feil);
        });
}

void Klokkesendar::sendReferat() {
    if (!m_okt.støtta())
        return;
    // Asked for just after a write of the window's, which the file watcher may not have seen.
    m_gruppe.lesPaaNytt();
    // Built once and used for both the log line and the message, so the log shows exactly what is
    // sent, ahead of any error line.
    const QMap<QString, QString> referat = Klokkemeldingar::lagTimeplanReferatTilKlokke(m_gruppe);
    Logg::linje(Klokkemeldingar::somLinje(referat));
    m_okt.sendMessage(referat, [](const QString &feil) {
        Logg::linje(QStringLiteral("Feil med å sende “lagTimeplanReferatTilKlokke” til klokka. i "
                                   "“viewDidAppear”, Linje 141 i “TimeplanController” : ") +
                    feil);
    });
}

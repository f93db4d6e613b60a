// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a WebUntis week refresh costs with the settings mirror and a watch connected. The
// refresh runs as the window runs it at launch (the program's services over the XDG folders of
// a device of its own, against a WebUntis test server on 127.0.0.1) and stores a new week each
// round; beside it runs that device's `durmo tenar` on a bus of its own. Five setups are
// measured for a week of 8 and one of 200 lessons a day: no service; the service alone; the
// service with the mirror on a sync folder where three other devices have their files; the
// service with a paired watch connected over its channel (a WebSocket client of the bench's
// own, paired as a phone is and let in over D-Bus as the watch screen does); and both. For
// each it prints the refresh's time, how long after its start the watch had all five days and
// the mirror had written them to the device's file, the service's CPU time per refresh, and
// its peak and final RSS, then what the mirror and the watch add to the service alone.
// Asserts nothing.
//
// Usage: build/bench/bench_oppdatering [ROUNDS [LESSONS_A_DAY...]]
//        (7 rounds after one not counted, and weeks of 8 and 200 lessons a day, unless told)

#include "Prosessmaal.h"
#include "Skyfylling.h"
#include "TestMiljo.h"
#include "Testeining.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "day/klokke/Klokketilstand.h"
#include "model/Appid.h"
#include "model/Dag.h"
#include "model/Einingsfil.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr qint64 fristMs = 30000;
constexpr qint64 klasse = 31;
const QByteArray skuleId = QByteArrayLiteral("\"YmVua3NrdWxlbg==\"");
constexpr int andreEiningar = 3;

void vent(int ms) {
    QEventLoop løkke;
    QTimer::singleShot(ms, &løkke, &QEventLoop::quit);
    løkke.exec();
}

bool ventPå(const std::function<bool()> &vilkår, qint64 frist = fristMs) {
    QElapsedTimer klokke;
    klokke.start();
    while (!vilkår() && klokke.elapsed() < frist)
        vent(2);
    return vilkår();
}

// Waits until the process has used less than a millisecond of CPU in half a second (its timers
// still tick), so a round starts from rest.
void ventPåRo(qint64 pid) {
    QElapsedTimer klokke;
    klokke.start();
    double før = Prosessmaal::cpu(pid);
    while (klokke.elapsed() < fristMs) {
        vent(500);
        const double no = Prosessmaal::cpu(pid);
        if (no - før < 0.001)
            return;
        før = no;
    }
}

// A week of `perDag` lessons each weekday of 27 to 31 January 2020. Each round gives every
// lesson another subject, so every day differs from the round before.
QByteArray veke(int perDag, int runde) {
    constexpr qint64 fag[] = {61, 62, 71};
    QList<Vekesvar::Time> timar;
    for (int d = 0; d < 5; ++d) {
        for (int i = 0; i < perDag; ++i) {
            const int minutt = (i * 4) % (12 * 60);
            auto klokkeslett = [](int m) { return qint64((7 + m / 60) * 100 + m % 60); };
            timar.append({20200127 + d, d * 1000 + i + 1, klokkeslett(minutt),
                          klokkeslett(minutt + 45), fag[(i + runde) % 3]});
        }
    }
    return Vekesvar::veke(klasse, timar);
}

// A companion device: a WebSocket client that keeps every frame it gets.
struct Klokkeeining {
    Klokkeeining() {
        QObject::connect(&sokkel, &QWebSocket::textMessageReceived, &sokkel,
                         [this](const QString &t) {
                             mottatt.append(QJsonDocument::fromJson(t.toUtf8()).object());
                         });
        QObject::connect(&sokkel, &QWebSocket::disconnected, &sokkel, [this] { lukka = true; });
    }
    bool kople(const QUrl &url) {
        bool kopla = false;
        QObject::connect(&sokkel, &QWebSocket::connected, &sokkel, [&] { kopla = true; });
        sokkel.open(url);
        return ventPå([&] { return kopla; });
    }
    void send(const QJsonObject &obj) {
        sokkel.sendTextMessage(QString::fromUtf8(QJsonDocument(obj).toJson()));
    }
    bool harFått(const QString &nøkkel) const {
        return std::any_of(mottatt.cbegin(), mottatt.cend(),
                           [&](const QJsonObject &o) { return o.contains(nøkkel); });
    }
    // Whether every weekday has come in a day message since frame `frå`.
    bool harVeka(qsizetype frå) const {
        return std::all_of(alleDagar.begin(), alleDagar.end(), [&](Dag dag) {
            const QString nøkkel = Timeplanlager::fagcelleNøkkel(dagTekst(dag));
            return std::any_of(mottatt.cbegin() + frå, mottatt.cend(),
                               [&](const QJsonObject &o) { return o.contains(nøkkel); });
        });
    }
    QWebSocket sokkel;
    QList<QJsonObject> mottatt;
    bool lukka = false;
};

// Calls the watch channel of the device's service, as the window's watch screen does.
QDBusMessage kall(const Testeining &e, const QString &metode, const QVariantList &argument = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(Appid::tenestenamn(), Appid::klokkestig(),
                                                    Appid::klokkegrensesnitt(), metode);
    m.setArguments(argument);
    return e.kopling().call(m, QDBus::Block, 10000);
}

Klokketilstand tilstand(const QDBusMessage &svar) {
    return Klokketilstand::les(svar.arguments().value(0).toString().toUtf8());
}

// Pairs the device with a fresh code and lets it in; false when it did not get its token.
bool par(const Testeining &e, Klokkeeining &k) {
    if (!ventPå([&] { return tilstand(kall(e, QStringLiteral("Tilstand"))).lyttar; }))
        return false;
    const Klokketilstand medKode = tilstand(kall(e, QStringLiteral("LagKode")));
    QUrl kanal(medKode.adresse);
    kanal.setScheme(QStringLiteral("ws"));
    if (!k.kople(kanal))
        return false;
    k.send({{QStringLiteral("par"), QString(medKode.kode).remove(u' ')},
            {QStringLiteral("namn"), QStringLiteral("Benk")}});
    Klokketilstand t;
    if (!ventPå([&] {
            t = tilstand(kall(e, QStringLiteral("Tilstand")));
            return !t.ventar.isEmpty();
        }))
        return false;
    kall(e, QStringLiteral("Godta"), {t.ventar.first().id});
    return ventPå([&] { return k.harFått(QStringLiteral("token")); });
}

// Reads the device's own file in the sync folder and tells whether it holds the store's days.
class Spegelsjekk {
public:
    Spegelsjekk(QString fil, const Lager &gruppe)
        : m_fil(std::move(fil))
        , m_gruppe(gruppe) {}
    bool harVeka() {
        QFile fil(m_fil);
        if (!fil.open(QIODevice::ReadOnly))
            return false;
        // The file is read often while the bench waits; it is decoded only when it changed.
        const QByteArray innhald = fil.readAll();
        if (innhald != m_lese) {
            m_lese = innhald;
            QStringList merknader;
            m_einingsfil = Einingsfil::tolk(innhald, std::numeric_limits<qint64>::max(), merknader);
        }
        return m_einingsfil && std::all_of(alleDagar.begin(), alleDagar.end(), [&](Dag dag) {
                   const QString nøkkel = Timeplanlager::fagcelleNøkkel(dagTekst(dag));
                   return m_einingsfil->verdiar.contains(nøkkel) &&
                          m_einingsfil->verdiar.value(nøkkel).verdi == m_gruppe.verdi(nøkkel);
               });
    }

private:
    QString m_fil;
    const Lager &m_gruppe;
    QByteArray m_lese;
    std::optional<Einingsfil> m_einingsfil;
};

struct Oppsett {
    const char *namn;
    bool teneste;
    bool spegel;
    bool klokke;
};

struct Maaling {
    QList<double> oppdatering;
    QList<double> klokke;
    QList<double> spegel;
    QList<double> ferdig;
    double cpuMs = 0;
    // At rest after its start, before the watch pairs and the first refresh.
    double rssStart = 0;
    double toppRss = 0;
    double rssEtter = 0;
};

std::optional<Maaling> mål(UntisTestTenar &server, const Oppsett &o, int perDag, int rundar) {
    TestMiljo miljø;
    const QString rot = QFileInfo(miljø.konfigMappe()).path();
    Testeining eining(rot, QStringLiteral("benk"));
    Tenester tenester;
    tenester.untis().overstyrAdresse(server.basisadresse().toString());
    Innstillingar &innstillingar = tenester.innstillingar();
    if (!innstillingar.setKlokkePort(0) ||
        !innstillingar.setUntiskonto(
            {QString::fromLatin1(skuleId), klasse, QStringLiteral("benkskulen"), "2STA"}))
        return std::nullopt;
    const QString skymappe = rot + QStringLiteral("/sky");
    if (o.spegel) {
        QDir().mkpath(skymappe);
        if (const auto feil =
                Skyfylling::fyll(skymappe, andreEiningar, 7 * andreEiningar, perDag)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*feil));
            return std::nullopt;
        }
        if (!innstillingar.velSkyMappe(skymappe))
            return std::nullopt;
    }

    qint64 pid = 0;
    double rssStart = 0;
    Klokkeeining klokke;
    if (o.teneste) {
        eining.startTenar();
        if (!ventPå([&] { return eining.tenarKøyrer(); })) {
            std::fprintf(stderr, "durmo tenar did not come on the bus\n");
            return std::nullopt;
        }
        pid = eining.tenarPid();
        ventPåRo(pid);
        rssStart = Prosessmaal::rss(pid);
        if (o.klokke && !par(eining, klokke)) {
            std::fprintf(stderr, "the watch did not pair\n");
            return std::nullopt;
        }
        ventPåRo(pid);
    }
    Spegelsjekk spegel(o.spegel ? eining.eigaFil(skymappe) : QString(), tenester.gruppe());

    Maaling m;
    m.rssStart = rssStart;
    for (int runde = 0; runde <= rundar; ++runde) {
        server.setTimeplan(klasse, veke(perDag, runde));
        const double cpuFør = pid ? Prosessmaal::cpu(pid) : 0;
        const qsizetype frå = klokke.mottatt.size();
        std::optional<double> oppdatert;
        bool lagra = false;
        QElapsedTimer tid;
        tid.start();
        tenester.oppdatering().oppdaterTimeplan(std::nullopt, [&](const Importutfall &utfall) {
            oppdatert = tid.nsecsElapsed() / 1e6;
            lagra = bool(utfall);
        });
        std::optional<double> klokkeMs;
        std::optional<double> spegelMs;
        const bool kom = ventPå([&] {
            if (o.klokke && !klokkeMs && klokke.harVeka(frå))
                klokkeMs = tid.nsecsElapsed() / 1e6;
            if (o.spegel && !spegelMs && oppdatert && spegel.harVeka())
                spegelMs = tid.nsecsElapsed() / 1e6;
            return (oppdatert && (!o.klokke || klokkeMs) && (!o.spegel || spegelMs)) ||
                   klokke.lukka;
        });
        const double ferdigMs = tid.nsecsElapsed() / 1e6;
        if (!kom || !lagra || klokke.lukka) {
            std::fprintf(stderr, "round %d: %s\n", runde,
                         klokke.lukka ? "the service closed the watch's channel"
                         : !lagra     ? "the refresh stored no week"
                                      : "the watch or the mirror did not get the week");
            return std::nullopt;
        }
        if (pid)
            ventPåRo(pid);
        // The first round warms the caches of both processes and is not counted.
        if (runde == 0)
            continue;
        m.oppdatering.append(*oppdatert);
        if (klokkeMs)
            m.klokke.append(*klokkeMs);
        if (spegelMs)
            m.spegel.append(*spegelMs);
        m.ferdig.append(ferdigMs);
        if (pid)
            m.cpuMs += (Prosessmaal::cpu(pid) - cpuFør) * 1000;
    }
    m.cpuMs /= rundar;
    if (pid) {
        m.toppRss = Prosessmaal::toppRss(pid);
        m.rssEtter = Prosessmaal::rss(pid);
    }
    return m;
}

void skriv(const QString &rad, const char *kva, const QList<double> &tal) {
    const Prosessmaal::Spreiing s = Prosessmaal::spreiing(tal);
    std::printf("%s: %s: %.1f ms (median of %lld, %.1f to %.1f)\n", qUtf8Printable(rad), kva,
                s.median, qlonglong(tal.size()), s.minst, s.størst);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rundar = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QList<int> storleikar;
    for (int i = 2; i < argc; ++i)
        storleikar.append(std::clamp(atoi(argv[i]), 1, int(Timeplanlager::flestPerDag)));
    if (storleikar.isEmpty())
        storleikar = {8, int(Timeplanlager::flestPerDag)};
    // The bench's own services never reach a session bus outside the bench.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/durmo-bench");

    UntisTestTenar server;
    if (!server.erKlar()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(server.feil()));
        return 1;
    }
    server.leggTilSkule(QStringLiteral("Benkskulen"), skuleId);

    const Oppsett oppsett[] = {
        {"no service", false, false, false},
        {"service", true, false, false},
        {"service + mirror", true, true, false},
        {"service + watch", true, false, true},
        {"service + mirror + watch", true, true, true},
    };
    for (int perDag : std::as_const(storleikar)) {
        std::optional<Maaling> aleine;
        for (const Oppsett &o : oppsett) {
            const std::optional<Maaling> m = mål(server, o, perDag, rundar);
            const QString rad = QStringLiteral("%1 lessons a day, %2").arg(perDag).arg(o.namn);
            if (!m) {
                std::printf("%s: failed\n", qUtf8Printable(rad));
                return 1;
            }
            skriv(rad, "refresh", m->oppdatering);
            if (o.klokke)
                skriv(rad, "watch has the week after", m->klokke);
            if (o.spegel)
                skriv(rad, "mirror has written the week after", m->spegel);
            if (o.teneste) {
                skriv(rad, "all settled after", m->ferdig);
                std::printf("%s: service CPU per refresh: %.1f ms\n", qUtf8Printable(rad),
                            m->cpuMs);
                std::printf("%s: service RSS at start: %.1f MB\n", qUtf8Printable(rad),
                            m->rssStart);
                std::printf("%s: service peak RSS: %.1f MB\n", qUtf8Printable(rad), m->toppRss);
                std::printf("%s: service RSS after: %.1f MB\n", qUtf8Printable(rad), m->rssEtter);
            }
            if (o.teneste && !o.spegel && !o.klokke)
                aleine = m;
            else if (aleine && (o.spegel || o.klokke)) {
                const double ferdig = Prosessmaal::spreiing(m->ferdig).median -
                                      Prosessmaal::spreiing(aleine->ferdig).median;
                std::printf("%s: settled later than the service alone: %+.1f ms\n",
                            qUtf8Printable(rad), ferdig);
                std::printf("%s: service CPU over the service alone: %+.1f ms\n",
                            qUtf8Printable(rad), m->cpuMs - aleine->cpuMs);
                std::printf("%s: service peak RSS over the service alone: %+.1f MB\n",
                            qUtf8Printable(rad), m->toppRss - aleine->toppRss);
            }
            std::fflush(stdout);
        }
    }
    return 0;
}

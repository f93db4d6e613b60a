// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/skrivebord/Bakgrunnsteneste.h"

#include "model/Appid.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Logg.h"
#include "shell/Tenester.h"
#include "shell/skrivebord/Tenestefiler.h"
#include "shell/skrivebord/Vindaugsteneste.h"
#include "sync/Omsetjing.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// The signal handler's end of a socket pair; the service reads the other end.
int signalrøyr[2] = {-1, -1};

// A signal can arrive in the middle of any code, and Qt calls are not allowed in a handler.
// write() is, so the handler only sends a byte, and the event loop does the rest.
void signalKom(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t skrive = ::write(signalrøyr[0], &c, 1);
}
} // namespace

// Members are initialised in the order the header declares them: the bus must come before the
// notifications, and those before the plan that uses them. Only the window bookkeeping is
// connected here; the rest waits until køyr has won the service name.
Bakgrunnsteneste::Bakgrunnsteneste(Tenester &tenester, QObject *parent)
    : QObject(parent)
    , m_tenester(tenester)
    , m_buss(QDBusConnection::sessionBus())
    , m_varsel(m_buss)
    , m_plan(Paaminningslager(), m_varsel, &tenester.gruppe())
    , m_vindaugsvakt(Appid::vindaugsnamn(), m_buss, QDBusServiceWatcher::WatchForRegistration) {
    m_startfrist.setSingleShot(true);
    m_startfrist.setInterval(30 * 1000);
    // Gives up on a started window after 30 seconds. The waiting day is dropped with it, and the
    // next request may start the program again.
    connect(&m_startfrist, &QTimer::timeout, this, [this] {
        if (m_vindaugsstode != Vindaugsstode::startar)
            return;
        Logg::linje(QStringLiteral("Vindauget kom ikkje på bussen etter at det vart starta."));
        m_ventandeDag.reset();
        m_vindaugsstode = Vindaugsstode::ledig;
    });
    // The window's name appearing matters only after the program was started; while a call is
    // under way, its reply decides.
    connect(&m_vindaugsvakt, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (m_vindaugsstode == Vindaugsstode::startar)
            vindaugeFerdig();
    });
}

int Bakgrunnsteneste::køyr() {
    if (!m_buss.isConnected()) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(tr("Fann ingen D-Bus-økt. Durmo-tenesta treng ei "
                                       "skrivebordsøkt.")));
        return 1;
    }
    // The objects are registered before the name, so whoever sees the name on the bus finds them
    // in place.
    m_buss.registerObject(Appid::påminningsstig(), &m_plan, QDBusConnection::ExportAllSlots);
    m_svar.registrer(m_buss);
    // Without queueing, a second copy learns at once that the name is taken and ends with 0,
    // before it has written start files or followed the store.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> namn =
        m_buss.interface()->registerService(Appid::tenestenamn(),
                                            QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement);
    if (!namn.isValid() || namn.value() != QDBusConnectionInterface::ServiceRegistered) {
        Logg::linje(QStringLiteral("Durmo-tenesta køyrer alt."));
        return 0;
    }
    for (const QString &feil : Tenestefiler::skriv(QCoreApplication::applicationFilePath()))
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + feil);

    // The store files are followed, so the window's and the command line's writes reach the
    // settings mirror, and the answers speak the language the window was last set to.
    m_tenester.følgLagerfilene();
    m_tenester.startSpegelen();
    m_klokke = std::make_unique<Klokketeneste>(m_tenester.gruppe(), m_tenester.innstillingar(),
                                               m_tenester.skjulte());
    m_klokke->start(m_buss);
    connect(&m_tenester.innstillingar(), &Innstillingar::spraakEndra, this,
            [this] { Omsetjing::bruk(m_tenester.innstillingar().språk()); });
    connect(&m_varsel, &Skrivebordsvarsel::opna, this, &Bakgrunnsteneste::opneVindauge);
    // A request from the voice side names no day, so the window opens without one.
    connect(&m_svar, &Svartenester::opneVindauge, this, [this] { opneVindauge({}); });

    // The socket pair must exist before the handlers are installed, or a signal would write to
    // descriptor -1. If it cannot be made, both signals keep their default action and end the
    // process directly.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalrøyr) == 0) {
        m_signalvakt = std::make_unique<QSocketNotifier>(signalrøyr[1], QSocketNotifier::Read);
        connect(m_signalvakt.get(), &QSocketNotifier::activated, this,
                [] { QCoreApplication::exit(0); });
        std::signal(SIGTERM, signalKom);
        std::signal(SIGINT, signalKom);
    }

    // When the session ends, so does the service.
    connect(&m_bussvakt, &QTimer::timeout, this, [this] {
        if (!m_buss.isConnected())
            QCoreApplication::exit(0);
    });
    // The connection is looked at every 10 seconds, so the service can outlast the session by
    // about that long.
    m_bussvakt.start(10 * 1000);
    return QCoreApplication::exec();
}

void Bakgrunnsteneste::startFråVindauget(QDBusConnection buss) {
    const QString program = QCoreApplication::applicationFilePath();
    for (const QString &feil : Tenestefiler::skriv(program))
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + feil);
    // Two windows starting together may both get past this test; the service name then settles it,
    // and the later copy ends by itself.
    if (buss.isConnected() && !buss.interface()->isServiceRegistered(Appid::tenestenamn()))
        QProcess::startDetached(program, {QStringLiteral("tenar")});
}

void Bakgrunnsteneste::opneVindauge(const QString &dag) {
    // Text that is no weekday becomes empty, which opens the window without choosing a day.
    const QString kjentDag = dagFraTekst(dag) ? dag : QString();
    if (m_vindaugsstode != Vindaugsstode::ledig) {
        // An empty string still counts as a waiting request; only an unset optional means that
        // none waits. With requests for Monday, Tuesday and Wednesday in a row, Monday is under
        // way and Wednesday replaces Tuesday.
        m_ventandeDag = kjentDag;
        return;
    }
    kallVindauget(kjentDag);
}

void Bakgrunnsteneste::kallVindauget(const QString &dag) {
    m_vindaugsstode = Vindaugsstode::ventarSvar;
    auto *vaktar =
        new QDBusPendingCallWatcher(m_buss.asyncCall(Vindaugsteneste::visKall(dag)), this);
    connect(vaktar, &QDBusPendingCallWatcher::finished, this,
            [this, dag](QDBusPendingCallWatcher *v) {
                // The watcher is still sending its signal here, so it is deleted later, from the
                // event loop.
                v->deleteLater();
                // Any error is taken to mean that no window answers, and the program is started
                // with the day as its argument.
                if (!v->isError()) {
                    vindaugeFerdig();
                    return;
                }
                QStringList argument{QStringLiteral("vis")};
                if (!dag.isEmpty())
                    argument.append(dag);
                if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), argument)) {
                    Logg::linje(QStringLiteral("Vindauget kunne ikkje startast."));
                    // Going back to idle lets the next request try again; otherwise it would wait
                    // for a window that is not coming.
                    m_ventandeDag.reset();
                    m_vindaugsstode = Vindaugsstode::ledig;
                    return;
                }
                m_vindaugsstode = Vindaugsstode::startar;
                m_startfrist.start();
            });
}

void Bakgrunnsteneste::vindaugeFerdig() {
    // Harmless when the window answered directly, as the timer was never started then.
    m_startfrist.stop();
    m_vindaugsstode = Vindaugsstode::ledig;
    // The waiting day is taken out before the call, so it is sent once, and kallVindauget marks
    // the new request as under way.
    if (const std::optional<QString> dag = std::exchange(m_ventandeDag, std::nullopt))
        kallVindauget(*dag);
}

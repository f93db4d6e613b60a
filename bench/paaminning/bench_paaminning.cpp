// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background service under a full reminder file: `durmo tenar` on a session bus of its own
// with 1,000 pending reminders, one at each real minute from the next one on, and a notification
// server of the bench's own that notes when each Notify arrives. It prints the service's RSS
// while it idles between minutes, its CPU time scaled to an hour, and for each minute that
// passed the delay from the full minute to its Notify. The aim is under 30 MB and under 1 s.
//
// With --sky the service also runs the settings mirror on a sync folder where four other
// devices' files carry 1,000 keys in all, among them full days of 200 lessons each, which the
// mirror merges lesson by lesson and takes into the store at start; it prints how long that
// took and the service's peak RSS as well.
//
// Usage: bench_paaminning [--sky] [MINUTES [COUNT]]   (3 minutes and 1,000 reminders unless told)

#include "Prosessmaal.h"
#include "Skyfylling.h"
#include "Testbuss.h"
#include "edit/paaminning/Paaminningslager.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Takes every notification and notes the wall-clock time it came.
class Varslingstenar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<QDateTime> komne;
public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                const QStringList &, const QVariantMap &, int) {
        komne.append(QDateTime::currentDateTime());
        return uint(komne.size());
    }
    void CloseNotification(uint) {}
};

// The mirror's load with --sky: other devices, keys in all, and lessons a day.
constexpr int skyEiningar = 4;
constexpr int skyNøklar = 1000;
constexpr int skyFagPerDag = int(Timeplanlager::flestPerDag);

// Whether every weekday in the store file holds `fagPerDag` lessons.
bool vekaErInne(const QString &gruppefil, int fagPerDag) {
    const Lager gruppe(gruppefil);
    return std::all_of(alleDagar.begin(), alleDagar.end(), [&](Dag dag) {
        const auto fag = Timeplanlager::lesDag(gruppe, dagTekst(dag));
        return fag && fag->size() == fagPerDag;
    });
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList argument = app.arguments().mid(1);
    const bool sky = argument.removeAll(QStringLiteral("--sky")) > 0;
    const int minutt = argument.size() > 0 ? std::max(1, argument[0].toInt()) : 3;
    const int tal = argument.size() > 1 ? std::max(1, argument[1].toInt()) : 1000;

    QTemporaryDir mappe;
    for (const char *namn : {"config", "cache", "data", "runtime"})
        QDir().mkpath(mappe.filePath(QLatin1String(namn)));
    QFile::setPermissions(mappe.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mappe.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), mappe.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), mappe.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mappe.filePath(QStringLiteral("runtime")));
    env.remove(QStringLiteral("DURMO_KLOKKE"));

    // One reminder at each full minute from the next one on, as the reminder screen leaves them.
    const QDateTime no = QDateTime::currentDateTime();
    const QDateTime fyrste = QDateTime(no.date(), QTime(no.time().hour(), no.time().minute()))
                                 .addSecs(no.time().second() < 50 ? 60 : 120);
    Paaminningslager lager(mappe.filePath(QStringLiteral("data/durmo/paaminningar.json")));
    if (const auto feil = lager.endre([&](QList<Paaminningslager::Ventande> &ventande) {
            for (int i = 0; i < tal; ++i) {
                const QDateTime tid = fyrste.addSecs(60 * i);
                Varslingsforespurnad f;
                f.identifier = QStringLiteral("man-%1").arg(i);
                f.title = QStringLiteral("Fag %1").arg(i);
                f.body = QStringLiteral("Du har snart Fag %1.").arg(i);
                f.sound = QStringLiteral("Casino");
                f.userInfo = {{QStringLiteral("dag"), QStringLiteral("man")}};
                f.trigger = Kalendertrigger::påDato(tid.date(), tid.time());
                ventande.append({f, no});
            }
            return true;
        })) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(*feil));
        return 1;
    }

    const QString gruppefil = mappe.filePath(QStringLiteral("config/durmo/group.durmo.ini"));
    if (sky) {
        const QString skymappe = mappe.filePath(QStringLiteral("sky"));
        QDir().mkpath(skymappe);
        if (const auto feil = Skyfylling::fyll(skymappe, skyEiningar, skyNøklar, skyFagPerDag)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*feil));
            return 1;
        }
        Lager standard(mappe.filePath(QStringLiteral("config/durmo/durmo.ini")));
        if (!Innstillingar(standard).velSkyMappe(skymappe)) {
            std::fprintf(stderr, "the sync folder could not be set\n");
            return 1;
        }
    }

    Testbuss buss(mappe.filePath(QStringLiteral("data/dbus-1/services")), env);
    if (buss.adresse().isEmpty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    QDBusConnection kopling = buss.kopling(QStringLiteral("bench"));
    Varslingstenar tenar;
    kopling.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &tenar,
                           QDBusConnection::ExportAllSlots);
    kopling.registerService(QStringLiteral("org.freedesktop.Notifications"));

    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buss.adresse());
    QProcess teneste;
    teneste.setProcessEnvironment(env);
    teneste.setStandardOutputFile(QProcess::nullDevice());
    teneste.start(QStringLiteral(DURMO), {QStringLiteral("tenar")});
    if (!teneste.waitForStarted()) {
        std::fprintf(stderr, "%s did not start\n", DURMO);
        return 1;
    }
    const qint64 pid = teneste.processId();
    QElapsedTimer sidanStart;
    sidanStart.start();
    std::printf("%d reminders pending, one a minute from %s; watching %d minute(s)\n", tal,
                qPrintable(fyrste.toString(QStringLiteral("HH:mm"))), minutt);
    if (sky)
        std::printf("sync folder: %d other devices, %d keys, %d lessons a day\n", skyEiningar,
                    skyNøklar, skyFagPerDag);

    // With the mirror on, the week it takes in at start is noted as it lands in the store.
    double inneEtter = -1;
    QTimer inneVakt;
    inneVakt.setInterval(20);
    QObject::connect(&inneVakt, &QTimer::timeout, [&] {
        if (!vekaErInne(gruppefil, skyFagPerDag))
            return;
        inneEtter = sidanStart.elapsed() / 1000.0;
        inneVakt.stop();
    });
    if (sky)
        inneVakt.start();

    // Idle figures are taken half-way between two minutes, once the service has settled.
    double rssIdle = 0;
    double cpuFra = -1;
    QElapsedTimer klokke;
    std::function<void()> målIdle = [&] {
        // Not while the mirror still merges what it found at start.
        if (sky && sidanStart.elapsed() < 60000 &&
            (inneEtter < 0 || sidanStart.elapsed() < inneEtter * 1000 + 2000)) {
            QTimer::singleShot(500, målIdle);
            return;
        }
        rssIdle = Prosessmaal::rss(pid);
        cpuFra = Prosessmaal::cpu(pid);
        klokke.start();
    };
    QTimer::singleShot(QDateTime::currentDateTime().msecsTo(fyrste.addSecs(-30)) > 3000
                           ? QDateTime::currentDateTime().msecsTo(fyrste.addSecs(-30))
                           : 3000,
                       målIdle);
    const QDateTime slutt = fyrste.addSecs(60 * (minutt - 1) + 30);
    QTimer::singleShot(QDateTime::currentDateTime().msecsTo(slutt), [&] { app.quit(); });
    app.exec();

    const double cpuBrukt = Prosessmaal::cpu(pid) - cpuFra;
    const double sekund = klokke.isValid() ? klokke.elapsed() / 1000.0 : 0;
    const double rssSlutt = Prosessmaal::rss(pid);
    const double rssTopp = Prosessmaal::toppRss(pid);
    teneste.terminate();
    teneste.waitForFinished(5000);

    if (sky)
        std::printf(inneEtter < 0 ? "mirror has the week in the store after: never (%.0f)\n"
                                  : "mirror has the week in the store after: %.2f s\n",
                    inneEtter);
    if (sky)
        std::printf("keys in the store (the mirror takes seven): %lld\n",
                    qlonglong(Lager(gruppefil).nøklar().size()));
    std::printf("idle RSS: %.1f MB (after the minutes: %.1f MB)\n", rssIdle, rssSlutt);
    std::printf("peak RSS: %.1f MB\n", rssTopp);
    if (sekund > 0)
        std::printf("CPU: %.2f s in %.0f s, %.1f s per hour\n", cpuBrukt, sekund,
                    cpuBrukt / sekund * 3600);
    double størst = 0;
    for (int i = 0; i < tenar.komne.size(); ++i) {
        const double forseinking = fyrste.addSecs(60 * i).msecsTo(tenar.komne[i]) / 1000.0;
        størst = std::max(størst, forseinking);
        std::printf("minute %s: Notify after %.3f s\n",
                    qPrintable(fyrste.addSecs(60 * i).toString(QStringLiteral("HH:mm"))),
                    forseinking);
    }
    std::printf("%lld of %d minutes notified, largest delay %.3f s\n",
                qlonglong(tenar.komne.size()), minutt, størst);
    return 0;
}

#include "bench_paaminning.moc"

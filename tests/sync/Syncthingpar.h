// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

// Two instances of Debian's Syncthing on 127.0.0.1 that keep one folder each in step, as on two
// of the pupil's devices. Each has its home under `rot`, listens on a static address of its
// own and knows the other by it; discovery, relays, NAT traversal, usage reports and upgrades
// are off. The GUI and its API listen on 127.0.0.1 with an API key, used for the set-up. The
// file watcher waits `forsinking` seconds before it reports; the second instance keeps replaced
// files in a versions folder, as many users have it.
class Syncthingpar {
public:
    static inline const QString mappeId = QStringLiteral("durmo");

    Syncthingpar(const QString &rot, int forsinking)
        : m_rot(rot)
        , m_forsinking(forsinking) {}
    // Stops the instances one after the other. Each gets 10 s to end after terminate(), then
    // kill() and up to 5 s more, so the destructor can block for 15 s per instance. prosess is
    // null when start() failed before it came to that instance.
    ~Syncthingpar() {
        for (Instans &i : m_instansar) {
            if (i.prosess && i.prosess->state() != QProcess::NotRunning) {
                i.prosess->terminate();
                if (!i.prosess->waitForFinished(10000))
                    i.prosess->kill();
                i.prosess->waitForFinished(5000);
            }
        }
    }

    static bool finst() {
        return !QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty();
    }

    // Sets both instances up and starts them; they are connected and the folders are idle
    // when it returns true. Else feil() says what failed.
    bool start() {
        // Four ports, all free at once.
        std::array<QTcpServer, 4> portar;
        // Port 0 lets the system choose. The listeners stay open together, so the same port cannot
        // be handed out twice.
        for (QTcpServer &p : portar) {
            if (!p.listen(QHostAddress::LocalHost, 0))
                return mislukka(QStringLiteral("fann ingen ledig port"));
        }
        for (int n = 0; n < 2; ++n) {
            Instans &i = m_instansar[n];
            i.heim = m_rot + QStringLiteral("/syncthing%1").arg(n);
            i.mappe = m_rot + QStringLiteral("/mappe%1").arg(n);
            i.nøkkel = QStringLiteral("durmo-test-nokkel-%1").arg(n);
            QDir().mkpath(i.mappe);
            // canonicalPath() gives an empty string for a path that does not exist, so mkpath()
            // must come first. The resolved path goes to both Syncthing and the callers of
            // mappe().
            i.mappe = QDir(i.mappe).canonicalPath();
            // Instance n takes ports 2n and 2n + 1: instance 0 gets portar[0] for the GUI and
            // portar[1] for syncing, instance 1 gets portar[2] and portar[3].
            i.gui = portar[2 * n].serverPort();
            i.lytt = portar[2 * n + 1].serverPort();
            // Creates the home with its keys and config.xml. The device id below comes from those
            // keys, and skrivOppsett() edits that file, so this step must be first.
            if (!køyr({QStringLiteral("generate"), QStringLiteral("--home=") + i.heim,
                       QStringLiteral("--no-default-folder")}))
                return false;
            const std::optional<QByteArray> id =
                køyr({QStringLiteral("serve"), QStringLiteral("--home=") + i.heim,
                      QStringLiteral("--device-id")});
            if (!id)
                return false;
            i.id = QString::fromUtf8(*id).trimmed();
            if (!skrivOppsett(i))
                return false;
        }
        // The ports are released only now, when both configurations are written, because each
        // Syncthing must bind its own two.
        for (QTcpServer &p : portar)
            p.close();
        for (Instans &i : m_instansar) {
            i.prosess = std::make_unique<QProcess>();
            i.prosess->setProcessEnvironment(miljø());
            i.prosess->setProcessChannelMode(QProcess::MergedChannels);
            // Both output channels land in this file, which logg() reads back for the error
            // messages.
            i.prosess->setStandardOutputFile(i.heim + QStringLiteral("/logg.txt"));
            // The GUI address and API key are given here rather than in config.xml, so
            // skrivOppsett() leaves them alone. api() must use the same gui and nøkkel.
            i.prosess->start(QStringLiteral("syncthing"),
                             {QStringLiteral("serve"), QStringLiteral("--home=") + i.heim,
                              QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                              QStringLiteral("--no-upgrade"), QStringLiteral("--no-default-folder"),
                              QStringLiteral("--gui-address=http://127.0.0.1:%1").arg(i.gui),
                              QStringLiteral("--gui-apikey=") + i.nøkkel});
            if (!i.prosess->waitForStarted(10000))
                return mislukka(QStringLiteral("syncthing starta ikkje"));
        }
        for (int n = 0; n < 2; ++n) {
            Instans &i = m_instansar[n];
            const Instans &annan = m_instansar[1 - n];
            // waitForStarted() only shows that the process exists; the API answers some time
            // later, so ping is repeated until it succeeds.
            if (!vent(
                    [&] { return api(i, "GET", QStringLiteral("/rest/system/ping")).has_value(); }))
                return mislukka(
                    QStringLiteral("syncthing %1 svarar ikkje: %2").arg(n).arg(logg(i)));
            // Reads back what skrivOppsett() wrote, since a pattern that matched nothing there
            // would go unnoticed.
            const QJsonObject val =
                api(i, "GET", QStringLiteral("/rest/config/options")).value_or(QJsonObject());
            for (const char *av :
                 {"globalAnnounceEnabled", "localAnnounceEnabled", "relaysEnabled", "natEnabled"}) {
                // A missing option counts as on. If the request fails, val is empty and start()
                // stops at globalAnnounceEnabled instead of going on with unknown settings.
                if (val.value(QLatin1String(av)).toBool(true))
                    return mislukka(QStringLiteral("%1 er på").arg(QLatin1String(av)));
            }
            // The other instance as this one shall know it. With discovery off, the fixed address
            // is the only way to find it.
            const QJsonObject eining{
                {QStringLiteral("deviceID"), annan.id},
                {QStringLiteral("name"), QStringLiteral("eining%1").arg(1 - n)},
                {QStringLiteral("addresses"),
                 QJsonArray{QStringLiteral("tcp://127.0.0.1:%1").arg(annan.lytt)}}};
            // The folder id must be the same on both instances, while the path is each one's own.
            // With an hour between full scans, changes made during a test are noticed by the
            // watcher.
            QJsonObject mappe{{QStringLiteral("id"), mappeId},
                              {QStringLiteral("label"), mappeId},
                              {QStringLiteral("path"), i.mappe},
                              {QStringLiteral("type"), QStringLiteral("sendreceive")},
                              {QStringLiteral("devices"),
                               QJsonArray{QJsonObject{{QStringLiteral("deviceID"), i.id}},
                                          QJsonObject{{QStringLiteral("deviceID"), annan.id}}}},
                              {QStringLiteral("fsWatcherEnabled"), true},
                              {QStringLiteral("fsWatcherDelayS"), m_forsinking},
                              {QStringLiteral("rescanIntervalS"), 3600}};
            // Only instance 1 keeps versions, so a test can meet both kinds of replacement. A
            // cleanoutDays of 0 means that old versions are not cleaned out by age.
            if (n == 1)
                mappe.insert(QStringLiteral("versioning"),
                             QJsonObject{{QStringLiteral("type"), QStringLiteral("trashcan")},
                                         {QStringLiteral("params"),
                                          QJsonObject{{QStringLiteral("cleanoutDays"),
                                                       QStringLiteral("0")}}}});
            // The device goes in before the folder, because the folder's device list refers to it
            // by id.
            if (!api(i, "POST", QStringLiteral("/rest/config/devices"), eining) ||
                !api(i, "POST", QStringLiteral("/rest/config/folders"), mappe))
                return mislukka(QStringLiteral("oppsettet av syncthing %1 feila").arg(n));
        }
        // A loop of its own, since a connection needs both sides to know each other. Waiting
        // inside the loop above would leave instance 0 waiting for an instance 1 that has not been
        // told about it.
        for (int n = 0; n < 2; ++n) {
            Instans &i = m_instansar[n];
            const QString annan = m_instansar[1 - n].id;
            const bool klar = vent([&] {
                const auto koplingar = api(i, "GET", QStringLiteral("/rest/system/connections"));
                const auto status =
                    api(i, "GET", QStringLiteral("/rest/db/status?folder=") + mappeId);
                // A missing field reads as false or as empty text, so an incomplete answer just
                // means another round.
                return koplingar && status &&
                       koplingar->value(QStringLiteral("connections"))
                           .toObject()
                           .value(annan)
                           .toObject()
                           .value(QStringLiteral("connected"))
                           .toBool() &&
                       status->value(QStringLiteral("state")).toString() == QLatin1String("idle");
            });
            if (!klar)
                return mislukka(
                    QStringLiteral("syncthing %1 kopla seg ikkje til: %2").arg(n).arg(logg(i)));
        }
        return true;
    }

    // n is 0 or 1; the path is empty until start() has set it.
    QString mappe(int n) const { return m_instansar[n].mappe; }
    QString feil() const { return m_feil; }

private:
    // What start() fills in for one instance: its home, synced folder, device id, API key, GUI
    // port, sync port and process.
    struct Instans {
        QString heim;
        QString mappe;
        QString id;
        QString nøkkel;
        quint16 gui = 0;
        quint16 lytt = 0;
        std::unique_ptr<QProcess> prosess;
    };

    // Used for the short commands in køyr() as well as for the two servers. HOME points into
    // m_rot, so that paths derived from it stay away from the user's own home.
    QProcessEnvironment miljø() const {
        QProcessEnvironment m = QProcessEnvironment::systemEnvironment();
        m.insert(QStringLiteral("HOME"), m_rot);
        m.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
        m.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        m.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
        return m;
    }

    // Returns false so that a failing step can store its message and leave in one statement.
    bool mislukka(const QString &feil) {
        m_feil = feil;
        return false;
    }

    // The last 2000 bytes of the instance's log, or an empty string when the file cannot be
    // opened.
    static QString logg(const Instans &i) {
        QFile fil(i.heim + QStringLiteral("/logg.txt"));
        return fil.open(QIODevice::ReadOnly) ? QString::fromUtf8(fil.readAll().right(2000))
                                             : QString();
    }

    // Runs one syncthing command to its end and returns its stdout. A command that cannot start,
    // takes over 30 s, crashes or exits with a code other than 0 gives no value, with its stderr
    // in feil(). Empty output is still a success.
    std::optional<QByteArray> køyr(const QStringList &argument) {
        QProcess p;
        p.setProcessEnvironment(miljø());
        p.start(QStringLiteral("syncthing"), argument);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            mislukka(QStringLiteral("syncthing %1: %2")
                         .arg(argument.join(u' '), QString::fromUtf8(p.readAllStandardError())));
            return std::nullopt;
        }
        return p.readAllStandardOutput();
    }

    // Static address, no discovery, relays, NAT traversal, usage reports or upgrades.
    bool skrivOppsett(const Instans &i) {
        QFile fil(i.heim + QStringLiteral("/config.xml"));
        if (!fil.open(QIODevice::ReadOnly))
            return mislukka(QStringLiteral("fann ikkje config.xml"));
        QString xml = QString::fromUtf8(fil.readAll());
        fil.close();
        xml.replace(
            QRegularExpression(QStringLiteral("(\\s*<listenAddress>[^<]*</listenAddress>)+")),
            QStringLiteral("\n        <listenAddress>tcp://127.0.0.1:%1</listenAddress>")
                .arg(i.lytt));
        for (const char *av : {"globalAnnounceEnabled", "localAnnounceEnabled", "relaysEnabled",
                               "natEnabled", "crashReportingEnabled", "startBrowser"}) {
            const QString namn = QLatin1String(av);
            // arg() fills in every %1, so for natEnabled the pattern is
            // <natEnabled>[^<]*</natEnabled>. An element that is not in the file is not added.
            xml.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(namn)),
                        QStringLiteral("<%1>false</%1>").arg(namn));
        }
        // -1 is a refusal; 0 would mean that the user has not been asked yet.
        xml.replace(QRegularExpression(QStringLiteral("<urAccepted>[^<]*</urAccepted>")),
                    QStringLiteral("<urAccepted>-1</urAccepted>"));
        xml.replace(QRegularExpression(
                        QStringLiteral("<autoUpgradeIntervalH>[^<]*</autoUpgradeIntervalH>")),
                    QStringLiteral("<autoUpgradeIntervalH>0</autoUpgradeIntervalH>"));
        if (!fil.open(QIODevice::WriteOnly | QIODevice::Truncate) || fil.write(xml.toUtf8()) < 0)
            return mislukka(QStringLiteral("kunne ikkje skrive config.xml"));
        return true;
    }

    // One call of the REST API; the JSON object of the answer, or no value when it failed.
    std::optional<QJsonObject> api(const Instans &i, const QByteArray &metode, const QString &sti,
                                   const QJsonObject &innhald = {}) {
        QNetworkRequest førespurnad(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(i.gui) + sti));
        førespurnad.setRawHeader("X-API-Key", i.nøkkel.toUtf8());
        førespurnad.setHeader(QNetworkRequest::ContentTypeHeader,
                              QStringLiteral("application/json"));
        // Ends a call that gets no answer. vent() checks its deadline only between calls, so
        // without this limit a silent server could hold it for ever.
        førespurnad.setTransferTimeout(10000);
        QNetworkReply *svar = m_nett.sendCustomRequest(
            førespurnad, metode, metode == "GET" ? QByteArray() : QJsonDocument(innhald).toJson());
        QEventLoop løkke;
        QObject::connect(svar, &QNetworkReply::finished, &løkke, &QEventLoop::quit);
        // Makes the call synchronous for the caller while the thread's events are still handled,
        // which the network manager needs to make progress.
        løkke.exec();
        // The deletion waits for a later return to the event loop, so svar can still be read
        // below.
        svar->deleteLater();
        if (svar->error() != QNetworkReply::NoError)
            return std::nullopt;
        // An empty body, or one that is not a JSON object, gives an empty object, which still
        // counts as success.
        return QJsonDocument::fromJson(svar->readAll()).object();
    }

    // Tests the condition at once and then about every 200 ms, for up to 60 s. The pause runs an
    // event loop instead of sleeping, so Qt's events are handled meanwhile. A slow condition can
    // carry the wait past the deadline.
    template <typename Vilkår> static bool vent(Vilkår vilkår) {
        QDeadlineTimer frist(60000);
        while (!frist.hasExpired()) {
            if (vilkår())
                return true;
            QEventLoop løkke;
            QTimer::singleShot(200, &løkke, &QEventLoop::quit);
            løkke.exec();
        }
        return false;
    }

    QString m_rot;
    int m_forsinking;
    std::array<Instans, 2> m_instansar;
    QNetworkAccessManager m_nett;
    // The message of the latest failure; empty as long as nothing has failed.
    QString m_feil;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Testbuss.h"
#include "Testfag.h"
#include "model/Appid.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

// The program under test: DURMO names its path.
// One device: XDG folders of its own, a session bus of its own and its own `durmo tenar`.
class Testeining {
public:
    Testeining(const QString &rot, const QString &namn)
        : m_rot(rot)
        , m_namn(namn) {
        m_miljø = QProcessEnvironment::systemEnvironment();
        for (const auto &[variabel, mappe] :
             {std::pair("XDG_CONFIG_HOME", "config"), std::pair("XDG_CACHE_HOME", "cache"),
              std::pair("XDG_DATA_HOME", "data"), std::pair("XDG_RUNTIME_DIR", "runtime")}) {
            const QString sti = m_rot + QLatin1Char('/') + QLatin1String(mappe);
            QDir().mkpath(sti);
            m_miljø.insert(QLatin1String(variabel), sti);
        }
        QFile::setPermissions(m_rot + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_miljø.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        m_miljø.remove(QStringLiteral("DURMO_KLOKKE"));
        m_miljø.remove(QStringLiteral("DURMO_KLOKKE_GAAR"));
        m_buss =
            std::make_unique<Testbuss>(m_rot + QStringLiteral("/data/dbus-1/services"), m_miljø);
        m_miljø.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_buss->adresse());
        m_kopling = m_buss->kopling(m_namn);
    }

    ~Testeining() {
        stopp();
        QDBusConnection::disconnectFromBus(m_namn);
    }

    QString namn() const { return m_namn; }
    QString gruppefil() const { return m_rot + QStringLiteral("/config/durmo/group.durmo.ini"); }
    QString standardfil() const { return m_rot + QStringLiteral("/config/durmo/durmo.ini"); }
    // This device's file in `mappe`.
    QString eigaFil(const QString &mappe) const {
        const QString eining =
            Lager(standardfil()).tekst(Innstillingar::skyEiningNøkkel).value_or(QString());
        return mappe + QStringLiteral("/durmo-") + eining + QStringLiteral(".json");
    }

    // Runs `durmo ARGUMENT...` on this device: its stdout, or no value when it failed.
    std::optional<QByteArray> køyr(const QStringList &argument) const {
        QProcess p;
        p.setProcessEnvironment(m_miljø);
        p.start(QStringLiteral(DURMO), argument);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            qWarning().noquote() << "durmo" << argument << "feila:" << p.readAllStandardError();
            return std::nullopt;
        }
        return p.readAllStandardOutput();
    }

    // The week as `durmo eksporter` shows it on this device.
    QJsonObject veke() const {
        return QJsonDocument::fromJson(køyr({QStringLiteral("eksporter")}).value_or(QByteArray()))
            .object();
    }

    // Replaces the week with Monday's `fag` through `durmo importer`.
    bool importer(const QString &fagnamn, const QString &fil) const {
        QFile f(fil);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QJsonDocument(
                    QJsonObject{{QStringLiteral("man"), QJsonArray{testfag(fagnamn).tilJson()}}})
                    .toJson());
        f.close();
        return køyr({QStringLiteral("importer"), fil}).has_value();
    }

    // Sets a variable of the environment the device's programs run in.
    void setMiljø(const QString &namn, const QString &verdi) { m_miljø.insert(namn, verdi); }

    void startTenar() {
        m_tenar.setProcessChannelMode(QProcess::MergedChannels);
        m_tenar.setProcessEnvironment(m_miljø);
        m_tenar.start(QStringLiteral(DURMO), {QStringLiteral("tenar")});
    }
    bool tenarKøyrer() const {
        return m_kopling.interface()->isServiceRegistered(Appid::tenestenamn());
    }
    // The process id of the running `durmo tenar`, 0 when none runs.
    qint64 tenarPid() const { return m_tenar.processId(); }
    // A connection of the device's own to its bus, to call the service as the window would.
    QDBusConnection kopling() const { return m_kopling; }
    void stopp() {
        if (m_tenar.state() == QProcess::NotRunning)
            return;
        m_tenar.terminate();
        m_tenar.waitForFinished(10000);
    }
    QByteArray utskrift() { return m_tenar.readAll(); }
    // After a failed test, what each device's service printed, so the failure can be read.
    static void visUtskriftEtterFeil(std::initializer_list<Testeining *> einingar) {
        if (!QTest::currentTestFailed())
            return;
        for (Testeining *e : einingar)
            qWarning().noquote() << "durmo tenar" << e->namn() << ":" << e->utskrift();
    }

private:
    QString m_rot;
    QString m_namn;
    QProcessEnvironment m_miljø;
    std::unique_ptr<Testbuss> m_buss;
    QDBusConnection m_kopling{QString()};
    QProcess m_tenar;
};

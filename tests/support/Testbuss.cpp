// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testbuss.h"

#include <QFile>

// Writes a bus configuration into a temporary folder, starts dbus-daemon on it and keeps the
// address the daemon prints, which later connections use. Each failed step returns early and
// leaves the address empty, so check it before connecting.
Testbuss::Testbuss(const QString &aktiveringsmappe, const QProcessEnvironment &miljø) {
    const QString oppsett = m_mappe.filePath(QStringLiteral("buss.conf"));
    QFile fil(oppsett);
    if (!fil.open(QIODevice::WriteOnly))
        return;
    fil.write(QStringLiteral(
                  "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                  "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig>\n"
                  "  <type>session</type>\n"
                  "  <listen>unix:dir=%1</listen>\n"
                  "  <servicedir>%2</servicedir>\n"
                  "  <policy context=\"default\">\n"
                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                  "    <allow eavesdrop=\"true\"/>\n"
                  "    <allow own=\"*\"/>\n"
                  "  </policy>\n"
                  "</busconfig>\n")
                  .arg(m_mappe.path(), aktiveringsmappe)
                  .toUtf8());
    // Closing flushes the configuration to disk before the daemon reads it.
    fil.close();
    m_demon.setProcessEnvironment(miljø);
    // Without forking, the daemon stays the direct child that the destructor can stop. The
    // configuration names only a socket folder, so the full address has to come from its output.
    m_demon.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + oppsett, QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    if (!m_demon.waitForStarted() || !m_demon.waitForReadyRead(10000))
        return;
    m_adresse = QString::fromUtf8(m_demon.readLine()).trimmed();
}

// Waits up to five seconds for the daemon to exit before the members, its socket folder among
// them, are destroyed.
Testbuss::~Testbuss() {
    m_demon.terminate();
    m_demon.waitForFinished(5000);
}

// Qt keeps connections by name, so reusing a name returns the existing connection; separate
// clients need different names.
QDBusConnection Testbuss::kopling(const QString &namn) const {
    return QDBusConnection::connectToBus(m_adresse, namn);
}

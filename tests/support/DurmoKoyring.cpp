// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DurmoKoyring.h"

#include "TestMiljo.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

// Runs the program as a child process and returns its exit code and output streams. The
// environment starts as a copy of the test's own, then the config folder, language and, if given,
// the clock are overridden. The call blocks until the child ends or the wait runs out.
Koyringsresultat koyrDurmo(const QString &program, const TestMiljo &miljø,
                           const QStringList &argument, const QByteArray &klokke, Standardut ut) {
    QProcess prosess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), miljø.konfigMappe());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL outranks LANG, and LANGUAGE can steer the choice of translations, so inherited values
    // could undo the setting above.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    if (!klokke.isEmpty())
        env.insert(QStringLiteral("DURMO_KLOKKE"), QString::fromLatin1(klokke));
    prosess.setProcessEnvironment(env);
    // Neither branch touches the test's own stdout: the modifier runs in the child, before the
    // program is loaded.
    if (ut == Standardut::full)
        prosess.setStandardOutputFile(QStringLiteral("/dev/full"));
    else if (ut == Standardut::lukka)
        prosess.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    prosess.start(program, argument);
    // The WebUntis commands may wait up to a minute for a server that does not answer.
    prosess.waitForFinished(90000);
    // After a timeout exitStatus() still reads NormalExit, so the state must be checked too.
    const bool ferdig =
        prosess.state() == QProcess::NotRunning && prosess.exitStatus() == QProcess::NormalExit;
    return {ferdig ? prosess.exitCode() : -1, prosess.readAllStandardOutput(),
            prosess.readAllStandardError()};
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray lesFil(const QString &sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

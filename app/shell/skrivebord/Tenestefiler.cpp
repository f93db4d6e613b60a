// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/skrivebord/Tenestefiler.h"

#include "model/Appid.h"
#include "model/Oppdatertfil.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace {

bool erTrygg(const QString &sti) {
    static const QRegularExpression trygg(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    return trygg.match(sti).hasMatch();
}

// The bus reads Exec as a shell would split it: a path with other characters goes in single
// quotes, and a single quote inside is closed, escaped and opened again.
QString forBussen(const QString &sti) {
    if (erTrygg(sti))
        return sti;
    QString ut = sti;
    ut.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + ut + QLatin1Char('\'');
}

// A desktop entry's Exec takes a path with other characters in double quotes, with ", `, $ and
// \ escaped by a backslash; as a string value each backslash is then doubled, and % is %%.
QString forSkrivebordet(const QString &sti) {
    if (erTrygg(sti))
        return sti;
    QString ut;
    for (const QChar c : sti) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            ut += QLatin1Char('\\');
        ut += c;
    }
    ut.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    ut.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + ut + QLatin1Char('"');
}

} // namespace

QString Tenestefiler::aktiveringsfil() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/dbus-1/services/") + Appid::tenestenamn() + QStringLiteral(".service");
}

QString Tenestefiler::autostartfil() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + Appid::tenestenamn() + QStringLiteral(".desktop");
}

QByteArray Tenestefiler::aktivering(const QString &program) {
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 tenar\n")
        .arg(Appid::tenestenamn(), forBussen(program))
        .toUtf8();
}

QByteArray Tenestefiler::autostart(const QString &program) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Durmo\n"
                          "Comment=Lesson reminders and the answers to \"What is the next "
                          "subject?\"\n"
                          "Comment[nb]=Påminnelser om timer og svar på «Hva er neste fag?»\n"
                          "Comment[nn]=Påminningar om timar og svar på «Kva er neste fag?»\n"
                          "Exec=%1 tenar\n"
                          "Icon=%2\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(forSkrivebordet(program), Appid::ikonnamn())
        .toUtf8();
}

QStringList Tenestefiler::skriv(const QString &program) {
    QStringList feil;
    if (const auto f = Oppdatertfil::skriv(aktiveringsfil(), aktivering(program)))
        feil.append(*f);
    if (const auto f = Oppdatertfil::skriv(autostartfil(), autostart(program)))
        feil.append(*f);
    return feil;
}

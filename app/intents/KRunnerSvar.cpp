// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KRunnerSvar.h"

#include "Sporsmaal.h"
#include "Svarsetningar.h"
#include "model/Appid.h"

#include <QDBusMetaType>

// Answers KRunner's calls and defines how its structs cross the bus. The operators write and read
// the fields in one fixed order, and the constructor registers the types with QtDBus. Match()
// interprets the query and returns the question's id with the answer; Run() gets that id back and
// turns it into a request for the window.
QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerHandling &handling) {
    argument.beginStructure();
    argument << handling.id << handling.tekst << handling.ikon;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerHandling &handling) {
    argument.beginStructure();
    argument >> handling.id >> handling.tekst >> handling.ikon;
    argument.endStructure();
    return argument;
}

// The field order and types make up the signature (sssida{sv}), so a change here must also be made
// in the reading operator and must still fit KRunner's interface.
QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerTreff &treff) {
    argument.beginStructure();
    argument << treff.id << treff.tekst << treff.ikon << treff.type << treff.relevans
             << treff.eigenskapar;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerTreff &treff) {
    argument.beginStructure();
    argument >> treff.id >> treff.tekst >> treff.ikon >> treff.type >> treff.relevans >>
        treff.eigenskapar;
    argument.endStructure();
    return argument;
}

KRunnerSvar::KRunnerSvar(QObject *parent)
    : QObject(parent) {
    // The lists are registered as well as the structs, because the slots return lists. This has to
    // happen before the first call arrives.
    qDBusRegisterMetaType<KRunnerHandling>();
    qDBusRegisterMetaType<QList<KRunnerHandling>>();
    qDBusRegisterMetaType<KRunnerTreff>();
    qDBusRegisterMetaType<QList<KRunnerTreff>>();
}

QList<KRunnerHandling> KRunnerSvar::Actions() {
    return {};
}

// The answer is worked out during the call, once for each query that matches. "neste fag" is a
// whole phrase and gets 100 and 1.0; "neste f" gets 30 and 0.8.
QList<KRunnerTreff> KRunnerSvar::Match(const QString &query) {
    const std::optional<Spørsmålstreff> treff = tolkSpørsmål(query);
    if (!treff)
        return {};
    // The empty action list keeps KRunner from offering actions beside the match.
    return {{spørsmålsId(treff->spørsmål),
             Svarsetningar::svarPå(treff->spørsmål),
             Appid::ikonnamn(),
             treff->heilt ? heiltTreff : mogelegTreff,
             treff->heilt ? 1.0 : 0.8,
             {{QStringLiteral("subtext"), Svarsetningar::tekst(treff->spørsmål)},
              {QStringLiteral("actions"), QStringList()}}}};
}

void KRunnerSvar::Run(const QString &matchId, const QString &) {
    if (spørsmålFråId(matchId))
        emit opneVindauge();
}

// Match() keeps nothing between calls, so there is nothing to release.
void KRunnerSvar::Teardown() {}

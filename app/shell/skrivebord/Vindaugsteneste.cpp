// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/skrivebord/Vindaugsteneste.h"

#include "model/Appid.h"
#include "model/Dag.h"
#include "shell/Tenester.h"

#include <QDBusConnectionInterface>

namespace {
// Milliseconds the caller may stand blocked; a window that has not answered by then counts as
// none.
constexpr int visSvartid = 2000;
} // namespace

Vindaugsteneste::Vindaugsteneste(Tenester &tenester, QObject *parent)
    : QObject(parent)
    , m_tenester(tenester) {}

void Vindaugsteneste::registrer(QDBusConnection buss) {
    if (!buss.isConnected())
        return;
    // The object goes up before the name, so a caller that finds the name also finds Vis behind
    // it.
    buss.registerObject(Appid::vindaugsstig(), this, QDBusConnection::ExportAllSlots);
    // Without queueing, a second window does not inherit the name when the first one closes.
    buss.interface()->registerService(Appid::vindaugsnamn(),
                                      QDBusConnectionInterface::DontQueueService,
                                      QDBusConnectionInterface::DontAllowReplacement);
}

bool Vindaugsteneste::sendTilOpeVindauge(QDBusConnection buss, const QString &dag) {
    if (!buss.isConnected())
        return false;
    // A missing window and a timeout both come back as an error message, so only a real reply
    // counts.
    return buss.call(visKall(dag), QDBus::Block, visSvartid).type() == QDBusMessage::ReplyMessage;
}

QDBusMessage Vindaugsteneste::visKall(const QString &dag) {
    QDBusMessage kall =
        QDBusMessage::createMethodCall(Appid::vindaugsnamn(), Appid::vindaugsstig(),
                                       Appid::vindaugsgrensesnitt(), QStringLiteral("Vis"));
    kall << dag;
    kall.setAutoStartService(false);
    return kall;
}

void Vindaugsteneste::Vis(const QString &dag) {
    const std::optional<Dag> vald = dagFraTekst(dag);
    // The day travels as its number, and -1 says that the text named no day.
    emit m_tenester.visSide(vald ? int(*vald) : -1);
}

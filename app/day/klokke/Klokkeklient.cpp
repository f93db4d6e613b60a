// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokkeklient.h"

#include "model/Appid.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace {
// Long enough for the bus to start the service.
constexpr int svartidMs = 25000;
} // namespace

Klokkeklient::Klokkeklient(QDBusConnection buss, QObject *parent)
    : QObject(parent)
    , m_buss(std::move(buss)) {}

void Klokkeklient::følg() {
    // Repeated calls would connect the signals twice. With no bus connection m_følgjer stays
    // false, so a later call can still start the following.
    if (m_følgjer || !m_buss.isConnected())
        return;
    m_følgjer = true;
    // The signals are connected before the first hent, so a change that comes while its answer is
    // on the way is not missed.
    m_buss.connect(Appid::tenestenamn(), Appid::klokkestig(), Appid::klokkegrensesnitt(),
                   QStringLiteral("Endra"), this, SLOT(tilstandKom(QString)));
    m_buss.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
                   {Appid::tenestenamn()}, QString(), this,
                   SLOT(eigarEndra(QString, QString, QString)));
    hent();
}

QDBusMessage Klokkeklient::kall(const QString &metode) const {
    return QDBusMessage::createMethodCall(Appid::tenestenamn(), Appid::klokkestig(),
                                          Appid::klokkegrensesnitt(), metode);
}

void Klokkeklient::send(const QDBusMessage &kall,
                        const std::function<void(const QDBusMessage &)> &svar) {
    // Here `svar` runs before send returns, while with a connection it runs later from the event
    // loop. Callers must cope with both.
    if (!m_buss.isConnected()) {
        svar(QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                                       QString()));
        return;
    }
    // The watcher is a child of this client, so a call still pending when the client is destroyed
    // never reaches `svar`.
    auto *vaktar = new QDBusPendingCallWatcher(m_buss.asyncCall(kall, svartidMs), this);
    connect(vaktar, &QDBusPendingCallWatcher::finished, this, [svar](QDBusPendingCallWatcher *v) {
        v->deleteLater();
        svar(v->reply());
    });
}

void Klokkeklient::hent() {
    send(kall(QStringLiteral("Tilstand")), [this](const QDBusMessage &svar) {
        if (svar.type() == QDBusMessage::ReplyMessage && !svar.arguments().isEmpty()) {
            tilstandKom(svar.arguments().first().toString());
            return;
        }
        // Only the first failure after an answer is signalled. The last known state is kept,
        // unlike when the service leaves the bus.
        if (m_svarar) {
            m_svarar = false;
            emit endra();
        }
    });
}

void Klokkeklient::tilstandKom(const QString &json) {
    const Klokketilstand ny = Klokketilstand::les(json.toUtf8());
    // The same state can come both as a reply and as the service's signal; the second is dropped.
    // The first answer is always signalled, even when it equals the default state.
    if (m_svarar && ny == m_tilstand)
        return;
    m_svarar = true;
    m_tilstand = ny;
    emit endra();
}

// An empty new owner means the service has left the bus, so its state is cleared. Any other owner
// is a newly started service and is asked afresh.
void Klokkeklient::eigarEndra(const QString &, const QString &, const QString &no) {
    if (no.isEmpty()) {
        m_svarar = false;
        m_tilstand = {};
        emit endra();
        return;
    }
    hent();
}

void Klokkeklient::lagKode() {
    send(kall(QStringLiteral("LagKode")), [this](const QDBusMessage &svar) {
        if (svar.type() == QDBusMessage::ReplyMessage && !svar.arguments().isEmpty())
            tilstandKom(svar.arguments().first().toString());
        else
            hent();
    });
}

void Klokkeklient::gloymEiningar(const std::function<void(bool)> &ferdig) {
    send(kall(QStringLiteral("GloymEiningar")), [ferdig](const QDBusMessage &svar) {
        // An error, an empty reply and a plain false all reach `ferdig` as false.
        ferdig(svar.type() == QDBusMessage::ReplyMessage && !svar.arguments().isEmpty() &&
               svar.arguments().first().toBool());
    });
}

void Klokkeklient::godta(const QString &id) {
    QDBusMessage svar = kall(QStringLiteral("Godta"));
    svar << id;
    // The answer itself is not looked at; the state is read again even after an error.
    send(svar, [this](const QDBusMessage &) { hent(); });
}

void Klokkeklient::avvis(const QString &id) {
    QDBusMessage svar = kall(QStringLiteral("Avvis"));
    svar << id;
    send(svar, [this](const QDBusMessage &) { hent(); });
}

void Klokkeklient::sendReferat() {
    QDBusMessage referat = kall(QStringLiteral("SendReferat"));
    // Otherwise the bus would start the service just to deliver this message.
    referat.setAutoStartService(false);
    if (m_buss.isConnected())
        m_buss.send(referat);
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Skrivebordsvarsel.h"

#include "edit/paaminning/Lydar.h"
#include "edit/paaminning/Lydspelar.h"
#include "edit/paaminning/Paaminningstekst.h"
#include "model/Appid.h"
#include "model/Logg.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Talks to the desktop's notification server over D-Bus without blocking: each question or
// notification is an asynchronous call whose answer reaches the caller through a callback. The
// capabilities fetched first are handed back to the sending step, where they decide who plays the
// sound and whether a button is offered. An accepted notification is remembered by the server's id
// together with its weekday, so a later click can be turned into that day, until the server
// reports the notification closed.
const QString tenar = QStringLiteral("org.freedesktop.Notifications");
const QString stig = QStringLiteral("/org/freedesktop/Notifications");
const QString standardhandling = QStringLiteral("default");
constexpr int varselSvartid = 5000;
} // namespace

Skrivebordsvarsel::Skrivebordsvarsel(QDBusConnection buss, QObject *parent)
    : QObject(parent)
    , m_buss(std::move(buss)) {
    m_buss.connect(tenar, stig, tenar, QStringLiteral("ActionInvoked"), this,
                   SLOT(handlingVald(uint, QString)));
    // The signal also carries a reason after the id; Qt lets the slot take just the leading
    // argument.
    m_buss.connect(tenar, stig, tenar, QStringLiteral("NotificationClosed"), this,
                   SLOT(lukka(uint)));
    // A notification server that comes onto the bus later (QDBusServiceWatcher never reported
    // one on a bus of its own here, so the bus's own signal is followed).
    m_buss.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
                   {tenar}, QString(), this, SLOT(eigarSkifte(QString, QString, QString)));
}

void Skrivebordsvarsel::spørEigenskapar(std::function<void(std::optional<QStringList>)> svar) {
    // With this object as context, the answer is dropped if the object is destroyed before it
    // comes.
    spørEigenskapar(m_buss, varselSvartid, this, std::move(svar));
}

void Skrivebordsvarsel::spørEigenskapar(QDBusConnection buss, int ventetid, QObject *kontekst,
                                        std::function<void(std::optional<QStringList>)> svar) {
    if (!buss.isConnected()) {
        // Queued even though the outcome is known already, so a caller sees the same order as with
        // a real call: the function returns first, then `svar` runs.
        QMetaObject::invokeMethod(
            kontekst, [svar] { svar(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    const QDBusMessage kall =
        QDBusMessage::createMethodCall(tenar, stig, tenar, QStringLiteral("GetCapabilities"));
    auto *vaktar = new QDBusPendingCallWatcher(buss.asyncCall(kall, ventetid), kontekst);
    // The watcher is a child of `kontekst` and goes with it, which is why `svar` stays silent once
    // the context is gone.
    connect(vaktar, &QDBusPendingCallWatcher::finished, kontekst,
            [svar](QDBusPendingCallWatcher *v) {
                v->deleteLater();
                const QDBusPendingReply<QStringList> reply = *v;
                // A timeout counts as an error and gives no value, while a server that answers
                // with an empty list still gives one.
                svar(reply.isError() ? std::nullopt : std::optional(reply.value()));
            });
}

QString Skrivebordsvarsel::ikonfil() {
    const QString fil =
        QStringLiteral("/icons/hicolor/64x64/apps/") + Appid::ikonnamn() + QStringLiteral(".png");
    const QDir program(QCoreApplication::applicationDirPath());
    // The first existing file wins. For a program in /usr/bin the last candidate lies in
    // /usr/share/icons/hicolor/64x64/apps/.
    for (const QString &sti :
         {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + fil,
          program.filePath(QStringLiteral("../skrivebord") + fil),
          program.filePath(QStringLiteral("../share") + fil)}) {
        if (QFileInfo(sti).isFile())
            return QFileInfo(sti).absoluteFilePath();
    }
    return {};
}

void Skrivebordsvarsel::vis(const Varslingsforespurnad &forespurnad, const QStringList &eigenskapar,
                            std::function<void(bool)> svar) {
    QVariantMap hint{{QStringLiteral("desktop-entry"), Appid::id()},
                     {QStringLiteral("category"), QStringLiteral("x-durmo.reminder")}};
    if (const QString ikon = ikonfil(); !ikon.isEmpty())
        hint.insert(QStringLiteral("image-path"), ikon);
    const QString lyd = Lydar::fil(forespurnad.sound);
    if (!lyd.isEmpty()) {
        if (eigenskapar.contains(QStringLiteral("sound"))) {
            hint.insert(QStringLiteral("sound-file"), lyd);
        } else {
            // Without this hint a server that has sounds of its own could play one on top of the
            // program's.
            hint.insert(QStringLiteral("suppress-sound"), true);
            Lydspelar::spel(lyd);
        }
    }
    QStringList handlingar;
    if (eigenskapar.contains(QStringLiteral("actions")))
        handlingar = {standardhandling, Paaminningstekst::opne()};
    QDBusMessage kall =
        QDBusMessage::createMethodCall(tenar, stig, tenar, QStringLiteral("Notify"));
    // The argument order and the exact types, uint and int included, form the signature Notify
    // expects. Id 0 asks for a new notification instead of replacing one, and -1 leaves the
    // display time to the server.
    kall << QStringLiteral("Durmo") << uint(0) << Appid::ikonnamn() << forespurnad.title
         << forespurnad.body << handlingar << hint << int(-1);
    auto *vaktar = new QDBusPendingCallWatcher(m_buss.asyncCall(kall, varselSvartid), this);
    // Copied out now, since `forespurnad` is a reference that may be gone when the answer arrives.
    const QString dag = forespurnad.userInfo.value(QStringLiteral("dag"));
    connect(vaktar, &QDBusPendingCallWatcher::finished, this,
            [this, dag, svar](QDBusPendingCallWatcher *v) {
                v->deleteLater();
                const QDBusPendingReply<uint> reply = *v;
                if (reply.isError())
                    Logg::linje(QStringLiteral("Ein feil oppstod: ") + reply.error().message());
                else
                    m_dagar.insert(reply.value(), dag);
                if (svar)
                    svar(!reply.isError());
            });
}

void Skrivebordsvarsel::handlingVald(uint id, const QString &handling) {
    // The server's signals can concern other programs' notifications too, so an id that is not in
    // m_dagar is ignored.
    if (handling == standardhandling && m_dagar.contains(id))
        emit opna(m_dagar.value(id));
}

void Skrivebordsvarsel::eigarSkifte(const QString &namn, const QString &, const QString &ny) {
    // The new owner is empty when a server leaves the bus; a non-empty one means a server has
    // started or taken over.
    if (namn == tenar && !ny.isEmpty())
        emit tenarKom();
}

void Skrivebordsvarsel::lukka(uint id) {
    m_dagar.remove(id);
}

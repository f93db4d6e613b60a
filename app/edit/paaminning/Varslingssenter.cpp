// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Varslingssenter.h"

#include "edit/paaminning/Paaminningstekst.h"
#include "edit/paaminning/Skrivebordsvarsel.h"
#include "model/Appid.h"
#include "model/Tidskjelde.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFileInfo>

namespace {
// How long a notification server may take to say it is there.
constexpr int løyveVenting = 3000;
} // namespace

Varslingssenter::Varslingssenter(QDBusConnection buss, Paaminningslager lager, QObject *parent)
    : QObject(parent)
    , m_buss(std::move(buss))
    , m_lager(std::move(lager)) {
    m_samlar.setSingleShot(true);
    m_samlar.setInterval(50);
    connect(&m_samlar, &QTimer::timeout, this, &Varslingssenter::lesPaaNytt);
    // The folder changes too when a lock file comes and goes, as each reading here makes one:
    // only a change of the file itself counts.
    const auto sjåEtter = [this] {
        const QFileInfo fil(m_lager.sti());
        const auto merke =
            std::make_tuple(fil.exists(), fil.lastModified(), fil.size(), fil.metadataChangeTime());
        if (merke != m_sett) {
            m_sett = merke;
            m_samlar.start();
        }
    };
    connect(&m_vaktar, &QFileSystemWatcher::fileChanged, this, sjåEtter);
    connect(&m_vaktar, &QFileSystemWatcher::directoryChanged, this, sjåEtter);
    følgFila();
    QMetaObject::invokeMethod(this, &Varslingssenter::lesPaaNytt, Qt::QueuedConnection);
}

void Varslingssenter::følgFila() {
    // A write renames a new file over the old one, which ends the watch on the file: the
    // folder is watched too, and the file taken up again after each change.
    const QString mappe = QFileInfo(m_lager.sti()).absolutePath();
    if (QDir(mappe).exists() && !m_vaktar.directories().contains(mappe))
        m_vaktar.addPath(mappe);
    if (QFileInfo::exists(m_lager.sti()) && !m_vaktar.files().contains(m_lager.sti()))
        m_vaktar.addPath(m_lager.sti());
}

void Varslingssenter::lesPaaNytt() {
    følgFila();
    QList<Paaminningsmerke::Merke> merke;
    for (const Paaminningslager::Ventande &v : m_lager.les()) {
        const std::optional<FagCelleData> fag = fagI(v.forespurnad);
        const QDateTime neste = v.neste();
        if (fag && neste.isValid())
            merke.append(
                {dagI(v.forespurnad), *fag,
                 Paaminningstekst::tidspunkt(neste, v.forespurnad.trigger.hour.has_value())});
    }
    m_merke.sett(merke);
    emit endra();
}

std::optional<QString> Varslingssenter::add(const Varslingsforespurnad &forespurnad,
                                            const QString &erstatt) {
    const std::optional<QString> feil = m_lager.leggTil(forespurnad, Tidskjelde::no(), erstatt);
    if (!feil) {
        vekkTenesta();
        lesPaaNytt();
    }
    return feil;
}

std::optional<QString> Varslingssenter::fjern(const QString &identifier) {
    const std::optional<QString> feil = m_lager.fjern(identifier);
    if (!feil) {
        vekkTenesta();
        lesPaaNytt();
    }
    return feil;
}

std::optional<FagCelleData> Varslingssenter::fagI(const Varslingsforespurnad &forespurnad) {
    return FagCelleData::dekod(forespurnad.userInfo.value(QStringLiteral("fagCelle")).toUtf8());
}

QString Varslingssenter::dagI(const Varslingsforespurnad &forespurnad) {
    return forespurnad.userInfo.value(QStringLiteral("dag"));
}

std::optional<Paaminningslager::Ventande> Varslingssenter::ventandeFor(const FagCelleData &fag,
                                                                       const QString &dag) const {
    const QList<Paaminningslager::Ventande> alle = m_lager.les();
    // The newest, should an older copy of the file hold two for one lesson.
    for (auto it = alle.crbegin(); it != alle.crend(); ++it) {
        if (dagI(it->forespurnad) == dag && fagI(it->forespurnad) == std::optional(fag))
            return *it;
    }
    return std::nullopt;
}

void Varslingssenter::spørOmLøyve(std::function<void(bool)> svar) {
    spørEigenskapar(
        [svar](const std::optional<QStringList> &eigenskapar) { svar(eigenskapar.has_value()); });
}

void Varslingssenter::spørEigenskapar(std::function<void(std::optional<QStringList>)> svar) {
    Skrivebordsvarsel::spørEigenskapar(m_buss, løyveVenting, this, std::move(svar));
}

void Varslingssenter::vekkTenesta() {
    if (!m_buss.isConnected())
        return;
    QDBusMessage kall =
        QDBusMessage::createMethodCall(Appid::tenestenamn(), Appid::påminningsstig(),
                                       Appid::påminningsgrensesnitt(), QStringLiteral("LastInn"));
    kall.setAutoStartService(true);
    m_buss.asyncCall(kall);
}

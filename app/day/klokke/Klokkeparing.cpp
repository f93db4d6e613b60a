// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokkeparing.h"

#include "model/Innstillingar.h"
#include "model/Tidskjelde.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

// Only this hash goes into the settings, so a stored entry does not reveal the token. The device
// keeps the token, and kjennerAtt() hashes what it is offered the same way.
QString hash(const QString &token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Compares in time that does not depend on where two hashes first differ.
bool like(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size())
        return false;
    // Gathers every differing bit instead of returning at the first; it stays 0 only when all
    // bytes match.
    char skil = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        skil |= char(a[i] ^ b[i]);
    return skil == 0;
}

} // namespace

Klokkeparing::Klokkeparing(Innstillingar &innstillingar, QObject *parent)
    : QObject(parent)
    , m_innstillingar(innstillingar) {
    m_monoton.start();
    m_utløp.setSingleShot(true);
    connect(&m_utløp, &QTimer::timeout, this, &Klokkeparing::gløymKoden);
    connect(&m_innstillingar, &Innstillingar::klokkeEiningarEndra, this,
            &Klokkeparing::einingarEndra);
}

QString Klokkeparing::kode() const {
    // The deadline is checked here too, so an expired code reads as empty even before the timer
    // has cleared it.
    return m_kode.isEmpty() || Tidskjelde::no() >= m_gjeldTil ? QString() : m_kode;
}

int Klokkeparing::talEiningar() const {
    return int(m_innstillingar.klokkeEiningar().size());
}

QString Klokkeparing::lagKode() {
    QString kode;
    for (int i = 0; i < kodeSiffer; ++i)
        kode += QChar(u'0' + int(QRandomGenerator::system()->bounded(10)));
    // Replaces any earlier code, and start() restarts the timer, so the old deadline cannot cut
    // the new code short.
    m_kode = kode;
    m_gjeldTil = Tidskjelde::no().addSecs(kodeMinutt * 60);
    m_utløp.start(kodeMinutt * 60 * 1000);
    emit kodeEndra();
    return m_kode;
}

void Klokkeparing::gløymKoden() {
    m_utløp.stop();
    m_kode.clear();
    m_gjeldTil = {};
    emit kodeEndra();
}

Klokkeparing::Utfall Klokkeparing::prøv(const QString &kode) {
    // On the monotonic clock: a limit must not follow a clock that is set back.
    const qint64 no = m_monoton.elapsed();
    // Attempts refill at one a second, up to `forsøk`. With 0.5 left, a try 500 ms later finds 1.0
    // and may go on, leaving 0; one 400 ms later finds 0.9 and is refused without using anything
    // up.
    m_forsøkIgjen = std::min<double>(forsøk, m_forsøkIgjen + double(no - m_sistFylt) / 1000.0);
    m_sistFylt = no;
    if (m_forsøkIgjen < 1)
        return Utfall::ForMange;
    // Paid before the code is looked at, so right guesses and tries with no code showing count
    // too. A right code stays valid until par() uses it or it expires.
    m_forsøkIgjen -= 1;
    const QString gjeldande = this->kode();
    if (gjeldande.isEmpty())
        return Utfall::IngenKode;
    return like(kode.toUtf8(), gjeldande.toUtf8()) ? Utfall::RettKode : Utfall::FeilKode;
}

Klokkeparing::Svar Klokkeparing::par(const QString &namn) {
    if (kode().isEmpty())
        return {Utfall::IngenKode, {}};
    // 32 random bytes, filled as eight 32-bit words, become 43 characters of URL-safe Base64
    // without padding.
    QByteArray tilfeldig(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(tilfeldig.data()),
                                          tilfeldig.size() / int(sizeof(quint32)));
    const QString token = QString::fromLatin1(
        tilfeldig.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QJsonObject eining{{QStringLiteral("namn"), namn.left(64)},
                             {QStringLiteral("hash"), hash(token)},
                             {QStringLiteral("para"), Tidskjelde::no().toString(Qt::ISODate)}};
    QStringList einingar = m_innstillingar.klokkeEiningar();
    einingar.append(QString::fromUtf8(QJsonDocument(eining).toJson(QJsonDocument::Compact)));
    // Used even when it could not be stored, so a code never pairs twice.
    gløymKoden();
    // The token is handed out only once its hash is stored; otherwise the device would hold one
    // that kjennerAtt() does not know.
    if (!m_innstillingar.setKlokkeEiningar(einingar))
        return {Utfall::IngenKode, {}};
    return {Utfall::Para, token};
}

bool Klokkeparing::kjennerAtt(const QString &token) const {
    if (token.isEmpty())
        return false;
    const QByteArray søkt = hash(token).toLatin1();
    bool funnen = false;
    const QStringList einingar = m_innstillingar.klokkeEiningar();
    for (const QString &eining : einingar) {
        const QJsonObject obj = QJsonDocument::fromJson(eining.toUtf8()).object();
        // Goes on after a match, so the time taken does not show which entry fitted. An entry that
        // is not valid JSON gives an empty hash, whose length never equals the 64 hex digits
        // sought.
        funnen |= like(obj.value(QStringLiteral("hash")).toString().toLatin1(), søkt);
    }
    return funnen;
}

bool Klokkeparing::gloymEiningar() {
    return m_innstillingar.fjernKlokkeEiningar();
}

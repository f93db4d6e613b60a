// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SjolvsignertSertifikat.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

// Runs the openssl command to write a new key and certificate into `mappe`, then loads both files
// into a TLS configuration for a server. The key is written without a passphrase (-nodes), so it
// can be read back with none given. Each failure caught here writes its reason to `*feil`, which
// must point to a string, and gives nothing.
std::optional<QSslConfiguration> SjolvsignertSertifikat::lag(const QString &mappe, QString *feil) {
    const QString sertifikatfil = mappe + QStringLiteral("/cert.pem");
    const QString nøkkelfil = mappe + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   nøkkelfil, QStringLiteral("-out"), sertifikatfil, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    // waitForFinished() is false both when openssl could not be started and when it runs past 30
    // seconds. The exit code means something only after a normal exit, so that is tested first.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        *feil =
            QStringLiteral("openssl laga ikkje sertifikatet: %1 %2")
                .arg(openssl.errorString(), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return std::nullopt;
    }

    QFile sertifikat(sertifikatfil);
    QFile nøkkel(nøkkelfil);
    if (!sertifikat.open(QIODevice::ReadOnly) || !nøkkel.open(QIODevice::ReadOnly)) {
        *feil = QStringLiteral("Kunne ikkje lese sertifikatet som openssl laga.");
        return std::nullopt;
    }
    QSslConfiguration oppsett = QSslConfiguration::defaultConfiguration();
    oppsett.setLocalCertificate(QSslCertificate(&sertifikat, QSsl::Pem));
    oppsett.setPrivateKey(QSslKey(&nøkkel, QSsl::Rsa, QSsl::Pem));
    // As a server, the socket then asks the client for no certificate.
    oppsett.setPeerVerifyMode(QSslSocket::VerifyNone);
    return oppsett;
}

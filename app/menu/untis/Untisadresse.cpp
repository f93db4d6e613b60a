// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Untisadresse.h"

#include <QUrl>
#include <QUrlQuery>

// Tells a pasted address from a school name by its prefix, and takes the server and login name out
// of such an address. liknarAdresse is the looser test: it can accept text that tolk then rejects.
bool Untisadresse::liknarAdresse(const QString &tekst) {
    const QString t = tekst.trimmed();
    return t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

std::optional<Untisadresse> Untisadresse::tolk(const QString &tekst) {
    const QUrl url(tekst.trimmed(), QUrl::StrictMode);
    const QString skjema = url.scheme().toLower();
    // A user name or password in the address rejects it as well.
    if (!url.isValid() || (skjema != QLatin1String("https") && skjema != QLatin1String("http")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    QString sti = url.path();
    while (sti.endsWith(QLatin1Char('/')))
        sti.chop(1);
    if (sti.compare(QLatin1String("/WebUntis"), Qt::CaseInsensitive) != 0)
        return std::nullopt;

    // A form value: "+" is a space, %XX a byte of UTF-8.
    QString skule = QUrlQuery(url.query(QUrl::FullyEncoded))
                        .queryItemValue(QStringLiteral("school"), QUrl::FullyEncoded);
    // Plus signs go before the percent-decoding, so that an encoded plus survives: "a%2Bb+c"
    // becomes "a+b c".
    skule.replace(QLatin1Char('+'), QLatin1Char(' '));
    skule = QUrl::fromPercentEncoding(skule.toUtf8()).trimmed();
    if (skule.isEmpty())
        return std::nullopt;

    // Only scheme, host and port are copied, so path, query and fragment fall away.
    QUrl tenar;
    tenar.setScheme(skjema);
    tenar.setHost(url.host());
    tenar.setPort(url.port());
    return Untisadresse{tenar.toString(), skule};
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Forespurnader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray skjemaType = QByteArrayLiteral("application/x-www-form-urlencoded");

// Joins encoded bytes rather than setting a path, since `sti` may carry a query whose "?" must
// stay a separator. Trailing slashes go first, so a prefix "/skule//" gives "/skule/WebUntis/..."
// with single slashes.
QUrl adresse(const QUrl &basisadresse, const QByteArray &sti) {
    QByteArray basis = basisadresse.toEncoded();
    while (basis.endsWith('/'))
        basis.chop(1);
    return QUrl::fromEncoded(basis + sti, QUrl::StrictMode);
}

QByteArray timetableSti(qint64 stempel) {
    return QByteArrayLiteral("/WebUntis/Timetable.do?request.preventCache=") +
           QByteArray::number(stempel);
}

QByteArray datotekst(QDate dato) {
    // Zero-padded to eight digits: 7 March 2024 becomes "20240307".
    return QString::asprintf("%04d%02d%02d", dato.year(), dato.month(), dato.day()).toLatin1();
}

} // namespace

bool Forespurnader::erGyldigBasisadresse(const QUrl &basisadresse) {
    const QString skjema = basisadresse.scheme();
    return basisadresse.isValid() &&
           (skjema == QLatin1String("https") || skjema == QLatin1String("http")) &&
           !basisadresse.host().isEmpty() && !basisadresse.hasQuery() &&
           !basisadresse.hasFragment();
}

bool Forespurnader::erGyldigSøkeadresse(const QUrl &søkeadresse) {
    const QString skjema = søkeadresse.scheme();
    return søkeadresse.isValid() &&
           (skjema == QLatin1String("https") || skjema == QLatin1String("http")) &&
           !søkeadresse.host().isEmpty() && !søkeadresse.hasFragment();
}

Forespurnad Forespurnader::skulesøk(const QUrl &søkeadresse, const QString &tekst) {
    const QJsonObject kall{{"id"_L1, "durmo"_L1},
                           {"jsonrpc"_L1, "2.0"_L1},
                           {"method"_L1, "searchSchool"_L1},
                           {"params"_L1, QJsonArray{QJsonObject{{"search"_L1, tekst}}}}};
    Forespurnad f;
    f.url = søkeadresse;
    f.metode = QByteArrayLiteral("POST");
    f.hovud = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    f.kropp = QJsonDocument(kall).toJson(QJsonDocument::Compact);
    return f;
}

Forespurnad Forespurnader::innlogging(const QUrl &basisadresse, const QString &skule) {
    Forespurnad f;
    f.url = adresse(basisadresse, QByteArrayLiteral("/WebUntis/j_spring_security_check"));
    f.metode = QByteArrayLiteral("POST");
    f.hovud = {{QByteArrayLiteral("Content-Type"), skjemaType}};
    f.kropp = QByteArrayLiteral("login_url=%2Flogin.do&school=") + skulenøkkel(skule);
    f.fornyaInformasjonskapsel = QByteArrayLiteral("schoolname");
    return f;
}

Forespurnad Forespurnader::klasseliste(const QUrl &basisadresse, const QString &skuleId,
                                       qint64 stempel) {
    Forespurnad f;
    f.url = adresse(basisadresse, timetableSti(stempel));
    f.metode = QByteArrayLiteral("POST");
    f.hovud = {{QByteArrayLiteral("Content-Type"), skjemaType},
               {QByteArrayLiteral("Cookie"), QByteArrayLiteral("schoolname=") + skuleId.toUtf8()}};
    f.kropp =
        QByteArrayLiteral("ajaxCommand=getPageConfig&type=1&formatId=4&filter.departmentId=-1");
    return f;
}

Forespurnad Forespurnader::vekeTimeplan(const QUrl &basisadresse, const QString &skuleId,
                                        qint64 klasseId, QDate dato, qint64 stempel) {
    Forespurnad f;
    f.url = adresse(basisadresse, timetableSti(stempel));
    f.metode = QByteArrayLiteral("POST");
    f.hovud = {{QByteArrayLiteral("Content-Type"), skjemaType},
               {QByteArrayLiteral("Cookie"), QByteArrayLiteral("schoolname=") + skuleId.toUtf8()}};
    f.kropp = QByteArrayLiteral("ajaxCommand=getWeeklyTimetable&elementType=1&elementId=") +
              QByteArray::number(klasseId) + QByteArrayLiteral("&date=") + datotekst(dato) +
              QByteArrayLiteral("&filter.klasseId=-1&filter.klasseOrStudentgroupId=-1"
                                "&filter.restypeId=-1&filter.buildingId=-1"
                                "&filter.roomGroupId=-1&filter.departmentId=-1&formatId=4");
    return f;
}

QByteArray Forespurnader::skulenøkkel(const QString &skule) {
    const QByteArray utf8 = skule.toLower().toUtf8();
    QByteArray nøkkel;
    nøkkel.reserve(utf8.size());
    for (char teikn : utf8) {
        switch (teikn) {
        case ' ':
            nøkkel += '+';
            break;
        case '%':
        case '&':
        case '+':
        case '=':
            nøkkel += '%' + QByteArray::number(static_cast<uchar>(teikn), 16).toUpper();
            break;
        default:
            nøkkel += teikn;
        }
    }
    return nøkkel;
}

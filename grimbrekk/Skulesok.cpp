// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Skulesok.h"

#include "grimbrekk/Forespurnader.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/JsonLesar.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Scheme, host and port of an http or https address with a host; anything else gives an
// invalid address. Without `tillatHttp` an http address is taken as https on the same host
// (its port too, unless it was http's own 80).
QUrl fråServerUrl(const QString &serverUrl, bool tillatHttp) {
    const QUrl url(serverUrl, QUrl::StrictMode);
    const QString skjema = url.scheme();
    // QUrl lower-cases the scheme when it parses, so comparing with lower-case names is enough. An
    // empty serverUrl has no scheme and is turned down here.
    if (!url.isValid() || (skjema != "https"_L1 && skjema != "http"_L1) || url.host().isEmpty())
        return {};
    const bool tilHttps = skjema == "http"_L1 && !tillatHttp;
    QUrl basis;
    basis.setScheme(tilHttps ? u"https"_s : skjema);
    basis.setHost(url.host());
    // Port 80 is dropped when http becomes https, since TLS is not expected on http's default
    // port; -1 means no explicit port. So http with port 80 becomes https without a port, while
    // port 8080 is kept.
    basis.setPort(tilHttps && url.port() == 80 ? -1 : url.port());
    return basis;
}

// https and a plain host name (letters, digits, hyphens and dots) with an optional port;
// anything else, such as a path or a user name, gives an invalid address.
QUrl fråServer(const QString &server) {
    // Each label is 1 to 63 characters (1 + 61 + 1) and neither starts nor ends with a hyphen.
    // Group 1 is the whole host, group 2 the digits of the port.
    static const QRegularExpression vertOgPort(
        uR"(^([A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        uR"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)(?::([0-9]{1,5}))?$)"_s);
    const QRegularExpressionMatch treff = vertOgPort.match(server);
    // The pattern limits each label but not their number, so the total host length is checked
    // here, without the port.
    if (!treff.hasMatch() || treff.capturedLength(1) > 253)
        return {};
    int port = -1;
    if (treff.hasCaptured(2)) {
        port = treff.captured(2).toInt();
        // Five digits can reach 99999, so the pattern alone does not keep the port in range; 0 is
        // refused too.
        if (port < 1 || port > 65535)
            return {};
    }
    QUrl basis;
    basis.setScheme(u"https"_s);
    basis.setHost(treff.captured(1));
    basis.setPort(port);
    return basis;
}

// Both keys are required: an error object without a message is itself a decoding failure.
Dekoda<TenesteFeil> lesTenesteFeil(const QJsonValue &json) {
    JsonObjektLesar les(json);
    TenesteFeil feil;
    feil.kode = les.heiltal("code"_L1);
    feil.melding = les.tekst("message"_L1);
    return les.resultat(std::move(feil));
}

Dekoda<QList<Skuletreff>> lesResultat(const QJsonValue &json) {
    JsonObjektLesar les(json);
    QList<Skuletreff> skular = les.les("schools"_L1, [](const QJsonValue &liste) {
        return lesListe(liste, &Skuletreff::fraJson);
    });
    return les.resultat(std::move(skular));
}

} // namespace

// A serverUrl that is present but unusable is not fatal: control falls through to the host name in
// server. Plain http is kept only when the search address itself was http.
QUrl Skuletreff::basisadresse(const QUrl &søkeadresse) const {
    if (serverUrl) {
        const QUrl basis = fråServerUrl(*serverUrl, søkeadresse.scheme() == "http"_L1);
        if (Forespurnader::erGyldigBasisadresse(basis))
            return basis;
    }
    const QUrl basis = fråServer(server);
    if (Forespurnader::erGyldigBasisadresse(basis))
        return basis;
    return {};
}

Dekoda<Skuletreff> Skuletreff::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Skuletreff skule;
    skule.displayName = les.tekst("displayName"_L1);
    // A missing or null address becomes an empty string, while serverUrl below stays optional
    // because basisadresse() branches on its presence.
    skule.address = les.valfriTekst("address"_L1).value_or(QString());
    skule.server = les.tekst("server"_L1);
    skule.loginName = les.tekst("loginName"_L1);
    skule.schoolId = les.heiltal("schoolId"_L1);
    skule.serverUrl = les.valfriTekst("serverUrl"_L1);
    return les.resultat(std::move(skule));
}

// An absent serverUrl is written as null, which fraJson reads back as absent, so the record
// survives a round trip.
QJsonObject Skuletreff::tilJson() const {
    return {{"displayName"_L1, displayName},
            {"address"_L1, address},
            {"server"_L1, server},
            {"loginName"_L1, loginName},
            {"schoolId"_L1, schoolId},
            {"serverUrl"_L1, serverUrl ? QJsonValue(*serverUrl) : QJsonValue(QJsonValue::Null)}};
}

Dekoda<Skulesok> Skulesok::dekod(const QByteArray &json) {
    return dekodJson<Skulesok>(json);
}

Dekoda<Skulesok> Skulesok::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    // The error is read before the result, because an answer with an error need not have a result.
    const std::optional<TenesteFeil> feil = les.les(
        "error"_L1, [](const QJsonValue &verdi) { return lesValfri(verdi, lesTenesteFeil); });
    if (feil)
        return les.resultat(Skulesok{*feil});
    // When the error was malformed, feil is empty and control gets here too, but les already holds
    // that failure: this read is skipped and resultat() returns it.
    QList<Skuletreff> skular = les.les("result"_L1, lesResultat);
    return les.resultat(Skulesok{std::move(skular)});
}

QJsonObject Skulesok::tilJson() const {
    // The variant holds one of two types, so once this test fails the std::get below finds the
    // list.
    if (const auto *feil = std::get_if<TenesteFeil>(&svar))
        return {{"error"_L1, QJsonObject{{"code"_L1, feil->kode}, {"message"_L1, feil->melding}}}};
    QJsonArray skular;
    for (const Skuletreff &skule : std::get<QList<Skuletreff>>(svar))
        skular.append(skule.tilJson());
    return {{"result"_L1, QJsonObject{{"schools"_L1, skular}}}};
}

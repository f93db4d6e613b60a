// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FagCelleData.h"

#include <QJsonDocument>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String kUnik("unik");
const QLatin1String kId("id");
const QLatin1String kTimestart("timestart");
const QLatin1String kTimeslutt("timeslutt");
const QLatin1String kLerarnavn("lerarnavn");
const QLatin1String kLerarkode("lerarkode");
const QLatin1String kRomnummer("romnummer");
const QLatin1String kFagnavn("fagnavn");
const QLatin1String kAksentfarge("aksentfarge");
const QLatin1String kStatus("status");

// A required key must hold a string; null, a number or a missing key all fail.
bool lesTekst(const QJsonObject &objekt, QLatin1String nøkkel, QString &mål) {
    const QJsonValue v = objekt.value(nøkkel);
    if (!v.isString())
        return false;
    mål = v.toString();
    return true;
}

// An optional key may be missing or null; any other non-string value fails.
bool lesValfriTekst(const QJsonObject &objekt, QLatin1String nøkkel, std::optional<QString> &mål) {
    const QJsonValue v = objekt.value(nøkkel);
    // Succeeds with `mål` untouched, so the field stays empty in a new lesson, and a null that was
    // read is left out when the lesson is written again.
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString())
        return false;
    mål = v.toString();
    return true;
}

// Whether JSON holds the text as its UTF-8 bytes: no quote, backslash or control character,
// and no surrogate, which QJsonDocument escapes when it stands alone.
bool utanEscape(const QString &tekst) {
    return std::none_of(tekst.cbegin(), tekst.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'"' || c == u'\\' || c.isSurrogate();
    });
}

bool sammeValfrie(const std::optional<QString> &a, const std::optional<QString> &b) {
    // One present and one absent text differ, while two absent ones agree, so lessons without `id`
    // and `unik` are told apart by `fagnavn` alone.
    if (a.has_value() != b.has_value())
        return false;
    return !a || sammeTekst(*a, *b);
}

} // namespace

bool sammeTekst(const QString &a, const QString &b) {
    // Exact equality settles the common case without normalizing. Otherwise "å" as one code point
    // must equal "a" followed by a combining ring, which NFC composes to the same text.
    if (a == b)
        return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QString FagCelleData::nyUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

FagCelleData FagCelleData::ny(const QString &timestart, const QString &timeslutt,
                              const QString &lerarkode, const QString &romnummer,
                              const QString &fagnavn) {
    FagCelleData fag;
    fag.unik = nyUuid();
    fag.id = nyUuid();
    fag.timestart = timestart;
    fag.timeslutt = timeslutt;
    fag.lerarkode = lerarkode;
    fag.romnummer = romnummer;
    fag.fagnavn = fagnavn;
    return fag;
}

// Writes the known fields only, so a key that fraJson does not read is lost when a lesson is read
// and stored again.
QJsonObject FagCelleData::tilJson() const {
    QJsonObject objekt;
    if (unik)
        objekt.insert(kUnik, *unik);
    if (id)
        objekt.insert(kId, *id);
    objekt.insert(kTimestart, timestart);
    objekt.insert(kTimeslutt, timeslutt);
    if (lerarnavn)
        objekt.insert(kLerarnavn, *lerarnavn);
    objekt.insert(kLerarkode, lerarkode);
    objekt.insert(kRomnummer, romnummer);
    objekt.insert(kFagnavn, fagnavn);
    if (aksentfarge)
        objekt.insert(kAksentfarge, aksentfarge->tilJson());
    if (status)
        objekt.insert(kStatus, *status);
    return objekt;
}

QByteArray FagCelleData::koda() const {
    // A week is encoded lesson by lesson on every store write, and building a QJsonObject
    // for each is most of that write's time. The texts are written straight out, with the
    // keys in the order QJsonObject sorts them, so the bytes are those QJsonDocument writes.
    // Texts that JSON must escape, and colours that are not finite, take QJsonDocument's path.
    QByteArray ut;
    ut.reserve(256);
    bool vanleg = true;
    char skil = '{';
    const auto nøkkel = [&](QLatin1String namn) {
        ut += skil;
        ut += '"';
        ut += namn;
        ut += "\":";
        skil = ',';
    };
    const auto tekst = [&](QLatin1String namn, const QString &verdi) {
        vanleg = vanleg && utanEscape(verdi);
        nøkkel(namn);
        ut += '"';
        // Texts are mostly ASCII, and those go in without a copy between.
        const qsizetype start = ut.size();
        ut.resize(start + verdi.size());
        char *p = ut.data() + start;
        for (const QChar c : verdi) {
            if (c.unicode() >= 0x80) {
                ut.truncate(start);
                ut += verdi.toUtf8();
                break;
            }
            *p++ = char(c.unicode());
        }
        ut += '"';
    };
    const auto valfri = [&](QLatin1String namn, const std::optional<QString> &verdi) {
        if (verdi)
            tekst(namn, *verdi);
    };
    if (aksentfarge) {
        nøkkel(kAksentfarge);
        char fargeskil = '{';
        for (const auto &[namn, del] :
             {std::pair{"alpha", aksentfarge->alpha}, std::pair{"blue", aksentfarge->blue},
              std::pair{"green", aksentfarge->green}, std::pair{"red", aksentfarge->red}}) {
            vanleg = vanleg && std::isfinite(del);
            ut += fargeskil;
            ut += '"';
            ut += namn;
            ut += "\":";
            ut += QByteArray::number(del, 'g', QLocale::FloatingPointShortest);
            fargeskil = ',';
        }
        ut += '}';
    }
    tekst(kFagnavn, fagnavn);
    valfri(kId, id);
    tekst(kLerarkode, lerarkode);
    valfri(kLerarnavn, lerarnavn);
    tekst(kRomnummer, romnummer);
    valfri(kStatus, status);
    tekst(kTimeslutt, timeslutt);
    tekst(kTimestart, timestart);
    valfri(kUnik, unik);
    ut += '}';
    if (!vanleg)
        return QJsonDocument(tilJson()).toJson(QJsonDocument::Compact);
    return ut;
}

std::optional<FagCelleData> FagCelleData::fraJson(const QJsonValue &verdi) {
    if (!verdi.isObject())
        return std::nullopt;
    const QJsonObject objekt = verdi.toObject();
    FagCelleData fag;
    // The chain stops at the first field that fails and leaves `fag` partly filled, which is why
    // it is dropped whole below.
    const bool ok =
        lesValfriTekst(objekt, kUnik, fag.unik) && lesValfriTekst(objekt, kId, fag.id) &&
        lesTekst(objekt, kTimestart, fag.timestart) &&
        lesTekst(objekt, kTimeslutt, fag.timeslutt) &&
        lesValfriTekst(objekt, kLerarnavn, fag.lerarnavn) &&
        lesTekst(objekt, kLerarkode, fag.lerarkode) &&
        lesTekst(objekt, kRomnummer, fag.romnummer) && lesTekst(objekt, kFagnavn, fag.fagnavn) &&
        lesValfriTekst(objekt, kStatus, fag.status);
    if (!ok)
        return std::nullopt;
    const QJsonValue farge = objekt.value(kAksentfarge);
    if (!farge.isUndefined() && !farge.isNull()) {
        // A colour that is present but malformed rejects the whole lesson; only a missing or null
        // one means no colour.
        fag.aksentfarge = Farge::fraJson(farge);
        if (!fag.aksentfarge)
            return std::nullopt;
    }
    return fag;
}

std::optional<FagCelleData> FagCelleData::dekod(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &feil);
    // Empty input ends here as a parse error, and so does valid JSON with an array at the top.
    if (feil.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    return fraJson(dokument.object());
}

// A lesson moved to another time or room still equals its earlier self, and so does one whose
// `status` changed. Code that must notice such changes has to compare those fields itself.
bool operator==(const FagCelleData &a, const FagCelleData &b) {
    return sammeValfrie(a.id, b.id) && sammeValfrie(a.unik, b.unik) &&
           sammeTekst(a.fagnavn, b.fagnavn);
}

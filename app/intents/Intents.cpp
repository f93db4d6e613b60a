// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Intents.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Writes the members in the given order, which QJsonObject would sort.
QByteArray
responsJson(qint64 kode,
            std::initializer_list<std::pair<const char *, const std::optional<QString> *>> felt) {
    // The member names go in unescaped, so callers must pass names without quotes or backslashes.
    QByteArray json = "{\"code\":" + QByteArray::number(kode);
    for (const auto &[namn, verdi] : felt) {
        if (!*verdi)
            continue;
        // QJsonDocument writes a whole array or object, so the string is wrapped in an array to
        // get it quoted and escaped, and mid() cuts the brackets off: ["Norsk"] is 9 bytes, and
        // the 7 from index 1 are "Norsk" with its quotes.
        const QByteArray tekst = QJsonDocument(QJsonArray{**verdi}).toJson(QJsonDocument::Compact);
        json += ",\"" + QByteArray(namn) + "\":" + tekst.mid(1, tekst.size() - 2);
    }
    return json + '}';
}

} // namespace

// Both fields become set even when a string is empty, so tilJson() then writes "" for it instead
// of leaving it out.
NextSubjectIntentResponse
NextSubjectIntentResponse::successIntentResponse(const QString &nextSubject,
                                                 const QString &startTime) {
    return {IntentResponseCodeVerdi::success, nextSubject, startTime};
}

QByteArray NextSubjectIntentResponse::tilJson() const {
    return responsJson(code.råverdi(), {{"nextSubject", &nextSubject}, {"startTime", &startTime}});
}

ThisClassFinishedIntentResponse
ThisClassFinishedIntentResponse::successIntentResponse(const QString &subject,
                                                       const QString &endTime) {
    return {IntentResponseCodeVerdi::success, subject, endTime};
}

QByteArray ThisClassFinishedIntentResponse::tilJson() const {
    return responsJson(code.råverdi(), {{"subject", &subject}, {"endTime", &endTime}});
}

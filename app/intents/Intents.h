// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The three voice-shortcut intents. None carries parameters; the two timetable intents keep
// the phrase suggested to the user for them.
struct ConfigurationIntent {};
struct NextSubjectIntent {
    QString suggestedInvocationPhrase;
};
struct ThisClassFinishedIntent {
    QString suggestedInvocationPhrase;
};

// The standard intent response codes; 4 and 5 are the ones the answers use.
enum class IntentResponseCodeVerdi : qint64 {
    unspecified = 0,
    ready = 1,
    continueInApp = 2,
    inProgress = 3,
    success = 4,
    failure = 5,
    failureRequiringAppLaunch = 6,
};

// A response code of its own type for each intent, built only from the seven raw values.
template <typename Intent> class IntentResponseCode {
public:
    constexpr IntentResponseCode(
        IntentResponseCodeVerdi verdi = IntentResponseCodeVerdi::unspecified)
        : m_verdi(verdi) {}
    static std::optional<IntentResponseCode> fraRåverdi(qint64 råverdi) {
        if (råverdi < 0 || råverdi > 6)
            return std::nullopt;
        return IntentResponseCode(IntentResponseCodeVerdi(råverdi));
    }
    constexpr qint64 råverdi() const { return qint64(m_verdi); }
    constexpr IntentResponseCodeVerdi verdi() const { return m_verdi; }
    friend constexpr bool operator==(IntentResponseCode, IntentResponseCode) = default;

private:
    IntentResponseCodeVerdi m_verdi;
};

using ConfigurationIntentResponseCode = IntentResponseCode<ConfigurationIntent>;
using NextSubjectIntentResponseCode = IntentResponseCode<NextSubjectIntent>;
using ThisClassFinishedIntentResponseCode = IntentResponseCode<ThisClassFinishedIntent>;

struct ConfigurationIntentResponse {
    ConfigurationIntentResponseCode code;
};

struct NextSubjectIntentResponse {
    NextSubjectIntentResponseCode code;
    std::optional<QString> nextSubject;
    std::optional<QString> startTime;

    static NextSubjectIntentResponse successIntentResponse(const QString &nextSubject,
                                                           const QString &startTime);
    // One JSON object: "code" first, then the fields that are set.
    QByteArray tilJson() const;
};

struct ThisClassFinishedIntentResponse {
    ThisClassFinishedIntentResponseCode code;
    std::optional<QString> subject;
    std::optional<QString> endTime;

    static ThisClassFinishedIntentResponse successIntentResponse(const QString &subject,
                                                                 const QString &endTime);
    QByteArray tilJson() const;
};

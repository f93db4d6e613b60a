// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DbusSvar.h"

#include "NextClassHandler.h"
#include "ThisClassFinishedHandler.h"

namespace {

// Turns the handlers' answers into maps for D-Bus. Each slot runs its handler with an empty intent
// and a completion that fills a local map through kart(). The map is returned straight afterwards,
// so the completion has to run before the handler's method returns.
QVariantMap kart(qint64 kode,
                 std::initializer_list<std::pair<QString, const std::optional<QString> *>> felt) {
    QVariantMap svar{{QStringLiteral("code"), QVariant::fromValue(kode)}};
    for (const auto &[namn, verdi] : felt) {
        // The map has no null value to send, so an unset field is left out: a failed next-subject
        // answer holds just the code 5.
        if (*verdi)
            svar.insert(namn, **verdi);
    }
    return svar;
}

} // namespace

QVariantMap DbusSvar::NextSubject() {
    QVariantMap kartet;
    NextClassHandler().handleNextSubject({}, [&](const NextSubjectIntentResponse &svar) {
        kartet = kart(svar.code.råverdi(), {{QStringLiteral("nextSubject"), &svar.nextSubject},
                                            {QStringLiteral("startTime"), &svar.startTime}});
    });
    return kartet;
}

QVariantMap DbusSvar::ThisClassFinished() {
    QVariantMap kartet;
    ThisClassFinishedHandler().handleThisClassFinished(
        {}, [&](const ThisClassFinishedIntentResponse &svar) {
            kartet = kart(svar.code.råverdi(), {{QStringLiteral("subject"), &svar.subject},
                                                {QStringLiteral("endTime"), &svar.endTime}});
        });
    return kartet;
}

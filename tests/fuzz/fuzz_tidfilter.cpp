// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The filter of the time fields. The input is the field's previous value, a newline and the
// text typed or pasted. Whatever the filter keeps must be the start of a 24-hour "HH:mm" time,
// and a text that begins with a digit is never emptied.
#include "Fuzzoppsett.h"
#include "edit/TextFelt.h"
#include "edit/TidInput.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytar = inndata(data, size);
    const qsizetype skilje = bytar.indexOf('\n');
    TextFelt felt;
    felt.setVerdi(QString::fromUtf8(bytar.left(skilje < 0 ? 0 : skilje)));
    const QString tekst = QString::fromUtf8(skilje < 0 ? bytar : bytar.mid(skilje + 1));
    felt.setTekst(tekst);
    TidInput::filtrer(felt);

    // Any start of a valid time becomes a valid time when the rest of "00:00" is added.
    static const QRegularExpression tid(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const QString verdi = felt.verdi();
    if (!verdi.isEmpty() &&
        (verdi.size() > 5 ||
         !tid.match(verdi + QStringLiteral("00:00").mid(verdi.size())).hasMatch()))
        abort();
    // Every digit can begin an hour: 0 to 2 as its first digit, 3 to 9 as the hour itself.
    if (!tekst.isEmpty() && tekst.front() >= u'0' && tekst.front() <= u'9' && verdi.isEmpty())
        abort();
    return 0;
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TidInput.h"

#include "TextFelt.h"

QStringView TidInput::lovlegeTeikn(qsizetype plass, QChar fyrste) {
    switch (plass) {
    case 0:
        return u"012";
    case 1:
        return fyrste == u'2' ? u"0123" : u"0123456789";
    case 2:
        return u":";
    case 3:
        return u"012345";
    case 4:
        return u"0123456789";
    default:
        return {};
    }
}

void TidInput::filtrer(TextFelt &felt) {
    const QString tekst = felt.tekst();
    felt.setVerdi(tekst);
    if (tekst.isEmpty())
        return;

    // Every allowed character is ASCII, so the kept start never ends inside a surrogate pair
    // or keeps a combining mark: what is not allowed goes as a whole.
    QString tid;
    for (QChar teikn : tekst) {
        // No hour starts with 3 to 9, so such a first digit is the hour itself: 8 is 08.
        if (tid.isEmpty() && teikn >= u'3' && teikn <= u'9')
            tid += u'0';
        if (tid.size() == 2 && teikn != u':')
            tid += u':';
        if (!lovlegeTeikn(tid.size(), tid.isEmpty() ? teikn : tid.front()).contains(teikn))
            break;
        tid += teikn;
    }
    if (tid.size() == 2) {
        // Deleting the colon takes the digit before it too: typing backwards over 12: gives 1.
        const QString forrige = felt.forrigeVerdi();
        if (tid == tekst && forrige.size() > 1 && forrige.back() == u':')
            tid.chop(1);
        else
            tid += u':';
    }
    if (tid != tekst)
        felt.setVerdi(tid);
}

bool TidInput::erHeil(QStringView tid) {
    if (tid.size() != 5)
        return false;
    for (qsizetype plass = 0; plass < tid.size(); ++plass) {
        if (!lovlegeTeikn(plass, tid.front()).contains(tid[plass]))
            return false;
    }
    return true;
}

bool TidInput::erTidsrom(QStringView start, QStringView slutt) {
    // Whole "HH:mm" times sort as text.
    return erHeil(start) && erHeil(slutt) && slutt > start;
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sporsmaal.h"

#include <algorithm>

namespace {

// Decides which question a query asks by comparing it with a fixed table of phrases, and converts
// questions to and from their ids. forenklaSpørsmål() normalises the query, then tolkSpørsmål()
// goes through the table for a whole phrase or the beginning of one.
struct Frase {
    const char16_t *tekst;
    Sporsmaal spørsmål;
};

// In the form tolkSpørsmål() brings a query to: lower case, single spaces, no question mark.
const Frase fraser[] = {
    {u"neste fag", Sporsmaal::nesteFag},
    {u"neste time", Sporsmaal::nesteFag},
    {u"kva er neste fag", Sporsmaal::nesteFag},
    {u"kva er det neste faget", Sporsmaal::nesteFag},
    {u"kva er neste time", Sporsmaal::nesteFag},
    {u"hva er neste fag", Sporsmaal::nesteFag},
    {u"hva er det neste faget", Sporsmaal::nesteFag},
    {u"hva er neste time", Sporsmaal::nesteFag},
    {u"next subject", Sporsmaal::nesteFag},
    {u"next class", Sporsmaal::nesteFag},
    {u"what is the next subject", Sporsmaal::nesteFag},
    {u"what's the next subject", Sporsmaal::nesteFag},
    {u"what is the next class", Sporsmaal::nesteFag},
    {u"what's the next class", Sporsmaal::nesteFag},
    {u"what is my next class", Sporsmaal::nesteFag},
    {u"når er timen ferdig", Sporsmaal::timenFerdig},
    {u"når er timen slutt", Sporsmaal::timenFerdig},
    {u"når er timen over", Sporsmaal::timenFerdig},
    {u"når er denne timen ferdig", Sporsmaal::timenFerdig},
    {u"når sluttar timen", Sporsmaal::timenFerdig},
    {u"når slutter timen", Sporsmaal::timenFerdig},
    {u"when is this class finished", Sporsmaal::timenFerdig},
    {u"when is the class finished", Sporsmaal::timenFerdig},
    {u"when does this class end", Sporsmaal::timenFerdig},
    {u"when does the class end", Sporsmaal::timenFerdig},
    {u"when does this class finish", Sporsmaal::timenFerdig},
    {u"when is class over", Sporsmaal::timenFerdig},
};

// Letters are counted, not characters: "når e" is five characters but just reaches four letters.
constexpr qsizetype minsteTalBokstavar = 4;

QString forenklaSpørsmål(QString søk) {
    // The question mark goes before the spaces are tidied, so "Neste fag ?" ends as "neste fag"
    // with no space left at the end. The curly apostrophe becomes the straight one used in the
    // table.
    søk.remove(QLatin1Char('?'));
    søk.replace(u'’', u'\'');
    return søk.toLower().simplified();
}

} // namespace

std::optional<Spørsmålstreff> tolkSpørsmål(const QString &søk) {
    const QString tekst = forenklaSpørsmål(søk);
    const qsizetype bokstavar =
        std::count_if(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.isLetter(); });
    // Holds the first phrase that begins with the query while the search goes on, so that a whole
    // match further down still wins.
    std::optional<Spørsmålstreff> byrjing;
    for (const Frase &frase : fraser) {
        const QString heil = QString::fromUtf16(frase.tekst);
        if (heil == tekst)
            return Spørsmålstreff{frase.spørsmål, true};
        // The letter minimum also keeps an empty query from matching, since every string starts
        // with the empty one. It keeps beginnings unambiguous too: "wh" would fit phrases for both
        // questions, but no four-letter beginning in the table does.
        if (!byrjing && bokstavar >= minsteTalBokstavar && heil.startsWith(tekst))
            byrjing = Spørsmålstreff{frase.spørsmål, false};
    }
    return byrjing;
}

QString spørsmålsId(Sporsmaal spørsmål) {
    return spørsmål == Sporsmaal::nesteFag ? QStringLiteral("neste") : QStringLiteral("slutt");
}

// Goes through spørsmålsId() so that the two directions agree; an unknown id, or one in other
// case, gives nothing. A new question needs an entry in this list and its own id there.
std::optional<Sporsmaal> spørsmålFråId(const QString &id) {
    for (Sporsmaal s : {Sporsmaal::nesteFag, Sporsmaal::timenFerdig}) {
        if (spørsmålsId(s) == id)
            return s;
    }
    return std::nullopt;
}

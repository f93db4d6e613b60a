/*
 * Interprets a query by comparing its simplified form with a fixed table of phrases, and maps
 * questions to ids and back. A whole phrase takes precedence over a beginning, and a beginning
 * counts only with enough letters. All functions are free of state, so the same query always gives
 * the same result.
 */
#include "Sporsmaal.h"

#include <algorithm>

namespace {

struct Frase {
    const char16_t *tekst;
    Spørsmål spørsmål;
};

// In the form tolkSpørsmål() brings a query to: lower case, single spaces, no question mark.
const Frase fraser[] = {
    {u"neste fag", Spørsmål::nesteFag},
    {u"neste time", Spørsmål::nesteFag},
    {u"kva er neste fag", Spørsmål::nesteFag},
    {u"kva er det neste faget", Spørsmål::nesteFag},
    {u"kva er neste time", Spørsmål::nesteFag},
    {u"hva er neste fag", Spørsmål::nesteFag},
    {u"hva er det neste faget", Spørsmål::nesteFag},
    {u"hva er neste time", Spørsmål::nesteFag},
    {u"next subject", Spørsmål::nesteFag},
    {u"next class", Spørsmål::nesteFag},
    {u"what is the next subject", Spørsmål::nesteFag},
    {u"what's the next subject", Spørsmål::nesteFag},
    {u"what is the next class", Spørsmål::nesteFag},
    {u"what's the next class", Spørsmål::nesteFag},
    {u"what is my next class", Spørsmål::nesteFag},
    {u"når er timen ferdig", Spørsmål::timenFerdig},
    {u"når er timen slutt", Spørsmål::timenFerdig},
    {u"når er timen over", Spørsmål::timenFerdig},
    {u"når er denne timen ferdig", Spørsmål::timenFerdig},
    {u"når sluttar timen", Spørsmål::timenFerdig},
    {u"når slutter timen", Spørsmål::timenFerdig},
    {u"when is this class finished", Spørsmål::timenFerdig},
    {u"when is the class finished", Spørsmål::timenFerdig},
    {u"when does this class end", Spørsmål::timenFerdig},
    {u"when does the class end", Spørsmål::timenFerdig},
    {u"when does this class finish", Spørsmål::timenFerdig},
    {u"when is class over", Spørsmål::timenFerdig},
};

// The KRunner registration states the same minimum in X-Plasma-Runner-Min-Letter-Count.
constexpr qsizetype minsteTalBokstavar = 4;

// simplified() comes after the removal, so that "Neste fag ?" loses the space left before the
// question mark and becomes "neste fag". The typographic apostrophe is made straight because the
// table has "what's" with a straight one.
QString forenklaSpørsmål(QString søk) {
    søk.remove(QLatin1Char('?'));
    søk.replace(u'’', u'\'');
    return søk.toLower().simplified();
}

} // namespace

std::optional<Spørsmålstreff> tolkSpørsmål(const QString &søk) {
    const QString tekst = forenklaSpørsmål(søk);
    // Letters are counted, not characters: "når " has three and finds nothing yet, while "når e"
    // has four and matches as a beginning.
    const qsizetype bokstavar =
        std::count_if(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.isLetter(); });
    // The first beginning found is kept while the loop goes on, since a later phrase may equal the
    // whole query.
    std::optional<Spørsmålstreff> byrjing;
    for (const Frase &frase : fraser) {
        const QString heil = QString::fromUtf16(frase.tekst);
        if (heil == tekst)
            return Spørsmålstreff{frase.spørsmål, true};
        // An empty text is the beginning of every phrase; the letter minimum is what rejects it.
        if (!byrjing && bokstavar >= minsteTalBokstavar && heil.startsWith(tekst))
            byrjing = Spørsmålstreff{frase.spørsmål, false};
    }
    return byrjing;
}

QString spørsmålsId(Spørsmål spørsmål) {
    return spørsmål == Spørsmål::nesteFag ? QStringLiteral("neste") : QStringLiteral("slutt");
}

// Searches through spørsmålsId(), so the id texts stand in one place. A new question must be added
// to this list and get an id of its own there.
std::optional<Spørsmål> spørsmålFråId(const QString &id) {
    for (Spørsmål s : {Spørsmål::nesteFag, Spørsmål::timenFerdig}) {
        if (spørsmålsId(s) == id)
            return s;
    }
    return std::nullopt;
}

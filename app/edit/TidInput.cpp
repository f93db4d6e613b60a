#include "TidInput.h"

#include "TextFelt.h"

namespace {
const QString alleSiffer = QStringLiteral("0,1,2,3,4,5,6,7,8,9");
} // namespace

std::array<QString, 5> &TidInput::lovlegeTeikn() {
    static std::array<QString, 5> lovlege{QStringLiteral("0,1,2"), alleSiffer, QStringLiteral(":"),
                                          QStringLiteral("0,1,2,3,4,5"), alleSiffer};
    return lovlege;
}

void TidInput::filtrer(TextFelt &felt) {
    QString tekst = felt.tekst();
    felt.setVerdi(tekst);
    if (tekst.isEmpty())
        return;
    // A pasted text is cut to the five characters of a time before it is judged.
    if (tekst.size() > 5) {
        tekst.truncate(5);
        felt.setVerdi(tekst);
    }
    lovlegeTeikn()[1] = tekst.front() == u'2' ? QStringLiteral("0,1,2,3") : alleSiffer;

    const QStringList lovlege = lovlegeTeikn()[tekst.size() - 1].split(u',', Qt::SkipEmptyParts);
    if (!lovlege.contains(tekst.back())) {
        tekst.chop(1);
        felt.setVerdi(tekst);
        return;
    }
    const QString forrige = felt.forrigeVerdi();
    if (forrige.size() > 1 && forrige.back() == u':' && tekst.size() == 2) {
        tekst.chop(1);
        felt.setVerdi(tekst);
        return;
    }
    if (tekst.size() == 2)
        felt.setVerdi(tekst + u':');
}

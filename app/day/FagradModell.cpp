// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FagradModell.h"

#include "model/Paaminningsmerke.h"
#include "model/SkjulteFagMirror.h"
#include "views/Fargar.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Whether two sets of rows show the same cards, field for field (a lesson's own equality is
// its identity).
bool sammeRader(const QList<QList<FagKort>> &a, const QList<QList<FagKort>> &b) {
    const auto sammeKort = [](const FagKort &x, const FagKort &y) {
        return x.indeks == y.indeks && x.gruppeStorleik == y.gruppeStorleik &&
               x.skjult == y.skjult && x.paaminning == y.paaminning && x.fag.koda() == y.fag.koda();
    };
    // With both end iterators given, std::equal also compares lengths, so a differing number of
    // rows or cards counts as a difference and is never read past.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [&](const QList<FagKort> &x, const QList<FagKort> &y) {
                          return std::equal(x.cbegin(), x.cend(), y.cbegin(), y.cend(), sammeKort);
                      });
}

} // namespace

FagradModell::FagradModell(QObject *parent)
    : QAbstractListModel(parent) {}

int FagradModell::rowCount(const QModelIndex &parent) const {
    // A flat list has no children, so any valid parent has zero rows, as Qt's model contract asks.
    return parent.isValid() ? 0 : int(m_rader.size());
}

QVariant FagradModell::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QList<FagKort> &rad = m_rader.at(index.row());
    switch (role) {
    case KortRolle: {
        // Each card is wrapped as a variant of its own, so QML gets a list it can index and can
        // read the properties of FagKort directly.
        QVariantList kort;
        kort.reserve(rad.size());
        for (const FagKort &k : rad)
            kort.append(QVariant::fromValue(k));
        return kort;
    }
    case GruppeStorleikRolle:
        return rad.isEmpty() ? 1 : rad.first().gruppeStorleik;
    default:
        return {};
    }
}

QHash<int, QByteArray> FagradModell::roleNames() const {
    return {{KortRolle, "kort"}, {GruppeStorleikRolle, "gruppeStorleik"}};
}

FagCelleData FagradModell::visingskopi(const FagCelleData &fag) {
    FagCelleData kopi = fag;
    // Replaces whatever accent colour the lesson had, in the copy only; the lesson passed in stays
    // as it was.
    kopi.aksentfarge = Farge::fraFarge(Fargar::fagfarge(fag.fagnavn));
    return kopi;
}

void FagradModell::sett(const QList<FagCelleData> &celler,
                        const QList<QPair<int, bool>> &multiCeller, const SkjulteFagMirror &skjulte,
                        const Paaminningsmerke *merke, const QString &dag) {
    const QStringList skjulteId = skjulte.hentSkjulte();
    QList<QList<FagKort>> rader;
    double fylt = 0;
    for (qsizetype i = 0; i < celler.size(); ++i) {
        // The fallback covers a multiCeller shorter than celler, and the lower bound of 1 prevents
        // a division by zero on the next line.
        const int n = std::max(1, multiCeller.value(i, qMakePair(1, true)).first);
        const double del = 1.0 / n;
        // Shares such as 1/3 are rounded, and their sum may land just above 1; the small tolerance
        // keeps the last card of a group on its row. For groups of two and one, the row fills as
        // 0.5 and 1.0, and the third card would make 2.0, so it starts a new row.
        if (rader.isEmpty() || fylt + del > 1.0 + 1e-9) {
            rader.append(QList<FagKort>());
            fylt = 0;
        }
        fylt += del;
        const FagCelleData &fag = celler.at(i);
        // The index is the position in celler, not in the row, so it stays usable for finding the
        // lesson in the shown list.
        rader.last().append(FagKort{int(i), n, visingskopi(fag),
                                    fag.id && skjulteId.contains(*fag.id),
                                    merke ? merke->tidspunkt(dag, fag) : QString()});
    }
    // The page asks again each time it shows; rows as they are keep their cards.
    if (sammeRader(rader, m_rader))
        return;
    // The rows are swapped between the two reset calls, so that attached views drop their old
    // indexes and read everything anew.
    beginResetModel();
    m_rader = std::move(rader);
    endResetModel();
}

int FagradModell::kortbreidde(qreal breidde, int n) const {
    n = std::max(1, n);
    // The deduction is 0 for a lone card and 6 for any larger group. In a list 400 wide, one card
    // gets 400, two get 200 - 6 = 194 each, and three get 133 - 6 = 127 each.
    return int(std::floor(breidde / n)) - std::min(6 * (n - 1), 6);
}

bool FagradModell::stabla(qreal breidde, int n) const {
    // At width 400 a group of three would get 127 per card and is stacked, while a group of two
    // gets 194 and is not. A lone card is never stacked, however narrow, since it already has the
    // full width.
    return n > 1 && kortbreidde(breidde, n) < minsteKortbreidde;
}

bool FagradModell::faarPlass(const QString &tekst, const QFont &skrift, qreal breidde) const {
    // An exact fit counts as fitting here, unlike in romFaarPlass, where the two texts together
    // must be strictly narrower than the card.
    return QFontMetricsF(skrift).horizontalAdvance(tekst) <= breidde;
}

bool FagradModell::romFaarPlass(qreal tidBreidde, qreal romBreidde, qreal kortBreidde) const {
    return tidBreidde + romBreidde < kortBreidde;
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Timeplanimport.h"

#include "model/ElementType.h"

#include <QDate>
#include <QHash>
#include <QRandomGenerator>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// WebUntis numbers each kind of element on its own, so a subject and a room may share an id.
using Oppslag = QHash<std::pair<qint64, qint64>, const Elements *>;
// The element of each kind a period points to, indexed by ElementType.
using Peikarar = std::array<const Elements *, 4>;

Peikarar peikararFor(const ElementPeriod &periode, const Oppslag &oppslag) {
    Peikarar valde{};
    for (const ElementPeriod::ElementPointer &peikar : periode.elements) {
        // Kinds 1 to 4 are ElementType 0 to 3; others are skipped.
        if (peikar.type < 1 || peikar.type > 4)
            continue;
        valde[std::size_t(peikar.type - 1)] = oppslag.value({peikar.type, peikar.id}, nullptr);
    }
    return valde;
}

QString namnPå(const Elements *element) {
    return element ? element->name : QString();
}

// Random (version 4) UUIDs in their upper-case text form, like FagCelleData::nyUuid(). They
// come from the securely seeded generator instead of the system's random source, which is slow
// enough here to be most of the conversion's time for a full week; `unik` needs to be unique,
// not secret.
class Uuidkjelde {
public:
    explicit Uuidkjelde(qsizetype tal)
        : m_tilfeldig(std::size_t(tal) * 4) {
        QRandomGenerator::global()->fillRange(m_tilfeldig.data(), qsizetype(m_tilfeldig.size()));
    }

    QString neste() {
        std::array<quint8, 16> bytes;
        std::memcpy(bytes.data(), m_tilfeldig.data() + m_brukt, bytes.size());
        m_brukt += 4;
        bytes[6] = quint8((bytes[6] & 0x0F) | 0x40);
        bytes[8] = quint8((bytes[8] & 0x3F) | 0x80);
        // 8-4-4-4-12 hex digits, written straight in upper case.
        constexpr char siffer[] = "0123456789ABCDEF";
        QString tekst(36, Qt::Uninitialized);
        QChar *ut = tekst.data();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10)
                *ut++ = u'-';
            *ut++ = QLatin1Char(siffer[bytes[i] >> 4]);
            *ut++ = QLatin1Char(siffer[bytes[i] & 0xF]);
        }
        return tekst;
    }

private:
    std::vector<quint32> m_tilfeldig;
    std::size_t m_brukt = 0;
};

// A cancelled lesson and a free period are marked; every other state is an ordinary lesson.
std::optional<QString> status(const std::optional<QString> &cellState) {
    if (cellState == QLatin1String("CANCEL"))
        return FagCelleData::avlyst;
    if (cellState == QLatin1String("FREE"))
        return FagCelleData::fri;
    return std::nullopt;
}

} // namespace

std::optional<QString> Timeplanimport::formaterTid(qint64 n) {
    // Three or four digits, as the patterns "Hmm" and "HHmm" read them.
    if (n < 100 || n > 2359 || n % 100 > 59)
        return std::nullopt;
    const auto siffer = [](qint64 d) { return QChar(char16_t(u'0' + d)); };
    const QChar tekst[] = {siffer(n / 1000), siffer(n / 100 % 10), u':', siffer(n / 10 % 10),
                           siffer(n % 10)};
    return QString(tekst, 5);
}

std::optional<Dag> Timeplanimport::dagFor(qint64 dato) {
    if (dato < 10000101 || dato > 99991231)
        return std::nullopt;
    const QDate dag(int(dato / 10000), int(dato / 100 % 100), int(dato % 100));
    if (!dag.isValid())
        return std::nullopt;
    switch (dag.dayOfWeek()) {
    case Qt::Tuesday:
        return Dag::tys;
    case Qt::Wednesday:
        return Dag::ons;
    case Qt::Thursday:
        return Dag::tor;
    case Qt::Friday:
    case Qt::Saturday:
        return Dag::fre;
    default: // Monday and Sunday
        return Dag::man;
    }
}

Vekeplan
Timeplanimport::timeplanTilFagceller(const QMap<QString, QList<ElementPeriod>> &elementPeriods,
                                     const QList<Elements> &elements) {
    Vekeplan plan;
    if (elementPeriods.isEmpty())
        return plan;

    Oppslag oppslag;
    oppslag.reserve(elements.size());
    for (const Elements &element : elements)
        oppslag.insert({element.type, element.id}, &element);

    const QList<ElementPeriod> &periodar = elementPeriods.first();
    Uuidkjelde uuidar(periodar.size());
    for (const ElementPeriod &periode : periodar) {
        const std::optional<Dag> dag = dagFor(periode.date);
        std::optional<QString> start = formaterTid(periode.startTime);
        std::optional<QString> slutt = formaterTid(periode.endTime);
        if (!dag || !start || !slutt)
            continue;

        const Peikarar peikarar = peikararFor(periode, oppslag);
        const Elements *fag = peikarar[std::size_t(ElementType::fag)];
        FagCelleData celle;
        celle.unik = uuidar.neste();
        celle.id = QString::number(periode.lessonId);
        celle.timestart = std::move(*start);
        celle.timeslutt = std::move(*slutt);
        celle.lerarkode = namnPå(peikarar[std::size_t(ElementType::lærar)]);
        celle.romnummer = namnPå(peikarar[std::size_t(ElementType::rom)]);
        celle.fagnavn = fag ? fag->longName : QString();
        celle.status = status(periode.cellState);
        plan[*dag].append(std::move(celle));
    }
    return plan;
}

#include "DagensFag.h"

#include "model/Dag.h"
#include "model/Klokke.h"
#include "model/Klokkeslett.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

QList<FagCelleData> DagensFag::les(const std::function<void()> &førDekoding) {
    const Lager gruppe(Lager::gruppeSti());
    const QString dag = dagNøkkel(Klokke::no());
    QList<FagCelleData> fag;
    const QVariantList lagra =
        gruppe.liste(Timeplanlager::fagcelleNøkkel(dag)).value_or(QVariantList());
    for (const QVariant &element : lagra) {
        if (element.metaType().id() != QMetaType::QByteArray)
            continue;
        if (førDekoding)
            førDekoding();
        if (auto lest = FagCelleData::dekod(element.toByteArray()))
            fag.append(std::move(*lest));
    }
    return fag;
}

bool DagensFag::harStarta(const FagCelleData &fag) {
    const QTime no = Klokke::no().time();
    const auto start = minuttFraKlokkeslett(fag.timestart);
    return start && *start < no.hour() * 60 + no.minute();
}

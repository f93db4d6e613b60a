// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timeplanlager.h"

#include "Lager.h"

QString Timeplanlager::fagcelleNøkkel(const QString &dag) {
    // QSettings reads "/" and "\\" as group separators and folds repeated, leading and trailing
    // ones, so "/man" would be Monday's key. They are written as %2F and %5C (and "%" as %25)
    // to give every name a key of its own; the weekday names have none of them.
    QString namn = dag;
    // "%" has to go first, or the "%" of a fresh %2F would be escaped again. "a/b%" becomes
    // "a%2Fb%25".
    namn.replace(u'%', QStringLiteral("%25"))
        .replace(u'/', QStringLiteral("%2F"))
        .replace(u'\\', QStringLiteral("%5C"));
    return namn + QStringLiteral("-Fagceller");
}

std::optional<QList<QByteArray>> Timeplanlager::lesDagRå(const Lager &gruppe, const QString &dag) {
    const std::optional<QVariantList> liste = gruppe.liste(fagcelleNøkkel(dag));
    if (!liste || liste->size() > flestPerDag)
        return std::nullopt;
    QList<QByteArray> element;
    element.reserve(liste->size());
    for (const QVariant &e : *liste) {
        if (e.metaType().id() != QMetaType::QByteArray)
            return std::nullopt;
        element.append(e.toByteArray());
    }
    return element;
}

std::optional<QList<FagCelleData>> Timeplanlager::lesDag(const Lager &gruppe, const QString &dag) {
    const std::optional<QList<QByteArray>> element = lesDagRå(gruppe, dag);
    if (!element)
        return std::nullopt;
    QList<FagCelleData> fag;
    fag.reserve(element->size());
    // Positions can differ from lesDagRå's: of three blobs with an undecodable second, the third
    // ends up at index 1.
    for (const QByteArray &e : *element) {
        if (auto lest = FagCelleData::dekod(e))
            fag.append(std::move(*lest));
    }
    return fag;
}

QVariantList Timeplanlager::kodaDag(const QList<FagCelleData> &fag) {
    QVariantList liste;
    liste.reserve(fag.size());
    for (const FagCelleData &f : fag)
        liste.append(f.koda());
    return liste;
}

bool Timeplanlager::skrivDag(Lager &gruppe, const QString &dag, const QList<FagCelleData> &fag) {
    if (fag.size() > flestPerDag)
        return false;
    return gruppe.set(fagcelleNøkkel(dag), kodaDag(fag));
}

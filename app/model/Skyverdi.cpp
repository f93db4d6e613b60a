// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skyverdi.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace {
// Merges the values that several devices hold for one key, builds a device's new entry after a
// local edit, and turns entries into JSON and back. Merging orders the entries by stamp and then
// device id; a day list is then rebuilt lesson by lesson from lesson stamps, deletion markers and
// whole-day replacements. An edit is compared with its base and with the merged view, stamped only
// where it differs, and merged into that view again. On the way in, JSON passes type and stamp
// checks, and one bad part rejects the whole entry.
const QString typeNøkkel = QStringLiteral("t");
const QString verdiNøkkel = QStringLiteral("v");
const QString tidNøkkel = QStringLiteral("tid");
const QString fagNøkkel = QStringLiteral("fag");
const QString slettaNøkkel = QStringLiteral("sletta");
const QString heilNøkkel = QStringLiteral("heil");
const QString dagending = QStringLiteral("-Fagceller");

QJsonObject typa(const char *type, const QJsonValue &verdi) {
    return {{typeNøkkel, QLatin1String(type)}, {verdiNøkkel, verdi}};
}

// The lessons of a day list with their identities, or no value when the value is not a list
// of encoded lessons. A second lesson with the same identity gets "#2" after it, and so on, so
// that no lesson of a list is taken for another.
std::optional<QList<std::pair<QString, QByteArray>>> fagliste(const QVariant &verdi) {
    // An empty list is still a lesson list and gives an empty result, not no value. That
    // difference matters: an emptied day merges as a day list, while a value of another type is
    // skipped by the merge.
    if (verdi.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<std::pair<QString, QByteArray>> fag;
    QHash<QString, int> sett;
    for (const QVariant &v : verdi.toList()) {
        if (v.typeId() != QMetaType::QByteArray)
            return std::nullopt;
        // The numbering follows list order: three lessons that share the identity "a" become "a",
        // "a#2" and "a#3". Swapping two such lessons therefore swaps their identities, and the
        // comparison in endring sees both as changed.
        const QString id = Skyverdi::identitet(v.toByteArray());
        const int gong = ++sett[id];
        fag.append(
            {gong == 1 ? id : id + QLatin1Char('#') + QString::number(gong), v.toByteArray()});
    }
    return fag;
}

// The largest stamp a device file may hold: what a JSON number keeps exactly, far beyond any
// clock, and far enough below the end of qint64 that the clock never overruns.
constexpr double størsteStempel = 9007199254740992.0;

bool gyldigStempel(const QJsonValue &v) {
    return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= størsteStempel;
}

QJsonObject stempelJson(const QHash<QString, qint64> &stempel) {
    QJsonObject o;
    // The cast to double is exact for stamps up to 2^53, the same bound that reading enforces.
    for (auto it = stempel.cbegin(); it != stempel.cend(); ++it)
        o.insert(it.key(), double(it.value()));
    return o;
}

std::optional<QHash<QString, qint64>> stempelFraJson(const QJsonValue &json) {
    QHash<QString, qint64> stempel;
    // An absent field is valid and gives no stamps, which is how tilJson leaves out an empty map.
    // A field that is present but is not an object, or holds one invalid stamp, gives no value.
    if (json.isUndefined())
        return stempel;
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        if (!gyldigStempel(it.value()))
            return std::nullopt;
        stempel.insert(it.key(), qint64(it.value().toDouble()));
    }
    return stempel;
}

// A strict order, as the sort in slåSaman requires: with equal stamps and equal device ids neither
// side wins. At stamp 7 on both sides, device "b" beats device "a".
bool vinn(const Skyverdi &a, const QString &einingA, const Skyverdi &b, const QString &einingB) {
    return a.tid > b.tid || (a.tid == b.tid && einingA > einingB);
}
} // namespace

// The suffix has to stay the same as the one Timeplanlager::fagcelleNøkkel appends, or days would
// be merged as plain last-writer-wins values.
bool Skyverdi::erDagliste(const QString &nøkkel) {
    return nøkkel.endsWith(dagending);
}

QString Skyverdi::identitet(const QByteArray &fag) {
    // Bytes that are not a JSON object, and a `unik` that is missing or not a string, all end up
    // as an empty text here and take the hash below.
    const QString unik =
        QJsonDocument::fromJson(fag).object().value(QStringLiteral("unik")).toString();
    if (!unik.isEmpty())
        return unik;
    // The hash depends on the content, so editing a lesson without `unik` gives it a new identity:
    // endring then records a deletion of the old one and an addition of the new one.
    return QLatin1Char('#') +
           QString::fromLatin1(QCryptographicHash::hash(fag, QCryptographicHash::Sha1).toHex());
}

qint64 Skyverdi::nyastStempel() const {
    // The lesson stamps and deletion markers count too, since a merged entry may carry stamps from
    // several devices. An entry without stamps gives 0.
    qint64 nyast = std::max(tid, heil);
    for (const QHash<QString, qint64> *stempel : {&fagtid, &sletta}) {
        for (const qint64 t : *stempel)
            nyast = std::max(nyast, t);
    }
    return nyast;
}

Skyverdi Skyverdi::slåSaman(const QString &nøkkel,
                            const QList<std::pair<Skyverdi, QString>> &verdiar) {
    // Newest first, because the first list lays down the order of the lessons and the first entry
    // gives the result's stamp. The sort is stable, so entries that tie completely stay in the
    // order given.
    QList<std::pair<Skyverdi, QString>> ordna = verdiar;
    std::stable_sort(ordna.begin(), ordna.end(), [](const auto &a, const auto &b) {
        return vinn(a.first, a.second, b.first, b.second);
    });
    if (ordna.isEmpty())
        return {};
    if (!erDagliste(nøkkel))
        return ordna.first().first;

    struct Utgåve {
        qint64 tid;
        QString eining;
        QByteArray fag;
    };
    QHash<QString, Utgåve> nyast;
    QHash<QString, qint64> sletta;
    QStringList rekkjefølgje;
    // Tells a day whose lists are all empty from a key where no entry holds a lesson list; the
    // latter falls back to the newest value as a whole.
    bool nokonLister = false;
    // The latest replacement of the whole day; of two at once, the one with the larger list
    // of identities, so that every device picks the same.
    std::pair<qint64, QStringList> heil;
    for (const auto &[verdi, eining] : std::as_const(ordna)) {
        const auto fag = fagliste(verdi.verdi);
        if (!fag)
            continue;
        nokonLister = true;
        heil = std::max(heil, std::pair(verdi.heil, verdi.heilFag));
        for (auto it = verdi.sletta.cbegin(); it != verdi.sletta.cend(); ++it)
            sletta[it.key()] = std::max(sletta.value(it.key(), it.value()), it.value());
        // Lessons the lists before lack go after the lesson they follow in this one.
        qsizetype etter = -1;
        for (const auto &[id, bytes] : *fag) {
            // A lesson's own stamp decides, not its list's. A list stamped 20 whose lesson is
            // stamped 5 loses that lesson to a list stamped 10 that holds it at 8.
            const qint64 tid = verdi.fagtid.value(id, verdi.tid);
            const auto gjeld = nyast.constFind(id);
            if (gjeld == nyast.cend() || tid > gjeld->tid ||
                (tid == gjeld->tid && eining > gjeld->eining))
                nyast.insert(id, {tid, eining, bytes});
            const qsizetype plass = rekkjefølgje.indexOf(id);
            if (plass >= 0) {
                etter = plass;
            } else {
                // With the newest list A, C and an older one A, B, C, A sets `etter` to 0 and B
                // goes in at index 1, giving A, B, C. A lesson that comes first in its own list
                // and is unknown so far goes to index 0.
                rekkjefølgje.insert(++etter, id);
            }
        }
    }
    if (!nokonLister)
        return ordna.first().first;

    Skyverdi saman;
    saman.tid = ordna.first().first.tid;
    saman.heil = heil.first;
    saman.heilFag = heil.second;
    QVariantList liste;
    for (const QString &id : std::as_const(rekkjefølgje)) {
        const Utgåve &utgåve = nyast[id];
        // Lessons named in the replacement pass whatever their stamp, because they carry the same
        // stamp as the replacement itself and would fail the strict comparison.
        const bool etterHeil =
            heil.first == 0 || utgåve.tid > heil.first || heil.second.contains(id);
        // A deletion wins a tie: a lesson stamped 5 with a marker at 5 is dropped, one at 6 stays.
        // Without a marker the smallest qint64 stands in, so that a lesson stamped 0 still passes.
        if (etterHeil && utgåve.tid > sletta.value(id, std::numeric_limits<qint64>::min())) {
            liste.append(utgåve.fag);
            saman.fagtid.insert(id, utgåve.tid);
        }
    }
    // Markers of lessons that are gone are carried on, or a device file that still holds such a
    // lesson would bring it back at the next merge. A lesson that outlived its marker no longer
    // needs it.
    for (auto it = sletta.cbegin(); it != sletta.cend(); ++it) {
        if (!saman.fagtid.contains(it.key()))
            saman.sletta.insert(it.key(), it.value());
    }
    saman.verdi = liste;
    return saman;
}

std::optional<Skyverdi> Skyverdi::endring(const QString &nøkkel, const QVariant &ny,
                                          const std::optional<QVariant> &grunnlag,
                                          const std::optional<Skyverdi> &syn,
                                          const std::function<qint64()> &stempel) {
    // A type that cannot be stored is stopped here, before it takes a stamp. A value equal to the
    // view or to the base has nothing new to publish.
    if (!tilTypa(ny) || (syn && syn->verdi == ny) || (grunnlag && *grunnlag == ny))
        return std::nullopt;
    const auto nyeFag = erDagliste(nøkkel) ? fagliste(ny) : std::nullopt;
    // Reached for ordinary keys, and for a day key whose new value is not a list of encoded
    // lessons; such a value is published whole.
    if (!nyeFag) {
        // A device that never agreed with the store takes the value the store has.
        if (!grunnlag && syn)
            return std::nullopt;
        return Skyverdi{ny, stempel(), {}, {}};
    }

    QHash<QString, QByteArray> før;
    if (grunnlag) {
        for (const auto &[id, bytes] : fagliste(*grunnlag).value_or(decltype(*nyeFag){}))
            før.insert(id, bytes);
    }
    QHash<QString, std::pair<QByteArray, qint64>> iSyn;
    if (syn) {
        for (const auto &[id, bytes] : fagliste(syn->verdi).value_or(decltype(*nyeFag){}))
            iSyn.insert(id, {bytes, syn->fagtid.value(id, syn->tid)});
    }
    // The stamp is drawn at the first change and shared by the whole edit, so its lessons, markers
    // and replacement count as simultaneous. 0 means none has been drawn yet.
    qint64 fersk = 0;
    const auto nytt = [&] {
        if (fersk == 0)
            fersk = stempel();
        return fersk;
    };
    Skyverdi eiga;
    eiga.verdi = ny;
    QSet<QString> har;
    for (const auto &[id, bytes] : *nyeFag) {
        har.insert(id);
        // With a base, a lesson is unchanged only if its bytes are the same. Without one, being in
        // the view is enough, so differing local bytes do not override what the store has.
        const bool uendra =
            grunnlag ? før.contains(id) && før.value(id) == bytes : iSyn.contains(id);
        if (!uendra) {
            eiga.fagtid.insert(id, nytt());
            continue;
        }
        // Unchanged here: as old as the same version in the view, older than any other.
        const auto s = iSyn.constFind(id);
        // Example: the base and the local list hold A as x, while the view holds A as y at stamp
        // 9. A gets 0 here, so the merge at the end keeps y.
        eiga.fagtid.insert(id, s != iSyn.cend() && s->first == bytes ? s->second : 0);
    }
    bool nokoBehalde = false;
    // A lesson in the base but not in the new list was deleted here and gets a marker. A lesson
    // only the view has gets none, since this device never had it to delete.
    for (auto it = før.cbegin(); it != før.cend(); ++it) {
        if (!har.contains(it.key()))
            eiga.sletta.insert(it.key(), nytt());
        else
            nokoBehalde = true;
    }
    // Nothing of the day before kept: the day was replaced, and what other devices added to
    // the old day meanwhile goes with it.
    if (!før.isEmpty() && !nokoBehalde) {
        eiga.heil = nytt();
        eiga.heilFag = QStringList(har.cbegin(), har.cend());
        // A QSet has no fixed order; sorting makes equal sets equal lists, which the tie-break
        // between replacements and the comparison of entries depend on.
        eiga.heilFag.sort();
    }
    // Without a base, a list that adds no lesson to the view is not an edit, even if its order or
    // bytes differ.
    if (fersk == 0 && !grunnlag)
        return std::nullopt;
    // The entry is as new as the change, so the list's order is the newest, also when only
    // the order changed or a lesson went back to the view's version.
    eiga.tid = nytt();
    // In the merge below, the ids "b" and "a" only settle ties, in favour of this device's entry.
    if (!syn)
        return eiga;
    // The entry holds the whole day as this device knows it, so it still holds the other
    // devices' lessons when their files are gone.
    return slåSaman(nøkkel, {{eiga, QStringLiteral("b")}, {*syn, QStringLiteral("a")}});
}

std::optional<QJsonValue> Skyverdi::tilTypa(const QVariant &verdi) {
    switch (verdi.typeId()) {
    case QMetaType::QString:
        return typa("tekst", verdi.toString());
    case QMetaType::Bool:
        return typa("bool", verdi.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        // As text, so that no whole number loses digits as a JSON double.
        return typa("heiltal", QString::number(verdi.toLongLong()));
    case QMetaType::Double:
        return typa("tal", verdi.toDouble());
    case QMetaType::QByteArray:
        return typa("data", QString::fromLatin1(verdi.toByteArray().toBase64()));
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray liste;
        for (const QVariant &v : verdi.toList()) {
            const std::optional<QJsonValue> j = tilTypa(v);
            // One element that cannot be stored rejects the whole list, and the map below
            // likewise, so a value is never stored with parts left out.
            if (!j)
                return std::nullopt;
            liste.append(*j);
        }
        return typa("liste", liste);
    }
    case QMetaType::QVariantMap: {
        QJsonObject kart;
        const QVariantMap m = verdi.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            const std::optional<QJsonValue> j = tilTypa(it.value());
            if (!j)
                return std::nullopt;
            kart.insert(it.key(), *j);
        }
        return typa("kart", kart);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> Skyverdi::fraTypa(const QJsonValue &json) {
    // Anything that is not an object becomes an empty one with an empty type, which matches no
    // branch and gives no value. Each branch also checks the JSON type of the content, so a wrong
    // pairing is not converted to a default.
    const QJsonObject o = json.toObject();
    const QString type = o.value(typeNøkkel).toString();
    const QJsonValue v = o.value(verdiNøkkel);
    if (type == QLatin1String("tekst") && v.isString())
        return v.toString();
    if (type == QLatin1String("bool") && v.isBool())
        return v.toBool();
    if (type == QLatin1String("heiltal") && v.isString()) {
        bool ok = false;
        // Text that is not a whole number, or is outside the range of qlonglong, clears `ok` and
        // gives no value.
        const qlonglong tal = v.toString().toLongLong(&ok);
        return ok ? std::optional<QVariant>(tal) : std::nullopt;
    }
    if (type == QLatin1String("tal") && v.isDouble())
        return v.toDouble();
    if (type == QLatin1String("data") && v.isString()) {
        // Malformed Base64 gives no value instead of the bytes decoded up to the error.
        const auto data = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        return data ? std::optional<QVariant>(*data) : std::nullopt;
    }
    if (type == QLatin1String("liste") && v.isArray()) {
        QVariantList liste;
        for (const QJsonValue &e : v.toArray()) {
            const std::optional<QVariant> d = fraTypa(e);
            if (!d)
                return std::nullopt;
            liste.append(*d);
        }
        return liste;
    }
    if (type == QLatin1String("kart") && v.isObject()) {
        QVariantMap kart;
        const QJsonObject m = v.toObject();
        for (auto it = m.constBegin(); it != m.constEnd(); ++it) {
            const std::optional<QVariant> d = fraTypa(it.value());
            if (!d)
                return std::nullopt;
            kart.insert(it.key(), *d);
        }
        return kart;
    }
    return std::nullopt;
}

QJsonObject Skyverdi::tilJson() const {
    // A value of a type that cannot be stored is written as null, which fraJson does not accept.
    QJsonObject o{{verdiNøkkel, tilTypa(verdi).value_or(QJsonValue())}, {tidNøkkel, double(tid)}};
    if (!fagtid.isEmpty())
        o.insert(fagNøkkel, stempelJson(fagtid));
    if (!sletta.isEmpty())
        o.insert(slettaNøkkel, stempelJson(sletta));
    if (heil != 0)
        o.insert(heilNøkkel, QJsonObject{{tidNøkkel, double(heil)},
                                         {fagNøkkel, QJsonArray::fromStringList(heilFag)}});
    return o;
}

std::optional<Skyverdi> Skyverdi::fraJson(const QJsonObject &json) {
    const std::optional<QVariant> verdi = fraTypa(json.value(verdiNøkkel));
    const QJsonValue tid = json.value(tidNøkkel);
    const auto fagtid = stempelFraJson(json.value(fagNøkkel));
    const auto sletta = stempelFraJson(json.value(slettaNøkkel));
    const QJsonValue heil = json.value(heilNøkkel);
    // A `heil` that is present must hold a valid stamp; one that is not an object has none and
    // rejects the entry.
    if (!verdi || !gyldigStempel(tid) || !fagtid || !sletta ||
        !(heil.isUndefined() || gyldigStempel(heil.toObject().value(tidNøkkel))))
        return std::nullopt;
    QStringList heilFag;
    for (const QJsonValue &id : heil.toObject().value(fagNøkkel).toArray())
        heilFag.append(id.toString());
    // The values follow the order in which the struct declares its fields. Without `heil` the
    // stamp reads as 0, meaning that the day was never replaced.
    return Skyverdi{*verdi,
                    qint64(tid.toDouble()),
                    *fagtid,
                    *sletta,
                    qint64(heil.toObject().value(tidNøkkel).toDouble()),
                    heilFag};
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skylager.h"

#include "Oppdatertfil.h"
#include "model/Tidskjelde.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString filprefiks = QStringLiteral("durmo-");
const QString ending = QStringLiteral(".json");
const QString typeNøkkel = QStringLiteral("t");
const QString verdiNøkkel = QStringLiteral("v");
const QString tidNøkkel = QStringLiteral("tid");
const QString verdiarNøkkel = QStringLiteral("verdiar");

QJsonObject typa(const char *type, const QJsonValue &verdi) {
    return {{typeNøkkel, QLatin1String(type)}, {verdiNøkkel, verdi}};
}
} // namespace

Skylager::Skylager(QString mappe, QString eining, QObject *parent)
    : QObject(parent)
    , m_mappe(std::move(mappe))
    , m_eining(std::move(eining)) {
    // This device's own writes change the folder too; only another device's change counts.
    const auto sjå = [this] {
        if (lesMappa())
            emit endraUtanfraa();
    };
    connect(&m_vaktar, &QFileSystemWatcher::directoryChanged, this, sjå);
    connect(&m_vaktar, &QFileSystemWatcher::fileChanged, this, sjå);
    lesMappa();
}

void Skylager::byttMappe(QString mappe, QString eining) {
    if (mappe == m_mappe && eining == m_eining)
        return;
    for (const QStringList &stiar : {m_vaktar.files(), m_vaktar.directories()}) {
        if (!stiar.isEmpty())
            m_vaktar.removePaths(stiar);
    }
    m_mappe = std::move(mappe);
    m_eining = std::move(eining);
    m_filer.clear();
    m_endra = false;
    lesMappa();
    emit mappeBytt();
}

bool Skylager::erTilgjengeleg() const {
    return !m_mappe.isEmpty() && QDir(m_mappe).exists();
}

QString Skylager::eigaFil() const {
    return QDir(m_mappe).filePath(filprefiks + m_eining + ending);
}

std::optional<QJsonValue> Skylager::tilJson(const QVariant &verdi) {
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
            const std::optional<QJsonValue> j = tilJson(v);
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
            const std::optional<QJsonValue> j = tilJson(it.value());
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

std::optional<QVariant> Skylager::fraJson(const QJsonValue &json) {
    const QJsonObject o = json.toObject();
    const QString type = o.value(typeNøkkel).toString();
    const QJsonValue v = o.value(verdiNøkkel);
    if (type == QLatin1String("tekst") && v.isString())
        return v.toString();
    if (type == QLatin1String("bool") && v.isBool())
        return v.toBool();
    if (type == QLatin1String("heiltal") && v.isString()) {
        bool ok = false;
        const qlonglong tal = v.toString().toLongLong(&ok);
        return ok ? std::optional<QVariant>(tal) : std::nullopt;
    }
    if (type == QLatin1String("tal") && v.isDouble())
        return v.toDouble();
    if (type == QLatin1String("data") && v.isString()) {
        const auto data = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        return data ? std::optional<QVariant>(*data) : std::nullopt;
    }
    if (type == QLatin1String("liste") && v.isArray()) {
        QVariantList liste;
        for (const QJsonValue &e : v.toArray()) {
            const std::optional<QVariant> d = fraJson(e);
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
            const std::optional<QVariant> d = fraJson(it.value());
            if (!d)
                return std::nullopt;
            kart.insert(it.key(), *d);
        }
        return kart;
    }
    return std::nullopt;
}

std::optional<Skylager::Fil> Skylager::lesFil(const QString &sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError tolking;
    const QJsonDocument dokument = QJsonDocument::fromJson(fil.readAll(), &tolking);
    if (tolking.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    Fil innhald;
    const QJsonObject verdiar = dokument.object().value(verdiarNøkkel).toObject();
    for (auto it = verdiar.constBegin(); it != verdiar.constEnd(); ++it) {
        const QJsonObject o = it.value().toObject();
        const std::optional<QVariant> verdi = fraJson(o.value(verdiNøkkel));
        const QJsonValue tid = o.value(tidNøkkel);
        if (!verdi || !tid.isDouble())
            return std::nullopt;
        innhald.insert(it.key(), {*verdi, qint64(tid.toDouble())});
    }
    return innhald;
}

bool Skylager::lesMappa() {
    if (!erTilgjengeleg())
        return false;
    const QDir mappe(m_mappe);
    const QStringList namn =
        mappe.entryList({filprefiks + QLatin1Char('*') + ending}, QDir::Files, QDir::Name);
    QHash<QString, Fil> filer;
    for (const QString &n : namn) {
        const QString eining =
            n.mid(filprefiks.size(), n.size() - filprefiks.size() - ending.size());
        if (eining == m_eining && m_endra) {
            filer.insert(eining, m_filer.value(eining));
            continue;
        }
        if (const std::optional<Fil> fil = lesFil(mappe.filePath(n)))
            filer.insert(eining, *fil);
        else if (m_filer.contains(eining))
            filer.insert(eining, m_filer.value(eining));
    }
    if (m_endra && !filer.contains(m_eining))
        filer.insert(m_eining, m_filer.value(m_eining));
    const auto andre = [this](QHash<QString, Fil> f) {
        f.remove(m_eining);
        return f;
    };
    const bool endraAndre = andre(filer) != andre(m_filer);
    m_filer = filer;
    følg();
    return endraAndre;
}

void Skylager::følg() {
    if (!m_vaktar.directories().contains(m_mappe))
        m_vaktar.addPath(m_mappe);
    for (auto it = m_filer.cbegin(); it != m_filer.cend(); ++it) {
        const QString sti = QDir(m_mappe).filePath(filprefiks + it.key() + ending);
        if (it.key() != m_eining && !m_vaktar.files().contains(sti))
            m_vaktar.addPath(sti);
    }
}

QVariantMap Skylager::alt() const {
    QHash<QString, std::pair<Oppføring, QString>> nyast;
    for (auto f = m_filer.cbegin(); f != m_filer.cend(); ++f) {
        for (auto it = f->cbegin(); it != f->cend(); ++it) {
            const auto gjeld = nyast.constFind(it.key());
            if (gjeld == nyast.cend() || vinn(*it, f.key(), gjeld->first, gjeld->second))
                nyast.insert(it.key(), {*it, f.key()});
        }
    }
    QVariantMap alt;
    for (auto it = nyast.cbegin(); it != nyast.cend(); ++it)
        alt.insert(it.key(), it->first.verdi);
    return alt;
}

bool Skylager::vinn(const Oppføring &a, const QString &einingA, const Oppføring &b,
                    const QString &einingB) {
    return a.tid > b.tid || (a.tid == b.tid && einingA > einingB);
}

QVariant Skylager::nyast(const QString &nøkkel) const {
    std::optional<std::pair<Oppføring, QString>> nyast;
    for (auto f = m_filer.cbegin(); f != m_filer.cend(); ++f) {
        const auto it = f->constFind(nøkkel);
        if (it != f->cend() && (!nyast || vinn(*it, f.key(), nyast->first, nyast->second)))
            nyast = std::pair(*it, f.key());
    }
    return nyast ? nyast->first.verdi : QVariant();
}

void Skylager::set(const QString &nøkkel, const QVariant &verdi) {
    if (!tilJson(verdi) || nyast(nøkkel) == verdi)
        return;
    m_filer[m_eining].insert(nøkkel, {verdi, Tidskjelde::no().toMSecsSinceEpoch()});
    m_endra = true;
}

bool Skylager::synkroniser() {
    if (!m_endra)
        return true;
    if (!erTilgjengeleg())
        return false;
    QJsonObject verdiar;
    const Fil &eiga = m_filer[m_eining];
    for (auto it = eiga.cbegin(); it != eiga.cend(); ++it)
        verdiar.insert(it.key(), QJsonObject{{verdiNøkkel, *tilJson(it->verdi)},
                                             {tidNøkkel, double(it->tid)}});
    if (Oppdatertfil::skriv(eigaFil(),
                            QJsonDocument(QJsonObject{{verdiarNøkkel, verdiar}}).toJson()))
        return false;
    m_endra = false;
    return true;
}

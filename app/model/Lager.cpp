// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lager.h"

#include "Lagerrydding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// How long a store whose file could not be read waits before it reads it again.
constexpr int nyttForsøkMs = 1000;

// QSettings writes an empty list as "@Invalid()", which reads back as an absent key. An
// empty map never occurs otherwise in our stores, so it stands in for the empty list.
QVariant tilLagring(const QVariant &verdi) {
    if (verdi.metaType().id() == QMetaType::QStringList) {
        QVariantList liste;
        for (const QString &s : verdi.toStringList())
            liste.append(s);
        return tilLagring(liste);
    }
    if (verdi.metaType().id() == QMetaType::QVariantList && verdi.toList().isEmpty())
        return QVariantMap();
    return verdi;
}

QVariant fraLagring(const QVariant &verdi) {
    switch (verdi.metaType().id()) {
    case QMetaType::QVariantMap:
        return QVariantList();
    case QMetaType::QStringList: {
        QVariantList liste;
        for (const QString &s : verdi.toStringList())
            liste.append(s);
        return liste;
    }
    default:
        return verdi;
    }
}

QString lagermappe() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/durmo");
}

// Whether the file can be opened for reading now (a missing file reads as empty): not with no
// file descriptor left, nor with a folder in its place.
bool kanLesast(const QString &filsti) {
    QFile fil(filsti);
    if (!fil.exists())
        return true;
    return QFileInfo(filsti).isFile() && fil.open(QIODevice::ReadOnly);
}

// The file's size and modification time, which QSettings goes by to tell whether it changed.
QPair<qint64, QDateTime> filmerke(const QString &filsti) {
    const QFileInfo fil(filsti);
    return {fil.size(), fil.lastModified()};
}

bool kanOpnast(const QString &filsti) {
    const QFileInfo fil(filsti);
    if (!QDir().mkpath(fil.absolutePath()))
        return false;
    return !fil.exists() || (fil.isFile() && fil.isReadable());
}

} // namespace

Lager::Lager(const QString &filsti, QObject *parent)
    : QObject(parent)
    , m_filsti(filsti) {
    if (!kanOpnast(filsti))
        return;
    Lagerrydding::fjernGjenglomteKopiar(filsti);
    auto innstillingar = std::make_unique<QSettings>(filsti, QSettings::IniFormat);
    if (innstillingar->status() == QSettings::NoError)
        m_innstillingar = std::move(innstillingar);
    else
        return;
    m_sistLest = råVerdiar();
    m_sistLestMerke = filmerke(m_filsti);
    m_nyttForsøk.setSingleShot(true);
    m_nyttForsøk.setInterval(nyttForsøkMs);
    connect(&m_nyttForsøk, &QTimer::timeout, this, &Lager::lesPaaNytt);
}

Lager::~Lager() = default;

QString Lager::gruppeSti() {
    return lagermappe() + QStringLiteral("/group.durmo.ini");
}

QString Lager::standardSti() {
    return lagermappe() + QStringLiteral("/durmo.ini");
}

bool Lager::har(const QString &nøkkel) const {
    if (m_lesingFeila)
        return m_sistLest.contains(nøkkel);
    return m_innstillingar && m_innstillingar->contains(nøkkel);
}

QVariant Lager::råVerdi(const QString &nøkkel) const {
    if (m_lesingFeila)
        return m_sistLest.value(nøkkel);
    return m_innstillingar ? m_innstillingar->value(nøkkel) : QVariant();
}

QVariant Lager::verdi(const QString &nøkkel) const {
    return fraLagring(råVerdi(nøkkel));
}

bool Lager::boolVerdi(const QString &nøkkel) const {
    const QVariant v = verdi(nøkkel);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toBool();
    default:
        return false;
    }
}

std::optional<QString> Lager::tekst(const QString &nøkkel) const {
    const QVariant v = verdi(nøkkel);
    if (v.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> Lager::data(const QString &nøkkel) const {
    const QVariant v = verdi(nøkkel);
    if (v.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantList> Lager::liste(const QString &nøkkel) const {
    const QVariant v = verdi(nøkkel);
    if (v.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    return v.toList();
}

QStringList Lager::nøklar() const {
    if (m_lesingFeila)
        return m_sistLest.keys();
    return m_innstillingar ? m_innstillingar->allKeys() : QStringList();
}

QVariantMap Lager::råVerdiar() const {
    QVariantMap verdiar;
    for (const QString &nøkkel : m_innstillingar->allKeys())
        verdiar.insert(nøkkel, m_innstillingar->value(nøkkel));
    return verdiar;
}

void Lager::nullstillFeil() {
    // QSettings keeps its first error for good. A fresh object, which shares the file's cache
    // with the old one, judges the next write on its own.
    if (m_innstillingar->status() != QSettings::NoError)
        m_innstillingar = std::make_unique<QSettings>(m_filsti, QSettings::IniFormat);
}

bool Lager::endre(const std::function<QStringList(QSettings &)> &endring) {
    if (!m_innstillingar)
        return false;
    // QSettings lost what it knew in a failed read; writing now would write over the file
    // with only this change in it.
    if (m_lesingFeila && !lesPaaNytt())
        return false;
    Lagerrydding::fjernDaudLås(m_filsti);
    nullstillFeil();
    const QVariantMap før = råVerdiar();
    QStringList endraNøklar = endring(*m_innstillingar);
    m_innstillingar->sync();
    if (m_innstillingar->status() != QSettings::NoError) {
        // The change did not reach the file: take it back in memory, where QSettings keeps it
        // as pending for the next write.
        for (const QString &nøkkel : m_innstillingar->allKeys()) {
            if (!før.contains(nøkkel))
                m_innstillingar->remove(nøkkel);
        }
        for (auto it = før.cbegin(); it != før.cend(); ++it)
            m_innstillingar->setValue(it.key(), it.value());
        return false;
    }
    // Writing read the file again, so another process's writes since it was last read are in
    // the store now too; they are reported here, since lesPaaNytt() will no longer see them.
    harLese(råVerdiar(), endraNøklar);
    return true;
}

bool Lager::set(const QString &nøkkel, const QVariant &verdi) {
    return skrivFleire({{nøkkel, verdi}});
}

bool Lager::fjern(const QString &nøkkel) {
    return endre([&](QSettings &innstillingar) {
        innstillingar.remove(nøkkel);
        return QStringList{nøkkel};
    });
}

bool Lager::skrivFleire(const QVariantMap &verdiar, bool fjernAlleFørst) {
    return endre([&](QSettings &innstillingar) {
        QStringList endraNøklar;
        if (fjernAlleFørst) {
            endraNøklar = innstillingar.allKeys();
            innstillingar.clear();
        }
        for (auto it = verdiar.cbegin(); it != verdiar.cend(); ++it) {
            innstillingar.setValue(it.key(), tilLagring(it.value()));
            if (!endraNøklar.contains(it.key()))
                endraNøklar.append(it.key());
        }
        return endraNøklar;
    });
}

void Lager::lesingFeila() {
    // Out of file descriptors, say: an empty store here would show as an empty week.
    m_lesingFeila = true;
    m_nyttForsøk.start();
}

bool Lager::lesPaaNytt() {
    if (!m_innstillingar)
        return false;
    nullstillFeil();
    // QSettings forgets what it had read when a read fails, and reads the file again only once
    // the file has changed. So it is given the file only when the file can be opened now.
    if (!kanLesast(m_filsti)) {
        lesingFeila();
        return false;
    }
    if (m_tapt && filmerke(m_filsti) == m_sistLestMerke) {
        // QSettings lost the file in a read that failed anyway, and the file is as it was:
        // what it held is put back, and written back unchanged.
        for (auto it = m_sistLest.cbegin(); it != m_sistLest.cend(); ++it)
            m_innstillingar->setValue(it.key(), it.value());
    }
    m_innstillingar->sync();
    if (m_innstillingar->status() != QSettings::NoError) {
        m_tapt = true;
        lesingFeila();
        return false;
    }
    m_tapt = false;
    m_lesingFeila = false;
    m_nyttForsøk.stop();
    harLese(råVerdiar(), {});
    return true;
}

void Lager::harLese(const QVariantMap &no, QStringList endraNøklar) {
    for (const QVariantMap &side : {m_sistLest, no}) {
        for (auto it = side.cbegin(); it != side.cend(); ++it) {
            if (!endraNøklar.contains(it.key()) && m_sistLest.value(it.key()) != no.value(it.key()))
                endraNøklar.append(it.key());
        }
    }
    m_sistLest = no;
    m_sistLestMerke = filmerke(m_filsti);
    for (const QString &nøkkel : std::as_const(endraNøklar))
        emit endra(nøkkel);
}

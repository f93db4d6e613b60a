// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lager.h"

#include "Iniskrivar.h"
#include "Lagerrydding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
Lager::Filmerke filmerke(const QString &filsti) {
    const QFileInfo fil(filsti);
    return {fil.size(), fil.lastModified()};
}

// The store's lock, shared by every process that writes the file: an flock on `filsti`.lock,
// which the kernel lets go when its holder dies, so a killed writer never holds up the next.
// The lock file stays; it holds nothing.
class Skrivelås {
public:
    explicit Skrivelås(const QString &filsti)
        : m_fd(::open(QFile::encodeName(filsti + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_fd < 0)
            return;
        int svar;
        do {
            svar = ::flock(m_fd, LOCK_EX);
        } while (svar != 0 && errno == EINTR);
        if (svar != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Skrivelås() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Skrivelås(const Skrivelås &) = delete;
    Skrivelås &operator=(const Skrivelås &) = delete;

    bool halden() const { return m_fd >= 0; }

private:
    int m_fd;
};

// `innhald` in place of the file, whole or not at all: a temporary copy beside it, on disk
// before it is renamed over the file, and modified later than `etter`, the time of the file it
// replaces. QSettings, in this process and others, takes a file of the same size and the same
// modification time to the millisecond for the one it read before, so two writes within a
// millisecond would leave its readers on the first.
bool skrivFil(const QString &filsti, const QByteArray &innhald, const QDateTime &etter) {
    QSaveFile fil(filsti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhald) != innhald.size() || !fil.flush())
        return false;
    if (etter.isValid() && fil.fileTime(QFileDevice::FileModificationTime) <= etter &&
        !fil.setFileTime(etter.addMSecs(1), QFileDevice::FileModificationTime))
        return false;
    return fil.commit();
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
    if (innstillingar->status() != QSettings::NoError)
        return;
    m_innstillingar = std::move(innstillingar);
    m_nyttForsøk.setSingleShot(true);
    m_nyttForsøk.setInterval(nyttForsøkMs);
    connect(&m_nyttForsøk, &QTimer::timeout, this, &Lager::lesPaaNytt);
    bool ny = false;
    m_innhald = delt(filsti, ny);
    if ((ny || filaErEndra()) && !lesFila())
        lesingFeila();
    m_meldt = m_innhald->verdiar;
}

std::shared_ptr<Lager::Innhald> Lager::delt(const QString &filsti, bool &ny) {
    static QHash<QString, std::weak_ptr<Innhald>> alle;
    const QString nøkkel = QFileInfo(filsti).absoluteFilePath();
    std::shared_ptr<Innhald> innhald = alle.value(nøkkel).lock();
    ny = !innhald;
    if (ny) {
        alle.removeIf([](const auto &par) { return par.value().expired(); });
        innhald = std::make_shared<Innhald>();
        alle.insert(nøkkel, innhald);
    }
    return innhald;
}

Lager::~Lager() = default;

QString Lager::gruppeSti() {
    return lagermappe() + QStringLiteral("/group.durmo.ini");
}

QString Lager::standardSti() {
    return lagermappe() + QStringLiteral("/durmo.ini");
}

bool Lager::har(const QString &nøkkel) const {
    return m_innhald && m_innhald->verdiar.contains(nøkkel);
}

QVariant Lager::verdi(const QString &nøkkel) const {
    return m_innhald ? fraLagring(m_innhald->verdiar.value(nøkkel)) : QVariant();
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
    return m_innhald ? m_innhald->verdiar.keys() : QStringList();
}

void Lager::nullstillFeil() {
    // QSettings keeps its first error for good. A fresh object, which shares the file's cache
    // with the old one, judges the next read on its own.
    if (m_innstillingar->status() != QSettings::NoError)
        m_innstillingar = std::make_unique<QSettings>(m_filsti, QSettings::IniFormat);
}

bool Lager::lesFila() {
    nullstillFeil();
    // QSettings forgets what it had read when a read fails, and reads the file again only once
    // the file has changed. So it is given the file only when the file can be opened now.
    if (!kanLesast(m_filsti))
        return false;
    // Taken before the read: a write that comes during it shows as a change next time.
    const Filmerke merke = filmerke(m_filsti);
    m_innstillingar->sync();
    if (m_innstillingar->status() != QSettings::NoError)
        return false;
    QVariantMap verdiar;
    for (const QString &nøkkel : m_innstillingar->allKeys())
        verdiar.insert(nøkkel, m_innstillingar->value(nøkkel));
    *m_innhald = {verdiar, merke};
    return true;
}

bool Lager::filaErEndra() const {
    return filmerke(m_filsti) != m_innhald->merke;
}

bool Lager::endre(const std::function<QStringList(QVariantMap &)> &endring) {
    if (!m_innstillingar)
        return false;
    QStringList endraNøklar;
    {
        const Skrivelås lås(m_filsti);
        if (!lås.halden())
            return false;
        // What another process wrote since the last read is the ground the change is made on.
        const Filmerke før = filmerke(m_filsti);
        if ((m_lesingFeila || før != m_innhald->merke) && !lesFila()) {
            lesingFeila();
            return false;
        }
        QVariantMap verdiar = m_innhald->verdiar;
        endraNøklar = endring(verdiar);
        // A write that changes nothing leaves the file, and those who watch it, alone.
        if (verdiar != m_innhald->verdiar) {
            if (!skrivFil(m_filsti, Iniskrivar::tekst(verdiar), før.second))
                return false;
            *m_innhald = {verdiar, filmerke(m_filsti)};
        }
    }
    m_lesingFeila = false;
    m_nyttForsøk.stop();
    // Another process's writes read on the way are reported here with this write's keys.
    meld(endraNøklar);
    return true;
}

bool Lager::set(const QString &nøkkel, const QVariant &verdi) {
    return skrivFleire({{nøkkel, verdi}});
}

bool Lager::fjern(const QString &nøkkel) {
    return endre([&](QVariantMap &verdiar) {
        // As in QSettings, a key goes with the keys under it.
        const QString k = Iniskrivar::normalisertNøkkel(nøkkel);
        const QString under = k + u'/';
        verdiar.remove(k);
        for (auto it = verdiar.lowerBound(under);
             it != verdiar.end() && it.key().startsWith(under);)
            it = verdiar.erase(it);
        return QStringList{nøkkel};
    });
}

bool Lager::skrivFleire(const QVariantMap &nye, bool fjernAlleFørst) {
    return endre([&](QVariantMap &verdiar) {
        QStringList endraNøklar;
        if (fjernAlleFørst) {
            endraNøklar = verdiar.keys();
            verdiar.clear();
        }
        for (auto it = nye.cbegin(); it != nye.cend(); ++it) {
            const QString nøkkel = Iniskrivar::normalisertNøkkel(it.key());
            if (nøkkel.isEmpty())
                continue;
            verdiar.insert(nøkkel, tilLagring(it.value()));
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
    // Unchanged since this process last wrote or read it, the file is not read: that also
    // keeps the values of this process's own writes as written, where a read gives texts.
    if ((m_lesingFeila || filaErEndra()) && !lesFila()) {
        lesingFeila();
        return false;
    }
    m_lesingFeila = false;
    m_nyttForsøk.stop();
    meld({});
    return true;
}

void Lager::meld(QStringList endraNøklar) {
    const QVariantMap &no = m_innhald->verdiar;
    for (const QVariantMap &side : {m_meldt, no}) {
        for (auto it = side.cbegin(); it != side.cend(); ++it) {
            if (!endraNøklar.contains(it.key()) && m_meldt.value(it.key()) != no.value(it.key()))
                endraNøklar.append(it.key());
        }
    }
    m_meldt = no;
    for (const QString &nøkkel : std::as_const(endraNøklar))
        emit endra(nøkkel);
}

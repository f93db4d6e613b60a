// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skylager.h"

#include "Logg.h"
#include "Oppdatertfil.h"
#include "Vanlegfil.h"
#include "model/Tidskjelde.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// How far ahead of this machine's clock another device's stamp may be before it is noted.
constexpr qint64 framtidMs = 10 * 60 * 1000;
// How long a write of this device's file that was cut off may be left before it is removed.
constexpr qint64 mellomfilSekund = 60;
// How long a device whose file is missing keeps its values in the view.
constexpr qint64 borteForGodtSekund = 24 * 3600;

// Captures the device name. Its characters exclude the dot, so temporary names with a further
// suffix after ".json" do not match, and nyEining() keeps to the same characters.
const QRegularExpression &einingsfil() {
    static const QRegularExpression uttrykk(QStringLiteral(R"(^durmo-([A-Za-z0-9_-]+)\.json$)"));
    return uttrykk;
}

// The names Syncthing, Nextcloud (old and new) and Dropbox give a conflict copy.
const QRegularExpression &konfliktkopi() {
    static const QRegularExpression uttrykk(QStringLiteral(
        R"(^durmo-([A-Za-z0-9_-]+)(?:\.sync-conflict-[^.]+| \([^)]*conflicted copy[^)]*\)|_conflict-[^.]+)\.json$)"));
    return uttrykk;
}

// What a write of this device's file is called until it is complete: a name that sync clients
// leave alone (Syncthing's own temporary files, hidden, ending in ".tmp").
QString mellomfilPrefiks(const QString &eining) {
    return QStringLiteral(".syncthing.durmo-") + eining + QStringLiteral(".json.");
}

// Each hexadecimal digit carries 4 random bits, so 16 digits give 64 bits and 8 digits give 32.
QString tilfeldig(int teikn) {
    QString ut;
    for (int i = 0; i < teikn; ++i)
        ut += QLatin1Char("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    return ut;
}
} // namespace

// Connects the watcher and the retry timer before the first lesMappa(), which also sets up the
// watches. From then on folder events lead to lesPaaNytt(), and local changes wait in m_filer
// until synkroniser() writes them.
Skylager::Skylager(QString mappe, QString eining, QString maskin, QObject *parent)
    : QObject(parent)
    , m_mappe(std::move(mappe))
    , m_eining(std::move(eining))
    , m_maskin(std::move(maskin)) {
    // This device's own writes change the folder too; only another device's change counts.
    connect(&m_vaktar, &QFileSystemWatcher::directoryChanged, this, [this](const QString &sti) {
        // Of the parent's changes only the folder coming back counts.
        if (sti != m_mappe && (!erTilgjengeleg() || m_vaktar.directories().contains(m_mappe)))
            return;
        lesPaaNytt();
    });
    connect(&m_vaktar, &QFileSystemWatcher::fileChanged, this, &Skylager::lesPaaNytt);
    // Single shot, and started only by a failed write in synkroniser(): each new failure starts it
    // again, and a success stops it.
    m_omproving.setInterval(std::chrono::seconds(30));
    m_omproving.setSingleShot(true);
    connect(&m_omproving, &QTimer::timeout, this, [this] { synkroniser(); });
    ryddMellomfiler();
    lesMappa();
}

// Does nothing when both folder and device are unchanged; otherwise it forgets the old folder
// entirely and reads the new one before telling that the folder changed.
void Skylager::byttMappe(QString mappe, QString eining) {
    if (mappe == m_mappe && eining == m_eining)
        return;
    // Old watches go first, so that a late event from the old folder is not taken for one from the
    // new. An empty list is skipped because removePaths() warns about it.
    for (const QStringList &stiar : {m_vaktar.files(), m_vaktar.directories()}) {
        if (!stiar.isEmpty())
            m_vaktar.removePaths(stiar);
    }
    m_mappe = std::move(mappe);
    m_eining = std::move(eining);
    // Changes not yet written are dropped here as well, so synkroniser() must have succeeded
    // before a switch that has to keep them. m_klokke is left alone, so later stamps still rise.
    m_filer.clear();
    m_saknaSidan.clear();
    m_kopiar.clear();
    m_lese.clear();
    m_endra = false;
    m_teken = false;
    m_omproving.stop();
    ryddMellomfiler();
    lesMappa();
    if (!m_kopiar.isEmpty())
        synkroniser();
    emit mappeBytt();
}

// The empty path is tested on its own because QDir reads it as the current folder, which exists.
bool Skylager::erTilgjengeleg() const {
    return !m_mappe.isEmpty() && QDir(m_mappe).exists();
}

QString Skylager::eigaFil() const {
    return QDir(m_mappe).filePath(QStringLiteral("durmo-") + m_eining + QStringLiteral(".json"));
}

// The random part is stored on this machine and used again, so two machines with the same host
// name still get different marks.
QString Skylager::maskinmerke() {
    const QString sti = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/durmo/maskin");
    QString tilfeldigDel;
    if (QFile fil(sti); fil.open(QIODevice::ReadOnly))
        tilfeldigDel = QString::fromLatin1(fil.readAll()).trimmed();
    if (tilfeldigDel.isEmpty()) {
        tilfeldigDel = tilfeldig(16);
        Oppdatertfil::skriv(sti, tilfeldigDel.toLatin1());
    }
    return QSysInfo::machineHostName() + QLatin1Char('/') + tilfeldigDel;
}

// Drops characters that einingsfil() would not accept: host "Min.PC" gives "minpc-" and 8 digits.
// The result is at most 32 + 1 + 8 = 41 characters.
QString Skylager::nyEining() {
    QString vert = QSysInfo::machineHostName().toLower();
    vert.remove(QRegularExpression(QStringLiteral("[^a-z0-9-]")));
    return (vert.isEmpty() ? QStringLiteral("eining") : vert.left(32)) + QLatin1Char('-') +
           tilfeldig(8);
}

std::optional<Skylager::Fil> Skylager::lesFil(const QString &sti) {
    const std::optional<QByteArray> innhald = lesInnhald(sti);
    return innhald ? tolk(sti, *innhald) : std::nullopt;
}

std::optional<QByteArray> Skylager::lesInnhald(const QString &sti) {
    auto innhald = Vanlegfil::les(sti, Einingsfil::maksFil);
    if (!innhald) {
        switch (innhald.feil()) {
        // Not logged: a sync client may remove a file between the listing and the read.
        case Vanlegfil::Feil::ingenFil:
            break;
        case Vanlegfil::Feil::ikkjeVanleg:
            Logg::linje(QStringLiteral("Skyfila er ikkje ei vanleg fil og vart hoppa over: ") +
                        sti);
            break;
        case Vanlegfil::Feil::forStor:
            Logg::linje(QStringLiteral("Skyfila er større enn %1 byte og vart hoppa over: %2")
                            .arg(Einingsfil::maksFil)
                            .arg(sti));
            break;
        case Vanlegfil::Feil::kanIkkjeLesast:
            Logg::linje(QStringLiteral("Skyfila kan ikkje lesast: ") + sti);
            break;
        }
        return std::nullopt;
    }
    return std::move(innhald).verdi();
}

// Stamps are judged against now plus ten minutes. The notes are logged even when no file comes out
// of the parsing.
std::optional<Skylager::Fil> Skylager::tolk(const QString &sti, const QByteArray &innhald) {
    QStringList merknader;
    std::optional<Fil> fil =
        Einingsfil::tolk(innhald, Tidskjelde::no().toMSecsSinceEpoch() + framtidMs, merknader);
    for (const QString &merknad : std::as_const(merknader))
        Logg::linje(QStringLiteral("Skyfila ") + sti + QStringLiteral(": ") + merknad);
    return fil;
}

// Joins two states of one file: with keys x and y in `gammal` and y and z in `ny`, x is kept, z is
// taken and y is merged. A key missing from the newer file is therefore not lost. Machine and name
// come from `ny` unless empty there.
Skylager::Fil Skylager::flett(const Fil &gammal, const Fil &ny) {
    Fil saman = ny;
    if (saman.maskin.isEmpty())
        saman.maskin = gammal.maskin;
    if (saman.namn.isEmpty())
        saman.namn = gammal.namn;
    for (auto it = gammal.verdiar.cbegin(); it != gammal.verdiar.cend(); ++it) {
        const auto nytt = ny.verdiar.constFind(it.key());
        saman.verdiar.insert(it.key(),
                             nytt == ny.verdiar.cend()
                                 ? *it
                                 : Skyverdi::slåSaman(it.key(), {{*nytt, QStringLiteral("b")},
                                                                 {*it, QStringLiteral("a")}}));
    }
    return saman;
}

void Skylager::lesPaaNytt() {
    const bool endra = lesMappa();
    // Noted before synkroniser(), which empties m_kopiar when it succeeds. Merged copies change
    // only this device's own values, which lesMappa() leaves out of its result, so they need their
    // own reason to signal.
    const bool kopiar = !m_kopiar.isEmpty();
    // A write that failed is tried again on every change in the folder.
    if (kopiar || m_endra)
        synkroniser();
    if (endra || kopiar)
        emit endraUtanfraa();
}

// Takes in the folder's files and returns whether the values of other devices changed. Without the
// folder it returns false and keeps all that was known.
bool Skylager::lesMappa() {
    if (!erTilgjengeleg())
        return false;
    if (m_maskin.isEmpty())
        m_maskin = maskinmerke();
    const QDir mappe(m_mappe);
    const QStringList namn =
        mappe.entryList({QStringLiteral("durmo-*.json")}, QDir::Files, QDir::Name);
    // Work starts from a copy of the known state, so devices whose files fail to read stay in it,
    // and m_filer still holds the old state for the comparison below.
    QHash<QString, Fil> filer = m_filer;
    QSet<QString> funne;
    QStringList kopiar;
    bool teken = false;
    for (const QString &n : namn) {
        // Tested before einingsfil(), which would also accept a name like
        // `durmo-a_conflict-1.json` and take it for a device. Copies of any device's file are
        // collected, not just of this one's.
        if (konfliktkopi().match(n).hasMatch()) {
            kopiar.append(mappe.filePath(n));
            continue;
        }
        const QRegularExpressionMatch treff = einingsfil().match(n);
        if (!treff.hasMatch())
            continue;
        const QString eining = treff.captured(1);
        // Entered before the file is read, so a file that is present but unreadable does not count
        // as missing.
        funne.insert(eining);
        // While changes wait in memory, the state there is what synkroniser() will write, so the
        // file is not read over it.
        if (eining == m_eining && m_endra)
            continue;
        const QString sti = mappe.filePath(n);
        // A file that does not read keeps what was known of its device.
        const std::optional<QByteArray> innhald = lesInnhald(sti);
        if (!innhald)
            continue;
        // An unchanged file is not taken in again.
        const QByteArray merke = QCryptographicHash::hash(*innhald, QCryptographicHash::Sha256);
        // The second test matters for a device dropped after its day of absence: its digest stays
        // in m_lese, and without the test the same file coming back would be skipped.
        if (m_lese.value(sti) == merke && filer.contains(eining))
            continue;
        if (const std::optional<Fil> fil = tolk(sti, *innhald)) {
            // Stored only after a successful parse, so a file that could not be parsed is tried
            // again at the next read.
            m_lese.insert(sti, merke);
            // This device's file carrying another machine's mark means that two machines use one
            // device name. A file without a mark does not count.
            if (eining == m_eining && !fil->maskin.isEmpty() && fil->maskin != m_maskin)
                teken = true;
            filer.insert(eining, flett(filer.value(eining), *fil));
        }
    }
    for (const QString &sti : std::as_const(kopiar)) {
        // A copy already merged stays listed until synkroniser() has written its values and
        // deleted it.
        if (m_kopiar.contains(sti))
            continue;
        if (const std::optional<Fil> kopi = lesFil(sti)) {
            Fil &eiga = filer[m_eining];
            // Only the values are taken over; the copy's machine and name must not replace this
            // device's own.
            eiga.verdiar = flett(eiga, *kopi).verdiar;
            // Only copies that could be read are listed, so synkroniser() does not delete one
            // whose values were never merged.
            m_kopiar.append(sti);
            m_endra = true;
        }
    }
    // A device whose file is missing keeps its values for a day: a sync client may be
    // replacing the file, or the device is gone for good.
    const QDateTime no = Tidskjelde::no();
    for (auto it = filer.begin(); it != filer.end();) {
        // This device is exempt, since its values in memory may not have been written yet.
        if (funne.contains(it.key()) || it.key() == m_eining) {
            m_saknaSidan.remove(it.key());
        } else if (const auto sidan = m_saknaSidan.constFind(it.key());
                   sidan == m_saknaSidan.cend()) {
            // The day runs from the first read that missed the file, and its end is noticed only
            // at a later read. At exactly 86400 seconds the values are still kept; one second more
            // drops them.
            m_saknaSidan.insert(it.key(), no);
        } else if (sidan->secsTo(no) > borteForGodtSekund) {
            m_saknaSidan.remove(it.key());
            it = filer.erase(it);
            continue;
        }
        ++it;
    }
    // Lifts the clock to the highest stamp seen, so the next stempel() is later than every value
    // read, even one from a device whose clock is ahead.
    for (const Fil &fil : std::as_const(filer)) {
        for (const Skyverdi &v : fil.verdiar)
            m_klokke = std::max(m_klokke, v.nyastStempel());
    }
    const auto andre = [this](QHash<QString, Fil> f) {
        f.remove(m_eining);
        return f;
    };
    // This device is taken out of both sides, since its own edits are not changes from outside.
    const bool endraAndre = andre(filer) != andre(m_filer);
    m_filer = filer;
    // Signalled once: m_teken stays set until byttMappe(), and synkroniser() refuses to write in
    // the meantime. m_filer is already replaced, so a receiver sees the new state.
    if (teken && !m_teken) {
        m_teken = true;
        emit einingaErTeken();
    }
    // A file rewritten in place does not change its folder, so the other devices' files are
    // watched one by one. This device's file is left out because its changes are our own.
    QStringList einingsfiler;
    for (const QString &n : namn) {
        if (const QRegularExpressionMatch treff = einingsfil().match(n);
            treff.hasMatch() && treff.captured(1) != m_eining)
            einingsfiler.append(mappe.filePath(n));
    }
    følg(einingsfiler);
    return endraAndre;
}

void Skylager::følg(const QStringList &einingsfiler) {
    // A folder that is removed drops out of the watcher; its parent tells when it is back.
    const QString forelder = QFileInfo(m_mappe).absolutePath();
    for (const QString &m : {forelder, m_mappe}) {
        if (!m_vaktar.directories().contains(m))
            m_vaktar.addPath(m);
    }
    for (const QString &sti : einingsfiler) {
        // A file replaced by a rename drops out of the watcher, so each read adds the missing ones
        // again.
        if (!m_vaktar.files().contains(sti))
            m_vaktar.addPath(sti);
    }
}

void Skylager::ryddMellomfiler() {
    if (!erTilgjengeleg())
        return;
    const QDir mappe(m_mappe);
    const QDateTime gamal = QDateTime::currentDateTime().addSecs(-mellomfilSekund);
    // Under the name of its own writes, and under the one earlier versions used.
    const QStringList mønster{mellomfilPrefiks(m_eining) + QStringLiteral("*.tmp"),
                              QStringLiteral("durmo-") + m_eining + QStringLiteral(".json.??????")};
    // Hidden files must be asked for, as the names of the temporary files begin with a dot.
    for (const QFileInfo &fil :
         mappe.entryInfoList(mønster, QDir::Files | QDir::Hidden | QDir::System)) {
        if (fil.lastModified() < gamal)
            QFile::remove(fil.filePath());
    }
}

// Gathers each device's value for the key, labelled with the device name, and lets slåSaman()
// settle on one. Nothing is returned when no device has the key.
std::optional<Skyverdi> Skylager::nyast(const QString &nøkkel) const {
    QList<std::pair<Skyverdi, QString>> verdiar;
    for (auto f = m_filer.cbegin(); f != m_filer.cend(); ++f) {
        if (const auto it = f->verdiar.constFind(nøkkel); it != f->verdiar.cend())
            verdiar.append({*it, f.key()});
    }
    if (verdiar.isEmpty())
        return std::nullopt;
    return Skyverdi::slåSaman(nøkkel, verdiar);
}

QVariantMap Skylager::alt() const {
    QSet<QString> nøklar;
    for (const Fil &fil : m_filer) {
        for (auto it = fil.verdiar.cbegin(); it != fil.verdiar.cend(); ++it)
            nøklar.insert(it.key());
    }
    QVariantMap alt;
    // nyast() can be dereferenced unchecked, since each key was just found in m_filer.
    for (const QString &nøkkel : std::as_const(nøklar))
        alt.insert(nøkkel, nyast(nøkkel)->verdi);
    return alt;
}

QVariant Skylager::verdi(const QString &nøkkel) const {
    const std::optional<Skyverdi> v = nyast(nøkkel);
    return v ? v->verdi : QVariant();
}

QStringList Skylager::einingar() const {
    QStringList namn;
    for (auto it = m_filer.cbegin(); it != m_filer.cend(); ++it) {
        if (it.key() != m_eining)
            namn.append(it->namn.isEmpty() ? it.key() : it->namn);
    }
    // Sorted because QHash gives no fixed order.
    namn.sort();
    return namn;
}

// Follows the clock but always rises: with 5000 as the highest stamp seen and the clock at 4000 it
// gives 5001, and a second call in the same millisecond gives 5002.
qint64 Skylager::stempel() {
    m_klokke = std::max(Tidskjelde::no().toMSecsSinceEpoch(), m_klokke + 1);
    return m_klokke;
}

// Changes memory only; synkroniser() does the writing. `grunnlag` is handed on with the current
// merged value, and false means that there was nothing to store. The stamp is passed as a
// function, so the clock moves only if endring() asks for one.
bool Skylager::set(const QString &nøkkel, const QVariant &verdi,
                   const std::optional<QVariant> &grunnlag) {
    const std::optional<Skyverdi> ny =
        Skyverdi::endring(nøkkel, verdi, grunnlag, nyast(nøkkel), [this] { return stempel(); });
    if (!ny)
        return false;
    m_filer[m_eining].verdiar.insert(nøkkel, *ny);
    m_endra = true;
    return true;
}

// Uses the merged value of this moment as the basis, or none when no device has the key.
bool Skylager::set(const QString &nøkkel, const QVariant &verdi) {
    const std::optional<Skyverdi> syn = nyast(nøkkel);
    return set(nøkkel, verdi, syn ? std::optional(syn->verdi) : std::nullopt);
}

// True means that nothing is left to write. A missing folder or a taken device name gives false
// without starting the timer; m_endra stays set, so the change is not forgotten.
bool Skylager::synkroniser() {
    if (!m_endra)
        return true;
    if (!erTilgjengeleg() || m_teken)
        return false;
    Fil eiga = m_filer[m_eining];
    eiga.maskin = m_maskin;
    eiga.namn = QSysInfo::machineHostName();
    if (!skrivEiga(eiga.tilJson())) {
        Logg::linje(QStringLiteral("Skyfila kunne ikkje skrivast (%1), prøver igjen: %2")
                        .arg(m_skrivefeil, eigaFil()));
        m_omproving.start();
        return false;
    }
    m_skrivefeil.clear();
    m_omproving.stop();
    m_endra = false;
    m_sistSkriven = Tidskjelde::no();
    // What the conflict copies held is in this device's file now.
    for (const QString &kopi : std::as_const(m_kopiar))
        QFile::remove(kopi);
    m_kopiar.clear();
    return true;
}

// The temporary file lies in the same folder because a rename replaces a file in one step only
// within one file system.
bool Skylager::skrivEiga(const QByteArray &innhald) {
    QTemporaryFile fil(
        QDir(m_mappe).filePath(mellomfilPrefiks(m_eining) + QStringLiteral("XXXXXX.tmp")));
    if (!fil.open()) {
        m_skrivefeil = fil.errorString();
        return false;
    }
    // QTemporaryFile makes files that only the owner can read; this opens reading to others, such
    // as a sync client run by another user.
    fil.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
    // flush() empties Qt's buffer and fsync() forces the data to disk. Both come before the
    // rename, so that a crash does not leave the real name on a half-written file.
    if (fil.write(innhald) != innhald.size() || !fil.flush() || ::fsync(fil.handle()) != 0) {
        m_skrivefeil = fil.errorString();
        return false;
    }
    // Renamed over the old file, so a reader sees either the old file or the new, whole.
    if (std::rename(QFile::encodeName(fil.fileName()).constData(),
                    QFile::encodeName(eigaFil()).constData()) != 0) {
        // std::rename() reports through errno, not through the QTemporaryFile.
        m_skrivefeil = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The temporary name is gone after the rename, so there is nothing left to remove. On the
    // earlier returns automatic removal is still on and deletes the unfinished file.
    fil.setAutoRemove(false);
    return true;
}

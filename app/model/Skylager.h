// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Einingsfil.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <optional>

// The cloud key-value store, kept in a folder that a sync client (Nextcloud, Syncthing, ...)
// keeps in step across the user's devices. Each device writes only its own file in the folder,
// "durmo-<device>.json", atomically, with every value and its stamp (Skyverdi); the store's
// view is, per key, the newest value over all the device files, a day's lessons merged lesson
// by lesson. Stamps come from a hybrid logical clock: the wall clock, but always later than any
// stamp seen, so an edit made after another wins over it even when that device's clock is
// ahead. Values keep their types: texts, whole and decimal numbers, booleans, binary data, and
// lists and maps of those.
//
// A sync client replaces a file by renaming over it, by deleting it and renaming, by writing
// in place, or by moving it to a versions folder first. So a device file that is missing or
// does not read (half synced, damaged) keeps that device's last good values in the view until
// it reads again, or until it has been gone for a day; and a file read again only adds to what
// was known of its device. Conflict copies made by Syncthing, Nextcloud or Dropbox are merged
// into this device's file and removed.
//
// Another device's file is outside input: only regular files up to a bound are read, without
// blocking; values that do not read or are too large are left out (Einingsfil). The folder's parent
// is watched too, so a folder removed and made again is followed, and every device file found is
// watched, so one first seen half written is read again once it is complete. A write that fails (a
// read-only folder) is tried again on the next change in the folder and on a timer.
class Skylager : public QObject {
    Q_OBJECT
public:
    // `maskin` tells this machine from another that writes under the same device id (a copied
    // configuration folder); empty for maskinmerke(), taken once the store has a folder.
    Skylager(QString mappe, QString eining, QString maskin = QString(), QObject *parent = nullptr);

    // Moves the store to another folder (none for an empty one) as device `eining`: the old
    // folder is no longer watched, and what the new one holds is read without being reported
    // as a change. What was set but not yet written belongs to the old folder and is dropped.
    void byttMappe(QString mappe, QString eining);

    // Whether the folder is there; without it the store is not available.
    bool erTilgjengeleg() const;
    QString mappe() const { return m_mappe; }
    QString eining() const { return m_eining; }
    QString eigaFil() const;

    // The newest value of every key over all device files.
    QVariantMap alt() const;
    // The view's value of one key; invalid when no device has it.
    QVariant verdi(const QString &nøkkel) const;
    // Sets this device's value of a key, as an edit of `grunnlag`: the local value when it last
    // agreed with this store (none when it never did). Only what changed since gets a fresh
    // stamp, so a newer change of another device is not overwritten with an older value. A
    // value equal to the view's is left alone. Written by synkroniser; true when something
    // was set.
    bool set(const QString &nøkkel, const QVariant &verdi, const std::optional<QVariant> &grunnlag);
    // Sets a value as an edit of the view's value.
    bool set(const QString &nøkkel, const QVariant &verdi);
    // Writes this device's file when something was set; false when it could not be written,
    // or while another machine writes under this device's id. A failed write is tried again.
    bool synkroniser();
    // Why the last write failed; empty after one that succeeded.
    QString skrivefeil() const { return m_skrivefeil; }
    // How long after a failed write it is tried again.
    void settOmproving(std::chrono::milliseconds tid) { m_omproving.setInterval(tid); }
    // Reads the folder again; what the watcher does by itself on every change in it.
    void lesPaaNytt();

    // When this device's file was last written, and the names of the other devices whose
    // files are in the view.
    QDateTime sistSkriven() const { return m_sistSkriven; }
    QStringList einingar() const;

    // This machine's mark: its host name and a random part, made once and kept in the
    // program's data folder.
    static QString maskinmerke();
    // A new device id: this machine's host name and a random part.
    static QString nyEining();

signals:
    // Another device's file changed in the folder.
    void endraUtanfraa();
    // The store moved to another folder (byttMappe).
    void mappeBytt();
    // This device's file in the folder was written by another machine: this device needs an
    // id of its own.
    void einingaErTeken();

private:
    using Fil = Einingsfil;

    std::optional<Skyverdi> nyast(const QString &nøkkel) const;
    // Reads the device files again; true when another device's changed.
    bool lesMappa();
    void følg(const QStringList &einingsfiler);
    static std::optional<Fil> lesFil(const QString &sti);
    // The content of a file from the folder when it is a regular file within the bound.
    static std::optional<QByteArray> lesInnhald(const QString &sti);
    static std::optional<Fil> tolk(const QString &sti, const QByteArray &innhald);
    // Removes what is left of this device's own writes that were cut off.
    void ryddMellomfiler();
    bool skrivEiga(const QByteArray &innhald);
    // What is known of a device after reading its file again: for each key the newer entry.
    static Fil flett(const Fil &gammal, const Fil &ny);
    // A fresh stamp: now, and later than every stamp seen.
    qint64 stempel();

    QString m_mappe;
    QString m_eining;
    QString m_maskin;
    // Every device's file as last read, this device's with what is set but not yet written.
    QHash<QString, Fil> m_filer;
    // Since when each device's file has been missing from the folder.
    QHash<QString, QDateTime> m_saknaSidan;
    // Conflict copies merged into this device's file, removed once it is written.
    QStringList m_kopiar;
    bool m_endra = false;
    bool m_teken = false;
    qint64 m_klokke = 0;
    QDateTime m_sistSkriven;
    QString m_skrivefeil;
    // The content last read of each device file, so an unchanged file is not read again.
    QHash<QString, QByteArray> m_lese;
    QFileSystemWatcher m_vaktar;
    QTimer m_omproving;
};

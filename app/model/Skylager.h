// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QVariant>

// The cloud key-value store, kept in a folder that a sync client (Nextcloud, Syncthing, ...)
// keeps in step across the user's devices. Each device writes only its own file in the folder,
// "durmo-<device>.json", atomically, with every value and the time it was set; the store's
// view is, per key, the newest value over all the device files (on equal times the larger
// device id wins). So two devices writing at once never lose a key and never leave a sync
// conflict behind. Values keep their types: texts, whole and decimal numbers, booleans, binary
// data, and lists and maps of those. A device file that does not read (half synced, damaged)
// is left out of the view until it reads again.
class Skylager : public QObject {
    Q_OBJECT
public:
    Skylager(QString mappe, QString eining, QObject *parent = nullptr);

    // Moves the store to another folder (none for an empty one) as device `eining`: the old
    // folder is no longer watched, and what the new one holds is read without being reported
    // as a change. What was set but not yet written belongs to the old folder and is dropped.
    void byttMappe(QString mappe, QString eining);

    // Whether the folder is there; without it the store is not available.
    bool erTilgjengeleg() const;
    QString mappe() const { return m_mappe; }
    QString eigaFil() const;

    // The newest value of every key over all device files.
    QVariantMap alt() const;
    // Sets a value in this device's file (written by synkroniser). A value equal to the view's
    // is left alone, so copying a store that did not change adds nothing newer.
    void set(const QString &nøkkel, const QVariant &verdi);
    // Writes this device's file when something was set; false when it could not be written.
    bool synkroniser();

    // The typed JSON form of a value; no value for a type the store does not keep.
    static std::optional<QJsonValue> tilJson(const QVariant &verdi);
    static std::optional<QVariant> fraJson(const QJsonValue &json);

signals:
    // Another device's file changed in the folder.
    void endraUtanfraa();
    // The store moved to another folder (byttMappe).
    void mappeBytt();

private:
    struct Oppføring {
        QVariant verdi;
        qint64 tid = 0;
        friend bool operator==(const Oppføring &, const Oppføring &) = default;
    };
    using Fil = QHash<QString, Oppføring>;

    // Whether an entry set by device einingA wins over one set by einingB: the later, and on
    // equal times the larger device id.
    static bool vinn(const Oppføring &a, const QString &einingA, const Oppføring &b,
                     const QString &einingB);
    // The view's value of one key; invalid when no device has it.
    QVariant nyast(const QString &nøkkel) const;
    // Reads the device files again; true when another device's changed.
    bool lesMappa();
    void følg();
    static std::optional<Fil> lesFil(const QString &sti);

    QString m_mappe;
    QString m_eining;
    // Every device's file as last read, this device's with what is set but not yet written.
    QHash<QString, Fil> m_filer;
    bool m_endra = false;
    QFileSystemWatcher m_vaktar;
};

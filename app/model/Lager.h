// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QPair>
#include <QSettings>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// A key-value settings store in one INI file, with typed values that come back exactly as
// written: booleans, integers, texts, binary data and lists of those. Lists keep their shape
// (an empty list is present and empty, a one-item list is still a list), which QSettings
// alone does not do.
//
// QSettings reads the file; the store writes it itself (Iniskrivar), in the text QSettings
// writes, as a temporary copy that reaches the disk before it is renamed over the file, under
// an flock on `<file>.lock` that every process writing the file takes. Each write is made on
// what the file holds then, so writes of other processes are kept.
//
// A store whose file cannot be opened is unavailable: reads find nothing and writes do
// nothing and report failure.
//
// `endra` is emitted for every key that a write of this object changed, and for every key that
// another writer of the file changed, after lesPaaNytt() or with this object's next write,
// whichever reads the file first.
class Lager : public QObject {
    Q_OBJECT
public:
    // A file's size and modification time.
    using Filmerke = QPair<qint64, QDateTime>;

    explicit Lager(const QString &filsti, QObject *parent = nullptr);
    ~Lager() override;

    // The files of the group store "group.durmo" (timetable, hidden lessons) and of the
    // program's own standard store, both under $XDG_CONFIG_HOME/durmo.
    static QString gruppeSti();
    static QString standardSti();

    bool erOpen() const { return m_innstillingar != nullptr; }
    QString filsti() const { return m_filsti; }

    bool har(const QString &nøkkel) const;
    // The value as written: QVariantList for lists, QByteArray for data; invalid when absent.
    QVariant verdi(const QString &nøkkel) const;
    bool boolVerdi(const QString &nøkkel) const;
    std::optional<QString> tekst(const QString &nøkkel) const;
    std::optional<QByteArray> data(const QString &nøkkel) const;
    std::optional<QVariantList> liste(const QString &nøkkel) const;
    QStringList nøklar() const;

    // Each write reaches the file before it returns; false when it did not, and then nothing
    // changed, in the file or in what this object reads.
    bool set(const QString &nøkkel, const QVariant &verdi);
    bool fjern(const QString &nøkkel);
    // Writes several keys in one go, optionally after removing every key: either all of
    // it reaches the file or the call reports failure.
    bool skrivFleire(const QVariantMap &verdiar, bool fjernAlleFørst = false);

    // Reads the file again after another process wrote it, and reports each key whose value
    // differs from what this object last knew. A read that fails (the file cannot be opened
    // for a moment) changes nothing this object reads or reports and returns false; the store
    // then tries again by itself, and a write first reads the file again or fails.
    bool lesPaaNytt();

signals:
    void endra(const QString &nokkel);

private:
    // What the file held at the last read or write in this process that worked, in stored
    // form. Every store of the process on the same file shares it, as QSettings shares what it
    // read, so each reads what another wrote at once. All reads come from here. Stores live
    // in the main thread.
    struct Innhald {
        QVariantMap verdiar;
        Filmerke merke;
    };
    // The shared content for `filsti`; `ny` tells whether it was made now and is still empty.
    static std::shared_ptr<Innhald> delt(const QString &filsti, bool &ny);

    // Makes `endring` (which gives the keys it changed) on what the file holds and writes the
    // result to the file, under the store's lock; nothing changes when it could not be written.
    bool endre(const std::function<QStringList(QVariantMap &)> &endring);
    void nullstillFeil();
    void lesingFeila();
    // Reads the file, through QSettings, into the shared content; false when it cannot be read.
    bool lesFila();
    bool filaErEndra() const;
    // Reports `endraNøklar` and every key whose value differs from what was last reported.
    void meld(QStringList endraNøklar);

    QString m_filsti;
    // Reads the file when it has changed. The store writes the file itself.
    std::unique_ptr<QSettings> m_innstillingar;
    std::shared_ptr<Innhald> m_innhald;
    // What this object has reported through `endra`: the content at its last write or read.
    QVariantMap m_meldt;
    bool m_lesingFeila = false;
    QTimer m_nyttForsøk;
};

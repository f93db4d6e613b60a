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
// A store whose file cannot be opened is unavailable: reads find nothing and writes do
// nothing and report failure.
//
// `endra` is emitted for every key that a write of this object changed, and for every key that
// another writer of the file changed, after lesPaaNytt() or with this object's next write,
// whichever reads the file first.
class Lager : public QObject {
    Q_OBJECT
public:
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
    // Makes `endring` (which gives the keys it changed) and writes it to the file, or takes it
    // back in memory when it could not be written.
    bool endre(const std::function<QStringList(QSettings &)> &endring);
    void nullstillFeil();
    void lesingFeila();
    // Takes `no` as what the file holds, and reports `endraNøklar` and every key that differs
    // from what was last read.
    void harLese(const QVariantMap &no, QStringList endraNøklar);
    QVariantMap råVerdiar() const;
    // The stored form of a key as this object knows it.
    QVariant råVerdi(const QString &nøkkel) const;

    QString m_filsti;
    std::unique_ptr<QSettings> m_innstillingar;
    // What the file held at the last read or write that worked, in stored form. While the last
    // read failed, QSettings has lost it and reads come from here.
    QVariantMap m_sistLest;
    bool m_lesingFeila = false;
    // A read that failed inside QSettings has emptied what QSettings had read of the file.
    bool m_tapt = false;
    // The file's size and modification time at that read or write.
    QPair<qint64, QDateTime> m_sistLestMerke;
    QTimer m_nyttForsøk;
};

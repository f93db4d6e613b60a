// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A GNOME Shell search provider (org.gnome.Shell.SearchProvider2): the search terms, joined
// again with spaces, that ask one of the two questions give one result, whose name is the
// answer as of now. Activating it or the search asks for the window.
class Sokjetilbydar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    // The most ids one GetResultMetas call is answered for; the shell asks for a screenful.
    static constexpr qsizetype maksIdPerKall = 100;

    explicit Sokjetilbydar(QObject *parent = nullptr);

public slots:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

signals:
    void opneVindauge();
};

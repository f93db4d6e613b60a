// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QVariantMap>

// One action a KRunner match offers: (id, text, icon name).
struct KRunnerHandling {
    QString id;
    QString tekst;
    QString ikon;
};

// One KRunner match: (id, text, icon name, type, relevance, properties).
struct KRunnerTreff {
    QString id;
    QString tekst;
    QString ikon;
    int type = 0;
    double relevans = 0;
    QVariantMap eigenskapar;
};

QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerHandling &handling);
const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerHandling &handling);
QDBusArgument &operator<<(QDBusArgument &argument, const KRunnerTreff &treff);
const QDBusArgument &operator>>(const QDBusArgument &argument, KRunnerTreff &treff);

Q_DECLARE_METATYPE(KRunnerHandling)
Q_DECLARE_METATYPE(KRunnerTreff)

// A KRunner D-Bus runner (org.kde.krunner1): a query that asks one of the two questions gets
// one match whose text is the answer as of now; running it asks for the window.
class KRunnerSvar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    // KRunner's match types: the whole question asked, or only its beginning typed so far.
    static constexpr int heiltTreff = 100;
    static constexpr int mogelegTreff = 30;

    explicit KRunnerSvar(QObject *parent = nullptr);

public slots:
    QList<KRunnerHandling> Actions();
    QList<KRunnerTreff> Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);
    void Teardown();

signals:
    void opneVindauge();
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class Tenester;

// The open window on the session bus: `durmo vis DAG` and a clicked reminder ask it to show a
// weekday and come to the front, instead of opening a second window.
class Vindaugsteneste : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "no.durmo.Durmo.Vindauge")
public:
    explicit Vindaugsteneste(Tenester &tenester, QObject *parent = nullptr);

    // Takes the window's bus name unless another window has it.
    void registrer(QDBusConnection buss);
    // Asks an open window to show `dag` (empty: the day it shows); false when none answers.
    static bool sendTilOpeVindauge(QDBusConnection buss, const QString &dag);
    // That request, for a caller that waits for the answer its own way. It never starts a
    // window: without one it fails.
    static QDBusMessage visKall(const QString &dag);

public slots:
    // An empty or unknown day only brings the window to the front.
    void Vis(const QString &dag);

private:
    Tenester &m_tenester;
};

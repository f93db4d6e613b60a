// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class Lager;

// Keeps a store in step with writes by other processes (the command line while the window is
// open): watches the store's file and its folder, and a moment after the last change has
// settled, has the store read the file again, which reports the keys that changed.
class Lagervaktar : public QObject {
    Q_OBJECT
public:
    // How long the file must stay quiet before it is read: a write is a temporary file and a
    // rename, each seen on its own.
    static constexpr int roMs = 100;

    explicit Lagervaktar(Lager &lager, QObject *parent = nullptr);

private:
    void følgFila();

    Lager &m_lager;
    QFileSystemWatcher m_vaktar;
    QTimer m_ro;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lagervaktar.h"

#include "Lager.h"

#include <QFileInfo>

Lagervaktar::Lagervaktar(Lager &lager, QObject *parent)
    : QObject(parent)
    , m_lager(lager) {
    m_ro.setSingleShot(true);
    m_ro.setInterval(roMs);
    connect(&m_ro, &QTimer::timeout, this, [this] {
        følgFila();
        m_lager.lesPaaNytt();
    });
    connect(&m_vaktar, &QFileSystemWatcher::fileChanged, &m_ro, qOverload<>(&QTimer::start));
    connect(&m_vaktar, &QFileSystemWatcher::directoryChanged, &m_ro, qOverload<>(&QTimer::start));
    m_vaktar.addPath(QFileInfo(lager.filsti()).absolutePath());
    følgFila();
}

// A write that renames a new file over the old one ends the watch on the file, so it is taken
// up again after each change; the folder's watch sees the file come back.
void Lagervaktar::følgFila() {
    if (!m_vaktar.files().contains(m_lager.filsti()) && QFileInfo::exists(m_lager.filsti()))
        m_vaktar.addPath(m_lager.filsti());
}

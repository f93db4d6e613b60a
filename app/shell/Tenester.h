// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokkeklient.h"
#include "edit/paaminning/Varslingssenter.h"
#include "grimbrekk/Nettverk.h"
#include "menu/untis/UntisKlient.h"
#include "menu/untis/WebUntisOppdatering.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Lagervaktar.h"
#include "model/SkjulteFagMirror.h"
#include "model/Skylager.h"
#include "sync/KvadiCloudSync.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The services one process shares: the group and standard stores, the typed settings of the
// standard store, the hidden-lesson list, the
// network thread, the way to the WebUntis server, the WebUntis refresh, the notification
// service, the settings mirror and the way to the watch channel. main() builds one and hands it to
// the screens; tests build as many as they need, each on the store files of its own XDG folder.
class Tenester : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The notification service the reminder screen hands its requests to.
    Q_PROPERTY(Varslingssenter *varslingssenter READ varslingssenterPeikar CONSTANT)
public:
    // The stores at their files under $XDG_CONFIG_HOME/durmo.
    explicit Tenester(QObject *parent = nullptr);
    ~Tenester() override;

    Lager &gruppe() { return m_gruppe; }
    Lager &standard() { return m_standard; }
    Innstillingar &innstillingar() { return m_innstillingar; }
    SkjulteFagMirror &skjulte() { return m_skjulte; }
    UntisKlient &untis() { return m_untis; }
    WebUntisOppdatering &oppdatering() { return m_oppdatering; }
    Varslingssenter &varslingssenter() { return m_varslingssenter; }
    // The cloud store in the chosen sync folder and the mirror between it and the group store,
    // which the background service runs (startSpegelen).
    Skylager &sky() { return m_sky; }
    KvadiCloudSync &spegel() { return m_spegel; }
    Varslingssenter *varslingssenterPeikar() { return &m_varslingssenter; }
    // The way to the watch channel of the background service, for the watch screen and the
    // day pages.
    Klokkeklient &klokke() { return m_klokke; }

    // Follows what other processes write to the two store files, so the screens show it too.
    // The window does this; a command that runs and ends does not need to.
    void følgLagerfilene();
    // Starts the settings mirror on the chosen sync folder and moves it whenever the folder
    // setting changes. Only one process per device may write the device's file in the folder,
    // so the background service alone does this, once, with the store files followed.
    void startSpegelen();
    // Makes this object the singleton "Tenester" of the QML module Durmo.
    void registrerForQml();

    // The page the window opens on when it is not today's (`durmo vis DAG`).
    std::optional<int> startside() const { return m_startside; }
    void setStartside(int side) { m_startside = side; }

signals:
    // Show page `side` (none for -1) and bring the window to the front.
    void visSide(int side);

private:
    void følgSkymappa();

    Lager m_gruppe;
    Lager m_standard;
    Innstillingar m_innstillingar;
    SkjulteFagMirror m_skjulte;
    UntisKlient m_untis;
    WebUntisOppdatering m_oppdatering;
    Varslingssenter m_varslingssenter;
    Skylager m_sky;
    KvadiCloudSync m_spegel;
    Klokkeklient m_klokke;
    std::optional<int> m_startside;
    std::unique_ptr<Lagervaktar> m_gruppevaktar;
    std::unique_ptr<Lagervaktar> m_standardvaktar;
    // Last, so its thread stops first: answers still in flight then reach a refresh that exists.
    Nettverk m_nettverk;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FyrsteBilete.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

void meldFyrsteBilete(QQmlApplicationEngine &motor) {
    QObject::connect(&motor, &QQmlApplicationEngine::objectCreated, [](QObject *objekt) {
        auto *vindauge = qobject_cast<QQuickWindow *>(objekt);
        if (!vindauge)
            return;
        auto meldt = std::make_shared<std::atomic_bool>(false);
        QObject::connect(
            vindauge, &QQuickWindow::frameSwapped, vindauge,
            [meldt] {
                if (meldt->exchange(true))
                    return;
                timespec no{};
                clock_gettime(CLOCK_REALTIME, &no);
                std::printf("fyrste-bilete %lld\n",
                            (long long)no.tv_sec * 1000000 + no.tv_nsec / 1000);
                std::fflush(stdout);
            },
            Qt::DirectConnection);
    });
}

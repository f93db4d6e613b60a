// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FyrsteBilete.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <link.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

// Prints start-up measurements to stdout as one-line records. meldFyrsteBilete() waits for the
// engine to create a window and then for that window's first swapped frame, while merkFase()
// reports at once wherever it is called. Both take their time from the same wall clock, so the
// records can be compared, and both flush so that a reader on a pipe gets them promptly.
long long klokkaMikro() {
    timespec no{};
    clock_gettime(CLOCK_REALTIME, &no);
    return (long long)no.tv_sec * 1000000 + no.tv_nsec / 1000;
}

// VmRSS of this process in kB, or -1.
long residentKb() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char linje[256];
    long kb = -1;
    while (std::fgets(linje, sizeof linje, status)) {
        if (std::strncmp(linje, "VmRSS:", 6) == 0) {
            // strtol skips the padding and stops at the unit: "VmRSS:   51200 kB" gives 51200.
            kb = std::strtol(linje + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// One "bibliotek" line per shared library mapped into the process, by file name.
void skrivBibliotek() {
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            const char *sti = info->dlpi_name;
            // The main program is listed with an empty name and is passed over.
            if (sti && *sti) {
                const char *skråstrek = std::strrchr(sti, '/');
                std::printf("bibliotek %s\n", skråstrek ? skråstrek + 1 : sti);
            }
            // A nonzero value would end the iteration early.
            return 0;
        },
        nullptr);
}

} // namespace

void meldFyrsteBilete(QQmlApplicationEngine &motor) {
    QObject::connect(&motor, &QQmlApplicationEngine::objectCreated, [](QObject *objekt) {
        auto *vindauge = qobject_cast<QQuickWindow *>(objekt);
        if (!vindauge)
            return;
        // frameSwapped comes for every frame, directly on the rendering thread; the atomic
        // exchange lets only the first one print.
        auto meldt = std::make_shared<std::atomic_bool>(false);
        QObject::connect(
            vindauge, &QQuickWindow::frameSwapped, vindauge,
            [meldt] {
                if (meldt->exchange(true))
                    return;
                std::printf("fyrste-bilete %lld\n", klokkaMikro());
                skrivBibliotek();
                std::fflush(stdout);
            },
            Qt::DirectConnection);
    });
}

void merkFase(const char *namn) {
    static const bool på = qEnvironmentVariableIsSet("DURMO_FYRSTE_BILETE");
    if (!på)
        return;
    std::printf("fase %s %lld %ld\n", namn, klokkaMikro(), residentKb());
    std::fflush(stdout);
}

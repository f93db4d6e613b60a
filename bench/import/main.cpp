// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the import of a recorded 160-period week (decode the answer, convert it into lessons,
// store them) next to a bare JSON parse of the same bytes, and next to that parse plus one
// durable write of the same bytes (a temporary file written, fdatasync'd and renamed into
// place, as every store write is). The store is an INI file in a temporary folder, written to
// disk on every store as the program's own is.
#include "Uke160.h"

#include "menu/Fagcellelagring.h"
#include "menu/untis/Timeplanimport.h"
#include "model/Lager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int rundar = 41;

// The time of one call in microseconds; negative if it failed.
double tid(const std::function<bool()> &steg) {
    QElapsedTimer klokke;
    klokke.start();
    const bool ok = steg();
    return ok ? double(klokke.nsecsElapsed()) / 1000.0 : -1.0;
}

double median(std::vector<double> tider) {
    std::sort(tider.begin(), tider.end());
    return tider[tider.size() / 2];
}

// `innhald` written to a temporary file beside `sti`, to disk, and renamed over `sti`.
bool varigSkriving(const QString &sti, const QByteArray &innhald) {
    const QByteArray mellom = QFile::encodeName(sti + QStringLiteral(".ny"));
    const int fd = ::open(mellom.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool skrive =
        ::write(fd, innhald.constData(), size_t(innhald.size())) == innhald.size() &&
        ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && skrive &&
           ::rename(mellom.constData(), QFile::encodeName(sti).constData()) == 0;
}

std::optional<Vekeplan> konverter(const QByteArray &svar) {
    const Dekoda<Timetable> veke = Uke160::dekod(svar);
    if (!veke)
        return std::nullopt;
    const Timetable::TimetableResult::TimetableData &data = veke.verdi().result.data;
    return Timeplanimport::timeplanTilFagceller(data.elementPeriods, data.elements);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray svar = Uke160::les();
    QTemporaryDir mappe;
    if (svar.isEmpty() || !mappe.isValid()) {
        std::fprintf(stderr, "Kunne ikkje lese %s eller lage ei mellombels mappe\n",
                     qPrintable(Uke160::sti()));
        return 1;
    }
    Lager gruppe(mappe.path() + QStringLiteral("/gruppe.ini"));
    const std::optional<Vekeplan> prøve = konverter(svar);
    if (!prøve) {
        std::fprintf(stderr, "Veka vart ikkje dekoda\n");
        return 1;
    }
    qsizetype fag = 0;
    for (const auto &[dag, liste] : *prøve)
        fag += liste.size();

    // The steps take turns, so that a change in the machine's load falls on all alike. Every
    // store changes the file, which a store of what it already holds would not: a conversion
    // gives each lesson a new `unik`, so the two stores of a round write different weeks.
    std::vector<double> tolking, skriving, dekoding, omforming, lagring, heile;
    const QString skrivestad = mappe.path() + QStringLiteral("/veke.json");
    for (int r = 0; r < rundar; ++r) {
        tolking.push_back(tid([&] { return !QJsonDocument::fromJson(svar).isNull(); }));
        skriving.push_back(tid([&] { return varigSkriving(skrivestad, svar); }));
        dekoding.push_back(tid([&] { return Uke160::dekod(svar).harVerdi(); }));
        omforming.push_back(tid([&] { return !konverter(svar)->empty(); }));
        lagring.push_back(tid([&] { return Fagcellelagring::lagreFagceller(gruppe, *prøve); }));
        heile.push_back(tid([&] {
            const std::optional<Vekeplan> plan = konverter(svar);
            return plan && Fagcellelagring::lagreFagceller(gruppe, *plan);
        }));
    }
    for (const auto *tider : {&tolking, &skriving, &dekoding, &omforming, &lagring, &heile}) {
        if (std::any_of(tider->cbegin(), tider->cend(), [](double t) { return t < 0; })) {
            std::fprintf(stderr, "Eit steg feila\n");
            return 1;
        }
    }
    const double berr = median(tolking);
    const double import = median(heile);

    std::printf("Veke med %lld fag, %lld byte (median av %d rundar)\n", static_cast<long long>(fag),
                static_cast<long long>(svar.size()), rundar);
    std::printf("  QJsonDocument::fromJson             %9.1f µs\n", berr);
    std::printf("    Timetable::dekod                  %9.1f µs\n", median(dekoding));
    std::printf("    dekod + timeplanTilFagceller      %9.1f µs\n", median(omforming));
    std::printf("    lagreFagceller                    %9.1f µs\n", median(lagring));
    std::printf("  dekod + omforming + lagring         %9.1f µs\n", import);
    std::printf("  forhold                             %9.2fx\n", import / berr);
    const double varig = median(skriving);
    std::printf("  ei varig skriving av dei same bytane %8.1f µs\n", varig);
    std::printf("  forhold mot tolking + varig skriving %8.2fx (mål: 1.5x)\n",
                import / (berr + varig));
    return 0;
}

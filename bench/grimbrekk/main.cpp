// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uke160.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rundar = 15;
constexpr int gongerPerRunde = 40;

// The mean time of one call over a round, in microseconds; negative if a call failed.
double runde(const std::function<bool()> &steg) {
    QElapsedTimer klokke;
    klokke.start();
    for (int i = 0; i < gongerPerRunde; ++i) {
        if (!steg())
            return -1;
    }
    return static_cast<double>(klokke.nsecsElapsed()) / 1000.0 / gongerPerRunde;
}

double median(std::vector<double> tider) {
    std::sort(tider.begin(), tider.end());
    return tider[tider.size() / 2];
}

} // namespace

// Times the decoding of a 160-period week into Timetable next to a bare JSON parse of the
// same bytes.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray svar = Uke160::les();
    if (svar.isEmpty()) {
        std::fprintf(stderr, "Kunne ikkje lese %s\n", qPrintable(Uke160::sti()));
        return 1;
    }
    const Dekoda<Timetable> prøve = Uke160::dekod(svar);
    if (!prøve) {
        std::fprintf(stderr, "Veka vart ikkje dekoda: %s\n", qPrintable(prøve.feil().tekst()));
        return 1;
    }
    const qsizetype periodar = prøve.verdi().result.data.elementPeriods.first().size();

    // The two take turns, so that a change in the machine's load falls on both alike.
    std::vector<double> tolkingar;
    std::vector<double> dekodingar;
    for (int r = 0; r < rundar; ++r) {
        tolkingar.push_back(runde([&] { return !QJsonDocument::fromJson(svar).isNull(); }));
        dekodingar.push_back(runde([&] { return Uke160::dekod(svar).harVerdi(); }));
    }
    const double berrTolking = median(tolkingar);
    const double dekoding = median(dekodingar);

    std::printf("Veke med %lld periodar, %lld byte (median av %d rundar à %d)\n",
                static_cast<long long>(periodar), static_cast<long long>(svar.size()), rundar,
                gongerPerRunde);
    std::printf("  QJsonDocument::fromJson   %9.1f µs\n", berrTolking);
    std::printf("  Timetable::dekod          %9.1f µs\n", dekoding);
    std::printf("  forhold                   %9.2fx\n", dekoding / berrTolking);
    return 0;
}

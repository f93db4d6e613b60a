// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the seven reminder sounds as WAV files (16-bit PCM, mono, 44.1 kHz) in the folder given
// as the only argument. Run by the build; every sound is computed here from a few notes, so the
// files come out the same on every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;

enum class Klang {
    // A bell: a sine with a few inharmonic partials that die away faster than the tone.
    Bjølle,
    // A soft wooden strike: the tone and its octave, short.
    Marimba,
    // A plain sine.
    Sinus,
    // A square wave, for the robot.
    Firkant,
};

struct Tone {
    double start;    // seconds from the beginning
    double lengd;    // seconds
    double frekvens; // Hz at the start
    double slutt;    // Hz at the end (the same for a steady tone)
    Klang klang;
    double styrke;
    double fall; // how fast the tone dies away, per second
};

double note(int halvtonarFraA4) {
    return 440.0 * std::pow(2.0, halvtonarFraA4 / 12.0);
}

// Semitones from A4 of some notes used below.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

double bølgje(Klang klang, double fase) {
    const double tau = 2 * std::numbers::pi;
    switch (klang) {
    case Klang::Bjølle:
        return std::sin(tau * fase) + 0.45 * std::sin(tau * fase * 2.76) +
               0.25 * std::sin(tau * fase * 5.4);
    case Klang::Marimba:
        return std::sin(tau * fase) + 0.3 * std::sin(tau * fase * 4.0);
    case Klang::Sinus:
        return std::sin(tau * fase);
    case Klang::Firkant:
        return std::fmod(fase, 1.0) < 0.5 ? 0.6 : -0.6;
    }
    return 0;
}

std::vector<double> lag(const std::vector<Tone> &tonar, double lengd) {
    std::vector<double> lyd(size_t(lengd * rate), 0.0);
    for (const Tone &t : tonar) {
        const size_t fyrste = size_t(t.start * rate);
        const size_t tal = size_t(t.lengd * rate);
        double fase = 0;
        for (size_t i = 0; i < tal && fyrste + i < lyd.size(); ++i) {
            const double s = double(i) / rate;
            const double del = double(i) / tal;
            fase += (t.frekvens + (t.slutt - t.frekvens) * del) / rate;
            // A 5 ms attack, the decay, and a 10 ms fade at the end so nothing clicks.
            const double inn = std::min(1.0, s / 0.005);
            const double ut = std::min(1.0, (t.lengd - s) / 0.01);
            lyd[fyrste + i] += t.styrke * inn * ut * std::exp(-t.fall * s) * bølgje(t.klang, fase);
        }
    }
    // The loudest sample at 70 % of full scale.
    double topp = 0;
    for (double v : lyd)
        topp = std::max(topp, std::abs(v));
    if (topp > 0)
        for (double &v : lyd)
            v *= 0.7 / topp;
    return lyd;
}

void skrivLittleEndian(std::FILE *f, uint32_t verdi, int bytar) {
    for (int i = 0; i < bytar; ++i)
        std::fputc(int((verdi >> (8 * i)) & 0xff), f);
}

bool skriv(const std::string &sti, const std::vector<double> &lyd) {
    std::FILE *f = std::fopen(sti.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t data = uint32_t(lyd.size() * 2);
    std::fputs("RIFF", f);
    skrivLittleEndian(f, 36 + data, 4);
    std::fputs("WAVEfmt ", f);
    skrivLittleEndian(f, 16, 4);       // size of the format block
    skrivLittleEndian(f, 1, 2);        // PCM
    skrivLittleEndian(f, 1, 2);        // mono
    skrivLittleEndian(f, rate, 4);     // samples per second
    skrivLittleEndian(f, rate * 2, 4); // bytes per second
    skrivLittleEndian(f, 2, 2);        // bytes per sample
    skrivLittleEndian(f, 16, 2);       // bits per sample
    std::fputs("data", f);
    skrivLittleEndian(f, data, 4);
    for (double v : lyd)
        skrivLittleEndian(f, uint32_t(uint16_t(int16_t(std::lround(v * 32767)))), 2);
    return std::fclose(f) == 0;
}

struct Lyd {
    const char *namn;
    double lengd;
    std::vector<Tone> tonar;
};

std::vector<Lyd> lydar() {
    std::vector<Lyd> ut;
    // Casino: a quick run of bright bells up two octaves, the top one left ringing.
    ut.push_back({"Casino", 0.9, {}});
    for (int i = 0; i < 6; ++i) {
        const int steg[] = {C6, E6, G6, C7, G6, C7};
        ut.back().tonar.push_back(
            {i * 0.07, i == 5 ? 0.5 : 0.2, note(steg[i]), note(steg[i]), Klang::Bjølle, 0.6, 6});
    }
    // Done: two notes falling a fifth, the second longer.
    ut.push_back({"Done",
                  0.6,
                  {{0.0, 0.18, note(G5), note(G5), Klang::Marimba, 1.0, 12},
                   {0.16, 0.44, note(C5), note(C5), Klang::Marimba, 1.0, 7}}});
    // Hello: a tone that glides up, then a short note above it.
    ut.push_back({"Hello",
                  0.65,
                  {{0.0, 0.3, note(C5), note(G5), Klang::Sinus, 0.9, 3},
                   {0.3, 0.35, note(C6), note(C6), Klang::Sinus, 0.8, 8}}});
    // Nice: a soft two-note chord struck twice.
    ut.push_back({"Nice",
                  0.7,
                  {{0.0, 0.25, note(A5), note(A5), Klang::Marimba, 0.8, 14},
                   {0.0, 0.25, note(E6), note(E6), Klang::Marimba, 0.5, 14},
                   {0.18, 0.5, note(A5), note(A5), Klang::Marimba, 0.8, 8},
                   {0.18, 0.5, note(E6), note(E6), Klang::Marimba, 0.5, 8}}});
    // Robot: square-wave blips that jump about, the last one sliding down.
    ut.push_back({"Robot", 0.75, {}});
    const int blip[] = {E5, C6, G5, E6, A5};
    for (int i = 0; i < 5; ++i)
        ut.back().tonar.push_back(
            {i * 0.09, 0.07, note(blip[i]), note(blip[i]), Klang::Firkant, 0.5, 2});
    ut.back().tonar.push_back({0.47, 0.26, note(C6), note(C5), Klang::Firkant, 0.5, 3});
    // Success: a major arpeggio up, the top note held.
    ut.push_back({"Success",
                  1.1,
                  {{0.0, 0.3, note(C5), note(C5), Klang::Bjølle, 0.7, 8},
                   {0.1, 0.3, note(E5), note(E5), Klang::Bjølle, 0.7, 8},
                   {0.2, 0.3, note(G5), note(G5), Klang::Bjølle, 0.7, 8},
                   {0.3, 0.8, note(C6), note(C6), Klang::Bjølle, 0.8, 3.5},
                   {0.3, 0.8, note(E6), note(E6), Klang::Sinus, 0.3, 3.5}}});
    // Yes: two quick notes up a fifth.
    ut.push_back({"Yes",
                  0.35,
                  {{0.0, 0.1, note(D5), note(D5), Klang::Sinus, 0.9, 10},
                   {0.09, 0.26, note(A5), note(A5), Klang::Sinus, 0.9, 10}}});
    return ut;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const Lyd &lyd : lydar()) {
        const std::string sti = std::string(argv[1]) + "/" + lyd.namn + ".wav";
        if (!skriv(sti, lag(lyd.tonar, lyd.lengd))) {
            std::fprintf(stderr, "cannot write %s\n", sti.c_str());
            return 1;
        }
    }
    return 0;
}

#pragma once

#include <QString>

// Settings of this implementation that the user may change, such as where the console
// server is. Each lives in the standard store under a key of its own and has a default.
class Innstillingar {
public:
    static inline const QString konsollAdresseNøkkel = QStringLiteral("konsollAdresse");
    static inline const QString standardKonsollAdresse = QStringLiteral("http://127.0.0.1:8765/");
    static inline const QString untisAdresseNøkkel = QStringLiteral("untisAdresse");
    static inline const QString standardUntisAdresse = QStringLiteral("https://mese.webuntis.com");

    static QString konsollAdresse();
    // The WebUntis server's base address: the one given for this run, else the stored one,
    // else the default.
    static QString untisAdresse();
    // Overrides the WebUntis base address for the rest of this process without storing it;
    // an empty text lifts the override.
    static void overstyrUntisAdresse(const QString &adresse);

private:
    static QString les(const QString &nøkkel, const QString &standard);
};

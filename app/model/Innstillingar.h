#pragma once

#include <QString>

// Settings of this implementation that the user may change, such as where the console
// server is. Each lives in the standard store under a key of its own and has a default.
class Innstillingar {
public:
    static inline const QString konsollAdresseNøkkel = QStringLiteral("konsollAdresse");
    static inline const QString standardKonsollAdresse = QStringLiteral("http://127.0.0.1:8765/");

    static QString konsollAdresse();

private:
    static QString les(const QString &nøkkel, const QString &standard);
};

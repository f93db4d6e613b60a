// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/UntisFeilmeldingar.h"

#include "menu/untis/Feilgrunn.h"

namespace {
// Supplies the texts for linking failures. The table is indexed directly by Kasus, so its order
// must follow the enum and a new case needs a text in the same place. rawValue() returns the
// untranslated entry, tekst() translates it, and melding() builds the status line from it.
const char *const rawValues[] = {
    QT_TRANSLATE_NOOP("UntisFeilmeldingar", "Fann ingen skule med det navnet."),
    QT_TRANSLATE_NOOP("UntisFeilmeldingar", "Kunne ikkje laste inn klassar"),
    QT_TRANSLATE_NOOP("UntisFeilmeldingar",
                      "For mange skular passar til søket. Skriv meir av namnet."),
    QT_TRANSLATE_NOOP("UntisFeilmeldingar",
                      "Skulesøket svarar ikkje. Sjå at du er på nett, og prøv att."),
};
} // namespace

QString UntisFeilmeldingar::rawValue() const {
    return QString::fromUtf8(rawValues[m_kasus]);
}

QString UntisFeilmeldingar::tekst() const {
    return tr(rawValues[m_kasus]);
}

QString UntisFeilmeldingar::melding(std::optional<UntisFeilmeldingar> feil,
                                    const std::optional<QString> &detalj) {
    if (!feil)
        return detalj.value_or(QString());
    if (!detalj)
        return feil->tekst();
    // Both parts become full sentences here, while a lone part is returned unchanged, with no full
    // stop added.
    return Feilgrunn::setning(feil->tekst()) + u' ' + Feilgrunn::setning(*detalj);
}

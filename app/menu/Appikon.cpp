// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Appikon.h"

#include "Temaikon.h"
#include "model/Innstillingar.h"
#include "model/Logg.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

// The labels, translated where they are shown.
const char *const etikettkjelder[] = {
    QT_TRANSLATE_NOOP("Appikon", "Standard"),   QT_TRANSLATE_NOOP("Appikon", "Glas"),
    QT_TRANSLATE_NOOP("Appikon", "Akva"),       QT_TRANSLATE_NOOP("Appikon", "Tropisk"),
    QT_TRANSLATE_NOOP("Appikon", "Påfugl"),     QT_TRANSLATE_NOOP("Appikon", "Djup korall"),
    QT_TRANSLATE_NOOP("Appikon", "Tyggegummi"), QT_TRANSLATE_NOOP("Appikon", "Regnboge"),
    QT_TRANSLATE_NOOP("Appikon", "Retro"),
};

// With the nine names in namn, 0 to 8 pass. The label table is read with the same index, so it
// must keep the same length and order as namn.
bool gyldig(int i) {
    return i >= 0 && i < Appikon::namn.size();
}

} // namespace

// These strings are both the stored choice and part of the resource file names, so renaming one
// would make a saved choice fall back to index 0.
const QStringList Appikon::namn{
    QStringLiteral("Standard"), QStringLiteral("Glass"),   QStringLiteral("Aqua"),
    QStringLiteral("Tropical"), QStringLiteral("Peacock"), QStringLiteral("DeepCoral"),
    QStringLiteral("Gum"),      QStringLiteral("Rainbow"), QStringLiteral("Retro"),
};

const QList<int> Appikon::storleikar{16, 22, 24, 32, 48, 64, 128, 256};

Appikon::Appikon(Innstillingar &innstillingar, QObject *parent)
    : QObject(parent)
    , m_innstillingar(innstillingar) {
    // The notification follows the setting, not vel, so a choice stored by other code updates
    // valdIndeks and valdEtikett too.
    connect(&m_innstillingar, &Innstillingar::altIkonNavnEndra, this, &Appikon::valdEndra);
}

QStringList Appikon::etikettar() const {
    QStringList ut;
    for (int i = 0; i < namn.size(); ++i)
        ut.append(etikett(i));
    return ut;
}

QStringList Appikon::bilete() const {
    QStringList ut;
    // sti begins with ":/", so index 1 becomes "qrc:/Durmo/menu/appikon/Glass.svg".
    for (int i = 0; i < namn.size(); ++i)
        ut.append(QStringLiteral("qrc") + sti(i));
    return ut;
}

bool Appikon::valdeIkon(int i) {
    // vel returns a text only on failure, so an empty optional means success.
    return !vel(i);
}

std::optional<QString> Appikon::vel(int i) {
    std::optional<QString> feil;
    if (!gyldig(i))
        feil = QStringLiteral("Det finst ikkje noko appikon nummer %1").arg(i);
    else if (!m_innstillingar.setAltIkonNavn(i == 0 ? QString() : namn.at(i)))
        feil =
            QStringLiteral("Kunne ikkje lagre valet av appikon i %1").arg(m_innstillingar.filsti());
    if (feil) {
        // A bad index or a failed store ends here, before the window icon or the theme is touched.
        Logg::linje(*feil);
        return feil;
    }
    // Window icons and pixmaps need a QGuiApplication; under a plain QCoreApplication this step is
    // skipped.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(ikon(i));

    feil = skrivTema(i);
    Logg::linje(feil.value_or(QStringLiteral("Endra ikon")));
    return feil;
}

std::optional<QString> Appikon::rettOppTema(const Innstillingar &innstillingar) {
    const int i = indeks(innstillingar);
    const Temaikon tema(temanamn);
    QFile svg(sti(i));
    // For "Standard" the theme is right when it holds no copy; for the others, when it shows this
    // very SVG. An SVG that cannot be opened also falls through, and skrivTema then returns the
    // reason.
    if (i == 0 ? tema.tom() : svg.open(QIODevice::ReadOnly) && tema.viser(svg.readAll()))
        return std::nullopt;
    const std::optional<QString> feil = skrivTema(i);
    Logg::linje(feil ? *feil : QStringLiteral("Ikonet i ikontemaet er retta opp"));
    return feil;
}

std::optional<QString> Appikon::skrivTema(int i) {
    const Temaikon tema(temanamn);
    if (i == 0)
        return tema.fjern();
    QFile svg(sti(i));
    if (!svg.open(QIODevice::ReadOnly))
        return svg.errorString();
    QMap<int, QImage> teikningar;
    // One drawing per size, keyed by its pixels, goes to the theme along with the SVG itself.
    for (int storleik : storleikar)
        teikningar.insert(storleik, teikning(i, storleik));
    return tema.installer(svg.readAll(), teikningar);
}

int Appikon::indeks(const Innstillingar &innstillingar) {
    const qsizetype i = namn.indexOf(innstillingar.altIkonNavn());
    return i < 0 ? 0 : int(i);
}

QString Appikon::etikett(int i) {
    return tr(etikettkjelder[gyldig(i) ? i : 0]);
}

QString Appikon::sti(int i, bool liten) {
    // For example, sti(1, true) gives ":/Durmo/menu/appikon/Glass-16.svg"; an index out of range
    // gives the first design.
    return QStringLiteral(":/Durmo/menu/appikon/%1%2.svg")
        .arg(namn.at(gyldig(i) ? i : 0), liten ? QStringLiteral("-16") : QString());
}

QImage Appikon::teikning(int i, int storleik) {
    QImageReader lesar(sti(i, storleik <= 16));
    // Set before reading, so the SVG is rendered at this size instead of being scaled as a bitmap
    // afterwards.
    lesar.setScaledSize(QSize(storleik, storleik));
    return lesar.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QIcon Appikon::ikon(int i) {
    QIcon ikon;
    for (int storleik : storleikar)
        ikon.addPixmap(QPixmap::fromImage(teikning(i, storleik)));
    return ikon;
}

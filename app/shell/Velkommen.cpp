// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Velkommen.h"

#include "menu/untis/UntisKoplingKontroller.h"
#include "menu/untis/WebUntisOppdatering.h"
#include "model/Innstillingar.h"
#include "model/Logg.h"
#include "model/Programfiler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <optional>
#include <utility>

namespace {

const QString sidefil = QStringLiteral("WelcomeQuillo.html");

// Query key and image file, in the order they appear in the address.
const std::pair<QLatin1String, QLatin1String> bilete[] = {
    {QLatin1String("iconUrl"), QLatin1String("QuilloDrawanim.png")},
    {QLatin1String("geo"), QLatin1String("GeoCell.png")},
    {QLatin1String("chem"), QLatin1String("ChemCell.png")},
    {QLatin1String("ss"), QLatin1String("SSCell.png")},
};

std::optional<QString> fil(const QString &mappe, const QString &namn) {
    const QFileInfo info(mappe + QLatin1Char('/') + namn);
    if (!info.isFile()) {
        Logg::linje(QStringLiteral("Velkomstsida manglar fila %1.").arg(info.absoluteFilePath()));
        return std::nullopt;
    }
    return info.absoluteFilePath();
}

} // namespace

Velkommen::Velkommen(Innstillingar &innstillingar, const UntisKlient &untis,
                     WebUntisOppdatering &oppdatering, QObject *parent)
    : QObject(parent)
    , m_innstillingar(innstillingar)
    , m_untis(untis)
    , m_oppdatering(oppdatering)
    , m_adresse(lagAdresse(ressursMappe())) {}

QString Velkommen::ressursMappe() {
    return Programfiler::datamappe(QStringLiteral("velkommen"));
}

QByteArray Velkommen::kodaSti(const QString &sti) {
    return sti.toUtf8().toBase64();
}

QUrl Velkommen::lagAdresse(const QString &mappe) {
    const std::optional<QString> side = fil(mappe, sidefil);
    if (!side)
        return {};
    // Base64 uses only characters a query may hold, so the values go in as they are.
    QByteArray tekst = QUrl::fromLocalFile(*side).toEncoded();
    char skiljeteikn = '?';
    for (const auto &[nøkkel, namn] : bilete) {
        const std::optional<QString> sti = fil(mappe, namn);
        if (!sti)
            return {};
        tekst += skiljeteikn + QByteArray(nøkkel.data(), nøkkel.size()) + '=' + kodaSti(*sti);
        skiljeteikn = '&';
    }
    return QUrl::fromEncoded(tekst, QUrl::StrictMode);
}

Velkommen::Merke Velkommen::merke(const QString &adresse) {
    if (adresse.contains(QLatin1String("@next")))
        return Merke::neste;
    if (adresse.contains(QLatin1String("@untis")))
        return Merke::untis;
    return Merke::ingen;
}

QString Velkommen::brukarskript() const {
    return QStringLiteral(
        "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
        "'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';var head "
        "= document.getElementsByTagName('head')[0];head.appendChild(meta);");
}

void Velkommen::brukFargeskjema(bool mork) {
    static const QByteArray mørkt("--force-dark-mode");
    const QByteArray flagg = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!mork || flagg.split(' ').contains(mørkt))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flagg + ' ' + mørkt).trimmed());
}

bool Velkommen::navigasjonStartar(const QUrl &url) {
    switch (merke(url.toString())) {
    case Merke::ingen:
        return false;
    case Merke::neste:
        gaaVidare();
        return true;
    case Merke::untis:
        kopleUntis();
        return true;
    }
    return false;
}

bool Velkommen::lagreOppsett() {
    // A second marker (a double click) while the page closes or links changes nothing.
    if (m_vidare)
        return false;
    m_vidare = true;
    if (!m_innstillingar.setHarSettOppsett(true))
        Logg::linje(QStringLiteral("Harsettoppsett kunne ikkje lagrast."));
    return true;
}

void Velkommen::gaaVidare() {
    if (!lagreOppsett())
        return;
    // Closed from the event loop, not from inside the web view's navigation handler.
    QMetaObject::invokeMethod(this, &Velkommen::lukk, Qt::QueuedConnection);
}

void Velkommen::kopleUntis() {
    if (!lagreOppsett())
        return;
    auto *kopling = new UntisKoplingKontroller(m_untis, m_oppdatering, this);
    connect(kopling, &UntisKoplingKontroller::kopla, this, &Velkommen::kopla);
    // Back on the page, either way on is open again.
    connect(kopling, &UntisKoplingKontroller::avbroten, this, [this] { m_vidare = false; });
    connect(kopling, &UntisKoplingKontroller::kopla, kopling, &QObject::deleteLater);
    connect(kopling, &UntisKoplingKontroller::avbroten, kopling, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        this, [this, kopling] { emit visKopling(kopling); }, Qt::QueuedConnection);
}

// The linking screen has gone with a class linked: the week is fetched under the overlay,
// over the page, and then the page closes, also when the fetch fails or the user cancels it
// (the link and its week are stored by then).
void Velkommen::kopla() {
    const auto lasting = WebUntisOppdatering::Lasting::overlegg(
        this, [this](LoadingKontroller *overlegg) { emit visLasting(overlegg); });
    QPointer<Velkommen> meg = this;
    const bool startar = m_oppdatering.oppdaterTimeplan(lasting, [meg](const Importutfall &) {
        if (meg)
            emit meg->lukk();
    });
    if (!startar)
        emit lukk();
}

void Velkommen::lukka() {
    emit erLukka();
}

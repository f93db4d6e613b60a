// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguageManager.h"

#include "Omsetjing.h"
#include "model/Innstillingar.h"

#include <QGuiApplication>
#include <QLocale>

LanguageManager::LanguageManager(Innstillingar &innstillingar, QObject *parent)
    : QObject(parent)
    , m_innstillingar(innstillingar) {}

QStringList LanguageManager::systemspraak() {
    QStringList språk = QLocale::system().uiLanguages();
    språk.removeIf([](const QString &s) { return s == QLatin1String("C") || s.isEmpty(); });
    return språk;
}

void LanguageManager::setupCurrentLanguage() {
    // The language applies to this run whether or not the store keeps it; a store that could
    // not keep it is asked again at the next start.
    std::optional<QString> kode = currentLanguageCode();
    if (!kode) {
        const QStringList ønskte = m_innstillingar.foretrekteSpråk().value_or(systemspraak());
        if (!ønskte.isEmpty()) {
            kode = ønskte.first();
            m_innstillingar.setSpråk(*kode);
        }
    }
    // A start over a store that has the language already writes nothing: each write is a
    // durable one, and the other processes that watch the store would read it again.
    if (kode && m_innstillingar.foretrekteSpråk() != std::optional(QStringList{*kode}))
        m_innstillingar.setForetrekteSpråk({*kode});
    setLanguage(kode);
}

QStringList LanguageManager::languageStrings() const {
    // The order must follow koder, since an index found there picks the name here.
    return {tr("English"), tr("Norsk (BM)"), tr("Norsk (NN)")};
}

QString LanguageManager::currentLanguageString() const {
    const auto kode = currentLanguageCode();
    const qsizetype indeks = kode ? koder.indexOf(*kode) : -1;
    return indeks < 0 ? QString() : languageStrings().at(indeks);
}

QString LanguageManager::spraakIBruk() const {
    const int indeks = spraakIBrukIndeks();
    return indeks < 0 ? QString() : languageStrings().at(indeks);
}

int LanguageManager::spraakIBrukIndeks() const {
    const auto kode = currentLanguageCode();
    const qsizetype lagra = kode ? koder.indexOf(*kode) : -1;
    return int(lagra >= 0 ? lagra : koder.indexOf(Omsetjing::iBruk()));
}

std::optional<QString> LanguageManager::currentLanguageCode() const {
    return m_innstillingar.språk();
}

int LanguageManager::currentLanguageIndex() const {
    const auto kode = currentLanguageCode();
    return kode ? std::max(0, int(koder.indexOf(*kode))) : 0;
}

bool LanguageManager::saveLanguageByIndex(int indeks) {
    if (indeks < 0 || indeks >= koder.size() || !m_innstillingar.setSpråk(koder.at(indeks)))
        return false;
    setLanguage(koder.at(indeks));
    return true;
}

bool LanguageManager::isCurrentLanguageRTL() const {
    return QLocale(koder.at(currentLanguageIndex())).textDirection() == Qt::RightToLeft;
}

void LanguageManager::setLanguage(const std::optional<QString> &kode) {
    const bool rtl = isCurrentLanguageRTL();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // The stored direction is for other readers of the store; the layout has it already.
    if (!m_innstillingar.harHøgreTilVenstre(rtl))
        m_innstillingar.setHøgreTilVenstre(rtl);
    Omsetjing::bruk(kode);
    emit spraakEndra();
}

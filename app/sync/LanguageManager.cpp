// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguageManager.h"

#include "Omsetjing.h"
#include "model/Lager.h"

#include <QGuiApplication>
#include <QLocale>

LanguageManager::LanguageManager(Lager &standard, QObject *parent)
    : QObject(parent)
    , m_standard(standard) {}

QStringList LanguageManager::systemspraak() {
    QStringList språk = QLocale::system().uiLanguages();
    språk.removeIf([](const QString &s) { return s == QLatin1String("C") || s.isEmpty(); });
    return språk;
}

void LanguageManager::setupCurrentLanguage() {
    std::optional<QString> kode = currentLanguageCode();
    if (!kode) {
        const std::optional<QVariantList> lagra = m_standard.liste(appleLanguages);
        const QStringList ønskte = lagra ? QVariant(*lagra).toStringList() : systemspraak();
        if (!ønskte.isEmpty()) {
            kode = ønskte.first();
            m_standard.set(Omsetjing::språkNøkkel, *kode);
        }
    }
    if (kode)
        m_standard.set(appleLanguages, QStringList{*kode});
    setLanguage(kode);
}

QStringList LanguageManager::languageStrings() const {
    return {tr("English"), tr("Norsk (BM)"), tr("Norsk (NN)")};
}

QString LanguageManager::currentLanguageString() const {
    const auto kode = currentLanguageCode();
    const qsizetype indeks = kode ? koder.indexOf(*kode) : -1;
    return indeks < 0 ? QString() : languageStrings().at(indeks);
}

QString LanguageManager::spraakIBruk() const {
    const QString lagra = currentLanguageString();
    if (!lagra.isEmpty())
        return lagra;
    const qsizetype indeks = koder.indexOf(Omsetjing::iBruk());
    return indeks < 0 ? QString() : languageStrings().at(indeks);
}

std::optional<QString> LanguageManager::currentLanguageCode() const {
    return m_standard.tekst(Omsetjing::språkNøkkel);
}

int LanguageManager::currentLanguageIndex() const {
    const auto kode = currentLanguageCode();
    return kode ? std::max(0, int(koder.indexOf(*kode))) : 0;
}

bool LanguageManager::saveLanguageByIndex(int indeks) {
    if (indeks < 0 || indeks >= koder.size() ||
        !m_standard.set(Omsetjing::språkNøkkel, koder.at(indeks)))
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
    m_standard.skrivFleire({{appleTextDirection, rtl}, {forceRightToLeft, rtl}});
    Omsetjing::bruk(kode);
    emit spraakEndra();
}

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Omsetjing.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {
const QString mappe = QStringLiteral(":/i18n");
const QString tabellprefiks = QStringLiteral("durmo_");

QTranslator *&gjeldande() {
    static QTranslator *omsetjar = nullptr;
    return omsetjar;
}
} // namespace

bool Omsetjing::harTabell(const QString &kode) {
    return QFile::exists(mappe + QLatin1Char('/') + tabellprefiks + kode + QStringLiteral(".qm"));
}

void Omsetjing::bruk(const std::optional<QString> &kode) {
    QTranslator *&omsetjar = gjeldande();
    if (omsetjar) {
        QCoreApplication::removeTranslator(omsetjar);
        delete omsetjar;
        omsetjar = nullptr;
    }
    auto ny = new QTranslator;
    // Keys such as the weekday keys need a table even in Nynorsk, the language of last resort.
    const bool lasta =
        (kode && harTabell(*kode) && ny->load(tabellprefiks + *kode, mappe)) ||
        ny->load(QLocale::system(), QStringLiteral("durmo"), QStringLiteral("_"), mappe) ||
        ny->load(tabellprefiks + QStringLiteral("nn"), mappe);
    if (!lasta) {
        delete ny;
        return;
    }
    QCoreApplication::installTranslator(ny);
    omsetjar = ny;
}

QString Omsetjing::iBruk() {
    const QTranslator *omsetjar = gjeldande();
    return omsetjar ? omsetjar->language().section(QLatin1Char('_'), 0, 0) : QString();
}

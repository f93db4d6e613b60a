// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Omsetjing.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
const QString mappe = QStringLiteral(":/i18n");
const QString tabellprefiks = QStringLiteral("durmo_");
// Qt's own tables, for the texts of its standard buttons and dialogs.
const QStringList qtTabellar{QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")};

// The translators in use, the program's own table first.
std::vector<std::unique_ptr<QTranslator>> &gjeldande() {
    static std::vector<std::unique_ptr<QTranslator>> omsetjarar;
    return omsetjarar;
}

void installer(std::unique_ptr<QTranslator> omsetjar) {
    QCoreApplication::installTranslator(omsetjar.get());
    gjeldande().push_back(std::move(omsetjar));
}

// Qt's texts in the language `kode`: the program's table of what Qt leaves untranslated in
// that language first, then Debian's tables (qt6-translations-l10n), which are asked first
// because the translator installed last answers first. Qt's texts are English already.
void installerQt(const QString &kode) {
    if (kode == QLatin1String("en"))
        return;
    if (auto eigen = std::make_unique<QTranslator>();
        eigen->load(QStringLiteral("qt_") + kode, mappe))
        installer(std::move(eigen));
    const QString qtMappe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &tabell : qtTabellar) {
        if (auto qt = std::make_unique<QTranslator>();
            qt->load(tabell + QLatin1Char('_') + kode, qtMappe))
            installer(std::move(qt));
    }
}
} // namespace

bool Omsetjing::harTabell(const QString &kode) {
    return QFile::exists(mappe + QLatin1Char('/') + tabellprefiks + kode + QStringLiteral(".qm"));
}

void Omsetjing::bruk(const std::optional<QString> &kode) {
    for (const std::unique_ptr<QTranslator> &omsetjar : gjeldande())
        QCoreApplication::removeTranslator(omsetjar.get());
    gjeldande().clear();
    auto ny = std::make_unique<QTranslator>();
    // Keys such as the weekday keys need a table even in Nynorsk, the language of last resort.
    const bool lasta =
        (kode && harTabell(*kode) && ny->load(tabellprefiks + *kode, mappe)) ||
        ny->load(QLocale::system(), QStringLiteral("durmo"), QStringLiteral("_"), mappe) ||
        ny->load(tabellprefiks + QStringLiteral("nn"), mappe);
    if (!lasta)
        return;
    installer(std::move(ny));
    installerQt(iBruk());
}

QString Omsetjing::iBruk() {
    const auto &omsetjarar = gjeldande();
    return omsetjarar.empty() ? QString()
                              : omsetjarar.front()->language().section(QLatin1Char('_'), 0, 0);
}

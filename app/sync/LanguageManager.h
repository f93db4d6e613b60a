// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Innstillingar;

// The interface language the user chose (English, Bokmål or Nynorsk), kept in the standard
// store and applied at once, without a restart.
class LanguageManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static inline const QStringList koder{QStringLiteral("en"), QStringLiteral("nb"),
                                          QStringLiteral("nn")};

    explicit LanguageManager(Innstillingar &innstillingar, QObject *parent = nullptr);

    // Applies the saved language, or the system's first language, at start.
    Q_INVOKABLE void setupCurrentLanguage();
    Q_INVOKABLE QStringList languageStrings() const;
    Q_INVOKABLE QString currentLanguageString() const;
    // The display name of the language the texts are in now: the saved one, or the one the
    // system's languages or the Nynorsk fallback gave when none of the three is saved.
    Q_INVOKABLE QString spraakIBruk() const;
    // The index of that language, for the chooser's mark; -1 when the texts are in none of the
    // three.
    Q_INVOKABLE int spraakIBrukIndeks() const;
    std::optional<QString> currentLanguageCode() const;
    Q_INVOKABLE int currentLanguageIndex() const;
    // Keeps the language at this index and puts it to use; false, with the texts as they were,
    // when the store could not keep it.
    Q_INVOKABLE bool saveLanguageByIndex(int indeks);
    Q_INVOKABLE bool isCurrentLanguageRTL() const;
    void setLanguage(const std::optional<QString> &kode);

    // The system's preferred languages, most wanted first.
    static QStringList systemspraak();

signals:
    // Texts must be looked up again.
    void spraakEndra();

private:
    Innstillingar &m_innstillingar;
};

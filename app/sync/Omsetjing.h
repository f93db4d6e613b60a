// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Attaches the translation table of an interface language ("en", "nb", "nn") to the running
// program. Without a code, or for a code that has no table, texts follow the system's
// languages; where none of those has a table either, they are Nynorsk. Qt's own texts (the
// standard buttons, the file dialogs) follow the same language.
class Omsetjing {
public:
    static void bruk(const std::optional<QString> &kode);
    static bool harTabell(const QString &kode);
    // The code ("en", "nb", "nn") of the table the texts come from now; empty before bruk().
    static QString iBruk();
};

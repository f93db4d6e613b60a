// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// What the settings mirror knows of each local key across restarts: the local value when it
// last agreed with the cloud store. A local value that differs from it was changed while the
// mirror was away and is still to be published. Kept in one small file of its own, written
// atomically before the local store is changed, so a crash at any point leaves either value
// known.
class Spegelminne {
public:
    explicit Spegelminne(QString sti);

    // The local value of a key when it last agreed with the cloud store; none when it never did.
    std::optional<QVariant> grunnlag(const QString &nøkkel) const;
    // Whether `verdi` is a value the key agreed on (the last, or the one before a local write
    // that may not have reached the store).
    bool kjend(const QString &nøkkel, const QVariant &verdi) const;
    // Records that the keys agree on these values; with `behaldForrige` the values before stay
    // known too, for a local write that is about to be made. False when it could not be written.
    bool set(const QVariantMap &verdiar, bool behaldForrige = false);
    QString sti() const { return m_sti; }

private:
    QString m_sti;
    QHash<QString, QVariantList> m_verdiar;
};

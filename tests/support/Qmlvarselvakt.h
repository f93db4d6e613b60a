// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <utility>

// Catches every warning and error the process logs while it lives (QML's among them), so a test
// can fail on one it did not expect: QCOMPARE(vakt->hent(), QStringList()). The messages are
// still printed as before. `godta` names messages that are expected and left out. Make it once
// the tests have started (in initTestCase): Qt Test puts its own handler on top of any made
// before, and passes nothing on. One at a time.
class Qmlvarselvakt {
public:
    explicit Qmlvarselvakt(std::function<bool(const QString &)> godta = {})
        : m_godta(std::move(godta)) {
        Q_ASSERT(!s_aktiv);
        s_aktiv = this;
        m_førre = qInstallMessageHandler(fang);
    }
    ~Qmlvarselvakt() {
        qInstallMessageHandler(m_førre);
        s_aktiv = nullptr;
    }
    Qmlvarselvakt(const Qmlvarselvakt &) = delete;
    Qmlvarselvakt &operator=(const Qmlvarselvakt &) = delete;

    // The messages caught since the last call, which are then forgotten.
    QStringList hent() { return std::exchange(m_fanga, {}); }

private:
    static void fang(QtMsgType type, const QMessageLogContext &kontekst, const QString &melding) {
        Qmlvarselvakt *vakt = s_aktiv;
        if (type != QtDebugMsg && type != QtInfoMsg && !(vakt->m_godta && vakt->m_godta(melding)))
            vakt->m_fanga.append(melding);
        vakt->m_førre(type, kontekst, melding);
    }

    static inline Qmlvarselvakt *s_aktiv = nullptr;
    std::function<bool(const QString &)> m_godta;
    QtMessageHandler m_førre = nullptr;
    QStringList m_fanga;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QThread>
#include <QUrl>

class HttpTenar;

// A console server for tests on 127.0.0.1. It runs on a thread of its own, so a test may
// block its own thread while a request is answered, and it records every request it gets.
// Every answer sets a cookie, which a later request must not carry back.
class KonsollTenar {
public:
    enum class Svar {
        straks, // answer at once
        seint,  // answer a quarter of a second later
        haldt,  // hold every answer until sleppEldste()
    };

    struct Mottak {
        bool erPost = false;
        QUrl url; // path and query as requested
        QByteArray body;
        QByteArray contentType;
        bool harCookie = false;
    };

    explicit KonsollTenar(Svar svar = Svar::straks);
    ~KonsollTenar();

    QUrl adresse(const QString &stiOgSpørsmål = QStringLiteral("/")) const;
    QList<Mottak> mottekne() const;
    qsizetype talMottekne() const;
    qsizetype talSvar() const;
    int flestOpne() const; // most requests received and not yet answered at one time
    void sleppEldste();

private:
    QThread m_tråd;
    HttpTenar *m_tenar;
    quint16 m_port = 0;
};

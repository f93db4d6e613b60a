// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HttpForespurnadTolkar.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>

// A WebUntis server for tests. It listens on 127.0.0.1 on a port of the system's choice, over
// HTTP or HTTPS (with a self-signed certificate made by openssl at start), and runs on a thread
// of its own, so a test may block (on a child process, say) while it answers.
//
// It checks every request against the exact forms the client must send (method, path, query,
// Content-Type, Cookie and body), records each request and every way it differed (avvik()),
// and answers a malformed request with 400. It also answers the public school search
// (JSON-RPC "searchSchool") at søkeadresse(). A session cookie is taken as it comes: the client's
// cookie jar is one per process and shared by every server on 127.0.0.1. It can be told to fail
// each endpoint in the ways a real server or network fails.
class UntisTestTenar {
public:
    enum class Protokoll { Http, Https };
    enum class Endepunkt { Innlogging, Klasseliste, Timeplan, Skulesok };
    enum class Svarmåte {
        Normalt,                // the proper answer
        LukkUtanSvar,           // closes the connection without answering
        IkkjeFunne,             // 404 with an HTML page
        TomtSvar,               // 200 without a body
        Html,                   // 200 with an HTML page
        UtanInformasjonskapsel, // login answered without the "schoolname" cookie
        Seint,                  // the proper answer, after seinking()
        Heng,                   // takes the request and never answers it
    };

    explicit UntisTestTenar(Protokoll protokoll = Protokoll::Http);
    ~UntisTestTenar();
    UntisTestTenar(const UntisTestTenar &) = delete;
    UntisTestTenar &operator=(const UntisTestTenar &) = delete;

    // Whether it listens; if not, feil() says why.
    bool erKlar() const;
    QString feil() const;
    // http(s)://127.0.0.1:<port>
    QUrl basisadresse() const;
    // The PEM certificate of an HTTPS server.
    QString sertifikatfil() const;
    // Where the school search answers: basisadresse() + "/schoolquery2".
    QUrl søkeadresse() const;

    // A school that the login knows, by its name as a user types it. Its login answer sets
    // "schoolname" to `skuleId`, an opaque value the client must send back unchanged.
    void leggTilSkule(const QString &skule, const QByteArray &skuleId);
    // A school the search finds by any part of `displayName` or `loginName`, in any case; its
    // schoolId is its number in order of adding, from 1. Its "server" in the answer is this
    // server's host and port, and its "serverUrl" basisadresse() + "/WebUntis/?school=" +
    // `loginName`, or null when not `medServerUrl`. The login knows it by `loginName` too;
    // returns the "schoolname" value that login sets ("_" and the login name in base64,
    // quoted, as a real server does).
    QByteArray leggTilSøkeskule(const QString &displayName, const QString &address,
                                const QString &loginName, bool medServerUrl = true);
    // The search answers -6003 "too many results" when more schools than this match (10
    // until set).
    void setSøkegrense(int grense);
    // The body of the class-list answer ({"elements":[]} until set).
    void setKlasseliste(const QByteArray &json);
    // The body of the timetable answer for one class (a week without periods until set).
    void setTimeplan(qint64 klasseId, const QByteArray &json);
    void setSvarmåte(Endepunkt endepunkt, Svarmåte måte);
    // How long Svarmåte::Seint waits before answering (2 s until set).
    void setSeinking(std::chrono::milliseconds seinking);

    // The JSESSIONID value that every login answer sets.
    QByteArray øktId() const;
    // Every request so far, in order of arrival.
    QList<MottekenFørespurnad> førespurnader() const;
    // How many of them asked for a weekly timetable.
    int talVekespurnader() const;
    // Every way a request differed from what the client must send.
    QStringList avvik() const;
    // How many answers it has written, late ones included.
    int talSvar() const;

private:
    struct Indre;
    std::unique_ptr<Indre> d;
};

// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UntisTestTenar.h"

#include "SjolvsignertSertifikat.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

// Answers a client under test as a WebUntis server would, on a thread of its own. Construction
// starts the thread and waits until it listens. The bytes of each connection are cut into
// requests; handter() records a request, has svarPå() build the answer by path, and sends it at
// once, late or not at all. The answering functions note deviations as they go. The test's setters
// and getters share one Indre with the server thread, guarded by lås, while values fixed during
// construction are read without it. Destruction takes the server down on its own thread before
// that state goes.
const QByteArray skjemaType = QByteArrayLiteral("application/x-www-form-urlencoded");
const QByteArray jsonType = QByteArrayLiteral("application/json");
const QByteArray htmlSide = QByteArrayLiteral(
    "<!DOCTYPE html><html><head><title>WebUntis</title></head><body><p>WebUntis</p></body></html>");

// Other codes get a filler word; clients go by the number, not the phrase.
QByteArray årsak(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

struct Utsvar {
    int status = 200;
    QByteArray innhaldstype;
    QList<QByteArray> ekstraHovud;
    QByteArray kropp;

    // Content-Length is written even for an empty body ("Content-Length: 0"). The connection stays
    // open after an answer, so the length is how the client knows where the answer ends.
    QByteArray bytes() const {
        QByteArray ut = "HTTP/1.1 " + QByteArray::number(status) + ' ' + årsak(status) + "\r\n";
        if (!innhaldstype.isEmpty())
            ut += "Content-Type: " + innhaldstype + "\r\n";
        for (const QByteArray &linje : ekstraHovud)
            ut += linje + "\r\n";
        ut += "Content-Length: " + QByteArray::number(kropp.size()) + "\r\n\r\n" + kropp;
        return ut;
    }
};

Utsvar jsonSvar(const QByteArray &json) {
    return {200, "application/json;charset=UTF-8", {}, json};
}

Utsvar htmlSvar(int status) {
    return {status, "text/html;charset=UTF-8", {}, htmlSide};
}

// What a failing Svarmåte sends in place of the proper answer (nothing: the connection is closed
// unanswered); false when the proper answer goes out.
bool feilsvar(UntisTestTenar::Svarmåte måte, std::optional<Utsvar> *svar) {
    using Svarmåte = UntisTestTenar::Svarmåte;
    // True with `svar` empty means close the connection. The last four modes give false because
    // the proper answer must still be built: innlogging() leaves out the cookie, and handter()
    // delays or withholds the answer.
    switch (måte) {
    case Svarmåte::LukkUtanSvar:
        *svar = std::nullopt;
        return true;
    case Svarmåte::IkkjeFunne:
        *svar = htmlSvar(404);
        return true;
    case Svarmåte::TomtSvar:
        *svar = Utsvar{};
        return true;
    case Svarmåte::Html:
        *svar = htmlSvar(200);
        return true;
    case Svarmåte::Normalt:
    case Svarmåte::UtanInformasjonskapsel:
    case Svarmåte::Seint:
    case Svarmåte::Heng:
        break;
    }
    return false;
}

// A form value as the server reads it: "+" is a space, %XX a byte, in UTF-8.
QString skjemaverdi(const QByteArray &verdi) {
    // "+" is replaced before the percent decoding, so that a coded plus survives: "a+b%2Bc"
    // becomes "a b+c". The other order would turn both into spaces.
    QByteArray utan = verdi;
    utan.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(utan));
}

// Splits a Cookie header into names and values: "a=1; b" gives (a, 1) and (b, empty).
QList<std::pair<QByteArray, QByteArray>> informasjonskapslar(const QByteArray &hovud) {
    QList<std::pair<QByteArray, QByteArray>> par;
    if (hovud.isEmpty())
        return par;
    for (const QByteArray &del : hovud.split(';')) {
        const QByteArray t = del.trimmed();
        // Only the first "=" separates name from value, so the "=" padding of a base64 value stays
        // in the value.
        const qsizetype lik = t.indexOf('=');
        if (lik < 0)
            par.append({t, QByteArray()});
        else
            par.append({t.left(lik), t.mid(lik + 1)});
    }
    return par;
}

} // namespace

struct UntisTestTenar::Indre {
    // What the server was told and what it saw, shared by the test's thread and the server's.
    mutable QMutex lås;
    QHash<QString, QByteArray> skular;
    struct Søkeskule {
        QString displayName;
        QString address;
        QString loginName;
        qint64 schoolId;
        bool medServerUrl;
    };
    QList<Søkeskule> søkeskular;
    int søkegrense = 10;
    QByteArray klasseliste = QByteArrayLiteral("{\"elements\":[]}");
    QHash<qint64, QByteArray> timeplanar;
    QHash<Endepunkt, Svarmåte> måtar;
    std::chrono::milliseconds seinking{2000};
    QByteArray øktId;
    QList<MottekenFørespurnad> førespurnader;
    QStringList avvik;
    int talSvar = 0;

    // From here on the fields are not guarded by lås. The constructor sets them up, and waits for
    // lytt() where the server thread does it, so they are settled before the test can read them.
    // The folder, with its certificate, is removed when Indre is destroyed.
    Protokoll protokoll;
    QTemporaryDir mappe;
    QString feil;
    quint16 port = 0;
    QThread tråd;
    // Lives on `tråd` and is the target for calls that must run there; it is also the parent of
    // the server object.
    QObject *arbeidar = nullptr;
    QTcpServer *tenar = nullptr;

    void lytt(const std::optional<QSslConfiguration> &tls);
    void kopla(QTcpSocket *kopling);
    // False when the connection was closed instead of answered.
    bool handter(QTcpSocket *kopling, const MottekenFørespurnad &f);

    // Under lås: the answer to one request, or nothing to close the connection unanswered.
    std::optional<Utsvar> svarPå(const MottekenFørespurnad &f, Svarmåte *måte);
    std::optional<Utsvar> innlogging(const MottekenFørespurnad &f, Svarmåte måte);
    std::optional<Utsvar> skulesøk(const MottekenFørespurnad &f, Svarmåte måte);
    // The search text of a well-formed search call; nothing, with the deviations noted, else.
    std::optional<QString> søketekst(const MottekenFørespurnad &f, QJsonValue *id);
    QUrl basisadresse() const;
    std::optional<Utsvar> timetable(const MottekenFørespurnad &f, Svarmåte *måte);
    void sjekkTimetableHovud(const MottekenFørespurnad &f);
    // Call with lås held; it does not take the lock itself.
    void avvikAv(const QString &tekst) { avvik.append(tekst); }
};

UntisTestTenar::UntisTestTenar(Protokoll protokoll)
    : d(std::make_unique<Indre>()) {
    d->protokoll = protokoll;
    const QByteArray tilfeldig = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // Pads to 32 characters, since 64 bits give at most 16 hex digits: 1f becomes thirty "A"
    // followed by "1F". The value never changes after this, so øktId() reads it without the lock.
    d->øktId = tilfeldig.toUpper().rightJustified(32, 'A');

    std::optional<QSslConfiguration> tls;
    // Without a certificate the constructor stops before the thread starts: port stays 0, erKlar()
    // is false, and feil() has the reason from openssl.
    if (protokoll == Protokoll::Https) {
        tls = SjolvsignertSertifikat::lag(d->mappe.path(), &d->feil);
        if (!tls)
            return;
    }
    // Made without a parent, because an object with a parent cannot be moved to another thread.
    d->arbeidar = new QObject;
    d->arbeidar->moveToThread(&d->tråd);
    // Deferred deletes are still carried out as the thread finishes, so the object is destroyed on
    // the thread it belongs to.
    QObject::connect(&d->tråd, &QThread::finished, d->arbeidar, &QObject::deleteLater);
    d->tråd.setObjectName(QStringLiteral("untistenar"));
    d->tråd.start();
    Indre *indre = d.get();
    // Blocks until lytt() has returned, so the port or the error is in place when the constructor
    // ends. The server and its sockets must be created on the thread that runs their events.
    QMetaObject::invokeMethod(
        d->arbeidar, [indre, tls] { indre->lytt(tls); }, Qt::BlockingQueuedConnection);
}

UntisTestTenar::~UntisTestTenar() {
    // The thread runs unless the certificate failed; a server that could not listen still has a
    // running thread to stop.
    if (!d->tråd.isRunning())
        return;
    Indre *indre = d.get();
    // Sockets and timers must be destroyed on their own thread, so the delete runs there while
    // this thread waits. The handlers hold a bare pointer to Indre, and none may run once it is
    // gone.
    QMetaObject::invokeMethod(
        d->arbeidar,
        [indre] {
            // Connections and pending late answers are children of the server object.
            delete indre->tenar;
            indre->tenar = nullptr;
        },
        Qt::BlockingQueuedConnection);
    // The wait is needed because destroying a QThread that still runs ends the program, and `tråd`
    // is destroyed with Indre.
    d->tråd.quit();
    d->tråd.wait();
}

void UntisTestTenar::Indre::lytt(const std::optional<QSslConfiguration> &tls) {
    if (tls) {
        auto *ssl = new QSslServer(arbeidar);
        ssl->setSslConfiguration(*tls);
        tenar = ssl;
    } else {
        tenar = new QTcpServer(arbeidar);
    }
    // QSslServer queues a connection only after the TLS handshake, so this signal suits both kinds
    // of server. The loop empties the queue, as several connections may be waiting.
    QObject::connect(tenar, &QTcpServer::pendingConnectionAvailable, tenar, [this] {
        while (QTcpSocket *kopling = tenar->nextPendingConnection())
            kopla(kopling);
    });
    // Port 0 lets the system pick a free one. `port` is set only on success, which is what
    // erKlar() tests.
    if (!tenar->listen(QHostAddress::LocalHost, 0)) {
        feil = tenar->errorString();
        return;
    }
    port = tenar->serverPort();
}

void UntisTestTenar::Indre::kopla(QTcpSocket *kopling) {
    // One reader per connection, kept alive by the handler below, so half a request stays buffered
    // until the rest arrives.
    auto tolkar = std::make_shared<HttpForespurnadTolkar>();
    QObject::connect(kopling, &QTcpSocket::disconnected, kopling, &QObject::deleteLater);
    QObject::connect(kopling, &QTcpSocket::readyRead, kopling, [this, kopling, tolkar] {
        tolkar->leggTil(kopling->readAll());
        // One read may hold several requests, which are handled in order. When handter() has
        // closed the connection, what remains in the buffer is dropped.
        while (std::optional<MottekenFørespurnad> f = tolkar->neste()) {
            if (!handter(kopling, *f))
                return;
        }
        // Tested after the loop, so complete requests ahead of the unreadable bytes are still
        // recorded and handled.
        if (tolkar->harFeil()) {
            QMutexLocker låst(&lås);
            avvikAv(QStringLiteral("Uforståeleg HTTP på ei kopling"));
            kopling->abort();
        }
    });
}

// Records the request, then answers by the mode that svarPå() put in `måte`. Gives false only when
// it closed the connection, which tells the loop in kopla() to stop.
bool UntisTestTenar::Indre::handter(QTcpSocket *kopling, const MottekenFørespurnad &f) {
    std::optional<Utsvar> svar;
    Svarmåte måte = Svarmåte::Normalt;
    std::chrono::milliseconds vent{0};
    {
        // Held only while the answer is built. QMutex is not recursive, so svarPå() and what it
        // calls must not lock again, and `skriv` must run after this block since it takes the lock
        // itself.
        QMutexLocker låst(&lås);
        førespurnader.append(f);
        svar = svarPå(f, &måte);
        vent = seinking;
    }
    if (!svar) {
        kopling->abort();
        return false;
    }
    // The connection stays open until the client gives up or the server goes.
    if (måte == Svarmåte::Heng)
        return true;
    const QByteArray bytes = svar->bytes();
    // The bytes are copied into the lambda, so a late answer keeps what was decided on arrival
    // even if the test changes the settings meanwhile. talSvar counts answers written to the
    // socket, not answers the client has received; Heng adds none.
    auto skriv = [this, kopling, bytes] {
        kopling->write(bytes);
        QMutexLocker låst(&lås);
        ++talSvar;
    };
    // The socket is the timer's context: if it is destroyed before the delay is over, the answer
    // is neither written nor counted.
    if (måte == Svarmåte::Seint)
        QTimer::singleShot(vent, kopling, skriv);
    else
        skriv();
    return true;
}

std::optional<Utsvar> UntisTestTenar::Indre::svarPå(const MottekenFørespurnad &f, Svarmåte *måte) {
    if (f.sti == "/WebUntis/j_spring_security_check") {
        *måte = måtar.value(Endepunkt::Innlogging, Svarmåte::Normalt);
        return innlogging(f, *måte);
    }
    // The class list and the timetable share this path, so timetable() finds the mode itself once
    // the body has shown which of them is meant.
    if (f.sti == "/WebUntis/Timetable.do")
        return timetable(f, måte);
    if (f.sti == "/schoolquery2") {
        *måte = måtar.value(Endepunkt::Skulesok, Svarmåte::Normalt);
        return skulesøk(f, *måte);
    }
    if (f.sti == "/WebUntis/index.do") {
        if (f.metode != "GET")
            avvikAv(QStringLiteral("index.do med metoden %1").arg(QString::fromLatin1(f.metode)));
        return htmlSvar(200);
    }
    avvikAv(QStringLiteral("Ukjend sti %1").arg(QString::fromUtf8(f.sti)));
    return htmlSvar(404);
}

std::optional<Utsvar> UntisTestTenar::Indre::innlogging(const MottekenFørespurnad &f,
                                                        Svarmåte måte) {
    // The body must begin with exactly these bytes; the rest is taken as the school name.
    static const QByteArray start = QByteArrayLiteral("login_url=%2Flogin.do&school=");
    bool gyldig = true;
    if (f.metode != "POST" || !f.spørjing.isEmpty() || f.hovudverdi("Content-Type") != skjemaType ||
        !f.kropp.startsWith(start)) {
        avvikAv(QStringLiteral("Innlogginga var ikkje på forma: %1 ?%2 %3")
                    .arg(QString::fromLatin1(f.metode), QString::fromUtf8(f.spørjing),
                         QString::fromUtf8(f.kropp)));
        gyldig = false;
    }
    // Also done when the form was wrong, so one request may note two deviations. For a body
    // shorter than the prefix mid() gives an empty name.
    const QString skule = skjemaverdi(f.kropp.mid(start.size()));
    if (skule != skule.toLower()) {
        avvikAv(QStringLiteral("Skulenamnet kom ikkje med små bokstavar: %1").arg(skule));
        gyldig = false;
    }

    // Comes after the checks, so deviations are noted even when the test has asked for a failure,
    // and before the 400, so the chosen failure wins.
    if (std::optional<Utsvar> svar; feilsvar(måte, &svar))
        return svar;
    if (!gyldig)
        return htmlSvar(400);

    // Like the real service: a redirect to the start page that sets the session cookie and,
    // for a school it knows, the school's cookie.
    Utsvar svar{302, {}, {}, {}};
    svar.ekstraHovud.append("Location: /WebUntis/index.do");
    svar.ekstraHovud.append("Set-Cookie: JSESSIONID=" + øktId + "; Path=/WebUntis; HttpOnly");
    // Keys in `skular` are in lower case, and so is `skule` by now, since other names got 400. An
    // unknown school gets the same redirect, only without the "schoolname" cookie.
    const auto skuleId = skular.constFind(skule);
    if (skuleId != skular.cend() && måte != Svarmåte::UtanInformasjonskapsel)
        svar.ekstraHovud.append("Set-Cookie: schoolname=" + *skuleId +
                                "; Version=1; Max-Age=1209600; SameSite=None");
    return svar;
}

std::optional<QString> UntisTestTenar::Indre::søketekst(const MottekenFørespurnad &f,
                                                        QJsonValue *id) {
    // Any growth of the list during this call means that the request was malformed. This holds
    // because lås is held throughout, so nothing else can add to it.
    const qsizetype avvikFør = avvik.size();
    if (f.metode != "POST" || !f.spørjing.isEmpty() || f.hovudverdi("Content-Type") != jsonType)
        avvikAv(QStringLiteral("Skulesøket var ikkje på forma: %1 ?%2 Content-Type %3")
                    .arg(QString::fromLatin1(f.metode), QString::fromUtf8(f.spørjing),
                         QString::fromUtf8(f.hovudverdi("Content-Type"))));

    // A body that is not a JSON object becomes an empty object, and a missing first parameter an
    // empty search, so bad input reaches the check below and is noted there.
    const QJsonObject kall = QJsonDocument::fromJson(f.kropp).object();
    const QJsonArray param = kall.value(QLatin1String("params")).toArray();
    const QJsonObject søk = param.first().toObject();
    *id = kall.value(QLatin1String("id"));
    // keys() comes sorted, so this list must be in alphabetical order; the order in which the
    // client wrote the keys does not matter.
    const QStringList nøklar{QStringLiteral("id"), QStringLiteral("jsonrpc"),
                             QStringLiteral("method"), QStringLiteral("params")};
    if (kall.keys() != nøklar || !id->isString() || id->toString().isEmpty() ||
        kall.value(QLatin1String("jsonrpc")) != QLatin1String("2.0") ||
        kall.value(QLatin1String("method")) != QLatin1String("searchSchool") || param.size() != 1 ||
        søk.keys() != QStringList{QStringLiteral("search")} ||
        !søk.value(QLatin1String("search")).isString())
        avvikAv(QStringLiteral("Skulesøket hadde kroppen %1").arg(QString::fromUtf8(f.kropp)));

    if (avvik.size() != avvikFør)
        return std::nullopt;
    return søk.value(QLatin1String("search")).toString();
}

std::optional<Utsvar> UntisTestTenar::Indre::skulesøk(const MottekenFørespurnad &f, Svarmåte måte) {
    QJsonValue id;
    // Called before feilsvar() so that deviations are noted even when the endpoint is set to fail.
    const std::optional<QString> tekst = søketekst(f, &id);
    if (std::optional<Utsvar> svar; feilsvar(måte, &svar))
        return svar;
    if (!tekst)
        return htmlSvar(400);

    const QUrl basis = basisadresse();
    const QString server = basis.host() + QLatin1Char(':') + QString::number(basis.port());
    QJsonArray funne;
    // An empty search text is contained in every name, so it matches all the schools.
    for (const Søkeskule &s : std::as_const(søkeskular)) {
        if (!s.displayName.contains(*tekst, Qt::CaseInsensitive) &&
            !s.loginName.contains(*tekst, Qt::CaseInsensitive))
            continue;
        const QString url = basis.toString() + QStringLiteral("/WebUntis/?school=") + s.loginName;
        funne.append(QJsonObject{
            {"server", server},
            {"useMobileServiceUrlAndroid", false},
            {"address", s.address},
            {"displayName", s.displayName},
            {"loginName", s.loginName},
            {"schoolId", s.schoolId},
            {"useMobileServiceUrlIos", false},
            {"serverUrl", s.medServerUrl ? QJsonValue(url) : QJsonValue(QJsonValue::Null)},
            {"tenantId", QString::number(s.schoolId)},
            {"mobileServiceUrl", QJsonValue(QJsonValue::Null)},
        });
    }
    // The id of the call is sent back, as JSON-RPC requires, so the client can pair answer and
    // call.
    QJsonObject svar{{"id", id}, {"jsonrpc", "2.0"}};
    // The limit itself is allowed: with 10, ten matches are listed and eleven give the error.
    if (funne.size() > søkegrense)
        svar.insert("error", QJsonObject{{"code", -6003}, {"message", "too many results"}});
    else
        svar.insert("result", QJsonObject{{"size", 0}, {"schools", funne}});
    return jsonSvar(QJsonDocument(svar).toJson(QJsonDocument::Compact));
}

// Notes deviations in method, query, Content-Type and cookies without stopping the answer; in
// timetable() only an unknown body leads to 400.
void UntisTestTenar::Indre::sjekkTimetableHovud(const MottekenFørespurnad &f) {
    static const QRegularExpression stempel(QStringLiteral("^request\\.preventCache=\\d+$"));
    if (f.metode != "POST")
        avvikAv(QStringLiteral("Timetable.do med metoden %1").arg(QString::fromLatin1(f.metode)));
    if (!stempel.match(QString::fromUtf8(f.spørjing)).hasMatch())
        avvikAv(QStringLiteral("Timetable.do med spørjinga %1").arg(QString::fromUtf8(f.spørjing)));
    if (f.hovudverdi("Content-Type") != skjemaType)
        avvikAv(QStringLiteral("Timetable.do med Content-Type %1")
                    .arg(QString::fromUtf8(f.hovudverdi("Content-Type"))));

    int talSkulenamn = 0;
    for (const auto &[namn, verdi] : informasjonskapslar(f.hovudverdi("Cookie"))) {
        if (namn == "schoolname") {
            ++talSkulenamn;
            // The value is compared byte for byte, quotes included, with the ids of all known
            // schools; which class was asked for plays no part.
            if (!skular.values().contains(verdi))
                avvikAv(QStringLiteral("Ukjend skule i informasjonskapselen: %1")
                            .arg(QString::fromUtf8(verdi)));
        }
    }
    // Both a missing cookie and a repeated one count as a deviation.
    if (talSkulenamn != 1)
        avvikAv(
            QStringLiteral("Timetable.do med %1 schoolname-informasjonskapslar").arg(talSkulenamn));
}

std::optional<Utsvar> UntisTestTenar::Indre::timetable(const MottekenFørespurnad &f,
                                                       Svarmåte *måte) {
    static const QByteArray klassar =
        QByteArrayLiteral("ajaxCommand=getPageConfig&type=1&formatId=4&filter.departmentId=-1");
    // The fields must come in this order with these values. The class id, which may be negative,
    // and the date are captured.
    static const QRegularExpression veke(QStringLiteral(
        "^ajaxCommand=getWeeklyTimetable&elementType=1&elementId=(-?\\d+)&date=(\\d{8})"
        "&filter\\.klasseId=-1&filter\\.klasseOrStudentgroupId=-1&filter\\.restypeId=-1"
        "&filter\\.buildingId=-1&filter\\.roomGroupId=-1&filter\\.departmentId=-1&formatId=4$"));

    sjekkTimetableHovud(f);
    const auto vekeTreff = veke.match(QString::fromUtf8(f.kropp));
    Endepunkt endepunkt;
    if (f.kropp == klassar) {
        endepunkt = Endepunkt::Klasseliste;
    } else if (vekeTreff.hasMatch()) {
        endepunkt = Endepunkt::Timeplan;
        // Eight digits need not be a date: 20200230 fits the pattern but is not valid. It is
        // noted, and the request is still answered.
        if (!QDate::fromString(vekeTreff.captured(2), QStringLiteral("yyyyMMdd")).isValid())
            avvikAv(QStringLiteral("Ugyldig dato %1").arg(vekeTreff.captured(2)));
    } else {
        avvikAv(QStringLiteral("Timetable.do med kroppen %1").arg(QString::fromUtf8(f.kropp)));
        return htmlSvar(400);
    }

    *måte = måtar.value(endepunkt, Svarmåte::Normalt);
    if (std::optional<Utsvar> svar; feilsvar(*måte, &svar))
        return svar;
    if (endepunkt == Endepunkt::Klasseliste)
        return jsonSvar(klasseliste);
    const qint64 klasseId = vekeTreff.captured(1).toLongLong();
    // A class with no timetable set gets a valid week without periods that carries its own id, so
    // 33 gives "elementIds":[33].
    const QByteArray tom = QByteArrayLiteral("{\"result\":{\"data\":{\"elementIds\":[") +
                           QByteArray::number(klasseId) +
                           QByteArrayLiteral("],\"elementPeriods\":{},\"elements\":[]}}}");
    return jsonSvar(timeplanar.value(klasseId, tom));
}

bool UntisTestTenar::erKlar() const {
    return d->port != 0;
}

QString UntisTestTenar::feil() const {
    return d->feil;
}

// Takes no lock, since skulesøk() calls it with lås held. Without a listening server the port is
// 0.
QUrl UntisTestTenar::Indre::basisadresse() const {
    const QString skjema =
        protokoll == Protokoll::Https ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(skjema).arg(port));
}

QUrl UntisTestTenar::basisadresse() const {
    return d->basisadresse();
}

QUrl UntisTestTenar::søkeadresse() const {
    QUrl adresse = basisadresse();
    adresse.setPath(QStringLiteral("/schoolquery2"));
    return adresse;
}

QString UntisTestTenar::sertifikatfil() const {
    return d->mappe.path() + QStringLiteral("/cert.pem");
}

void UntisTestTenar::leggTilSkule(const QString &skule, const QByteArray &skuleId) {
    QMutexLocker låst(&d->lås);
    // Stored in lower case because the login requires the name in that form. Adding the same name
    // again replaces its id.
    d->skular.insert(skule.toLower(), skuleId);
}

QByteArray UntisTestTenar::leggTilSøkeskule(const QString &displayName, const QString &address,
                                            const QString &loginName, bool medServerUrl) {
    // The quotes are part of the value: the login name "foo" gives "_Zm9v" with the quotes around
    // it.
    const QByteArray skuleId = "\"_" + loginName.toUtf8().toBase64() + '"';
    QMutexLocker låst(&d->lås);
    // Computed under the lock, together with the append, so two calls cannot get the same number.
    const qint64 schoolId = d->søkeskular.size() + 1;
    d->søkeskular.append({displayName, address, loginName, schoolId, medServerUrl});
    d->skular.insert(loginName.toLower(), skuleId);
    return skuleId;
}

void UntisTestTenar::setSøkegrense(int grense) {
    QMutexLocker låst(&d->lås);
    d->søkegrense = grense;
}

void UntisTestTenar::setKlasseliste(const QByteArray &json) {
    QMutexLocker låst(&d->lås);
    d->klasseliste = json;
}

void UntisTestTenar::setTimeplan(qint64 klasseId, const QByteArray &json) {
    QMutexLocker låst(&d->lås);
    d->timeplanar.insert(klasseId, json);
}

void UntisTestTenar::setSvarmåte(Endepunkt endepunkt, Svarmåte måte) {
    QMutexLocker låst(&d->lås);
    // Read when a request arrives, so it applies from the next one; an answer already waiting is
    // not changed.
    d->måtar.insert(endepunkt, måte);
}

void UntisTestTenar::setSeinking(std::chrono::milliseconds seinking) {
    QMutexLocker låst(&d->lås);
    d->seinking = seinking;
}

QByteArray UntisTestTenar::øktId() const {
    return d->øktId;
}

QList<MottekenFørespurnad> UntisTestTenar::førespurnader() const {
    QMutexLocker låst(&d->lås);
    // Gives a copy made under the lock, so the test can go through it while the server goes on
    // recording.
    return d->førespurnader;
}

QStringList UntisTestTenar::avvik() const {
    QMutexLocker låst(&d->lås);
    return d->avvik;
}

int UntisTestTenar::talSvar() const {
    QMutexLocker låst(&d->lås);
    return d->talSvar;
}

int UntisTestTenar::talVekespurnader() const {
    int tal = 0;
    // Works on the copy from førespurnader(), so the lock is not held while counting. Only the
    // start of the body is compared, so a request that is malformed further on counts too.
    for (const MottekenFørespurnad &f : førespurnader())
        tal += f.kropp.startsWith("ajaxCommand=getWeeklyTimetable") ? 1 : 0;
    return tal;
}

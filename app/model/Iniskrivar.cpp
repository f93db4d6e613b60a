// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Iniskrivar.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMap>
#include <QStringEncoder>
#include <QStringList>

namespace {

constexpr char hekssiffer[] = "0123456789ABCDEF";

bool erHekssiffer(uint c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Keys keep letters, digits, "_", "-" and "."; "/" within a section's key is written "\";
// anything else as %XX, or %UXXXX above U+00FF.
void leggTilNøkkel(QStringView nøkkel, QByteArray &ut) {
    for (const QChar qc : nøkkel) {
        const uint c = qc.unicode();
        if (c == '/') {
            ut += '\\';
        } else if ((c < 0x80 && QChar::isLetterOrNumber(c)) || c == '_' || c == '-' || c == '.') {
            ut += char(c);
        } else if (c <= 0xff) {
            ut += '%';
            ut += hekssiffer[c >> 4];
            ut += hekssiffer[c & 0xf];
        } else {
            ut += "%U";
            for (int skift = 12; skift >= 0; skift -= 4)
                ut += hekssiffer[(c >> skift) & 0xf];
        }
    }
}

// A value as QSettings escapes it. Texts keep characters from U+007F up as UTF-8; binary
// forms hold one byte per character and write those as \xNN. A hex escape
// runs on through every hex digit after it, so a digit that follows one is escaped too.
// A value with ",", ";" or "=", or with a space at either end, is put in quotes.
class Verdiskrivar {
public:
    explicit Verdiskrivar(QByteArray &ut)
        : m_ut(ut)
        , m_start(ut.size()) {}

    // Texts come as UTF-16 and binary forms as bytes.
    template <typename Teikn> void skriv(const Teikn *frå, const Teikn *til) {
        constexpr bool utf8 = sizeof(Teikn) == 2;
        for (const Teikn *p = frå; p != til; ++p) {
            uint c = uint(std::make_unsigned_t<Teikn>(*p));
            if (m_heksFør && erHekssiffer(c)) {
                heks(c);
                continue;
            }
            m_heksFør = false;
            // Printable ASCII goes out as it is, a run at a time.
            const Teikn *slutt = p;
            while (slutt != til && *slutt >= 0x20 && *slutt < 0x7f && *slutt != '"' &&
                   *slutt != '\\') {
                m_sitat = m_sitat || *slutt == ';' || *slutt == ',' || *slutt == '=';
                ++slutt;
            }
            if (slutt != p) {
                if constexpr (sizeof(Teikn) == 1) {
                    m_ut.append(p, slutt - p);
                } else {
                    for (const Teikn *q = p; q != slutt; ++q)
                        m_ut += char(*q);
                }
                if (slutt == til)
                    return;
                p = slutt;
                c = uint(std::make_unsigned_t<Teikn>(*p));
            }
            switch (c) {
            case '\0':
                m_ut += "\\0";
                m_heksFør = true;
                break;
            case '\a':
                m_ut += "\\a";
                break;
            case '\b':
                m_ut += "\\b";
                break;
            case '\f':
                m_ut += "\\f";
                break;
            case '\n':
                m_ut += "\\n";
                break;
            case '\r':
                m_ut += "\\r";
                break;
            case '\t':
                m_ut += "\\t";
                break;
            case '\v':
                m_ut += "\\v";
                break;
            case '"':
            case '\\':
                m_ut += '\\';
                m_ut += char(c);
                break;
            default:
                if (c <= 0x1f || (c >= 0x7f && !utf8)) {
                    heks(c);
                    m_heksFør = true;
                } else {
                    const Teikn *utoverAscii = p + 1;
                    while (utoverAscii != til &&
                           uint(std::make_unsigned_t<Teikn>(*utoverAscii)) >= 0x80)
                        ++utoverAscii;
                    if constexpr (utf8)
                        m_ut +=
                            QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless)(
                                QStringView(p, utoverAscii));
                    p = utoverAscii - 1;
                }
            }
        }
    }
    void skriv(QLatin1StringView tekst) { skriv(tekst.begin(), tekst.end()); }

    void avslutt() {
        if (m_sitat || (m_start < m_ut.size() && (m_ut.at(m_start) == ' ' || m_ut.back() == ' '))) {
            m_ut.insert(m_start, '"');
            m_ut += '"';
        }
    }

private:
    void heks(uint c) {
        m_ut += "\\x";
        m_ut += QByteArray::number(c, 16);
    }

    QByteArray &m_ut;
    const qsizetype m_start;
    bool m_sitat = false;
    bool m_heksFør = false;
};

void skrivTekst(const QString &tekst, QByteArray &ut) {
    Verdiskrivar skrivar(ut);
    const char16_t *data = reinterpret_cast<const char16_t *>(tekst.constData());
    if (tekst.contains(QChar::Null)) {
        skrivar.skriv(QLatin1StringView("@String("));
        skrivar.skriv(data, data + tekst.size());
        skrivar.skriv(QLatin1StringView(")"));
    } else {
        if (tekst.startsWith(u'@'))
            skrivar.skriv(QLatin1StringView("@"));
        skrivar.skriv(data, data + tekst.size());
    }
    skrivar.avslutt();
}

void skrivBinær(QLatin1StringView type, const QByteArray &data, QByteArray &ut) {
    Verdiskrivar skrivar(ut);
    skrivar.skriv(type);
    skrivar.skriv(data.constBegin(), data.constEnd());
    skrivar.skriv(QLatin1StringView(")"));
    skrivar.avslutt();
}

// One value, as QSettings writes a single value or one item of a list.
void skrivEin(const QVariant &verdi, QByteArray &ut) {
    switch (verdi.metaType().id()) {
    case QMetaType::UnknownType:
        ut += "@Invalid()";
        return;
    case QMetaType::QByteArray:
        skrivBinær(QLatin1StringView("@ByteArray("), verdi.toByteArray(), ut);
        return;
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
        skrivTekst(verdi.toString(), ut);
        return;
    default: {
        // Everything else goes as its QDataStream form, in the stream version QSettings uses.
        const bool tid = verdi.metaType().id() == QMetaType::QDateTime;
        QByteArray data;
        QDataStream straum(&data, QIODevice::WriteOnly);
        straum.setVersion(tid ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        straum << verdi;
        skrivBinær(QLatin1StringView(tid ? "@DateTime(" : "@Variant("), data, ut);
    }
    }
}

// A list of other than one item is written item by item, "@Invalid()" when empty; a list of
// one item goes whole as a QDataStream value, so it reads back as a list.
void skrivVerdi(const QVariant &verdi, QByteArray &ut) {
    const int type = verdi.metaType().id();
    const bool liste = type == QMetaType::QStringList ||
                       (type == QMetaType::QVariantList && verdi.toList().size() != 1);
    if (!liste) {
        skrivEin(verdi, ut);
        return;
    }
    const QVariantList element = verdi.toList();
    if (element.isEmpty()) {
        ut += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < element.size(); ++i) {
        if (i != 0)
            ut += ", ";
        skrivEin(element.at(i), ut);
    }
}

} // namespace

QByteArray Iniskrivar::tekst(const QVariantMap &verdiar) {
    // Sections in name order, [General] (the empty name) first, each with its keys in order.
    QMap<QString, QList<QVariantMap::const_iterator>> seksjonar;
    for (auto it = verdiar.cbegin(); it != verdiar.cend(); ++it) {
        const qsizetype skråstrek = it.key().indexOf(u'/');
        seksjonar[skråstrek < 0 ? QString() : it.key().left(skråstrek)].append(it);
    }
    QByteArray ut;
    ut.reserve(4096);
    for (auto s = seksjonar.cbegin(); s != seksjonar.cend(); ++s) {
        if (s != seksjonar.cbegin())
            ut += '\n';
        QByteArray namn;
        leggTilNøkkel(s.key(), namn);
        if (namn.isEmpty())
            ut += "[General]";
        else if (namn.compare("general", Qt::CaseInsensitive) == 0)
            ut += "[%General]";
        else
            ut += '[' + namn + ']';
        ut += '\n';
        const qsizetype hopp = s.key().isEmpty() ? 0 : s.key().size() + 1;
        for (const auto &it : s.value()) {
            leggTilNøkkel(QStringView(it.key()).sliced(hopp), ut);
            ut += '=';
            skrivVerdi(it.value(), ut);
            ut += '\n';
        }
    }
    return ut;
}

QString Iniskrivar::normalisertNøkkel(const QString &nøkkel) {
    return nøkkel.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

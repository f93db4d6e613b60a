// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vanlegfil.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when the read is over, whichever way it ends.
struct Deskriptor {
    int fd;
    ~Deskriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Resultat<QByteArray, Vanlegfil::Feil> Vanlegfil::les(const QString &sti, qint64 maks) {
    const Deskriptor fil{
        ::open(QFile::encodeName(sti).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (fil.fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return Feil::ingenFil;
    // A socket cannot be opened at all.
    if (fil.fd < 0)
        return errno == ENXIO ? Feil::ikkjeVanleg : Feil::kanIkkjeLesast;
    struct stat info {};
    if (::fstat(fil.fd, &info) != 0)
        return Feil::kanIkkjeLesast;
    if (!S_ISREG(info.st_mode))
        return Feil::ikkjeVanleg;
    if (info.st_size > maks)
        return Feil::forStor;

    // The file may grow while it is read: never more than one block past the bound.
    QByteArray innhald;
    innhald.reserve(qsizetype(info.st_size));
    char blokk[65536];
    while (true) {
        const ssize_t n = ::read(fil.fd, blokk, sizeof blokk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Feil::kanIkkjeLesast;
        if (n == 0)
            break;
        innhald.append(blokk, qsizetype(n));
        if (innhald.size() > maks)
            return Feil::forStor;
    }
    return innhald;
}

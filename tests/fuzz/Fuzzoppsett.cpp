// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Set-up shared by every fuzz target. Qt's warnings about rejected input would flood the
// output and slow the fuzzer down, so they are dropped; crashes and sanitizer reports are not
// Qt messages and still show.
#include "Fuzzoppsett.h"

#include <QtGlobal>

static void stille(QtMsgType type, const QMessageLogContext &, const QString &) {
    if (type == QtFatalMsg)
        abort();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qInstallMessageHandler(stille);
    return 0;
}

QByteArray inndata(const uint8_t *data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

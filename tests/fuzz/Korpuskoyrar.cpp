// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target once over every file in the folders and files given as arguments,
// without libFuzzer, so the normal build can replay each corpus as a test.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static bool køyr(const QString &sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Kan ikkje lese %s\n", qPrintable(sti));
        return false;
    }
    const QByteArray innhald = fil.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(innhald.constData()),
                           size_t(innhald.size()));
    return true;
}

int main(int argc, char *argv[]) {
    LLVMFuzzerInitialize(&argc, &argv);
    int tal = 0;
    for (int i = 1; i < argc; ++i) {
        const QString sti = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(sti).isDir()) {
            if (!køyr(sti))
                return 1;
            ++tal;
            continue;
        }
        QDirIterator filer(sti, QDir::Files | QDir::Hidden);
        while (filer.hasNext()) {
            if (!køyr(filer.next()))
                return 1;
            ++tal;
        }
    }
    std::printf("%d inndata køyrde utan feil\n", tal);
    return 0;
}

// The timetable file import. A file that is accepted must give each of its day names a store
// key of its own.
#include "Fuzzoppsett.h"
#include "menu/Timeplanfil.h"
#include "model/Timeplanlager.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto innhald = Timeplanfil::tolk(inndata(data, size));
    if (!innhald)
        return 0;
    QSet<QString> nøklar;
    for (auto it = innhald->cbegin(); it != innhald->cend(); ++it)
        nøklar.insert(Timeplanlager::fagcelleNøkkel(it.key()));
    if (nøklar.size() != innhald->size())
        abort();
    return 0;
}

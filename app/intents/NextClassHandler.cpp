#include "NextClassHandler.h"

#include "DagensFag.h"
#include "model/Logg.h"

void NextClassHandler::handleNextSubject(
    const NextSubjectIntent &,
    const std::function<void(const NextSubjectIntentResponse &)> &completion) {
    Logg::system(QStringLiteral("NCHandler"));
    const QList<FagCelleData> fag =
        DagensFag::les([] { Logg::system(QStringLiteral("faaaaaaag!")); });
    Logg::system(QStringLiteral("Har dekoda"));

    // The lesson after the latest one that has started, walking in stored order.
    const FagCelleData *kandidat = nullptr;
    for (qsizetype i = 0; i + 1 < fag.size(); ++i) {
        Logg::system(QStringLiteral("Timee"));
        if (DagensFag::harStarta(fag[i])) {
            kandidat = &fag[i + 1];
            Logg::system(QStringLiteral("SkalComplete"));
        }
    }
    if (kandidat)
        completion(NextSubjectIntentResponse::successIntentResponse(kandidat->fagnavn,
                                                                    kandidat->timestart));
    else
        completion(NextSubjectIntentResponse{IntentResponseCodeVerdi::failure, {}, {}});
}

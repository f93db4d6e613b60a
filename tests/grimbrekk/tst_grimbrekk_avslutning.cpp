// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "grimbrekk/WebUntisAPI.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <memory>

// When the network goes away with a request in flight, its completion still runs, once, with
// "Operation canceled"; a request made after that, by a client that outlived it, completes at
// once the same way. The network's end is the point of the test, so this test has its own
// main().

namespace {

int greidde = 0;
int feila = 0;

void sjekk(bool vilkår, const char *kva) {
    std::printf("%s: %s\n", vilkår ? "PASS" : "FAIL", kva);
    ++(vilkår ? greidde : feila);
}

struct Utfall {
    std::atomic<int> tal{0};
    std::atomic<int> kode{-1};
    std::atomic<bool> hadde{false};
};

WebUntisAPI::Fullføring<QString> registrer(const std::shared_ptr<Utfall> &utfall,
                                           const std::weak_ptr<WebUntisAPI> &svak) {
    return [utfall, svak](std::optional<QString> id) {
        utfall->hadde = id.has_value();
        if (const auto api = svak.lock();
            api && api->feilmelding() && api->feilmelding()->somTransportFeil())
            utfall->kode = api->feilmelding()->somTransportFeil()->kode;
        ++utfall->tal;
    };
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    TestMiljo miljo;
    std::unique_ptr<UntisTestTenar> tenar;
    auto underveis = std::make_shared<Utfall>();
    std::weak_ptr<WebUntisAPI> svak;
    std::shared_ptr<WebUntisAPI> attlevande;
    {
        Nettverk nettverk;
        tenar = std::make_unique<UntisTestTenar>();
        tenar->leggTilSkule(QStringLiteral("Ål Vidaregåande"), QByteArrayLiteral("_w6Vs"));
        tenar->setSvarmåte(UntisTestTenar::Endepunkt::Innlogging, UntisTestTenar::Svarmåte::Seint);
        tenar->setSeinking(std::chrono::minutes(1));

        attlevande = WebUntisAPI::lag(nettverk, tenar->basisadresse());
        auto api = WebUntisAPI::lag(nettverk, tenar->basisadresse());
        svak = api;
        api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), registrer(underveis, svak));
        api.reset();
        sjekk(QTest::qWaitFor([&] { return tenar->førespurnader().size() == 1; }, 20000),
              "the request reached the server");
        sjekk(underveis->tal == 0, "no completion while the answer is pending");
    }
    sjekk(underveis->tal == 1, "the pending completion ran once when the network went");
    sjekk(!underveis->hadde, "it got nothing");
    sjekk(underveis->kode == QNetworkReply::OperationCanceledError,
          "feilmelding was Operation canceled");
    sjekk(svak.expired(), "the instance was released after its completion");

    auto etter = std::make_shared<Utfall>();
    attlevande->hentSkuleId(QStringLiteral("Ål Vidaregåande"), registrer(etter, attlevande));
    sjekk(etter->tal == 1 && etter->kode == QNetworkReply::OperationCanceledError,
          "a request after the end completed at once with Operation canceled");
    tenar.reset();

    std::printf("%d passed, %d failed\n", greidde, feila);
    return feila == 0 ? 0 : 1;
}

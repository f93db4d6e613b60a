#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The linked WebUntis class, stored as JSON under "Untiskonto".
struct WebUntisKonto {
    QString skule;
    qint64 klasse = 0;
    QString skulenavn;
    QString klassenavn;

    QJsonObject tilJson() const;
    QByteArray koda() const;
    // All four keys are required, "klasse" as a JSON integer.
    static std::optional<WebUntisKonto> dekod(const QByteArray &json);

    friend bool operator==(const WebUntisKonto &, const WebUntisKonto &) = default;
};

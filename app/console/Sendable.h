#pragma once

#include <QByteArray>

// Anything the console sender can queue: it knows its own JSON encoding.
class Sendable {
public:
    virtual ~Sendable() = default;
    virtual QByteArray jsonData() const = 0;
};

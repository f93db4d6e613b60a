#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

// A callback handle: the operation named `selector` on `target`, invoked by name.
struct Action {
    QPointer<QObject> target;
    QByteArray selector;

    // Calls the operation; false when the target is gone or has no such invokable.
    bool utfør() const { return target && QMetaObject::invokeMethod(target, selector.constData()); }
};

#pragma once

#include <QQuickItem>

#include <functional>

// The first item under `item` (itself included, depth first) that `passar` accepts, for tests
// that look for a piece of a loaded window.
inline QQuickItem *finn(QQuickItem *item, const std::function<bool(QQuickItem *)> &passar) {
    if (passar(item))
        return item;
    for (QQuickItem *barn : item->childItems()) {
        if (QQuickItem *funne = finn(barn, passar))
            return funne;
    }
    return nullptr;
}

#pragma once

// The ring drawn round the control that has the focus, as a user sees it in
// the window: checked on the window's own picture, side by side, with
// QCOMPARE and QVERIFY (the test returns when QTest::currentTestFailed()).

#include "widgets/uikit.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace focusring {

// The contrast of two colours as the accessibility guidelines count it, from
// 1 (the same) to 21 (black on white).
inline double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Checks the ring round the control that has the focus in `window`: 2 pixels
// wide, a pixel clear of the control, in its colour on every side that lies
// in the window, and at a contrast of at least 3 to 1 with what lies beside
// it (the pixel between it and the control, or the one just outside it).
inline void checkRing(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focusRingTarget(), focus);
    const QColor ring = focusRingColour();
    const QImage shot = window->grab().toImage();
    const double ratio = shot.devicePixelRatio();
    const QRect control(focus->mapTo(window, QPoint(0, 0)), focus->size());
    const QPoint middle = control.center();
    // Each side: the way out from the control, and where the side starts.
    struct Side
    {
        QPoint edge, out;
    };
    const Side sides[] = {
        {{middle.x(), control.top()}, {0, -1}},
        {{middle.x(), control.bottom()}, {0, 1}},
        {{control.left(), middle.y()}, {-1, 0}},
        {{control.right(), middle.y()}, {1, 0}},
    };
    const auto pixel = [&](QPoint at) {
        return shot.pixelColor(QPoint(qFloor((at.x() + 0.5) * ratio), qFloor((at.y() + 0.5) * ratio)));
    };
    int seen = 0;
    for (const Side &side : sides) {
        const QPoint gap = side.edge + side.out, ring1 = side.edge + 2 * side.out,
                     ring2 = side.edge + 3 * side.out, outside = side.edge + 4 * side.out;
        if (!window->rect().contains(outside))
            continue;
        ++seen;
        const QString where = focus->objectName() + QStringLiteral(" at %1,%2").arg(ring1.x()).arg(ring1.y());
        QVERIFY2(pixel(ring1) == ring && pixel(ring2) == ring,
                 qPrintable(where + QStringLiteral(": ") + pixel(ring1).name() + QStringLiteral(" for ") +
                            ring.name()));
        const double against = std::max(contrast(ring, pixel(gap)), contrast(ring, pixel(outside)));
        QVERIFY2(against >= 3.0,
                 qPrintable(where + QStringLiteral(": ") + ring.name() + QStringLiteral(" beside ") +
                            pixel(gap).name() + QStringLiteral(" and ") + pixel(outside).name()));
    }
    QVERIFY2(seen >= 2, qPrintable(focus->objectName()));
}

} // namespace focusring

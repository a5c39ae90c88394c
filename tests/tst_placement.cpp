// SPDX-License-Identifier: MIT
// Placing the window to the pixel on scaled screens: the arithmetic alone, on the screens
// and scale factors the end-to-end scale table runs, with no frame and with openbox's.
#include "placement.h"

#include <QTest>

Q_DECLARE_METATYPE(QMargins)

namespace {

// The layout's outer rectangle of the main window, in Qt's coordinates.
const QRect designed(202, 230, 490, 554);
// The frame openbox puts around the window, in screen pixels.
const QMargins openboxFrame(1, 20, 1, 5);

// Qt's available geometry of a whole screen of width x height pixels at the factor.
QRect logicalScreen(int width, int height, qreal factor)
{
    return {0, 0, qRound(width / factor), qRound(height / factor)};
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenArea_data();
    void screenArea();
    void outerRectangle_data();
    void outerRectangle();
};

void PlacementTest::screenArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QRect>("root");
    QTest::addColumn<QRect>("area");

    const QRect small(0, 0, 1024, 768);
    // Qt's 683 units are 1025 pixels, its 341 are 1023: one edge within a unit, put there.
    QTest::newRow("1024x768 at 1.5") << logicalScreen(1024, 768, 1.5) << 1.5 << small << small;
    QTest::newRow("1024x768 at 3") << logicalScreen(1024, 768, 3) << 3.0 << small << small;
    QTest::newRow("1920x1080 at 3") << logicalScreen(1920, 1080, 3) << 3.0
                                    << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080);
    QTest::newRow("1600x1200 at 2") << logicalScreen(1600, 1200, 2) << 2.0
                                    << QRect(0, 0, 1600, 1200) << QRect(0, 0, 1600, 1200);
    // Without the root window's edges Qt's rounding stands.
    QTest::newRow("1024x768 at 1.5, no edges")
        << logicalScreen(1024, 768, 1.5) << 1.5 << QRect() << QRect(0, 0, 1025, 768);
    // An edge a whole unit (1.5 pixels) or more away is another edge: Qt's stands.
    QTest::newRow("edge two pixels away")
        << logicalScreen(1024, 768, 1.5) << 1.5 << QRect(0, 0, 1027, 768) << QRect(0, 0, 1025, 768);
    // A work area off the screen's origin: its left and top edges are snapped too.
    QTest::newRow("work area right of a panel")
        << QRect(27, 0, 656, 512) << 1.5 << QRect(40, 0, 984, 768) << QRect(40, 0, 984, 768);
}

void PlacementTest::screenArea()
{
    QFETCH(QRect, available);
    QFETCH(qreal, factor);
    QFETCH(QRect, root);
    QFETCH(QRect, area);
    Pixels pixels;
    pixels.factor = factor;
    std::vector<QRect> edges;
    if (root.isValid()) {
        edges.push_back(root);
    }
    QCOMPARE(::screenArea(available, pixels, edges), area);
}

void PlacementTest::outerRectangle_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("outer");

    struct Screen
    {
        const char* name;
        QSize size;
        qreal factor;
        QRect bare;
        QRect framed;
    };
    // What the window asks of the X server, frame included, in the screen's pixels.
    const Screen screens[] = {
        {"1024x768 at 1.5", {1024, 768}, 1.5, {289, 0, 735, 768}, {290, 0, 734, 768}},
        {"1024x768 at 3", {1024, 768}, 3, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"1920x1080 at 3", {1920, 1080}, 3, {450, 0, 1470, 1080}, {451, 0, 1469, 1080}},
        {"1600x1200 at 2", {1600, 1200}, 2, {404, 92, 980, 1108}, {403, 93, 980, 1107}},
    };
    for (const Screen& s : screens) {
        QTest::addRow("%s", s.name) << s.size << s.factor << QMargins() << s.bare;
        QTest::addRow("%s, framed", s.name) << s.size << s.factor << openboxFrame << s.framed;
    }
}

// Along each axis the outer rectangle lies within the screen; where the designed length
// does not fit, it is as long as the screen; where the designed place passes the far
// edge, it ends there; elsewhere it has the designed length, less the frame's rounding.
void PlacementTest::outerRectangle()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, factor);
    QFETCH(QMargins, frame);
    QFETCH(QRect, outer);
    Pixels pixels;
    pixels.factor = factor;
    const QRect root(QPoint(0, 0), screen);
    const QRect area =
        ::screenArea(logicalScreen(screen.width(), screen.height(), factor), pixels, {root});
    const QRect client = clientRect(designed, frame, area, pixels);
    const QRect placed = filledRect(client, frame, area, pixels) + frame;
    QCOMPARE(placed, outer);

    const auto along = [factor](int start, int length, int designedStart, int designedLength,
                                int edge) {
        if (start < 0 || start + length > edge) {
            return false;
        }
        if (designedLength > edge) {
            return length == edge;
        }
        if (designedStart + designedLength > edge) {
            return start + length == edge;
        }
        return length <= designedLength && designedLength - length < factor;
    };
    const QRect wanted(pixels.at(designed.x(), 0), pixels.at(designed.y(), 0),
                       pixels.length(designed.width()), pixels.length(designed.height()));
    QVERIFY2(along(placed.x(), placed.width(), wanted.x(), wanted.width(), screen.width()),
             "horizontally");
    QVERIFY2(along(placed.y(), placed.height(), wanted.y(), wanted.height(), screen.height()),
             "vertically");
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_placement.moc"

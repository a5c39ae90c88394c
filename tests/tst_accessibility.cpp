// SPDX-License-Identifier: MIT
// What a screen reader is told and answered during a displayed search: the list's new
// lines only while the list has the focus, and its questions also during a pause, which
// handles nothing else.
#include "halt.h"
#include "memo.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QList<QAccessible::Event> received;

void record(QAccessibleEvent* event)
{
    received.append(event->type());
}

class PostedEvents : public QObject
{
public:
    int count = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            ++count;
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listTellsItsLinesOnlyWhenFocused_data();
    void listTellsItsLinesOnlyWhenFocused();
    void pauseAnswersOnlyMetaCalls_data();
    void pauseAnswersOnlyMetaCalls();
};

void AccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // The accessibility bus is found once the event loop runs.
    QTRY_VERIFY(QAccessible::isActive());
}

void AccessibilityTest::listTellsItsLinesOnlyWhenFocused_data()
{
    QTest::addColumn<bool>("listFocused");
    QTest::newRow("the list focused") << true;
    QTest::newRow("another control focused") << false;
}

// The events raised for an appended line reach the screen reader only while the list has
// the focus; afterwards, every other event reaches it again.
void AccessibilityTest::listTellsItsLinesOnlyWhenFocused()
{
    QFETCH(bool, listFocused);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* memo = new TMemo(&window);
    auto* edit = new QLineEdit(&window);
    column->addWidget(memo);
    column->addWidget(edit);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* focused = listFocused ? static_cast<QWidget*>(memo) : edit;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    memo->appendLine(QStringLiteral("a1"));

    received.clear();
    for (int i = 0; i < 30; ++i) {
        memo->appendLine(QStringLiteral("b%1").arg(i));
    }
    QCOMPARE(memo->lineCount(), 31);
    QCOMPARE(received.contains(QAccessible::TextInserted), listFocused);
    if (!listFocused) {
        QVERIFY2(received.isEmpty(), qPrintable(QStringLiteral("%1 events").arg(received.size())));
    }
    QAccessibleEvent other(edit, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&other);
    QVERIFY(received.contains(QAccessible::NameChanged));
}

void AccessibilityTest::pauseAnswersOnlyMetaCalls_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("50 ms") << 50;
    QTest::newRow("no pause") << 0;
}

// While a screen reader listens, a pause delivers the posted meta-calls that carry its
// questions, and no other posted event; it lasts its whole length. A pause of 0 ms
// handles nothing.
void AccessibilityTest::pauseAnswersOnlyMetaCalls()
{
    QFETCH(int, milliseconds);
    bool called = false;
    QObject target;
    QMetaObject::invokeMethod(
        &target, [&called] { called = true; }, Qt::QueuedConnection);
    PostedEvents posted;
    QCoreApplication::postEvent(&posted, new QEvent(QEvent::User));
    QElapsedTimer timer;
    timer.start();
    Sleep(static_cast<std::uint32_t>(milliseconds));
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(called, milliseconds > 0);
    QCOMPARE(posted.count, 0);
    QVERIFY2(elapsed >= milliseconds, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    QCoreApplication::sendPostedEvents();
    QVERIFY(called);
    QCOMPARE(posted.count, 1);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

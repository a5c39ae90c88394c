// SPDX-License-Identifier: MIT
// What a screen reader is told and answered during a displayed search: the list's new
// lines only while the list has the focus, and its questions also during a pause, which
// handles nothing else; a message box that takes no key before it could be heard.
#include "dialoganswerer.h"
#include "dialogs.h"
#include "halt.h"
#include "memo.h"
#include "messagebox.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

#include <xcb/xcb.h>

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

// A program on the accessibility bus that listens for the focus, as a screen reader
// does, while it lives.
class FocusListener
{
public:
    FocusListener()
    {
        const QDBusMessage address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        bus_ = QDBusConnection::connectToBus(address.arguments().value(0).toString(), name_);
        registry(QStringLiteral("RegisterEvent"),
                 {QStringLiteral("focus:"), QStringList(), QString()});
    }
    ~FocusListener()
    {
        registry(QStringLiteral("DeregisterEvent"), {QStringLiteral("focus:")});
        QDBusConnection::disconnectFromBus(name_);
    }
    FocusListener(const FocusListener&) = delete;
    FocusListener& operator=(const FocusListener&) = delete;

    bool registered() const { return registered_; }

private:
    void registry(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), method);
        call.setArguments(arguments);
        registered_ = bus_.call(call).type() == QDBusMessage::ReplyMessage;
    }

    const QString name_ = QStringLiteral("focus-listener");
    QDBusConnection bus_{QString()};
    bool registered_ = false;
};

// Tab in the box, to its focus widget, whether or not a window manager made it active.
bool tabReachesCancel(MessageBox* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(box->focusWidget(), &press);
    QApplication::sendEvent(box->focusWidget(), &release);
    return box->focusWidget() == box->escapeButton();
}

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
    void boxTakesKeysOnceHeard_data();
    void boxTakesKeysOnceHeard();
    void keyTypedBeforeTheAskIsDropped();
};

void AccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // The accessibility bus is found once the event loop runs.
    QTRY_VERIFY(QAccessible::isActive());
    installMessageBoxAccessibility();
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

void AccessibilityTest::boxTakesKeysOnceHeard_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("acts");
    QTest::newRow("no screen reader") << false << false << true;
    QTest::newRow("screen reader, box not asked yet") << true << false << false;
    QTest::newRow("screen reader, box asked") << true << true << true;
}

// With a screen reader listening, a key acts in a message box only once the screen reader
// has asked for the box's description, and is dropped before; a screen reader that never
// asks holds the keys up only for a while. Without one, keys act at once.
void AccessibilityTest::boxTakesKeysOnceHeard()
{
    QFETCH(bool, listening);
    QFETCH(bool, asked);
    QFETCH(bool, acts);
    std::optional<FocusListener> listener;
    if (listening) {
        listener.emplace();
        QVERIFY(listener->registered());
    }
    bool opened = !asked;
    bool actedAtOnce = false;
    bool actedLater = false;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        if (asked) {
            QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
            // On X the box opens to keys once the X server has answered.
            opened = QTest::qWaitFor([box] { return box->wasHeard(); }, 5000);
        }
        actedAtOnce = tabReachesCancel(box);
        actedLater = actedAtOnce || QTest::qWaitFor([box] { return tabReachesCancel(box); }, 5000);
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("Weitersuchen?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0),
        mrOk);
    QVERIFY(opened);
    QCOMPARE(actedAtOnce, acts);
    QVERIFY(actedLater);
}

// Asks for a box's description the moment the program takes the first key press from the
// X server, before the box's own filter sees it: as a busy program does that gets to a
// screen reader's question before the keys typed ahead of it.
class AskOnFirstKey : public QAbstractNativeEventFilter
{
public:
    explicit AskOnFirstKey(MessageBox* box) : box_(box)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~AskOnFirstKey() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    AskOnFirstKey(const AskOnFirstKey&) = delete;
    AskOnFirstKey& operator=(const AskOnFirstKey&) = delete;

    bool seen() const { return seen_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override
    {
        Q_UNUSED(result);
        if (!seen_ && type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) ==
                XCB_KEY_PRESS) {
            seen_ = true;
            QAccessible::queryAccessibleInterface(box_)->text(QAccessible::Description);
        }
        return false;
    }

private:
    MessageBox* box_;
    bool seen_ = false;
};

// Notes the key presses that reach the program's widgets.
class KeysDelivered : public QObject
{
public:
    KeysDelivered() { QCoreApplication::instance()->installEventFilter(this); }
    bool has(int key) const { return keys_.contains(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            keys_.insert(static_cast<const QKeyEvent*>(event)->key());
        }
        return false;
    }

private:
    QSet<int> keys_;
};

// A key typed before the screen reader asked for the box, but handled by the program only
// after the question, is dropped all the same: the X server's order of events counts, not
// the order in which a busy program gets to them.
void AccessibilityTest::keyTypedBeforeTheAskIsDropped()
{
    FocusListener listener;
    QVERIFY(listener.registered());
    bool hadFocus = false;
    bool typed = false;
    bool heard = false;
    bool marked = false;
    bool tabDropped = false;
    bool laterTabActs = false;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        const QString window = QString::number(box->winId());
        const auto focused = [] {
            QProcess query;
            query.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            query.waitForFinished();
            return QString::fromLatin1(query.readAllStandardOutput()).trimmed();
        };
        hadFocus = QTest::qWaitFor([&] { return focused() == window; }, 5000);
        const AskOnFirstKey asking(box);
        typed = QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("key"), QStringLiteral("Tab")}) == 0 &&
                QTest::qWaitFor([&] { return asking.seen(); }, 5000);
        heard = QTest::qWaitFor([box] { return box->wasHeard(); }, 5000);
        // A key typed after the Tab comes after it: once it is there, so is the Tab
        // unless it was dropped.
        const KeysDelivered delivered;
        marked = QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), QStringLiteral("F12")}) == 0 &&
                 QTest::qWaitFor([&] { return delivered.has(Qt::Key_F12); }, 5000);
        tabDropped = box->focusWidget() != box->escapeButton();
        laterTabActs = tabReachesCancel(box);
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("Weitersuchen?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0),
        mrOk);
    QVERIFY(hadFocus);
    QVERIFY(typed);
    QVERIFY(heard);
    QVERIFY(marked);
    QVERIFY(tabDropped);
    QVERIFY(laterTabActs);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

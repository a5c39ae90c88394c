// SPDX-License-Identifier: MIT
// The message dialog and the default display of an error that leaves a handler.
#include "application.h"
#include "dialoganswerer.h"
#include "dialogs.h"
#include "events.h"
#include "sysutils.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void messageDlgLook();
    void messageDlgKinds_data();
    void messageDlgKinds();
    void messageDlgResults_data();
    void messageDlgResults();
    void errorLeavingAHandlerIsShown_data();
    void errorLeavingAHandlerIsShown();
    void handlerIsNotEnteredTwice();
    void longMessageFitsTheScreen_data();
    void longMessageFitsTheScreen();
};

void DialogsTest::messageDlgLook()
{
    QStringList buttons;
    DialogAnswerer answerer({}, [&](QMessageBox* box) {
        QList<QAbstractButton*> leftToRight = box->buttons();
        std::sort(leftToRight.begin(), leftToRight.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* button : leftToRight) {
            buttons << button->text() + (button->icon().isNull() ? "" : " with an icon");
        }
        [&] {
            QCOMPARE(box->text(), QStringLiteral("Weitersuchen?"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Informationen"));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("OK"));
            QCOMPARE(box->escapeButton()->text(), QStringLiteral("Abbrechen"));
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            const QPoint centre = box->screen()->availableGeometry().center();
            QVERIFY2((box->geometry().center() - centre).manhattanLength() <= 2,
                     "centred on the screen");
        }();
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("Weitersuchen?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0),
        mrOk);
    QCOMPARE(buttons, QStringList({"OK", "Abbrechen"}));
}

void DialogsTest::messageDlgKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    const QPoint centred(-1, -1);
    QTest::newRow("warning") << int(TMsgDlgType::mtWarning) << int(QMessageBox::Warning)
                             << "Warnung" << centred;
    QTest::newRow("error") << int(TMsgDlgType::mtError) << int(QMessageBox::Critical) << "Fehler"
                           << centred;
    QTest::newRow("information") << int(TMsgDlgType::mtInformation) << int(QMessageBox::Information)
                                 << "Informationen" << centred;
    QTest::newRow("confirmation") << int(TMsgDlgType::mtConfirmation) << int(QMessageBox::Question)
                                  << "Bestätigen" << centred;
    QTest::newRow("at a position")
        << int(TMsgDlgType::mtInformation) << int(QMessageBox::Information) << "Informationen"
        << QPoint(30, 40);
}

// Each kind's icon and caption; the box centred, or at the position given.
void DialogsTest::messageDlgKinds()
{
    QFETCH(int, type);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    int shownIcon = -1;
    QString shownCaption;
    QPoint shownAt;
    QPoint centre;
    QPoint screenCentre;
    DialogAnswerer answerer({}, [&](QMessageBox* box) {
        shownIcon = int(box->icon());
        shownCaption = box->windowTitle();
        shownAt = box->pos();
        centre = box->geometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("?"), TMsgDlgType(type), mbOK, 0, position.x(), position.y()),
        mrOk);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownCaption, caption);
    if (position == QPoint(-1, -1)) {
        // Rounding: up to a pixel on each axis, for the box and for the screen.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centre %1,%2 on a screen centred at %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    } else {
        QCOMPARE(shownAt, position);
    }
}

void DialogsTest::messageDlgResults_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "OK" << int(mrOk);
    QTest::newRow("Abbrechen") << "Abbrechen" << int(mrCancel);
    QTest::newRow("Enter") << "Return" << int(mrOk);
    QTest::newRow("Escape") << "Escape" << int(mrCancel);
    QTest::newRow("closed") << "close" << int(mrCancel);
}

void DialogsTest::messageDlgResults()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    DialogAnswerer answerer({}, [&](QMessageBox* box) {
        if (action == QLatin1String("Return")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (action == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action == QLatin1String("close")) {
            box->close();
        } else {
            return action;
        }
        return QString();
    });
    QCOMPARE(int(MessageDlg(QStringLiteral("?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0)),
             result);
    QCOMPARE(answerer.answered(), 1);
}

void DialogsTest::errorLeavingAHandlerIsShown_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop added") << QStringLiteral("'x' ist kein gültiger Integerwert")
                                     << QStringLiteral("'x' ist kein gültiger Integerwert.");
    QTest::newRow("full stop kept") << QStringLiteral("Fertig.") << QStringLiteral("Fertig.");
}

void DialogsTest::errorLeavingAHandlerIsShown()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QString text;
    DialogAnswerer answerer({}, [&](QMessageBox* box) {
        text = box->text();
        [&] {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->windowTitle(), Application->Title());
            QCOMPARE(box->buttons().size(), 1);
            // As in the dialog: a text, no icon.
            QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
            QVERIFY(box->buttons().first()->icon().isNull());
        }();
        return QStringLiteral("OK");
    });
    bool running = false;
    bool after = false;
    RunHandler(running, [&] {
        throw EConvertError(message);
        after = true;
    });
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(text, shown);
    QVERIFY(!after);
    QVERIFY(!running);
    QCOMPARE(Application->Title(), QStringLiteral("Tst_dialogs"));
}

void DialogsTest::handlerIsNotEnteredTwice()
{
    bool running = false;
    int entered = 0;
    RunHandler(running, [&] {
        ++entered;
        RunHandler(running, [&] { ++entered; });
    });
    QCOMPARE(entered, 1);
    RunHandler(running, [&] { ++entered; });
    QCOMPARE(entered, 2);
}

void DialogsTest::longMessageFitsTheScreen_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("one long word") << QString(100'000, u'9');
    QTest::newRow("many words") << QStringLiteral("Wort ").repeated(20'000);
}

// The box stays within the screen; its label holds the whole message, which scrolls.
void DialogsTest::longMessageFitsTheScreen()
{
    QFETCH(QString, message);
    QRect box;
    QRect area;
    QString shown;
    bool scrolls = false;
    DialogAnswerer answerer({}, [&](QMessageBox* dialog) {
        box = dialog->frameGeometry();
        area = dialog->screen()->availableGeometry();
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* scroll = dialog->findChild<QScrollArea*>();
        shown = label != nullptr ? label->text() : QString();
        scrolls = scroll != nullptr && scroll->widget() == label;
        return QStringLiteral("OK");
    });
    bool running = false;
    RunHandler(running, [&] { throw EConvertError(message); });
    QCOMPARE(answerer.answered(), 1);
    QVERIFY2(area.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())
                                                .arg(area.width())
                                                .arg(area.height())));
    QCOMPARE(shown, message + u'.');
    QVERIFY(scrolls);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"

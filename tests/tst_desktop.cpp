// SPDX-License-Identifier: MIT
// What a desktop user meets beyond the searches: Qt's own texts in German, loaded by
// the program's own start-up, the icon, names for assistive technology, and every
// command within reach of the keyboard.
#include "Unit1.h"
#include "application.h"
#include "formtest.h"
#include "halt.h"
#include "memo.h"
#include "radiogroup.h"
#include "stringgrid.h"
#include "trackbar.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

class DesktopTest : public FormTest<>
{
    Q_OBJECT

private slots:
    void contextMenusAreGerman();
    void testFontsAreDebians_data();
    void testFontsAreDebians();
    void windowIcon();
    void windowBelongsToItsEntry();
    void accessibleNames_data();
    void accessibleNames();
    void boardCellsTellWhatStandsOnThem();
    void everyCommandByKeyboard();
    void listLinesAreNotTheUsersEdits();
    void smallWindowFollowsFocusAndWheel();
};

void DesktopTest::contextMenusAreGerman()
{
    const std::unique_ptr<QMenu> counterMenu(
        find<QLineEdit>("LoesungsnummerEdit")->createStandardContextMenu());
    const std::unique_ptr<QMenu> listMenu(
        find<TMemo>("Positionsliste")->createStandardContextMenu());
    for (QMenu* menu : {counterMenu.get(), listMenu.get()}) {
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text().section(u'\t', 0, 0);
            }
        }
        QCOMPARE(texts, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                     "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }
}

// The tests' own fonts resolve as a Debian desktop with DejaVu resolves them, Qt's
// default family included: otherwise every measure and picture of the suite would be
// taken in a font no user sees.
void DesktopTest::testFontsAreDebians_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("drawnIn");
    QTest::newRow("the application's default") << QApplication::font() << "DejaVu Sans";
    QTest::newRow("Sans Serif") << QFont("Sans Serif") << "DejaVu Sans";
    QTest::newRow("Sans, GTK's default") << QFont("Sans") << "DejaVu Sans";
    QTest::newRow("sans-serif") << QFont("sans-serif") << "DejaVu Sans";
    QTest::newRow("the window's MS Sans Serif") << QFont("MS Sans Serif") << "Liberation Sans";
    QTest::newRow("serif") << QFont("serif") << "DejaVu Serif";
    QTest::newRow("monospace") << QFont("monospace") << "DejaVu Sans Mono";
    QTest::newRow("a family nobody has") << QFont("Nobody Sans") << "DejaVu Sans";
}

void DesktopTest::testFontsAreDebians()
{
    QFETCH(QFont, font);
    QFETCH(QString, drawnIn);
    QCOMPARE(QFontInfo(font).family(), drawnIn);
}

void DesktopTest::windowIcon()
{
    const QPixmap icon = form()->windowIcon().pixmap(64, 64);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(64, 64));
    // The board-coloured square behind the queen.
    QCOMPARE(QColor(icon.toImage().pixel(58, 16)), QColor(210, 206, 125));
}

// The desktop finds the entry by its id, which the program gives as its desktop file
// name, and on X11 by the class of the window's WM_CLASS, the application's name.
void DesktopTest::windowBelongsToItsEntry()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString wmClass;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("StartupWMClass="))) {
            wmClass = line.section(u'=', 1);
        }
    }
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(entry).completeBaseName());
    QCOMPARE(QCoreApplication::applicationName(), wmClass);
}

void DesktopTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");

    QTest::newRow("window") << "Form1"
                            << "Acht-Damen-Problem"
                            << ""
                            << "";
    QTest::newRow("Positionsliste") << "Positionsliste"
                                    << "getestete Positionen:"
                                    << "PositionenLabel"
                                    << "Jede gesetzte Dame, zum Beispiel a1; die neueste unten";
    QTest::newRow("StartButton") << "StartButton"
                                 << "Start"
                                 << ""
                                 << "";
    QTest::newRow("Spielfeld") << "Spielfeld"
                               << "Spielfeld"
                               << ""
                               << "Zeilen a bis h, Spalten 1 bis 8";
    QTest::newRow("LoesungsnummerEdit") << "LoesungsnummerEdit"
                                        << "Lösung Nr.:"
                                        << "LoesungsLabel"
                                        << "Die nächste Lösung zählt von hier weiter";
    QTest::newRow("TempoBar") << "TempoBar"
                              << "Pausenzeit:"
                              << "PauseLabel"
                              << "0 Millisekunden nach jeder gesetzten Dame";
    QTest::newRow("SuchCheckbox") << "SuchCheckbox"
                                  << "Zeige Suchstrategie"
                                  << ""
                                  << "";
    QTest::newRow("RadioGroup1") << "RadioGroup1"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("PositionenLabel") << "PositionenLabel"
                                     << "getestete Positionen:"
                                     << ""
                                     << "";
    QTest::newRow("LoesungsLabel") << "LoesungsLabel"
                                   << "Lösung Nr.:"
                                   << ""
                                   << "";
    QTest::newRow("PauseLabel") << "PauseLabel"
                                << "Pausenzeit:"
                                << ""
                                << "";
}

// Each control is named as the screen shows it, a labelled one by its label, to which
// it is tied while both are shown; a description only where it adds to the name.
void DesktopTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, description);
    find<QCheckBox>("SuchCheckbox")->click();
    find("LoesungsnummerEdit")->show();
    find("LoesungsLabel")->show();

    QWidget* widget = control == QLatin1String("Form1") ? form() : find(qPrintable(control));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    if (!label.isEmpty()) {
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->object(), find(qPrintable(label)));
    }
}

void DesktopTest::boardCellsTellWhatStandsOnThem()
{
    auto* grid = find<TStringGrid>("Spielfeld");
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->columnCount(), 9);
    const auto name = [&](int col, int row) {
        return table->cellAt(row, col)->text(QAccessible::Name);
    };
    QCOMPARE(name(1, 0), QStringLiteral("Spalte 1"));
    QCOMPARE(name(8, 0), QStringLiteral("Spalte 8"));
    QCOMPARE(name(0, 1), QStringLiteral("Zeile a"));
    QCOMPARE(name(0, 8), QStringLiteral("Zeile h"));
    QCOMPARE(name(1, 1), QStringLiteral("a1: leer"));
    QCOMPARE(name(5, 2), QStringLiteral("b5: leer"));
    grid->setCell(5, 2, QStringLiteral("O"));
    QCOMPARE(name(5, 2), QStringLiteral("b5: Dame"));
    QCOMPARE(name(2, 5), QStringLiteral("e2: leer"));

    // The hidden headers carry the labels too.
    QCOMPARE(table->columnDescription(3), QStringLiteral("3"));
    QCOMPARE(table->rowDescription(3), QStringLiteral("c"));
    QCOMPARE(table->columnDescription(0), QString());
}

// Tab reaches the commands in the layout's order; keys use each one.
void DesktopTest::everyCommandByKeyboard()
{
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    auto* box = find<QCheckBox>("SuchCheckbox");
    QCOMPARE(QApplication::focusWidget(), find("StartButton"));

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    press(Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(find("Positionsliste")->isVisible());
    QCOMPARE(QApplication::focusWidget(), find("StartButton"));

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find("TempoBar"));
    press(Qt::Key_End);
    QCOMPARE(find<TTrackBar>("TempoBar")->value(), 1000);
    press(Qt::Key_Home);
    QCOMPARE(find<TTrackBar>("TempoBar")->value(), 0);
    // An arrow key moves it by 10 ms, a tenth of the ticks' distance.
    press(Qt::Key_Right);
    QCOMPARE(find<TTrackBar>("TempoBar")->value(), 10);
    press(Qt::Key_Left);
    QCOMPARE(find<TTrackBar>("TempoBar")->value(), 0);

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    press(Qt::Key_Tab);
    auto* rekursiv = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(rekursiv != nullptr);
    press(Qt::Key_Down);
    QCOMPARE(find<TRadioGroup>("RadioGroup1")->ItemIndex(), 1);
    press(Qt::Key_Up);
    QCOMPARE(find<TRadioGroup>("RadioGroup1")->ItemIndex(), 0);

    // Round to the list at the start of the order, and on to Start.
    for (int i = 0; i < 10 && QApplication::focusWidget() != find("Positionsliste"); ++i) {
        press(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), find("Positionsliste"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(find<TMemo>("Positionsliste")->toPlainText(), QStringLiteral("x"));
    // Tab leaves the list as it leaves every control, and types nothing into it.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find("StartButton"));
    QCOMPARE(find<TMemo>("Positionsliste")->toPlainText(), QStringLiteral("x"));
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), find("Positionsliste"));

    box->setFocus();
    press(Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!find("Positionsliste")->isVisible());
    QCOMPARE(QApplication::focusWidget(), find("StartButton"));
}

// Undo takes back only what the user typed, and a selection does not grow over the
// lines appended after it.
void DesktopTest::listLinesAreNotTheUsersEdits()
{
    auto* list = find<TMemo>("Positionsliste");
    find<QCheckBox>("SuchCheckbox")->click();
    list->setFocus();
    list->appendLine(QStringLiteral("a1"));
    list->appendLine(QStringLiteral("b3"));
    for (int i = 0; i < 3; ++i) {
        QTest::keySequence(list, QKeySequence::Undo);
    }
    QCOMPARE(list->toPlainText(), QStringLiteral("a1\nb3"));

    list->moveCursor(QTextCursor::End);
    QTest::keyClicks(list, QStringLiteral("x"));
    QTest::keySequence(list, QKeySequence::Undo);
    QCOMPARE(list->toPlainText(), QStringLiteral("a1\nb3"));

    QTest::keySequence(list, QKeySequence::SelectAll);
    list->appendLine(QStringLiteral("c5"));
    QCOMPARE(list->textCursor().selectedText(), QStringLiteral("a1\u2029b3"));
    QCOMPARE(list->lineCount(), 3);
}

namespace {

// Turns the mouse wheel over a control by `steps` notches (negative: towards the user).
// Each notch goes on to the parents while none takes it, as Qt passes on the wheel
// events of the window system.
void turnWheel(QWidget* control, int steps)
{
    auto* target = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control); area != nullptr) {
        target = area->viewport();
    }
    const QPoint at = target->rect().center();
    for (int i = 0; i < qAbs(steps); ++i) {
        for (QWidget* w = target; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QPointF position = target->mapTo(w, at);
            QWheelEvent wheel(position, target->mapToGlobal(QPointF(at)), QPoint(),
                              QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.ignore();
            QApplication::sendEvent(w, &wheel);
            if (wheel.isAccepted()) {
                break;
            }
        }
    }
}

} // namespace

// In a window smaller than its controls the control with the focus is in view, at start
// and after Tab, and the wheel scrolls the view except over a control that takes it.
void DesktopTest::smallWindowFollowsFocusAndWheel()
{
    form()->resize(200, 300);
    const auto bars = form()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(bars.size(), 2);
    QScrollBar* vertical = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
    QScrollBar* horizontal = bars[0] == vertical ? bars[1] : bars[0];
    QVERIFY(vertical->isVisible() && horizontal->isVisible());
    const QRect port(0, 0, form()->width() - vertical->width(),
                     form()->height() - horizontal->height());
    const auto inView = [&](const QWidget* control) {
        const QRect r(control->mapTo(form(), QPoint(0, 0)), control->size());
        return port.contains(r);
    };

    QCOMPARE(QApplication::focusWidget(), find("StartButton"));
    QVERIFY(inView(find("StartButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find("SuchCheckbox"));
    QVERIFY(inView(find("SuchCheckbox")));

    // Over the board, the view scrolls down and up again.
    vertical->setValue(0);
    auto* grid = find("Spielfeld");
    QCOMPARE(grid->y(), 88);
    turnWheel(grid, -5);
    QVERIFY2(vertical->value() > 0, qPrintable(QString::number(vertical->value())));
    QCOMPARE(grid->y(), 88 - vertical->value());
    turnWheel(grid, 5);
    QCOMPARE(vertical->value(), 0);

    // The slider takes the wheel itself; over a label the view scrolls.
    find<QCheckBox>("SuchCheckbox")->click(); // the slider and its label show
    auto* slider = find<TTrackBar>("TempoBar");
    slider->setFocus();
    QVERIFY(inView(slider));
    const int pause = slider->value();
    const QPoint view(horizontal->value(), vertical->value());
    turnWheel(slider, 1);
    QVERIFY(slider->value() != pause);
    QCOMPARE(QPoint(horizontal->value(), vertical->value()), view);
    find("SuchCheckbox")->setFocus();
    QVERIFY(inView(find("PauseLabel")));
    const int before = vertical->value();
    QVERIFY(before > 0);
    turnWheel(find("PauseLabel"), 1);
    QVERIFY(vertical->value() < before);
}

// Started as the program starts, so that Qt's German texts come from its own start-up.
int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    DesktopTest test;
    // Halt tears the application down as the program's end does.
    Halt(QTest::qExec(&test, argc, argv));
}
#include "tst_desktop.moc"

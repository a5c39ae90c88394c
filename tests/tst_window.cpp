// SPDX-License-Identifier: MIT
// The main window under any desktop theme, its view when it is smaller than its
// controls, and where the board's texts are painted.
#include "Unit1.h"
#include "dialoganswerer.h"
#include "findcontrol.h"
#include "messagebox.h"
#include "stringgrid.h"
#include "theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

const QColor windowColour(210, 206, 125);

// A desktop palette from its window, text, field and mid colours.
QPalette desktop(QColor window, QColor text, QColor base, QColor mid)
{
    QPalette p(window);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Mid, mid);
        p.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
    }
    return p;
}

// The highest contrast of a pixel of the image with the colour: the core of a text's strokes.
double strongestContrast(const QImage& image, const QColor& background)
{
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, contrastRatio(image.pixelColor(x, y), background));
        }
    }
    return best;
}

// The smallest rectangle holding every pixel of the image that differs from the colour.
QRect ink(const QImage& image, QRgb background)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { original_ = QApplication::palette(); }
    void cleanup()
    {
        form_.reset();
        QApplication::setPalette(original_);
    }
    void anyTheme_data();
    void anyTheme();
    void focusUpwardsComesIntoView();
    void barsReachEveryControl_data();
    void barsReachEveryControl();
    void wheelScrollsAlongTheOnlyBar_data();
    void wheelScrollsAlongTheOnlyBar();
    void dialogNeitherWidensNorScrolls();
    void solutionBringsTheBoardIntoView_data();
    void solutionBringsTheBoardIntoView();
    void boardTextFromTopLeft_data();
    void boardTextFromTopLeft();

private:
    TForm1* show(QSize size = {});
    template <class Control = QWidget> Control* find(const char* name) const
    {
        return findControl<Control>(form_.get(), name);
    }

    QPalette original_;
    std::unique_ptr<TForm1> form_;
};

TForm1* WindowTest::show(QSize size)
{
    form_ = std::make_unique<TForm1>();
    form_->show();
    if (size.isValid()) {
        form_->resize(size);
    }
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qFatal("the window was not shown");
    }
    return form_.get();
}

void WindowTest::anyTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("changedWhileShown");
    const QPalette adwaitaDark = desktop({50, 50, 50}, {240, 240, 240}, {36, 36, 36}, {38, 38, 38});
    const QPalette black = desktop({0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0});
    const QPalette darkBlue = desktop({20, 20, 60}, {200, 200, 255}, {10, 10, 40}, {12, 12, 44});
    QTest::newRow("light") << QApplication::palette() << false;
    QTest::newRow("dark grey") << adwaitaDark << false;
    QTest::newRow("black") << black << false;
    QTest::newRow("dark blue") << darkBlue << false;
    QTest::newRow("dark grey, switched to while shown") << adwaitaDark << true;
    QTest::newRow("black, switched to while shown") << black << true;
}

// Where the layout fixes a colour, what stands on it reads, and the boxes look as on a
// light desktop; the board's lines show between its cells; the colours the layout leaves
// to the desktop are the desktop's.
void WindowTest::anyTheme()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, changedWhileShown);
    // The boxes as a light desktop shows them, for comparison.
    show();
    const QImage lightBox = find("SuchCheckbox")->grab().toImage();
    const QImage lightGroup = find("RadioGroup1")->grab().toImage();
    form_.reset();

    if (!changedWhileShown) {
        QApplication::setPalette(palette);
    }
    show();
    for (const char* name : {"PositionenLabel", "LoesungsLabel", "PauseLabel"}) {
        find(name)->show();
    }
    if (changedWhileShown) {
        QApplication::setPalette(palette);
    }
    QCOMPARE(form_->color(), windowColour);

    for (const char* name : {"PositionenLabel", "LoesungsLabel", "PauseLabel", "SuchCheckbox"}) {
        const double contrast = strongestContrast(find(name)->grab().toImage(), windowColour);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(name).arg(contrast)));
    }
    for (QRadioButton* button : find("RadioGroup1")->findChildren<QRadioButton*>()) {
        const double contrast = strongestContrast(button->grab().toImage(), windowColour);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 : 1").arg(button->text()).arg(contrast)));
    }
    QCOMPARE(find("SuchCheckbox")->grab().toImage(), lightBox);
    QCOMPARE(find("RadioGroup1")->grab().toImage(), lightGroup);

    // Board cell b2 and the lines right of and below it, inside the grid's border.
    const QImage board = find("Spielfeld")->grab().toImage();
    const QColor cell = board.pixelColor(1 + 62 + 15, 1 + 62 + 15);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    QCOMPARE(cell, base);
    for (const QPoint line : {QPoint(1 + 62 + 30, 1 + 62 + 15), QPoint(1 + 62 + 15, 1 + 62 + 30)}) {
        const double contrast = contrastRatio(board.pixelColor(line), cell);
        QVERIFY2(contrast >= 1.9, qPrintable(QStringLiteral("line: %1 : 1").arg(contrast)));
    }
    QCOMPARE(board.pixelColor(1 + 30 + 15, 1 + 30 + 15),
             palette.color(QPalette::Active, QPalette::Highlight));
    auto* edit = find<QLineEdit>("LoesungsnummerEdit");
    QCOMPARE(edit->palette().color(QPalette::Base), base);
    QCOMPARE(edit->palette().color(QPalette::Text),
             palette.color(QPalette::Active, QPalette::Text));
    QCOMPARE(find("StartButton")->palette().color(QPalette::Button),
             palette.color(QPalette::Active, QPalette::Button));
}

// The view scrolls up as far as a control the focus moves to above it.
void WindowTest::focusUpwardsComesIntoView()
{
    show({250, 200});
    auto* counter = find<QLineEdit>("LoesungsnummerEdit");
    counter->show();
    auto* box = find("SuchCheckbox");
    box->setFocus();
    QTRY_VERIFY(form_->rect().contains(QRect(box->mapTo(form_.get(), QPoint()), box->size())));
    QVERIFY2(counter->y() < 0, qPrintable(QString::number(counter->y())));

    counter->setFocus();
    QTRY_VERIFY2(
        form_->rect().contains(QRect(counter->mapTo(form_.get(), QPoint()), counter->size())),
        qPrintable(QStringLiteral("counter at %1,%2").arg(counter->x()).arg(counter->y())));
}

void WindowTest::barsReachEveryControl_data()
{
    // How much narrower and lower than its controls the view is; negative: wider, higher.
    QTest::addColumn<QSize>("shortBy");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QTest::newRow("fits exactly") << QSize(0, 0) << false << false;
    QTest::newRow("a pixel too narrow, room below for its bar") << QSize(1, -bar) << true << false;
    QTest::newRow("a pixel too low, room beside for its bar") << QSize(-bar, 1) << false << true;
    QTest::newRow("a pixel too narrow, then too low for its bar")
        << QSize(1, 1 - bar) << true << true;
    QTest::newRow("a pixel too low, then too narrow for its bar")
        << QSize(1 - bar, 1) << true << true;
    QTest::newRow("a pixel too small both ways") << QSize(1, 1) << true << true;
}

// A view smaller than its controls shows the bars it needs, also the one that only the
// other's room makes needed, and they scroll as far as the controls' last pixel.
void WindowTest::barsReachEveryControl()
{
    QFETCH(QSize, shortBy);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    show(QSize(2000, 2000));
    // The form's own controls are named; its bars and their corner are not.
    const auto controls = [this] {
        QRect all;
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !control->objectName().isEmpty() &&
                qobject_cast<QScrollBar*>(control) == nullptr) {
                all |= control->geometry();
            }
        }
        return all;
    };
    const QRect extent = controls();
    form_->resize(QSize(extent.right() + 1, extent.bottom() + 1) - shortBy);
    QScrollBar* bars[2] = {};
    QRect port = form_->rect();
    for (QScrollBar* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        bars[bar->orientation() == Qt::Horizontal ? 0 : 1] = bar;
        if (bar->isVisible()) {
            port &= bar->orientation() == Qt::Vertical ? QRect(0, 0, bar->x(), port.height())
                                                       : QRect(0, 0, port.width(), bar->y());
            bar->setValue(bar->maximum());
        }
    }
    QVERIFY(bars[0] != nullptr && bars[1] != nullptr);
    QCOMPARE(bars[0]->isVisible(), horizontal);
    QCOMPARE(bars[1]->isVisible(), vertical);
    const QRect scrolled = controls();
    QVERIFY2(port.contains(scrolled.bottomRight()),
             qPrintable(QStringLiteral("controls to %1,%2 in a view of %3x%4")
                            .arg(scrolled.right())
                            .arg(scrolled.bottom())
                            .arg(port.width())
                            .arg(port.height())));
}

void WindowTest::wheelScrollsAlongTheOnlyBar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<Qt::Orientation>("moved");
    QTest::newRow("too narrow, wheel turned")
        << QSize(250, 600) << QPoint(0, -120) << Qt::Horizontal;
    QTest::newRow("too narrow, wheel tilted")
        << QSize(250, 600) << QPoint(-120, 0) << Qt::Horizontal;
    QTest::newRow("too low, wheel turned") << QSize(520, 250) << QPoint(0, -120) << Qt::Vertical;
    QTest::newRow("both, wheel turned") << QSize(250, 250) << QPoint(0, -120) << Qt::Vertical;
    QTest::newRow("both, wheel tilted") << QSize(250, 250) << QPoint(-120, 0) << Qt::Horizontal;
}

// A wheel over a control that does not take it moves the view along a bar that shows.
void WindowTest::wheelScrollsAlongTheOnlyBar()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, angle);
    QFETCH(Qt::Orientation, moved);
    show(size);
    auto* grid = find("Spielfeld");
    const QPoint before = grid->pos();
    const QPoint at = grid->mapTo(form_.get(), QPoint(grid->width() / 2, grid->height() / 2));
    QWheelEvent wheel(QPointF(at), QPointF(form_->mapToGlobal(at)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form_.get(), &wheel);
    const QPoint shift = grid->pos() - before;
    QVERIFY2(moved == Qt::Horizontal ? shift.x() < 0 && shift.y() == 0
                                     : shift.y() < 0 && shift.x() == 0,
             qPrintable(QStringLiteral("moved by %1,%2").arg(shift.x()).arg(shift.y())));
}

// A dialog the window owns, standing on the screen beyond the window's controls, brings
// no scroll bars when a control shows or hides meanwhile (as all do when the window is
// minimised and restored), and stays where it stands when the view scrolls.
void WindowTest::dialogNeitherWidensNorScrolls()
{
    show();
    const auto visibleBars = [this] {
        int count = 0;
        for (QScrollBar* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            count += bar->isVisible() ? 1 : 0;
        }
        return count;
    };
    QDialog dialog(form_.get());
    dialog.setGeometry(QRect(form_->mapToGlobal(QPoint(300, 450)), QSize(300, 200)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    find("PauseLabel")->show();
    find("PauseLabel")->hide();
    QCOMPARE(visibleBars(), 0);

    form_->resize(250, 250);
    QCOMPARE(visibleBars(), 2);
    const QPoint placed = dialog.pos();
    for (QScrollBar* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        bar->setValue(bar->maximum());
    }
    QVERIFY(find("Spielfeld")->x() < 40);
    QCOMPARE(dialog.pos(), placed);
    form_->resize(490, 554);
    QCOMPARE(visibleBars(), 0);
}

void WindowTest::solutionBringsTheBoardIntoView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller than the board both ways") << QSize(250, 250);
    QTest::newRow("lower than the board") << QSize(470, 260);
    QTest::newRow("narrower than the board") << QSize(260, 520);
    QTest::newRow("board fits, the rest not") << QSize(360, 330);
}

// While a solution's dialog asks about it, the view shows as much of the board as fits,
// from its labels, whatever control has the focus; the dialog stays at the middle of the
// screen.
void WindowTest::solutionBringsTheBoardIntoView()
{
    QFETCH(QSize, size);
    show(size);
    auto* grid = find("Spielfeld");
    QStringList seen;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        if (!seen.isEmpty()) {
            return QStringLiteral("OK");
        }
        QRect port = form_->rect();
        for (QScrollBar* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->isVisible()) {
                port &= bar->orientation() == Qt::Vertical ? QRect(0, 0, bar->x(), port.height())
                                                           : QRect(0, 0, port.width(), bar->y());
            }
        }
        const QRect board = grid->geometry();
        const QSize shown = (board & port).size();
        const QSize fits(qMin(board.width(), port.width()), qMin(board.height(), port.height()));
        if (shown != fits) {
            seen << QStringLiteral("board %1,%2 shown %3x%4 of %5x%6 that fit")
                        .arg(board.x())
                        .arg(board.y())
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(fits.width())
                        .arg(fits.height());
        } else if (board.width() > port.width() && board.x() != 0) {
            seen << QStringLiteral("board from x = %1, not from its labels").arg(board.x());
        } else if (board.height() > port.height() && board.y() != 0) {
            seen << QStringLiteral("board from y = %1, not from its labels").arg(board.y());
        }
        const QPoint middle = box->screen()->availableGeometry().center();
        if ((box->geometry().center() - middle).manhattanLength() > 2) {
            seen << QStringLiteral("dialog away from the screen's middle");
        }
        return QStringLiteral("OK");
    });
    // The view stands at the check box, at the bottom, when the first solution is found.
    find<QPushButton>("StartButton")->click();
    QCOMPARE(answerer.answered(), 92);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
}

void WindowTest::boardTextFromTopLeft_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("queen on b3") << 3 << 2 << QStringLiteral("O");
    QTest::newRow("queen on h8") << 8 << 8 << QStringLiteral("O");
    QTest::newRow("label 5") << 5 << 0 << QStringLiteral("5");
    QTest::newRow("label f") << 0 << 6 << QStringLiteral("f");
}

// A cell's text starts 2 pixels in from the cell's top-left corner: its ink stands where
// the font puts it for a text drawn from there.
void WindowTest::boardTextFromTopLeft()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    show();
    auto* grid = find<TStringGrid>("Spielfeld");
    grid->setCell(col, row, text);
    grid->Repaint();
    const auto start = [](int n) { return n == 0 ? 0 : 30 + (n - 1) * 32; };
    const QRect cell(1 + start(col), 1 + start(row), 30, 30);
    const QImage image = grid->grab().toImage().copy(cell);
    const QRect found = ink(image, image.pixel(29, 29));
    const QFontMetrics metrics(grid->font());
    const QRect glyph = metrics.tightBoundingRect(text);
    const QPoint expected(2 + glyph.left(), 2 + metrics.ascent() + glyph.top());
    QVERIFY2((found.topLeft() - expected).manhattanLength() <= 2,
             qPrintable(QStringLiteral("ink from %1,%2, the font puts it at %3,%4")
                            .arg(found.x())
                            .arg(found.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"

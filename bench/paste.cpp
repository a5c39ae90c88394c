// SPDX-License-Identifier: MIT
#include "paste.h"

#include "dialoganswerer.h"
#include "findcontrol.h"
#include "memo.h"
#include "messagebox.h"
#include "programend.h"
#include "recordingform.h"
#include "table.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <string>

namespace {

// Milliseconds from Ctrl+V until the list has taken the text and painted it.
double pasteInto(QPlainTextEdit* list, const QString& text)
{
    list->clear();
    QApplication::clipboard()->setText(text);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    list->repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds of each of a few keys typed at the end of the list after the paste, from
// the key until the list has taken it and painted it.
std::vector<double> typeAfterPaste(QPlainTextEdit* list, const QString& text, int keys)
{
    pasteInto(list, text);
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(list, Qt::Key_A);
        list->repaint();
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

// The list of the window, shown as in a displayed search.
struct OurList
{
    OurList()
    {
        form.show();
        findControl<QCheckBox>(&form, "SuchCheckbox")->click();
        list = findControl<TMemo>(&form, "Positionsliste");
    }
    TForm1 form;
    TMemo* list;
};

// A stock list with the size, font and wrapping that the layout gives ours.
struct StockList
{
    explicit StockList(const QPlainTextEdit* like)
    {
        list.setFont(like->font());
        list.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        list.resize(like->size());
        list.show();
    }
    QPlainTextEdit list;
};

// Milliseconds from Start, with the display on and the list holding the text, until the
// first solution's dialog shows; the dialog ends the program.
double firstDialogAfter(const QString& text)
{
    TForm1 form;
    form.show();
    findControl<QCheckBox>(&form, "SuchCheckbox")->click();
    auto* list = findControl<TMemo>(&form, "Positionsliste");
    pasteInto(list, text);
    QElapsedTimer timer;
    double shown = 0;
    DialogAnswerer answerer({}, [&](MessageBox*) {
        shown = double(timer.nsecsElapsed()) / 1e6;
        return QStringLiteral("Abbrechen");
    });
    timer.start();
    endOf([&] { form.StartButtonClick(nullptr); });
    return shown;
}

} // namespace

void benchPaste(int runs)
{
    OurList ours;
    StockList stock(ours.list);
    const struct
    {
        const char* name;
        QString text;
        bool stockToo;
    } pastes[] = {
        {"10 kB, one line", QString(10'000, u'x'), true},
        // Qt's word wrap takes several seconds here: measured once.
        {"100 kB, one line", QString(100'000, u'x'), true},
        // and here it would take tens of minutes: not measured.
        {"1 MB, one line", QString(1'000'000, u'x'), false},
        {"1 MB, lines of 2 characters", QStringLiteral("a1\n").repeated(333'333), true},
        {"1 MB, words", QStringLiteral("Wort ").repeated(200'000), true},
    };
    for (const auto& paste : pastes) {
        std::vector<double> ourRuns;
        for (int i = 0; i < runs; ++i) {
            ourRuns.push_back(pasteInto(ours.list, paste.text));
        }
        std::vector<double> stockRuns;
        if (paste.stockToo) {
            const int stockCount = paste.text.size() >= 100'000 && !paste.text.contains(u' ') &&
                                           !paste.text.contains(u'\n')
                                       ? 1
                                       : runs;
            for (int i = 0; i < stockCount; ++i) {
                stockRuns.push_back(pasteInto(&stock.list, paste.text));
            }
        }
        printRow(std::string("paste into the list, ms: ") + paste.name, ourRuns, median(stockRuns),
                 "<= 1000 ms");
    }
}

void benchTyping()
{
    OurList ours;
    StockList stock(ours.list);
    const struct
    {
        const char* name;
        QString text;
    } typed[] = {
        {"1 MB, one line", QString(1'000'000, u'x')},
        // Lines of 16 words: a long paragraph of words is the same text, and typing in
        // it costs Qt the same as in the one line above.
        {"5 MB, words",
         (QStringLiteral("Wort ").repeated(15) + QStringLiteral("Wort\n")).repeated(62'500)},
    };
    const std::vector<double> afterPaste = {
        firstDialogAfter(QStringLiteral("Wort ").repeated(1'000'000))};
    printRow("displayed search after 5 MB of words in one line, ms (empty)", afterPaste,
             firstDialogAfter(QString()), "<= 500 ms");
    for (const auto& paste : typed) {
        const std::vector<double> ourKeys = typeAfterPaste(ours.list, paste.text, 5);
        // Emptied first: the last text laid out again in the new mode could take minutes.
        stock.list.clear();
        stock.list.setWordWrapMode(ours.list->wordWrapMode());
        const std::vector<double> stockKeys = typeAfterPaste(&stock.list, paste.text, 5);
        printRow(std::string("a key after a paste, ms: ") + paste.name, ourKeys, median(stockKeys),
                 "<= 100 ms");
    }
}

namespace {

// Milliseconds from the first placement, when the counter's text goes in, until the error
// box for it is painted: with the display off the first solution comes within
// microseconds and raises the error.
double errorBoxFor(const QString& counter)
{
    RecordingForm form;
    form.show();
    auto* edit = findControl<QLineEdit>(&form, "LoesungsnummerEdit");
    QElapsedTimer timer;
    double painted = 0;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        box->repaint();
        painted = double(timer.nsecsElapsed()) / 1e6;
        return QStringLiteral("OK");
    });
    // Start sets the counter to 0 before the search.
    form.beforePlacement = [&](int placement) {
        if (placement == 1) {
            edit->setText(counter);
            timer.start();
        }
    };
    findControl<QPushButton>(&form, "StartButton")->click();
    return painted;
}

} // namespace

void benchErrorBox(int runs)
{
    std::vector<double> huge;
    std::vector<double> shortText;
    for (int i = 0; i < runs; ++i) {
        huge.push_back(errorBoxFor(QString(1 << 20, u'x')));
        shortText.push_back(errorBoxFor(QStringLiteral("x")));
    }
    printRow("error box for 1 MiB of non-digits, ms ('x')", huge, median(shortText), "<= 1000 ms");
}

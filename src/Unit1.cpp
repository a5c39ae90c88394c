// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "application.h"
#include "dialogs.h"
#include "halt.h"
#include "handlers.h"
#include "integer.h"
#include "sysutils.h"

BoundedArray<std::int32_t, 1, 8> Damen;
TForm1* Form1 = nullptr;

bool bedroht(int i, int j)
{
    if (i == j) {
        return true;
    }
    const std::int32_t a = Damen[i];
    const std::int32_t b = Damen[j];
    // Besides the same column, equal distances in rows and columns mean a shared diagonal, tested
    // in both directions: rows 2 and 5 with columns 3 and 6 give 6 - 3 = 5 - 2.
    return a == b || b - a == j - i || a - b == j - i;
}

bool platzFrei(int zeile, int spalte)
{
    // The column stays stored even when the answer is no; the next candidate overwrites it, and
    // only rows up to zeile are read, so old values further down do not count.
    Damen[zeile] = spalte;
    bool frei = true;
    // Every row above is compared, also after the first attack.
    for (int k = 1; k <= zeile - 1; ++k) {
        if (bedroht(k, zeile)) {
            frei = false;
        }
    }
    return frei;
}

namespace {

// A row is named by a letter, a for row 1 to h for row 8.
String zeilenName(int zeile)
{
    return String(Chr(96 + zeile));
}

const String dame = u8"O";

} // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    setupUi(this);
    StartButton->OnClick(this, &TForm1::StartButtonClick);
    SuchCheckbox->OnClick(this, &TForm1::SuchCheckboxClick);
    RunCreateHandler(this, &TForm1::init);
}

// Row 1 needs no test: nothing above it can attack.
void TForm1::probiere_iterativ()
{
    // Each loop places its queen, runs the loops of the rows below and takes the queen off again,
    // so a finished pass leaves no mark of its own on the board.
    for (int c1 = 1; c1 <= 8; ++c1) {
        setzeDame(1, c1);
        for (int c2 = 1; c2 <= 8; ++c2) {
            if (!platzFrei(2, c2)) {
                continue;
            }
            setzeDame(2, c2);
            for (int c3 = 1; c3 <= 8; ++c3) {
                if (!platzFrei(3, c3)) {
                    continue;
                }
                setzeDame(3, c3);
                for (int c4 = 1; c4 <= 8; ++c4) {
                    if (!platzFrei(4, c4)) {
                        continue;
                    }
                    setzeDame(4, c4);
                    for (int c5 = 1; c5 <= 8; ++c5) {
                        if (!platzFrei(5, c5)) {
                            continue;
                        }
                        setzeDame(5, c5);
                        for (int c6 = 1; c6 <= 8; ++c6) {
                            if (!platzFrei(6, c6)) {
                                continue;
                            }
                            setzeDame(6, c6);
                            for (int c7 = 1; c7 <= 8; ++c7) {
                                if (!platzFrei(7, c7)) {
                                    continue;
                                }
                                setzeDame(7, c7);
                                for (int c8 = 1; c8 <= 8; ++c8) {
                                    if (platzFrei(8, c8)) {
                                        setzeDame(8, c8);
                                        zeigeLoesung();
                                        entferneDame(8, c8);
                                    }
                                }
                                entferneDame(7, c7);
                            }
                            entferneDame(6, c6);
                        }
                        entferneDame(5, c5);
                    }
                    entferneDame(4, c4);
                }
                entferneDame(3, c3);
            }
            entferneDame(2, c2);
        }
        entferneDame(1, c1);
    }
}

void TForm1::init([[maybe_unused]] TObject* Sender)
{
    for (int n = 1; n <= 8; ++n) {
        // setCell takes the column first: cell (3, 0) shows 3 above the board, cell (0, 3) shows c
        // beside it.
        Spielfeld->setCell(n, 0, IntToStr(n));
        Spielfeld->setCell(0, n, zeilenName(n));
    }
}

// The check box is read before the messages are handled, the track bar after them: a
// change of the option counts from the next placement, a new pause from this one.
void TForm1::setzeDame(int zeile, int spalte)
{
    // This comes before the early return, because a solution is drawn from Damen with the display
    // off too. Row 1 of the nested loops gets its value only here, as no platzFrei runs for it.
    Damen[zeile] = spalte;
    if (!SuchCheckbox->isChecked()) {
        return;
    }
    Spielfeld->setCell(spalte, zeile, dame);
    Spielfeld->Repaint();
    Application->ProcessMessages();
    Positionsliste->appendLine(zeilenName(zeile) + IntToStr(spalte));
    Sleep(static_cast<std::uint32_t>(TempoBar->value()));
}

void TForm1::entferneDame(int zeile, int spalte)
{
    // Runs with the display off too, since zeigeLoesung marks all eight rows whatever the option.
    // Damen keeps the column.
    Spielfeld->setCell(spalte, zeile, String());
    Spielfeld->Repaint();
}

// The marks are painted while the dialog handles its messages.
void TForm1::zeigeLoesung()
{
    for (int zeile = 1; zeile <= 8; ++zeile) {
        // With the display off these marks are not on the board yet; the search takes them off
        // again as it steps back.
        Spielfeld->setCell(Damen[zeile], zeile, dame);
    }
    // The count lives in the edit field itself: StartButtonClick sets 0 and the first solution
    // makes it 1. A text that is no integer would end the search with EConvertError.
    LoesungsnummerEdit->setText(IntToStr(addWrapping(StrToInt(LoesungsnummerEdit->text()), 1)));
    LoesungsnummerEdit->setVisible(true);
    LoesungsLabel->setVisible(true);
    if (MessageDlg(u8"Weitersuchen?", TMsgDlgType::mtInformation, mbOK | mbCancel, 0) == mrCancel) {
        // Halt throws, so the search unwinds without its entferneDame calls.
        Halt(0);
    }
}

void TForm1::SuchCheckboxClick([[maybe_unused]] TObject* Sender)
{
    if (SuchCheckbox->isChecked()) {
        Positionsliste->setVisible(true);
        PositionenLabel->setVisible(true);
        TempoBar->setVisible(true);
        PauseLabel->setVisible(true);
    } else {
        Positionsliste->clear();
        Positionsliste->setVisible(false);
        PositionenLabel->setVisible(false);
        TempoBar->setVisible(false);
        PauseLabel->setVisible(false);
    }
    setActiveControl(StartButton);
}

// Tries each column of this row and calls itself for the next row until row n. It needs 1 <= zeile
// <= n <= 8, as the recursion stops only at equality. With row 1 at column 1, row 2 refuses
// columns 1 and 2 and goes on with 3.
void TForm1::probiere(int zeile, int n)
{
    for (int spalte = 1; spalte <= 8; ++spalte) {
        if (!platzFrei(zeile, spalte)) {
            continue;
        }
        setzeDame(zeile, spalte);
        if (zeile == n) {
            zeigeLoesung();
        } else {
            probiere(zeile + 1, n);
        }
        entferneDame(zeile, spalte);
    }
}

void TForm1::StartButtonClick([[maybe_unused]] TObject* Sender)
{
    LoesungsnummerEdit->setText(u8"0");
    setActiveControl(SuchCheckbox);
    // A search ended by an error leaves its marks; they must not stand in this one.
    for (int zeile = 1; zeile <= 8; ++zeile) {
        for (int spalte = 1; spalte <= 8; ++spalte) {
            Spielfeld->setCell(spalte, zeile, String());
        }
    }
    // Without a choice of 0 or 1 nothing is searched, though the count and the board are already
    // reset.
    switch (RadioGroup1->ItemIndex()) {
    case 0:
        probiere(1, 8);
        break;
    case 1:
        probiere_iterativ();
        break;
    default:
        break;
    }
}

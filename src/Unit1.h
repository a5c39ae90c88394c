// SPDX-License-Identifier: MIT
// The eight queens puzzle, solved by backtracking in the one window of the program.
//
// The board Damen holds the column of the queen in each row; platzFrei and bedroht
// judge a candidate square against the queens above it. TForm1 is the main window:
// its controls come from the stored layout Unit1.ui; its methods hold the two searches
// (probiere, recursive, and probiere_iterativ, eight nested loops), the display
// operations through which both report their course (setzeDame, entferneDame,
// zeigeLoesung) and the command handlers. Everything runs on the GUI thread: a search
// runs inside the Start button's click handler, and the window handles user events
// during a search only inside setzeDame, when the display option is on.
#pragma once

#include "boundedarray.h"
#include "form.h"
#include "ui_Unit1.h"
#include "vocabulary.h"

#include <cstdint>

// The column of the queen in each row 1 to 8; never cleared, only overwritten.
extern BoundedArray<std::int32_t, 1, 8> Damen;

// Whether the queens of rows i and j attack each other; true when i = j.
bool bedroht(int i, int j);

// Records spalte as the queen of row zeile, then answers whether no queen above attacks it.
bool platzFrei(int zeile, int spalte);

class TForm1 : public TForm, private Ui::TForm1
{
public:
    explicit TForm1(TComponent* Owner = nullptr);

    void probiere_iterativ();
    void init(TObject* Sender);
    // Virtual so that a test can watch the course of a search.
    virtual void setzeDame(int zeile, int spalte);
    virtual void entferneDame(int zeile, int spalte);
    virtual void zeigeLoesung();
    void SuchCheckboxClick(TObject* Sender);
    void probiere(int zeile, int n);
    void StartButtonClick(TObject* Sender);
};

// The main window, for the whole run.
extern TForm1* Form1;

// SPDX-License-Identifier: MIT
// The controls, each on the page's own element for it: a button, a check box, a one-line
// edit box, a label (a <label> of its focus control), a memo, a radio group (a fieldset of
// radios), a track bar (a range above its tick marks) and a string grid (a table whose label
// cells are its headers). A click, a tick or a move of the slider becomes an event that
// reaches the control when the program handles messages, so that the program sees them
// in order and at the time it would on the desktop; what is typed goes into the element
// as the user types it.
#pragma once

#include "form.h"
#include "gridnames.h"
#include "handlers.h"

#include <cstdint>
#include <vector>

class TButton : public TControl
{
public:
    TButton(TForm* form, const String& name);
    void setText(const String& text);
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        onClick_.bind(this, form, handler);
    }
    void handle(EventKind kind, double value) override;

private:
    NotifyHandler onClick_;
};

class TCheckBox : public TControl
{
public:
    TCheckBox(TForm* form, const String& name);
    val focusElement() const override { return input_; }
    void setText(const String& text);
    // The desktop's words for the states: the page's box, which shows a click at once, is
    // said in its new state by the screen reader itself.
    void setSpokenStates(const std::vector<String>& /*words*/) {}
    // The state the program sees: the box shows a click at once, and the program sees it
    // when it handles the click.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    // Calls the handler whenever the box is ticked or unticked, by the user or the program.
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        onClick_.bind(this, form, handler);
    }
    void handle(EventKind kind, double value) override;

private:
    val input_;
    val text_;
    NotifyHandler onClick_;
    bool checked_ = false;
};

class TEdit : public TControl
{
public:
    TEdit(TForm* form, const String& name);
    String text() const;
    void setText(const String& text);
    String property(std::u16string_view name) const override;
};

class TLabel : public TControl
{
public:
    TLabel(TForm* form, const String& name);
    void setText(const String& text);
    void setFocusControl(TControl* control);
    void setWordWrap(bool wrap);
};

// An editable text box of one element per line: appended lines reach it once per frame,
// in one piece, and before anything the user types into it, so that a displayed search
// lays out only the new lines (a <textarea> lays its whole text out again at each
// change); the newest line stays in view.
class TMemo : public TControl
{
public:
    TMemo(TForm* form, const String& name);
    void appendLine(const String& line);
    void clear();
    int lineCount() const;
};

class TRadioGroup : public TControl
{
public:
    TRadioGroup(TForm* form, const String& name);
    void setItems(const std::vector<String>& items);
    // The item the program sees chosen: a radio shows the user's choice at once, and the
    // program sees it when it handles the choice.
    int ItemIndex() const { return index_; }
    void setItemIndex(int index);
    void handle(EventKind kind, double value) override;

private:
    std::vector<val> radios_;
    int index_ = -1;
};

// A range with its tick marks drawn beneath it, as the desktop's slider has them.
class TTrackBar : public TControl
{
public:
    TTrackBar(TForm* form, const String& name);
    val focusElement() const override { return input_; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);
    void setPageStep(int step);
    void setSingleStep(int step);
    void setTickInterval(int interval);
    // The value as assistive technology says it, "%1" standing for the number.
    void setValueText(const String& text);
    // The value as the last handled message left it.
    int value() const { return value_; }
    void handle(EventKind kind, double value) override;

private:
    val input_;
    val ticks_;
    int minimum_ = 0;
    int maximum_ = 10;
    int value_ = 0;
    int tickInterval_ = 0;
    void updateTicks();
};

// Addressed (column, row) like the desktop's grid. A cell is named for assistive
// technology by the labels of its row and its column and what it holds, as spokenTexts
// says it ("O=Dame", "=leer"): "a1: Dame".
class TStringGrid : public TControl
{
public:
    TStringGrid(TForm* form, const String& name);
    void setColumnCount(int count);
    void setRowCount(int count);
    void setFixedCols(int count);
    void setFixedRows(int count);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setGridLineWidth(int width);
    void setSpokenTexts(const std::vector<String>& texts);
    void setRowLabelName(const String& name) { rowLabelName_ = name; }
    void setColumnLabelName(const String& name) { columnLabelName_ = name; }

    String cell(int col, int row) const;
    void setCell(int col, int row, const String& text);
    // The page paints by itself; kept for the program's calls.
    void Repaint() {}

    // The board cells that hold a text, row by row, each named by its row's and its
    // column's label: "a1, b5".
    String property(std::u16string_view name) const override;

private:
    void build();
    GridCells cells() const;
    void name(int col, int row);
    std::size_t at(int col, int row) const;

    int columns_ = 5;
    int rows_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    std::vector<String> texts_;
    std::vector<val> cells_;
    SpokenTexts spokenTexts_;
    String rowLabelName_;
    String columnLabelName_;
};

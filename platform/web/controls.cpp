// SPDX-License-Identifier: MIT
#include "controls.h"

#include "sysutils.h"

#include <algorithm>

namespace {

// Puts the form's controls on the page as HTML elements and keeps the program's side of their
// state. Constructors create the elements and, where the program must react to input, register
// them for events, which come back later through handle. Setters write to the page at once; the
// check box, radio group, track bar and grid also hold their own copy of what they show. The
// edit's text and the memo's line count are read from the page instead. The grid is rebuilt whole
// when its shape changes.
std::string px(int value)
{
    return std::to_string(value) + "px";
}

} // namespace

TButton::TButton(TForm* form, const String& name) : TControl(form, name, "button")
{
    // A button element defaults to submit, which would send an HTML form around it.
    element().set("type", "button");
    listen(element(), "click", EventKind::click);
}

void TButton::setText(const String& text)
{
    element().set("textContent", toJs(text));
}

void TButton::handle(EventKind kind, double /*value*/)
{
    if (kind == EventKind::click) {
        onClick_();
    }
}

// The text stands before the box, as the right-to-left layout puts it on the desktop.
TCheckBox::TCheckBox(TForm* form, const String& name)
    : TControl(form, name, "label"), input_(createElement("input")), text_(createElement("span"))
{
    // The outer label takes a suffixed id so that the plain name is free for the input: a box
    // named X is the input X inside X-frame.
    element().set("id", toJs(name + String(u8"-frame")));
    input_.set("type", "checkbox");
    input_.set("id", toJs(name));
    // With the input inside the label element, a click on the text ticks the box too.
    element().call<void>("append", text_, input_);
    element()["classList"].call<void>("add", val("checkbox"));
    page().call<void>("listenToggle", input_, targetIndex());
}

void TCheckBox::setText(const String& text)
{
    text_.set("textContent", toJs(text));
}

void TCheckBox::setChecked(bool checked)
{
    // Written before the comparison, so the page's box takes the program's state even where that
    // has not changed.
    input_.set("checked", checked);
    if (checked == checked_) {
        return;
    }
    // Stored before the handler runs: the handler already reads the new state, and setting the
    // same state again from inside it returns above instead of calling it once more.
    checked_ = checked;
    onClick_();
}

void TCheckBox::handle(EventKind kind, double /*value*/)
{
    if (kind != EventKind::toggle) {
        // The event's value is not used; each toggle flips the stored state. Two queued clicks
        // thus call the handler twice, once for each state.
        return;
    }
    setChecked(!isChecked());
}

TEdit::TEdit(TForm* form, const String& name) : TControl(form, name, "input")
{
    element().set("type", "text");
    element().set("spellcheck", false);
    element().set("autocomplete", "off");
}

String TEdit::text() const
{
    // No listener follows the typing; the element itself holds the text, so what the user typed is
    // seen without any event being handled.
    return fromJs(element()["value"]);
}

void TEdit::setText(const String& text)
{
    element().set("value", toJs(text));
}

String TEdit::property(std::u16string_view name) const
{
    return name == u"text" ? text() : String();
}

TLabel::TLabel(TForm* form, const String& name) : TControl(form, name, "label")
{
    element()["classList"].call<void>("add", val("label"));
}

void TLabel::setText(const String& text)
{
    element().set("textContent", toJs(text));
}

void TLabel::setFocusControl(TControl* control)
{
    page().call<void>("labelFor", element(), control->focusElement());
}

void TLabel::setWordWrap(bool wrap)
{
    element()["classList"].call<void>("toggle", val("wrap"), wrap);
}

TMemo::TMemo(TForm* form, const String& name) : TControl(form, name, "div")
{
    element().set("spellcheck", false);
    element()["classList"].call<void>("add", val("memo"));
    page().call<void>("prepareMemo", element());
}

void TMemo::appendLine(const String& line)
{
    page().call<void>("memoAppend", element(), toJs(line));
}

void TMemo::clear()
{
    page().call<void>("memoClear", element());
}

int TMemo::lineCount() const
{
    return page().call<int>("memoLineCount", element());
}

TRadioGroup::TRadioGroup(TForm* form, const String& name) : TControl(form, name, "fieldset")
{
    element().set("role", "radiogroup");
    element()["classList"].call<void>("add", val("radiogroup"));
}

void TRadioGroup::setItems(const std::vector<String>& items)
{
    for (const val& radio : radios_) {
        // The parent is the label around the radio button; removing it takes the caption away as
        // well.
        radio["parentNode"].call<void>("remove");
    }
    radios_.clear();
    // The old index may lie past the end of the new list, so a new list starts with nothing
    // chosen.
    index_ = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        val label = createElement("label");
        val radio = createElement("input");
        radio.set("type", "radio");
        // The shared name makes the browser treat the buttons as one group, in which choosing one
        // clears the others.
        radio.set("name", toJs(name()));
        radio.set("id", toJs(name() + IntToStr(static_cast<std::int32_t>(i))));
        val text = createElement("span");
        text.set("textContent", toJs(items[i]));
        label.call<void>("append", radio, text);
        element().call<void>("append", label);
        // The item's position goes along with the listener and returns as the event's value, which
        // handle passes to setItemIndex.
        page().call<void>("listenSelect", radio, targetIndex(), static_cast<int>(i));
        radios_.push_back(radio);
    }
}

void TRadioGroup::setItemIndex(int index)
{
    // Valid positions run from 0 to the count less one. With three items, 3 is stored as -1, and
    // the loop below then matches no button and clears them all.
    index_ = index >= 0 && static_cast<std::size_t>(index) < radios_.size() ? index : -1;
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        radios_[i].set("checked", static_cast<int>(i) == index);
    }
}

void TRadioGroup::handle(EventKind kind, double value)
{
    if (kind == EventKind::select) {
        setItemIndex(static_cast<int>(value));
    }
}

TTrackBar::TTrackBar(TForm* form, const String& name)
    : TControl(form, name, "div"), input_(createElement("input")), ticks_(createElement("div"))
{
    element().set("id", toJs(name + String(u8"-frame")));
    element()["classList"].call<void>("add", val("trackbar"));
    input_.set("type", "range");
    input_.set("id", toJs(name));
    input_.set("step", 1);
    ticks_["classList"].call<void>("add", val("ticks"));
    // The marks are decoration, so screen readers are told to skip them.
    ticks_.call<void>("setAttribute", val("aria-hidden"), val("true"));
    element().call<void>("append", input_, ticks_);
    page().call<void>("listenRange", input_, targetIndex());
}

void TTrackBar::setMinimum(int minimum)
{
    minimum_ = minimum;
    input_.set("min", minimum);
    updateTicks();
}

void TTrackBar::setMaximum(int maximum)
{
    maximum_ = maximum;
    input_.set("max", maximum);
    updateTicks();
}

void TTrackBar::setValue(int value)
{
    // std::clamp needs its bounds in order, which the inner max ensures while only one limit has
    // been set: with minimum 5 and maximum 0, the range is 5 to 5 and every value becomes 5.
    value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    page().call<void>("rangeValue", input_, value_);
}

void TTrackBar::setValueText(const String& text)
{
    page().call<void>("rangeValueText", input_, toJs(text));
}

void TTrackBar::setPageStep(int step)
{
    // A data attribute has no effect of its own in the browser; the input's own step stays 1.
    input_.call<void>("setAttribute", val("data-page-step"), step);
}

void TTrackBar::setSingleStep(int step)
{
    input_.call<void>("setAttribute", val("data-single-step"), step);
}

void TTrackBar::setTickInterval(int interval)
{
    tickInterval_ = interval;
    updateTicks();
}

void TTrackBar::updateTicks()
{
    page().call<void>("rangeTicks", ticks_, minimum_, maximum_, tickInterval_);
}

void TTrackBar::handle(EventKind kind, double value)
{
    if (kind == EventKind::value) {
        // Stored directly rather than through setValue, so nothing is written back to the slider
        // the user is moving.
        value_ = std::clamp(static_cast<int>(value), minimum_, std::max(minimum_, maximum_));
    }
}

TStringGrid::TStringGrid(TForm* form, const String& name) : TControl(form, name, "table")
{
    element()["classList"].call<void>("add", val("grid"));
    build();
}

void TStringGrid::setColumnCount(int count)
{
    columns_ = std::max(count, 0);
    // Like the other setters of the grid's shape, this rebuilds the table and discards all texts
    // and spoken names, so the shape has to be set before setCell and setSpokenTexts.
    build();
}

void TStringGrid::setRowCount(int count)
{
    rows_ = std::max(count, 0);
    build();
}

void TStringGrid::setFixedCols(int count)
{
    fixedCols_ = count;
    build();
}

void TStringGrid::setFixedRows(int count)
{
    fixedRows_ = count;
    build();
}

void TStringGrid::setDefaultColWidth(int width)
{
    colWidth_ = width;
    element()["style"].call<void>("setProperty", val("--cell-width"), px(width));
}

void TStringGrid::setDefaultRowHeight(int height)
{
    rowHeight_ = height;
    element()["style"].call<void>("setProperty", val("--cell-height"), px(height));
}

void TStringGrid::setGridLineWidth(int width)
{
    lineWidth_ = width;
    element()["style"].call<void>("setProperty", val("--grid-line"), px(width));
}

void TStringGrid::setSpokenTexts(const std::vector<String>& texts)
{
    spokenTexts_.clear();
    for (const String& entry : texts) {
        spokenTexts_.add(entry.view());
    }
    // The names already on the cells were made from the earlier words, so they are made again.
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < columns_; ++col) {
            name(col, row);
        }
    }
}

std::size_t TStringGrid::at(int col, int row) const
{
    // Cells are stored row by row: with 9 columns, column 2 of row 3 is 3 * 9 + 2 = 29. Nothing is
    // checked here; the caller must keep both numbers in range.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(col);
}

// The label cells are header cells of their row or column; the corner is an empty cell.
void TStringGrid::build()
{
    // Emptying the text content removes the previous table body with all its cells.
    element().set("textContent", val(""));
    texts_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), String());
    cells_.clear();
    val body = createElement("tbody");
    for (int row = 0; row < rows_; ++row) {
        val tr = createElement("tr");
        for (int col = 0; col < columns_; ++col) {
            const bool fixedRow = row < fixedRows_;
            const bool fixedCol = col < fixedCols_;
            const bool header = fixedRow != fixedCol;
            val cell = createElement(header ? "th" : "td");
            if (header) {
                cell.set("scope", fixedRow ? "col" : "row");
            }
            if (fixedRow || fixedCol) {
                cell["classList"].call<void>("add", val("fixed"));
            } else if (row == fixedRows_ && col == fixedCols_) {
                // The first cell past the labels: with one fixed row and one fixed column, column
                // 1 of row 1.
                cell["classList"].call<void>("add", val("current"));
            }
            tr.call<void>("append", cell);
            // Appended in the order at() counts, so one index serves both cells_ and texts_.
            cells_.push_back(cell);
        }
        body.call<void>("append", tr);
    }
    element().call<void>("append", body);
}

GridCells TStringGrid::cells() const
{
    // The callback reads texts_ through this grid when it is asked, so the result must not outlive
    // the grid.
    return {columns_, rows_, fixedCols_, fixedRows_,
            [this](int col, int row) { return texts_[at(col, row)].utf16(); }};
}

void TStringGrid::name(int col, int row)
{
    const bool fixedRow = row < fixedRows_;
    const bool fixedCol = col < fixedCols_;
    val cell = cells_[at(col, row)];
    if (fixedRow && fixedCol) {
        return;
    }
    if (fixedRow || fixedCol) {
        const String& prefix = fixedRow ? columnLabelName_ : rowLabelName_;
        if (!prefix.isEmpty() && !texts_[at(col, row)].isEmpty()) {
            // Prefix and label are joined with nothing between them, so a blank has to be part of
            // the prefix.
            cell.call<void>("setAttribute", val("aria-label"), toJs(prefix + texts_[at(col, row)]));
        }
        return;
    }
    const String label(spokenCellName(cells(), col, row, spokenTexts_));
    cell.call<void>("setAttribute", val("aria-label"), toJs(label));
}

String TStringGrid::cell(int col, int row) const
{
    // The check has to come before at(): with 9 columns, column -1 of row 1 would give index 8,
    // the last cell of row 0.
    if (col < 0 || row < 0 || col >= columns_ || row >= rows_) {
        return String();
    }
    return texts_[at(col, row)];
}

void TStringGrid::setCell(int col, int row, const String& text)
{
    if (col < 0 || row < 0 || col >= columns_ || row >= rows_) {
        return;
    }
    // An unchanged text ends here, which spares the page the write and the renaming below.
    if (texts_[at(col, row)] == text) {
        return;
    }
    texts_[at(col, row)] = text;
    cells_[at(col, row)].set("textContent", toJs(text));
    if (row < fixedRows_ || col < fixedCols_) {
        // A label names the cells of its row or column.
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < columns_; ++c) {
                // A new column label at column 3 renames column 3 in every row, a row label its
                // whole row; a text in the corner does both.
                if ((row < fixedRows_ && c == col) || (col < fixedCols_ && r == row)) {
                    name(c, r);
                }
            }
        }
    } else {
        name(col, row);
    }
}

String TStringGrid::property(std::u16string_view name) const
{
    if (name != u"markedCells") {
        return String();
    }
    // Worked out from the current texts at each call; no list of marked cells is kept.
    return String(joined(markedCells(cells()), u", "));
}

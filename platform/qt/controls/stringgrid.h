// SPDX-License-Identifier: MIT
// The grid of texts with fixed label rows and columns (the chess board), and the names
// it gives its cells for assistive technology.
#pragma once

#include "gridnames.h"
#include "theme.h"

#include <QRegion>
#include <QTableWidget>

class TStringGrid : public QTableWidget
{
    Q_OBJECT
    Q_PROPERTY(int fixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int fixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(int gridLineWidth READ gridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(bool ctl3D READ ctl3D WRITE setCtl3D)
    Q_PROPERTY(QStringList spokenTexts READ spokenTexts WRITE setSpokenTexts)
    Q_PROPERTY(QString rowLabelName READ rowLabelName WRITE setRowLabelName)
    Q_PROPERTY(QString columnLabelName READ columnLabelName WRITE setColumnLabelName)
    Q_PROPERTY(QStringList markedCells READ markedCells)

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Paints the cells changed since the last call, now; the others look the same already.
    // The program's name for it; QWidget::repaint() would paint every cell.
    void Repaint();

    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int count);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int count);
    int defaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int width);
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
    // A sunken border, or a flat one-pixel line.
    bool ctl3D() const { return frameShadow() == QFrame::Sunken; }
    void setCtl3D(bool sunken)
    {
        setFrameShape(sunken ? QFrame::StyledPanel : QFrame::Box);
        setFrameShadow(sunken ? QFrame::Sunken : QFrame::Plain);
        setLineWidth(1);
    }
    QStringList spokenTexts() const { return spokenTexts_; }
    // An entry without "=" warns and is left out.
    void setSpokenTexts(const QStringList& texts);
    QString rowLabelName() const { return rowLabelName_; }
    void setRowLabelName(const QString& name) { rowLabelName_ = name; }
    // A cell's accessible name: its row's and column's labels, then its text as
    // spokenTexts says it (the first "text=spoken" for it, "=spoken" for an empty cell):
    // "a1: Dame". A label cell's: rowLabelName or columnLabelName and its text: "Spalte 1".
    QString columnLabelName() const { return columnLabelName_; }
    void setColumnLabelName(const QString& name) { columnLabelName_ = name; }

    // The cell's name for assistive technology.
    QString accessibleCellText(int col, int row) const;
    QStringList markedCells() const;

private:
    void layoutCells();
    GridCells cells() const;

    QRegion changed_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    QStringList spokenTexts_;
    SpokenTexts spoken_;
    QString rowLabelName_;
    QString columnLabelName_;
};

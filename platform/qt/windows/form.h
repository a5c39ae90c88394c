// SPDX-License-Identifier: MIT
// The form: a top-level window placed by its outer frame and kept within the screen's
// available area, with its own colour and font, a control that takes the focus when it
// opens, and scroll bars that appear when the window is smaller than its controls.
#pragma once

#include "theme.h"

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <memory>

class FormScroller;
class FrameLink;

class TForm : public QWidget, public BiDiModes
{
    Q_OBJECT
    Q_PROPERTY(QRect outerGeometry READ outerGeometry WRITE setOuterGeometry)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QString activeControlName READ activeControlName WRITE setActiveControlName)
    Q_PROPERTY(QString dialogSubjectName READ dialogSubjectName WRITE setDialogSubjectName)

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Position and size including the window frame, as designed.
    QRect outerGeometry() const { return outerGeometry_; }
    void setOuterGeometry(const QRect& geometry);

    QColor color() const;
    void setColor(const QColor& color);

    int fontHeight() const;
    void setFontHeight(int height);
    void setBiDiMode(TBiDiMode mode) { ::setBiDiMode(this, mode); }

    // The control that has the focus, or gets it when the window opens.
    void setActiveControl(QWidget* control);
    QString activeControlName() const { return activeControlName_; }
    void setActiveControlName(const QString& name);

    // The control that the window's modal dialogs are about: where the window is smaller
    // than its controls, it is brought into view while such a dialog is open.
    QString dialogSubjectName() const { return dialogSubjectName_; }
    void setDialogSubjectName(const QString& name);

Q_SIGNALS:
    // The form was closed; what follows is up to whoever created it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QMargins& frame);
    void fitIntoFrame();

    QRect outerGeometry_;
    QString activeControlName_;
    QString dialogSubjectName_;
    FormScroller* scroller_;
    // The window's colour as the layout fixes it; invalid where it leaves it to the desktop.
    QColor colour_;
    bool shown_ = false;
    bool frameFitted_ = false;
    // The frame the window was placed for, in the screen's pixels.
    QMargins frame_;
    // The window manager's answers about the frame, on X11.
    std::unique_ptr<FrameLink> frameLink_;
};

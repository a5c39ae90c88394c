// SPDX-License-Identifier: MIT
// The form: a window drawn in the page, a frame with its caption and close button around
// a client area of the designed size, 1 CSS pixel per design pixel, in its own colour
// and font. It owns its controls; the control named as active takes the focus when the
// form shows.
#pragma once

#include "dom.h"
#include "targets.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TControl;

class TForm : public EventTarget
{
public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    void setOuterGeometry(int x, int y, int width, int height);
    void setCaption(const String& caption);
    void setColor(int red, int green, int blue);
    void setFont(const String& family, bool bold);
    void setFontHeight(int height);
    // The window is named by its caption, which holds the layout's name for it.
    void setAccessibleName(const String& /*name*/) {}
    void setActiveControlName(const String& name) { activeControlName_ = name; }
    // A text for assistive technology that the form's dialogs add to their own: each
    // {Control.property} in it is that control's property at the time (see TControl).
    void setDialogDescription(const String& text) { dialogDescription_ = text; }
    String dialogDescription() const;

    // The control that has the focus, or gets it when the window shows.
    void setActiveControl(TControl* control);

    void show();
    void onClose(std::function<void()> closed) { closed_ = std::move(closed); }

    // For the controls: the page's handle of the window, and the form's list of them.
    const val& window() const { return window_; }
    void adopt(TControl* control);
    TControl* findControl(std::u16string_view name) const;

    void handle(EventKind kind, double value) override;

private:
    val window_;
    std::vector<std::unique_ptr<TControl>> controls_;
    String activeControlName_;
    String dialogDescription_;
    std::function<void()> closed_;
};

// A control of a form, placed in its client area at its designed rectangle. The page
// builds its elements for its kind (controls.js); the control sets and reads their state
// through the page's functions, on the handle the page gave it.
class TControl : public EventTarget
{
public:
    TControl(TForm* form, const String& name, const char* kind);
    ~TControl() override;

    const String& name() const { return name_; }
    const val& control() const { return control_; }

    void setGeometry(int x, int y, int width, int height);
    void setVisible(bool visible);
    bool isVisible() const;
    void setEnabled(bool enabled);
    void setFont(const String& family, bool bold);
    void setFontHeight(int height);
    void setAccessibleName(const String& name);
    void setAccessibleDescription(const String& description);
    void setRightToLeft(bool rightToLeft);

    // A property by its name, as a form's dialog description reads it; empty if none.
    virtual String property(std::u16string_view name) const;

    void handle(EventKind kind, double value) override;

protected:
    // The page's function FUNCTION on this control, with the arguments given.
    template <class Result = void, class... Args>
    Result call(const char* function, Args&&... args) const
    {
        return page().call<Result>(function, control_, std::forward<Args>(args)...);
    }

private:
    String name_;
    val control_;
};

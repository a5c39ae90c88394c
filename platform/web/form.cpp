// SPDX-License-Identifier: MIT
#include "form.h"

#include "description.h"

namespace {

// Builds a window and its controls in the page and forwards their settings to the page's
// functions, on the handles these returned. A control adds itself to its form while it is
// constructed, and the form owns it from then on; show and dialogDescription find it again by its
// name. Font heights lose their sign on the way, so -13 and 13 both arrive as 13.
int pixels(int height)
{
    return height < 0 ? -height : height;
}

} // namespace

TForm::TForm(TComponent* /*owner*/) : window_(page().call<val>("createWindow", targetIndex())) {}

TForm::~TForm()
{
    // The controls must go before the window: left to the member's own destruction, they would
    // call removeControl only after removeWindow had run.
    controls_.clear();
    page().call<void>("removeWindow", window_);
}

void TForm::setOuterGeometry(int /*x*/, int /*y*/, int width, int height)
{
    page().call<void>("sizeWindow", window_, width, height);
}

void TForm::setCaption(const String& caption)
{
    page().call<void>("setCaption", window_, toJs(caption));
}

void TForm::setColor(int red, int green, int blue)
{
    page().call<void>("windowColour", window_, red, green, blue);
}

void TForm::setFont(const String& /*family*/, bool bold)
{
    page().call<void>("windowFont", window_, bold);
}

void TForm::setFontHeight(int height)
{
    page().call<void>("windowFontHeight", window_, pixels(height));
}

String TForm::dialogDescription() const
{
    // An unknown control gives nullopt, which keeps it distinct from a known control whose
    // property is empty.
    const auto lookup = [this](std::u16string_view name,
                               std::u16string_view property) -> std::optional<std::u16string> {
        const TControl* control = findControl(name);
        if (control == nullptr) {
            return std::nullopt;
        }
        return control->property(property).utf16();
    };
    return String(expandDescription(dialogDescription_.view(), lookup));
}

void TForm::setActiveControl(TControl* control)
{
    if (control != nullptr) {
        page().call<void>("focusControl", control->control(), false);
    }
}

void TForm::show()
{
    page().call<void>("showWindow", window_);
    // A name that matches no control, as when none was set, leaves the focus alone.
    if (TControl* active = findControl(activeControlName_.view())) {
        // The page opens at its top, the caption in view, also on a screen too short for
        // the window.
        page().call<void>("focusControl", active->control(), true);
    }
}

void TForm::adopt(TControl* control)
{
    controls_.emplace_back(control);
}

TControl* TForm::findControl(std::u16string_view name) const
{
    // If two controls share a name, the one created first is found.
    for (const auto& control : controls_) {
        if (control->name().view() == name) {
            return control.get();
        }
    }
    return nullptr;
}

void TForm::handle(EventKind kind, double /*value*/)
{
    // The callback is tested first because calling an empty std::function throws.
    if (kind == EventKind::close && closed_) {
        closed_();
    }
}

TControl::TControl(TForm* form, const String& name, const char* kind)
    : name_(name), control_(page().call<val>("createControl", val(kind), targetIndex(), toJs(name),
                                             form->window()))
{
    // The form's unique_ptr takes ownership here, so a control has to be created with new and not
    // deleted by its creator.
    form->adopt(this);
}

TControl::~TControl()
{
    call("removeControl");
}

void TControl::setGeometry(int x, int y, int width, int height)
{
    call("place", x, y, width, height);
}

void TControl::setVisible(bool visible)
{
    call("setShown", visible);
}

bool TControl::isVisible() const
{
    return call<bool>("isShown");
}

void TControl::setEnabled(bool enabled)
{
    call("setEnabled", enabled);
}

void TControl::setFont(const String& family, bool bold)
{
    // The page learns only whether a family was given, not which one.
    call("setFont", !family.isEmpty(), bold);
}

void TControl::setFontHeight(int height)
{
    call("setFontHeight", pixels(height));
}

void TControl::setAccessibleName(const String& name)
{
    call("setAccessibleName", toJs(name));
}

void TControl::setAccessibleDescription(const String& description)
{
    call("describe", toJs(description));
}

void TControl::setRightToLeft(bool rightToLeft)
{
    call("setRightToLeft", rightToLeft);
}

String TControl::property(std::u16string_view /*name*/) const
{
    return String();
}

void TControl::handle(EventKind /*kind*/, double /*value*/) {}

// SPDX-License-Identifier: MIT
#include "form.h"

#include "description.h"

namespace {

// For any designed family: the page ships a metric-compatible one under its own name.
constexpr const char* pageFamily = "\"Achtdamen Sans\", \"Liberation Sans\", Arial, sans-serif";

std::string px(int value)
{
    return std::to_string(value) + "px";
}

} // namespace

TForm::TForm(TComponent* /*owner*/)
    : window_(page().call<val>("createWindow", targetIndex())), client_(window_["client"]),
      caption_(window_["caption"])
{}

TForm::~TForm()
{
    controls_.clear();
    window_["element"].call<void>("remove");
}

void TForm::setOuterGeometry(int /*x*/, int /*y*/, int width, int height)
{
    page().call<void>("sizeWindow", window_, width, height);
}

void TForm::setCaption(const String& caption)
{
    caption_.set("textContent", toJs(caption));
}

void TForm::setColor(int red, int green, int blue)
{
    client_["style"].set("backgroundColor", "rgb(" + std::to_string(red) + "," +
                                                std::to_string(green) + "," + std::to_string(blue) +
                                                ")");
}

void TForm::setFont(const String& /*family*/, bool bold)
{
    client_["style"].set("fontFamily", pageFamily);
    client_["style"].set("fontWeight", bold ? "bold" : "normal");
}

void TForm::setFontHeight(int height)
{
    client_["style"].set("fontSize", px(height < 0 ? -height : height));
}

String TForm::dialogDescription() const
{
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
        control->focusElement().call<void>("focus");
    }
}

void TForm::show()
{
    page().call<void>("showWindow", window_);
    if (TControl* active = findControl(activeControlName_.view())) {
        // The page opens at its top, the caption in view, also on a screen too short for
        // the window.
        val options = val::object();
        options.set("preventScroll", true);
        active->focusElement().call<void>("focus", options);
    }
}

void TForm::adopt(TControl* control)
{
    controls_.emplace_back(control);
}

TControl* TForm::findControl(std::u16string_view name) const
{
    for (const auto& control : controls_) {
        if (control->name().view() == name) {
            return control.get();
        }
    }
    return nullptr;
}

void TForm::handle(EventKind kind, double /*value*/)
{
    if (kind == EventKind::close && closed_) {
        closed_();
    }
}

TControl::TControl(TForm* form, const String& name, const char* tag)
    : name_(name), element_(createElement(tag))
{
    element_.set("id", toJs(name));
    element_["classList"].call<void>("add", val("control"));
    form->client().call<void>("appendChild", element_);
    form->adopt(this);
}

TControl::~TControl()
{
    element_.call<void>("remove");
}

void TControl::setGeometry(int x, int y, int width, int height)
{
    val style = element_["style"];
    style.set("left", px(x));
    style.set("top", px(y));
    style.set("width", px(width));
    style.set("height", px(height));
}

void TControl::setVisible(bool visible)
{
    element_.set("hidden", !visible);
}

bool TControl::isVisible() const
{
    return !element_["hidden"].as<bool>();
}

void TControl::setEnabled(bool enabled)
{
    focusElement().set("disabled", !enabled);
}

void TControl::setFont(const String& family, bool bold)
{
    if (!family.isEmpty()) {
        element_["style"].set("fontFamily", pageFamily);
    }
    element_["style"].set("fontWeight", bold ? "bold" : "normal");
}

void TControl::setFontHeight(int height)
{
    element_["style"].set("fontSize", px(height < 0 ? -height : height));
}

void TControl::setAccessibleName(const String& name)
{
    focusElement().call<void>("setAttribute", val("aria-label"), toJs(name));
}

void TControl::setAccessibleDescription(const String& description)
{
    page().call<void>("describe", focusElement(), toJs(description));
}

void TControl::setRightToLeft(bool rightToLeft)
{
    element_["classList"].call<void>("toggle", val("right-to-left"), rightToLeft);
}

String TControl::property(std::u16string_view /*name*/) const
{
    return String();
}

void TControl::handle(EventKind /*kind*/, double /*value*/) {}

void TControl::listen(const val& element, const char* type, EventKind kind)
{
    page().call<void>("listen", element, val(type), targetIndex(), static_cast<int>(kind));
}

// SPDX-License-Identifier: MIT
// The template of a form's dialog description, as both layers fill it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The value of a control's property, by the control's and the property's names; none if
// the form has no such control or it no such property.
using PropertyLookup = std::function<std::optional<std::u16string>(std::u16string_view control,
                                                                   std::u16string_view property)>;

// The pattern with every "{Control.property}" in it (names of letters, digits and "_")
// replaced by that property's value; a placeholder without a value is left out, and any
// other brace stays as it stands.
std::u16string expandDescription(std::u16string_view pattern, const PropertyLookup& lookup);

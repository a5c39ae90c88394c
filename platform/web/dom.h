// SPDX-License-Identifier: MIT
// The page as the layer reaches it: its object of functions (the page's scripts) and texts.
#pragma once

#include "vocabulary.h"

#include <emscripten/val.h>

using emscripten::val;

// The page's functions, which own its elements (controls.js, window.js, ...).
val page();
val toJs(const String& text);
String fromJs(const val& text);

// SPDX-License-Identifier: MIT
// The page as the layer reaches it: its helper object, its elements and its texts.
#pragma once

#include "vocabulary.h"

#include <emscripten/val.h>

using emscripten::val;

// The page's helper object (page.js).
val page();
val createElement(const char* tag);
val toJs(const String& text);
String fromJs(const val& text);

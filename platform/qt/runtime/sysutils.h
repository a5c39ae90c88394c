// SPDX-License-Identifier: MIT
// Errors (errors.h: Exception, EConvertError) and the conversions between integers and
// their texts.
#pragma once

#include "errors.h"

#include <QString>
#include <cstdint>

QString IntToStr(std::int32_t value);

// The forms of parseInteger (intparse.h); anything else raises EConvertError.
std::int32_t StrToInt(const QString& text);

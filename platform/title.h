// SPDX-License-Identifier: MIT
// The application's title, which captions the error display.
#pragma once

#include <QString>

// The name of the executable at path, without folder and extension, in lower case after
// its first letter, which stays as it stands.
QString titleOf(const QString& path);

// The title of the running executable.
QString ApplicationTitle();
